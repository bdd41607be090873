// SPDX-License-Identifier: GPL-3.0-or-later
// A call's bytes from successive readings of interface counters. Each interface adds what
// its counters moved between two readings in a row that both saw it carry the call; a
// counter that fell, was reset or jumped past any real traffic starts a new segment from
// where it stands, so no figure is ever negative or counted twice. Knows no system.
#pragma once

#include "net/CounterSource.h"

#include <map>
#include <optional>
#include <vector>

namespace dialtaly {

class ByteCount {
public:
    // More than any link moves between two readings: a larger step is no traffic.
    static constexpr quint64 LargestStep = quint64(1) << 48;

    // A new call: nothing counted, no interface seen.
    void reset();
    // The interfaces that carry the call at this reading; any left out carry it no longer.
    void take(const std::vector<InterfaceCounters>& carrying);

    // Nothing until some interface was read during the call.
    std::optional<quint64> received() const;
    std::optional<quint64> sent() const;

private:
    struct Seen {
        int index = 0;
        quint64 received = 0;
        quint64 sent = 0;
        quint64 reading = 0; // the last reading that saw it carry the call
    };
    std::map<QByteArray, Seen> m_seen;
    quint64 m_received = 0;
    quint64 m_sent = 0;
    quint64 m_readings = 0;
    bool m_counted = false;
};

} // namespace dialtaly
