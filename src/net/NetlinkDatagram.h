// SPDX-License-Identifier: GPL-3.0-or-later
// One datagram read from a netlink socket without waiting, and whether the kernel sent it:
// the kernel is the only sender the program's netlink readers listen to.
#pragma once

#include <linux/netlink.h>
#include <sys/socket.h>
#include <sys/types.h>

#include <cerrno>
#include <cstddef>

namespace dialtaly {

struct NetlinkDatagram {
    ssize_t size = -1; // -1: errno says why (EAGAIN when nothing is left to read)
    bool fromKernel = false;
    bool truncated = false; // longer than the buffer: its end is lost
};

// A read interrupted by a signal is tried again.
inline NetlinkDatagram readNetlinkDatagram(int socket, void* buffer, size_t capacity)
{
    for (;;) {
        sockaddr_nl from{};
        iovec part{buffer, capacity};
        msghdr datagram{};
        datagram.msg_name = &from;
        datagram.msg_namelen = sizeof from;
        datagram.msg_iov = &part;
        datagram.msg_iovlen = 1;
        const ssize_t size = ::recvmsg(socket, &datagram, MSG_DONTWAIT);
        if (size < 0 && errno == EINTR)
            continue;
        return {size, size >= 0 && from.nl_pid == 0,
                size >= 0 && (datagram.msg_flags & MSG_TRUNC) != 0};
    }
}

} // namespace dialtaly
