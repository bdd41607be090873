// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzTargets.h"

#include "net/CounterMessages.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace dialtaly;
    const QByteArrayView datagram(reinterpret_cast<const char*>(data),
                                  static_cast<qsizetype>(size));
    // The request's number is taken from the first message, so that answers are read.
    quint32 sequence = 0;
    if (size >= 12)
        std::memcpy(&sequence, data + 8, sizeof sequence);
    // Read in place and one byte off the kernel's alignment; both readings agree.
    const CounterAnswer read = parseCounterAnswer(datagram, sequence);
    QByteArray shifted(1, '\0');
    shifted += datagram;
    const CounterAnswer again = parseCounterAnswer(QByteArrayView(shifted).sliced(1), sequence);
    if (read.links.size() != again.links.size() || read.stats.size() != again.stats.size() ||
        read.routes.size() != again.routes.size() || read.done != again.done ||
        read.error != again.error)
        __builtin_trap();
    for (size_t i = 0; i < read.links.size(); ++i)
        if (read.links[i].name.size() > datagram.size() || read.links[i].name.isEmpty() ||
            read.links[i].name != again.links[i].name ||
            read.links[i].received != again.links[i].received)
            __builtin_trap();
    // The routes in use are among those read, each once, and never a number below one.
    const std::vector<int> inUse = defaultRouteInterfaces(read.routes);
    for (size_t i = 0; i < inUse.size(); ++i) {
        if (inUse[i] < 1 || std::count(inUse.begin(), inUse.end(), inUse[i]) != 1)
            __builtin_trap();
        if (std::none_of(read.routes.begin(), read.routes.end(), [&](const DefaultRoute& route) {
                return std::count(route.interfaces.begin(), route.interfaces.end(), inUse[i]) > 0;
            }))
            __builtin_trap();
    }
    return 0;
}
