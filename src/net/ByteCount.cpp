// SPDX-License-Identifier: GPL-3.0-or-later
#include "ByteCount.h"

namespace dialtaly {

namespace {

// Unsigned subtraction: a counter that wrapped at 2^64 still gives what it moved.
quint64 step(quint64 before, quint64 now)
{
    const quint64 moved = now - before;
    return moved <= ByteCount::LargestStep ? moved : 0;
}

// What a counter that started at zero moved, unless it is no real figure.
quint64 fromZero(quint64 now)
{
    return now <= ByteCount::LargestStep ? now : 0;
}

} // namespace

void ByteCount::reset()
{
    m_seen.clear();
    m_received = 0;
    m_sent = 0;
    m_readings = 0;
    m_counted = false;
}

void ByteCount::take(const std::vector<InterfaceCounters>& carrying)
{
    const quint64 reading = ++m_readings;
    for (const InterfaceCounters& now : carrying) {
        if (now.loopback)
            continue;
        m_counted = true;
        const auto found = m_seen.find(now.name);
        if (found == m_seen.end()) {
            // Its bytes before this reading belong to no call of ours.
            m_seen.emplace(now.name, Seen{now.index, now.received, now.sent, reading});
            continue;
        }
        Seen& seen = found->second;
        if (seen.reading == reading)
            continue; // named twice in one reading
        if (seen.index != now.index) {
            // Made again since it was read during this call: all it moved is the call's.
            m_received += fromZero(now.received);
            m_sent += fromZero(now.sent);
        } else if (seen.reading + 1 == reading) {
            m_received += step(seen.received, now.received);
            m_sent += step(seen.sent, now.sent);
        }
        // Otherwise it carried something else meanwhile: counted from here on.
        seen = Seen{now.index, now.received, now.sent, reading};
    }
}

std::optional<quint64> ByteCount::received() const
{
    return m_counted ? std::optional<quint64>(m_received) : std::nullopt;
}

std::optional<quint64> ByteCount::sent() const
{
    return m_counted ? std::optional<quint64>(m_sent) : std::nullopt;
}

} // namespace dialtaly
