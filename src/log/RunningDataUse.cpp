// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunningDataUse.h"

namespace dialtaly {

namespace {
// Bytes times seconds overflow 64 bits.
__extension__ using Wide = unsigned __int128;
} // namespace

// Opens the first part with no bytes, so that update() always has a last part to add to.
void RunningDataUse::start(const QDateTime& at)
{
    m_use = DataUse{};
    m_use.parts.push_back({at, 0});
    m_lastReading = at;
    m_next = nextBoundary(at);
    m_counted = false;
    m_running = true;
}

QDateTime RunningDataUse::nextBoundary(const QDateTime& after) const
{
    const QTime local = after.toLocalTime().time();
    // At 14:20:30, 1230 seconds of the hour are gone and 2370 are added, giving 15:00:00; on a
    // full hour the whole 3600 are.
    QDateTime next = after.addSecs(3600 - (local.minute() * 60 + local.second()));
    if (m_extra) {
        const QDateTime extra = m_extra(after);
        // A function that names a moment not after the one asked for names nothing.
        if (extra.isValid() && after < extra && extra < next)
            next = extra;
    }
    return next;
}

void RunningDataUse::update(const QDateTime& now, std::optional<quint64> received,
                            std::optional<quint64> sent)
{
    if (!m_running)
        return;
    const QDateTime to = now < m_lastReading ? m_lastReading : now;
    const quint64 total = received.value_or(0) + sent.value_or(0);
    // Worked out before m_use takes the new counts; a lower total gives 0, where unsigned
    // subtraction would wrap.
    quint64 moved = total > m_use.total() ? total - m_use.total() : 0;
    // The counts never fall during a call; should they, the figure stays as it was.
    if ((received || sent) && total >= m_use.total()) {
        m_counted = true;
        m_use.received = received.value_or(m_use.received);
        m_use.sent = sent.value_or(m_use.sent);
    }
    QDateTime from = m_lastReading;
    while (m_next <= to && static_cast<int>(m_use.parts.size()) < MostParts) {
        const qint64 span = from.secsTo(to);
        const qint64 before = from.secsTo(m_next);
        // 900 bytes read from 14:50 to 15:20 give 900 * 600 / 1800 = 300 to the part ending at
        // 15:00.
        const auto share = static_cast<quint64>(
            static_cast<Wide>(moved) * static_cast<quint64>(before) / static_cast<quint64>(span));
        m_use.parts.back().bytes += share;
        // Bytes and time left shrink together, so the next share keeps the same pace.
        moved -= share;
        from = m_next;
        m_use.parts.push_back({m_next, 0});
        m_next = nextBoundary(m_next);
    }
    // The last part takes the rest, with what rounding down left over and everything once
    // MostParts is reached.
    m_use.parts.back().bytes += moved;
    m_lastReading = to;
}

std::optional<DataUse> RunningDataUse::use() const
{
    // A reading of zero bytes counts as a figure too.
    if (!m_counted)
        return std::nullopt;
    return m_use;
}

} // namespace dialtaly
