// SPDX-License-Identifier: GPL-3.0-or-later
#include "CounterMessages.h"

#include "net/LinkMessages.h"

#include <linux/if.h>
#include <linux/if_link.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace dialtaly {

namespace {

// Walks the netlink messages of one datagram and turns those bearing the request's sequence number
// into counters, default routes and end or error marks. parseCounterAnswer() hands each message to
// linkCounters(), statsCounters() or defaultRoute(), which copy out the fixed struct and then walk
// the attributes behind it. A message these turn down adds no entry but still marks the answer as
// answered. defaultRouteInterfaces() works on routes already gathered, since the lowest metric is
// known only once all of them are there.
bool fits(const nlmsghdr* header, int remaining)
{
    // As in LinkMessages.cpp: the count is known positive when the lengths are compared.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"
    return NLMSG_OK(header, remaining);
#pragma GCC diagnostic pop
}

template <typename T> bool readPayload(const rtattr* attribute, T* value)
{
    // A longer payload is taken and its tail ignored, so a struct that has grown in a newer kernel
    // still reads. A shorter one leaves *value untouched, which is how defaultRoute() keeps its
    // starting table and metric.
    if (RTA_PAYLOAD(attribute) < sizeof(T))
        return false;
    // Attributes are aligned to four bytes only.
    std::memcpy(value, RTA_DATA(attribute), sizeof(T));
    return true;
}

std::optional<InterfaceCounters> linkCounters(const nlmsghdr* header)
{
    // nlmsg_len counts the 16-byte header as well, so with the 16 bytes of ifinfomsg anything
    // under 32 is too short to copy from.
    if (header->nlmsg_len < NLMSG_LENGTH(sizeof(ifinfomsg)))
        return std::nullopt;
    ifinfomsg info;
    std::memcpy(&info, NLMSG_DATA(header), sizeof info);
    InterfaceCounters link;
    link.index = info.ifi_index;
    link.loopback = (info.ifi_flags & IFF_LOOPBACK) != 0;
    bool counted = false;
    int remaining = static_cast<int>(NLMSG_PAYLOAD(header, sizeof(ifinfomsg)));
    for (const rtattr* attribute = IFLA_RTA(static_cast<const ifinfomsg*>(NLMSG_DATA(header)));
         RTA_OK(attribute, remaining); attribute = RTA_NEXT(attribute, remaining)) {
        const auto* payload = static_cast<const char*>(RTA_DATA(attribute));
        const size_t size = RTA_PAYLOAD(attribute);
        if (attribute->rta_type == IFLA_IFNAME) {
            link.name = interfaceNameAttribute(payload, size);
        } else if (attribute->rta_type == IFLA_STATS64) {
            rtnl_link_stats64 stats;
            if (readPayload(attribute, &stats)) {
                link.received = stats.rx_bytes;
                link.sent = stats.tx_bytes;
                counted = true;
            }
        }
    }
    // Without the 64-bit statistics the zeros in link would pass for a real reading, and without a
    // name ByteCount would have no key to keep it under.
    if (!counted || link.name.isEmpty())
        return std::nullopt;
    return link;
}

std::optional<InterfaceCounters> statsCounters(const nlmsghdr* header)
{
    if (header->nlmsg_len < NLMSG_LENGTH(sizeof(if_stats_msg)))
        return std::nullopt;
    if_stats_msg info;
    std::memcpy(&info, NLMSG_DATA(header), sizeof info);
    int remaining = static_cast<int>(NLMSG_PAYLOAD(header, sizeof(if_stats_msg)));
    // The attributes start after the struct rounded up to four bytes, the same offset that
    // NLMSG_PAYLOAD took off the remaining length.
    const auto* first = reinterpret_cast<const rtattr*>(
        static_cast<const char*>(NLMSG_DATA(header)) + NLMSG_ALIGN(sizeof(if_stats_msg)));
    for (const rtattr* attribute = first; RTA_OK(attribute, remaining);
         attribute = RTA_NEXT(attribute, remaining)) {
        rtnl_link_stats64 stats;
        if (attribute->rta_type == IFLA_STATS_LINK_64 && readPayload(attribute, &stats)) {
            InterfaceCounters link;
            link.index = static_cast<int>(info.ifindex);
            link.received = stats.rx_bytes;
            link.sent = stats.tx_bytes;
            return link;
        }
    }
    return std::nullopt;
}

std::optional<DefaultRoute> defaultRoute(const nlmsghdr* header)
{
    if (header->nlmsg_len < NLMSG_LENGTH(sizeof(rtmsg)))
        return std::nullopt;
    rtmsg route;
    std::memcpy(&route, NLMSG_DATA(header), sizeof route);
    if ((route.rtm_family != AF_INET && route.rtm_family != AF_INET6) || route.rtm_dst_len != 0 ||
        route.rtm_type != RTN_UNICAST || (route.rtm_flags & (RTM_F_CLONED | RTNH_F_DEAD)))
        return std::nullopt;
    DefaultRoute found;
    found.family = route.rtm_family;
    // rtm_table is a single byte and cannot hold a table number above 255. RTA_TABLE carries the
    // full 32 bits and replaces it when present, so the test for the main table has to wait until
    // the attributes are read.
    quint32 table = route.rtm_table;
    int remaining = static_cast<int>(NLMSG_PAYLOAD(header, sizeof(rtmsg)));
    for (const rtattr* attribute = RTM_RTA(static_cast<const rtmsg*>(NLMSG_DATA(header)));
         RTA_OK(attribute, remaining); attribute = RTA_NEXT(attribute, remaining)) {
        switch (attribute->rta_type) {
        case RTA_TABLE:
            readPayload(attribute, &table);
            break;
        // A route without this attribute keeps metric 0, which ranks before every other.
        case RTA_PRIORITY:
            readPayload(attribute, &found.metric);
            break;
        case RTA_OIF: {
            qint32 index = 0;
            if (readPayload(attribute, &index) && index > 0)
                found.interfaces.push_back(index);
            break;
        }
        case RTA_MULTIPATH: {
            const auto* hops = static_cast<const char*>(RTA_DATA(attribute));
            size_t left = RTA_PAYLOAD(attribute);
            while (left >= sizeof(rtnexthop)) {
                rtnexthop hop;
                std::memcpy(&hop, hops, sizeof hop);
                // rtnh_len covers the hop and the attributes nested in it, and the next hop starts
                // at the following multiple of four: a length of 13 moves on by 16.
                const size_t length = hop.rtnh_len;
                const size_t taken = RTNH_ALIGN(length);
                // A length of 0 would never move on and would loop for ever, and taking more than
                // is left would wrap the unsigned count. The break leaves only the loop, so hops
                // already read are kept.
                if (length < sizeof hop || taken > left)
                    break;
                if (hop.rtnh_ifindex > 0 && !(hop.rtnh_flags & RTNH_F_DEAD))
                    found.interfaces.push_back(hop.rtnh_ifindex);
                hops += taken;
                left -= taken;
            }
            break;
        }
        default:
            break;
        }
    }
    // Other tables are policy routing's (a VPN's, whose traffic the main route carries too).
    if (table != RT_TABLE_MAIN || found.interfaces.empty())
        return std::nullopt;
    return found;
}

} // namespace

