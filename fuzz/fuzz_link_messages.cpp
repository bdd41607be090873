// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzTargets.h"

#include "net/LinkMessages.h"
#include "net/LinkTracker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace dialtaly;
    const QByteArrayView datagram(reinterpret_cast<const char*>(data),
                                  static_cast<qsizetype>(size));
    // Read in place and one byte off the kernel's alignment; both readings agree.
    const std::vector<LinkMessage> read = parseLinkMessages(datagram);
    QByteArray shifted(1, '\0');
    shifted += datagram;
    const std::vector<LinkMessage> again = parseLinkMessages(QByteArrayView(shifted).sliced(1));
    if (read.size() != again.size())
        __builtin_trap();
    LinkTracker tracker;
    tracker.follow("ppp0");
    tracker.asked(1, 0);
    for (size_t i = 0; i < read.size(); ++i) {
        // A message is never longer than the datagram it came in.
        if (read[i].name.size() > datagram.size() || read[i].name != again[i].name ||
            read[i].kind != again[i].kind || linkIsUp(read[i]) != linkIsUp(again[i]))
            __builtin_trap();
        const bool wasUp = tracker.isUp();
        if (tracker.take(read[i]).changed == (wasUp == tracker.isUp()))
            __builtin_trap();
    }
    return 0;
}
