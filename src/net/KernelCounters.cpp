// SPDX-License-Identifier: GPL-3.0-or-later
#include "KernelCounters.h"

#include "net/CounterMessages.h"
#include "net/NetlinkDatagram.h"

#include <linux/if.h>
#include <linux/if_link.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dialtaly {

namespace {

// As the link watcher: the kernel sends no larger datagram to a reader that takes this much.
constexpr size_t DatagramBytes = 64 * 1024;

// Opens a route netlink socket bound to the given multicast groups and hands the descriptor to the
// caller to close, or returns -1 when either step fails. With groups 0 it joins none, so news of
// changes does not land among the answers to requests.
int routeSocket(quint32 groups)
{
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (fd < 0)
        return -1;
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = groups;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The field is left at -1, so a second release closes nothing, not even an unrelated file that has
// since been given the same number.
void closeSocket(int* fd)
{
    if (*fd >= 0)
        ::close(*fd);
    *fd = -1;
}

} // namespace

// What one request brought, gathered over as many datagrams as the answer takes. An error of 0
// after a failed ask means that the kernel refused nothing and the answer was simply not had.
struct KernelCounters::Answer {
    std::vector<InterfaceCounters> links;
    std::vector<InterfaceCounters> stats;
    std::vector<DefaultRoute> routes;
    int error = 0;
};

KernelCounters::KernelCounters() = default;

KernelCounters::~KernelCounters()
{
    release();
}

// Changes go unheard while no news socket is open, so the interfaces are forgotten too and the
// next reading works them out afresh. m_noStats is kept, as it tells of the kernel and not of the
// sockets.
void KernelCounters::release()
{
    closeSocket(&m_requests);
    closeSocket(&m_news);
    m_resolved = false;
    m_interfaces.clear();
    m_buffer.reset();
}

bool KernelCounters::open()
{
    if (m_requests >= 0)
        return true;
    // The news first, so that no change while the interfaces are worked out is missed.
    m_news = routeSocket(RTMGRP_LINK | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE);
    // Only this socket is essential. If the news socket failed, m_news stays -1 and readings go
    // on, each resolving the interfaces again.
    m_requests = routeSocket(0);
    if (m_requests < 0) {
        release();
        return false;
    }
    m_buffer.reset(new char[DatagramBytes]);
    m_resolved = false;
    return true;
}

// What the news says is not looked at: any datagram at all counts as a change. The queue is
// emptied each time, so a burst of ten messages costs one resolve and not ten.
bool KernelCounters::changedSinceAsked()
{
    // Without news every reading works them out again.
    if (m_news < 0)
        return true;
    bool changed = false;
    for (;;) {
        const ssize_t size = ::recv(m_news, m_buffer.get(), DatagramBytes, MSG_DONTWAIT);
        if (size >= 0) {
            changed = true;
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno == ENOBUFS) {
            changed = true; // news was lost
            continue;
        }
        return changed;
    }
}

// The request must begin with its nlmsghdr, since the sequence number is written there. On false
// the answer may still hold an error or some of the parts, so callers test the result before they
// use the lists.
bool KernelCounters::ask(void* request, quint32 length, bool dump, Answer* answer)
{
    auto* header = static_cast<nlmsghdr*>(request);
    header->nlmsg_seq = ++m_sequence;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(m_requests, request, length, 0, reinterpret_cast<sockaddr*>(&kernel),
                 sizeof kernel) < 0)
        return false;
    // The kernel answers while the request is sent, and a dump's next part as each is read:
    // nothing left to read before the end means the answer is lost.
    for (;;) {
        const NetlinkDatagram read = readNetlinkDatagram(m_requests, m_buffer.get(), DatagramBytes);
        const ssize_t size = read.size;
        if (size < 0)
            return false;
        if (!read.fromKernel)
            continue; // only the kernel answers
        if (read.truncated)
            return false;
        CounterAnswer part =
            parseCounterAnswer(QByteArrayView(m_buffer.get(), size), header->nlmsg_seq);
        for (InterfaceCounters& link : part.links)
            answer->links.push_back(std::move(link));
        for (InterfaceCounters& link : part.stats)
            answer->stats.push_back(std::move(link));
        for (DefaultRoute& route : part.routes)
            answer->routes.push_back(std::move(route));
        if (part.error) {
            answer->error = part.error;
            return false;
        }
        // A dump ends with a done message, perhaps several datagrams later. A single request may
        // get its one message and no end, so waiting for one would find the socket empty and
        // report a good answer as lost.
        if (part.done || (!dump && part.answered))
            return true;
    }
}

