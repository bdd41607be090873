// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataPrice.h"

#include "common/Clock.h"

#include <algorithm>
#include <vector>

namespace dialtaly {

namespace {

// Bytes times millionths of a penny per unit reach 2^64 * 1e11: beyond 64 bits.
__extension__ typedef unsigned __int128 Wide;

struct Stretch {
    qint64 rate = 0; // millionths of a penny per unit
    quint64 bytes = 0;
};

} // namespace

DataPrice::DataPrice(const DataTariff& tariff, quint64 allowanceUsed)
    : m_tariff(tariff), m_week(tariff.bands),
      m_allowanceLeft(tariff.allowanceBytes - std::min(allowanceUsed, tariff.allowanceBytes))
{
}

qint64 DataPrice::secondOfWeek(const QDateTime& local) const
{
    return static_cast<qint64>(DayIndex(local.date()) - 1) * 86400 +
           local.time().msecsSinceStartOfDay() / 1000;
}

qint64 DataPrice::rateAt(const QDateTime& moment) const
{
    if (m_week.changes().empty())
        return 0;
    return static_cast<qint64>(
        m_week.changes()[m_week.changeAt(secondOfWeek(moment.toLocalTime()))].rate);
}

QDateTime DataPrice::changeAfter(const QDateTime& moment) const
{
    const QDateTime local = moment.toLocalTime();
    const qint64 now = secondOfWeek(local);
    const qint64 end =
        m_week.changes().empty() ? SecondsPerWeekOfRates : m_week.changeEnd(m_week.changeAt(now));
    const QDateTime at(local.date().addDays(end / 86400 - now / 86400),
                       QTime(0, 0).addSecs(static_cast<int>(end % 86400)));
    // A change in an hour the clock skips or repeats still moves on.
    return at > moment ? at : moment.addSecs(60);
}

std::optional<QDateTime> DataPrice::nextRateChange(const QDateTime& after) const
{
    const qint64 rate = rateAt(after);
    QDateTime at = after;
    // A week and a day reach every change of the week, however the days' bands fall.
    const QDateTime last = after.addDays(8);
    while (at < last) {
        at = changeAfter(at);
        if (rateAt(at) != rate)
            return at;
    }
    return std::nullopt;
}

DataCharge DataPrice::price(const DataUse& use, const QDateTime& end)
{
    std::vector<Stretch> stretches;
    for (size_t index = 0; index < use.parts.size(); ++index) {
        const DataPart& part = use.parts[index];
        const QDateTime until = index + 1 < use.parts.size() ? use.parts[index + 1].start : end;
        const qint64 length = part.start.msecsTo(until);
        if (length <= 0) {
            stretches.push_back({rateAt(part.start), part.bytes});
            continue;
        }
        // Each stretch between rate changes takes the bytes of its share of the time, counted
        // from the part's start so that the shares add up to the part.
        QDateTime at = part.start;
        quint64 given = 0;
        while (at < until) {
            const QDateTime stop = std::min(until, changeAfter(at));
            const quint64 upTo = static_cast<quint64>(
                Wide(part.bytes) * Wide(part.start.msecsTo(stop)) / Wide(length));
            stretches.push_back({rateAt(at), upTo - given});
            given = upTo;
            at = stop;
        }
    }
    quint64 moved = 0;
    for (const Stretch& stretch : stretches)
        moved += stretch.bytes;
    if (stretches.empty() && use.total() > 0) {
        // No parts to say when: all of it at the end's rate.
        stretches.push_back({rateAt(end), use.total()});
        moved = use.total();
    }

    DataCharge charge;
    const quint64 block = m_tariff.blockBytes;
    charge.billedBytes = moved == 0 ? 0 : (moved - 1) / block * block + block;
    if (charge.billedBytes > moved)
        stretches.push_back({rateAt(end), charge.billedBytes - moved});

    Wide sum = 0;
    for (const Stretch& stretch : stretches) {
        if (stretch.rate == 0)
            continue;
        quint64 paid = stretch.bytes;
        qint64 rate = stretch.rate;
        if (m_tariff.allowanceBytes > 0) {
            const quint64 included = std::min(paid, m_allowanceLeft);
            m_allowanceLeft -= included;
            charge.includedBytes += included;
            paid -= included;
            rate = m_tariff.overRate;
        }
        sum += Wide(paid) * Wide(static_cast<quint64>(rate));
    }
    const Wide perPenny = Wide(m_tariff.unitBytes) * Wide(static_cast<quint64>(DataRateScale));
    charge.pence = static_cast<qint64>((sum + perPenny / 2) / perPenny);
    return charge;
}

} // namespace dialtaly
