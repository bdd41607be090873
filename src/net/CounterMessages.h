// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the kernel's answers about interface counters and default routes on a route
// netlink socket. A datagram is untrusted bytes: every length is checked before it is read,
// and a message cut short or out of shape is passed over.
#pragma once

#include "net/CounterSource.h"

#include <QByteArrayView>

#include <vector>

namespace dialtaly {

// A route of the main table to everywhere (no destination), as "ip route" lists it.
struct DefaultRoute {
    int family = 0; // AF_INET or AF_INET6
    quint32 metric = 0;
    std::vector<int> interfaces; // one, or each next hop's
};

// What one datagram holds of the answer to a request.
struct CounterAnswer {
    std::vector<InterfaceCounters> links; // each with its 64-bit counters
    std::vector<InterfaceCounters> stats; // the counters alone, by index (no name or flags)
    std::vector<DefaultRoute> routes;     // unicast, neither cached nor dead
    bool answered = false;                // some message answered the request
    bool done = false;                    // a dump's end
    int error = 0;                        // the negative errno of an error message
};

// The messages of the datagram that answer the request of that number.
CounterAnswer parseCounterAnswer(QByteArrayView datagram, quint32 sequence);

// The interfaces the routes in use leave by: of each family the routes of the lowest
// metric, the one the kernel takes. Each interface once, in the order first met.
std::vector<int> defaultRouteInterfaces(const std::vector<DefaultRoute>& routes);

} // namespace dialtaly