CounterAnswer parseCounterAnswer(QByteArrayView datagram, quint32 sequence)
{
    CounterAnswer answer;
    QByteArray copy;
    const char* data = datagram.data();
    // Headers are read in place, so a view that does not start on their alignment is copied first.
    // copy is declared outside this block because data points into it until the end of the walk.
    if (reinterpret_cast<quintptr>(data) % alignof(nlmsghdr) != 0) {
        copy = datagram.toByteArray();
        data = copy.constData();
    }
    if (!data)
        return answer;
    // The cap makes the size fit an int, and the count must be signed: NLMSG_NEXT takes off the
    // aligned length, so a last message of 33 bytes takes off 36 and leaves -3, which fits() reads
    // as the end.
    int remaining = static_cast<int>(qMin<qsizetype>(datagram.size(), 1 << 30));
    for (const auto* header = reinterpret_cast<const nlmsghdr*>(data); fits(header, remaining);
         header = NLMSG_NEXT(header, remaining)) {
        // A socket can still hold answers to an earlier request, or notices that answer none;
        // their numbers differ and they are passed over.
        if (header->nlmsg_seq != sequence)
            continue;
        switch (header->nlmsg_type) {
        case RTM_NEWLINK:
            answer.answered = true;
            if (std::optional<InterfaceCounters> link = linkCounters(header))
                answer.links.push_back(std::move(*link));
            break;
        case RTM_NEWSTATS:
            answer.answered = true;
            if (std::optional<InterfaceCounters> link = statsCounters(header))
                answer.stats.push_back(std::move(*link));
            break;
        case RTM_NEWROUTE:
            answer.answered = true;
            if (std::optional<DefaultRoute> route = defaultRoute(header))
                answer.routes.push_back(std::move(*route));
            break;
        case NLMSG_DONE:
            answer.answered = true;
            answer.done = true;
            break;
        case NLMSG_ERROR: {
            if (header->nlmsg_len < NLMSG_LENGTH(sizeof(nlmsgerr)))
                break;
            nlmsgerr error;
            std::memcpy(&error, NLMSG_DATA(header), sizeof error);
            answer.answered = true;
            // An acknowledgement is also an NLMSG_ERROR, with code 0: answered becomes true while
            // error stays 0.
            answer.error = error.error;
            break;
        }
        default:
            break;
        }
    }
    return answer;
}

std::vector<int> defaultRouteInterfaces(const std::vector<DefaultRoute>& routes)
{
    // Two passes, because a lower metric may come later in the list. With IPv4 routes by interface
    // 3 at metric 600 and 2 at 100, and an IPv6 route by 2 at 1024, lowest holds 100 and 1024 and
    // the result is just 2. Routes that tie for the lowest are all kept.
    std::map<int, quint32> lowest;
    for (const DefaultRoute& route : routes) {
        const auto known = lowest.find(route.family);
        if (known == lowest.end())
            lowest.emplace(route.family, route.metric);
        else
            known->second = std::min(known->second, route.metric);
    }
    std::vector<int> interfaces;
    for (const DefaultRoute& route : routes) {
        if (route.metric != lowest[route.family])
            continue;
        for (const int index : route.interfaces)
            if (std::find(interfaces.begin(), interfaces.end(), index) == interfaces.end())
                interfaces.push_back(index);
    }
    return interfaces;
}

} // namespace dialtaly