// Asks for one link by index, or by name when the index is 0.
std::optional<InterfaceCounters> KernelCounters::askLink(int index, const QByteArray& name)
{
    struct {
        nlmsghdr header;
        ifinfomsg info;
        char name[RTA_SPACE(IFNAMSIZ)];
    } request{};
    request.header.nlmsg_len = NLMSG_LENGTH(sizeof(ifinfomsg));
    request.header.nlmsg_type = RTM_GETLINK;
    request.header.nlmsg_flags = NLM_F_REQUEST;
    request.info.ifi_family = AF_UNSPEC;
    request.info.ifi_index = index;
    if (index == 0) {
        // The name needs room for its NUL within IFNAMSIZ, which is 16, so 15 bytes is the longest
        // that is asked for.
        if (name.isEmpty() || name.size() >= IFNAMSIZ)
            return std::nullopt;
        auto* attribute = reinterpret_cast<rtattr*>(request.name);
        attribute->rta_type = IFLA_IFNAME;
        // The attribute's own length leaves out the padding, but the message's length includes it.
        // For "ppp0" with its NUL, rta_len is 4 + 5 = 9, while nlmsg_len grows by 12. The NUL
        // itself comes from the zeroed request.
        attribute->rta_len = static_cast<unsigned short>(RTA_LENGTH(name.size() + 1));
        std::memcpy(RTA_DATA(attribute), name.constData(), static_cast<size_t>(name.size()));
        request.header.nlmsg_len += RTA_SPACE(name.size() + 1);
    }
    Answer answer;
    if (!ask(&request, request.header.nlmsg_len, false, &answer) || answer.links.empty())
        return std::nullopt;
    return answer.links.front();
}

std::optional<InterfaceCounters> KernelCounters::askStats(int index)
{
    if (m_noStats)
        return askLink(index, {});
    struct {
        nlmsghdr header;
        if_stats_msg stats;
    } request{};
    request.header.nlmsg_len = NLMSG_LENGTH(sizeof(if_stats_msg));
    request.header.nlmsg_type = RTM_GETSTATS;
    request.header.nlmsg_flags = NLM_F_REQUEST;
    request.stats.family = AF_UNSPEC;
    request.stats.ifindex = static_cast<quint32>(index);
    request.stats.filter_mask = IFLA_STATS_FILTER_BIT(IFLA_STATS_LINK_64);
    Answer answer;
    if (ask(&request, request.header.nlmsg_len, false, &answer) && !answer.stats.empty())
        return answer.stats.front();
    if (answer.error == -ENODEV)
        return std::nullopt;
    // Before Linux 4.7 the whole link is asked for instead.
    m_noStats = answer.error == -EOPNOTSUPP || answer.error == -EINVAL;
    return m_noStats ? askLink(index, {}) : std::nullopt;
}

void KernelCounters::resolve(const QByteArray& name)
{
    m_interfaces.clear();
    // Set before asking, so a named interface that is not found also counts as resolved: the list
    // stays empty and nothing more is asked until news comes or the name changes.
    m_resolved = true;
    m_resolvedName = name;
    if (!name.isEmpty()) {
        if (std::optional<InterfaceCounters> link = askLink(0, name))
            m_interfaces.push_back(std::move(*link));
        return;
    }
    struct {
        nlmsghdr header;
        rtmsg route;
    } request{};
    request.header.nlmsg_len = NLMSG_LENGTH(sizeof(rtmsg));
    request.header.nlmsg_type = RTM_GETROUTE;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.route.rtm_family = AF_UNSPEC;
    Answer answer;
    if (!ask(&request, request.header.nlmsg_len, true, &answer)) {
        m_resolved = false; // asked again at the next reading
        return;
    }
    for (const int index : defaultRouteInterfaces(answer.routes))
        if (std::optional<InterfaceCounters> link = askLink(index, {}))
            m_interfaces.push_back(std::move(*link));
}

// Only the totals are asked for each time; the other fields come from the last resolve.
std::vector<InterfaceCounters> KernelCounters::read(const QByteArray& name)
{
    std::vector<InterfaceCounters> counters;
    if (!open())
        return counters;
    // The news must be drained first, before the other tests can cut the condition short. Drained
    // after resolve, it could swallow a change that the new list does not hold.
    if (changedSinceAsked() || !m_resolved || m_resolvedName != name)
        resolve(name);
    for (const InterfaceCounters& known : m_interfaces) {
        std::optional<InterfaceCounters> now = askStats(known.index);
        if (!now) {
            // Gone before its news came: worked out again at once, and read as found.
            resolve(name);
            // The links just resolved carry counters of their own, so they replace whatever the
            // loop had gathered from the old list.
            return m_interfaces;
        }
        InterfaceCounters link = known;
        link.received = now->received;
        link.sent = now->sent;
        counters.push_back(std::move(link));
    }
    return counters;
}

std::vector<InterfaceCounters> KernelCounters::defaultRouteCounters()
{
    return read({});
}

std::optional<InterfaceCounters> KernelCounters::counters(const QByteArray& name)
{
    // An empty name would make read take the default routes' interfaces instead.
    if (name.isEmpty())
        return std::nullopt;
    std::vector<InterfaceCounters> named = read(name);
    if (named.empty())
        return std::nullopt;
    return named.front();
}

} // namespace dialtaly
