// SPDX-License-Identifier: GPL-3.0-or-later
// Where a call's bytes are read from: the kernel's counters of the interfaces that carry it.
// The kernel's netlink socket in the program (KernelCounters), a table in tests.
#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace dialtaly {

// One interface's byte counters at one reading.
struct InterfaceCounters {
    QByteArray name;
    // The kernel's number for it: an interface deleted and made again gets a new one.
    int index = 0;
    bool loopback = false;
    quint64 received = 0;
    quint64 sent = 0;
};

class CounterSource {
public:
    virtual ~CounterSource() = default;
    // The interfaces the default routes (IPv4 and IPv6) leave by now, each once.
    virtual std::vector<InterfaceCounters> defaultRouteCounters() = 0;
    // The named interface now; nothing when there is none of that name.
    virtual std::optional<InterfaceCounters> counters(const QByteArray& name) = 0;
    // Nothing is read until the next call: what reading holds may be let go.
    virtual void release() {}
};

} // namespace dialtaly
