// SPDX-License-Identifier: GPL-3.0-or-later
#include "NetlinkWatcher.h"

#include "net/NetlinkDatagram.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dialtaly {

namespace {

// The kernel sends no datagram larger than this to a reader that takes this much.
constexpr size_t DatagramBytes = 64 * 1024;
// A request whose answers keep being cut is not asked again for ever.
constexpr int MaxResyncs = 3;

// The text passed in must be marked with QT_TRANSLATE_NOOP in the same context, since it is
// translated only here.
QString systemError(const char* what)
{
    // Taken before anything else can change it.
    const int error = errno;
    return QStringLiteral("%1: %2").arg(QCoreApplication::translate("NetlinkWatcher", what),
                                        QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

NetlinkWatcher::NetlinkWatcher(QObject* parent) : LinkWatcher(parent) {}

NetlinkWatcher::~NetlinkWatcher()
{
    close();
}

bool NetlinkWatcher::open()
{
    // The socket outlives a change of interface: a further watch() only points the tracker at the
    // new name and asks again.
    if (m_socket >= 0)
        return true;
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (fd < 0) {
        m_error = systemError(QT_TRANSLATE_NOOP("NetlinkWatcher", "no netlink socket"));
        return false;
    }
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    // Joining the link group at bind, before any request goes out, means a change during the
    // answer is queued here too.
    address.nl_groups = RTMGRP_LINK;
    socklen_t length = sizeof address;
    // nl_pid is left 0 so the kernel picks the port id, and getsockname() reads back the one it
    // chose, which answers are matched against.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        m_error = systemError(
            QT_TRANSLATE_NOOP("NetlinkWatcher", "the netlink socket cannot listen to links"));
        ::close(fd);
        return false;
    }
    m_socket = fd;
    m_port = address.nl_pid;
    m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &NetlinkWatcher::readAvailable);
    m_error.clear();
    return true;
}

void NetlinkWatcher::close()
{
    // The notifier must go before the descriptor is closed, or it would watch a number that is
    // invalid or reused.
    m_notifier.reset();
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
    m_tracker.forgetRequest();
    m_askAgain = false;
}

bool NetlinkWatcher::watch(const QString& name)
{
    m_tracker.follow(name.toUtf8());
    m_resyncs = 0;
    m_error.clear();
    if (!open())
        return false;
    m_quiet = true;
    // A request still being answered ends first; its Done then asks again.
    if (m_tracker.asking())
        m_askAgain = true;
    else
        requestLinks();
    // The kernel answers a request for every link at once: its first part while the
    // request is sent, the rest as the socket is read.
    readAvailable();
    m_quiet = false;
    return m_error.isEmpty();
}

void NetlinkWatcher::stop()
{
    close();
    m_tracker.follow({});
}

void NetlinkWatcher::requestLinks()
{
    struct {
        nlmsghdr header;
        ifinfomsg info;
    } request{};
    request.header.nlmsg_len = NLMSG_LENGTH(sizeof(ifinfomsg));
    request.header.nlmsg_type = RTM_GETLINK;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.header.nlmsg_seq = ++m_sequence;
    request.info.ifi_family = AF_UNSPEC;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(m_socket, &request, request.header.nlmsg_len, 0,
                 reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) < 0) {
        m_error =
            systemError(QT_TRANSLATE_NOOP("NetlinkWatcher", "the links could not be asked for"));
        m_tracker.forgetRequest();
        return;
    }
    m_tracker.asked(m_sequence, m_port);
    m_cutSinceRequest = false;
}

void NetlinkWatcher::resync()
{
    m_cutSinceRequest = true;
    // Counts cuts since the last whole answer or watch(): the first three lead to a new request,
    // the fourth does not.
    if (++m_resyncs > MaxResyncs)
        return;
    if (m_tracker.asking())
        m_askAgain = true;
    else
        requestLinks();
}

void NetlinkWatcher::readAvailable()
{
    // nlmsghdr's alignment, which the parser reads in place.
    alignas(nlmsghdr) static char buffer[DatagramBytes];
    while (m_socket >= 0) {
        const NetlinkDatagram read = readNetlinkDatagram(m_socket, buffer, sizeof buffer);
        const ssize_t size = read.size;
        if (size < 0) {
            if (errno == ENOBUFS) {
                resync();
                continue;
            }
            return; // EAGAIN: all read
        }
        if (read.truncated) {
            resync();
            continue;
        }
        // Only the kernel speaks of links.
        if (!read.fromKernel)
            continue;
        for (const LinkMessage& message :
             parseLinkMessages(QByteArrayView(buffer, static_cast<qsizetype>(size)))) {
            const LinkTracker::Taken taken = m_tracker.take(message);
            if (taken.answered && !m_cutSinceRequest)
                m_resyncs = 0;
            if (taken.answered && m_askAgain) {
                m_askAgain = false;
                requestLinks();
            }
            if (taken.changed && !m_quiet)
                emit linkChanged(m_tracker.isUp());
        }
    }
}

} // namespace dialtaly
