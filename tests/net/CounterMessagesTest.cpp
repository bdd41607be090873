// SPDX-License-Identifier: GPL-3.0-or-later
// The kernel's answers about counters and routes, built by hand as the kernel lays them out,
// and which of the default routes are the ones in use.
#include "net/CounterMessages.h"
#include "CaseName.h"
#include "NetlinkBuffer.h"

#include <gtest/gtest.h>

#include <linux/if_link.h>
#include <sys/socket.h>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// Checks how parseCounterAnswer reads rtnetlink datagrams and how defaultRouteInterfaces chooses
// among the routes read. Small builders pack the kernel's own structs into attributes and
// messages, answerCases pairs each datagram with the answer expected of it, and one parameterised
// test compares the two part by part. The number below is the request number: the builders stamp
// it on their messages unless told otherwise, and the parser is given the same one, so a message
// with another number must be passed over.
constexpr quint32 Asked = 7;

QByteArray statsAttribute(quint64 received, quint64 sent)
{
    rtnl_link_stats64 stats{};
    stats.rx_bytes = received;
    stats.tx_bytes = sent;
    stats.rx_packets = 1; // beside the bytes, not them
    return attribute(IFLA_STATS64, QByteArray(reinterpret_cast<const char*>(&stats), sizeof stats));
}

// Flags and sequence have defaults so that most rows give only the counters. The loopback row adds
// IFF_LOOPBACK, and the row for another request passes Asked + 1, which is 8.
QByteArray countedLink(int index, const QByteArray& name, quint64 received, quint64 sent,
                       quint32 flags = IFF_UP, quint32 sequence = Asked)
{
    return linkMessage(RTM_NEWLINK, index, flags,
                       nameAttribute(name) + statsAttribute(received, sent), sequence);
}

// This message carries an interface index but no name, so what is read from it is expected in
// stats and not in links.
QByteArray statsMessage(int index, quint64 received, quint64 sent)
{
    if_stats_msg header{};
    header.ifindex = static_cast<quint32>(index);
    // The mask tells which attributes follow the header. The macro sets bit (attribute - 1), so
    // for IFLA_STATS_LINK_64, which is 1, the mask is 1.
    header.filter_mask = IFLA_STATS_FILTER_BIT(IFLA_STATS_LINK_64);
    rtnl_link_stats64 stats{};
    stats.rx_bytes = received;
    stats.tx_bytes = sent;
    return message(RTM_NEWSTATS,
                   QByteArray(reinterpret_cast<const char*>(&header), sizeof header) +
                       attribute(IFLA_STATS_LINK_64,
                                 QByteArray(reinterpret_cast<const char*>(&stats), sizeof stats)),
                   Asked);
}

QByteArray u32Attribute(quint16 type, quint32 value)
{
    return attribute(type, QByteArray(reinterpret_cast<const char*>(&value), sizeof value));
}

// Builds a route's several next hops as rtnexthop records laid end to end inside a single
// RTA_MULTIPATH attribute.
QByteArray hops(std::initializer_list<std::pair<int, unsigned char>> nextHops)
{
    QByteArray bytes;
    for (const auto& [index, flags] : nextHops) {
        rtnexthop hop{};
        // A reader steps from hop to hop by this length. No attributes are nested in a hop here,
        // so it is the bare struct, 8 bytes, and three hops make a payload of 24.
        hop.rtnh_len = sizeof hop;
        hop.rtnh_flags = flags;
        hop.rtnh_ifindex = index;
        bytes += QByteArray(reinterpret_cast<const char*>(&hop), sizeof hop);
    }
    return attribute(RTA_MULTIPATH, bytes);
}

// The defaults describe an IPv4 default route in use: a destination of length 0, unicast, in the
// main table, with no flags. Rows fill the fields by position, as in {AF_INET6, 0,
// RTN_UNREACHABLE}, so their order must stay as it is.
struct Route {
    int family = AF_INET;
    unsigned char destinationLength = 0;
    unsigned char type = RTN_UNICAST;
    unsigned char table = RT_TABLE_MAIN;
    unsigned int flags = 0;
};

QByteArray routeMessage(const Route& route, const QByteArray& attributes, quint32 sequence = Asked)
{
    rtmsg header{};
    header.rtm_family = static_cast<unsigned char>(route.family);
    header.rtm_dst_len = route.destinationLength;
    header.rtm_type = route.type;
    // The header has one byte for the table. A number above 255, such as 51820 in the table below,
    // fits only in an RTA_TABLE attribute, and that row leaves RT_TABLE_UNSPEC here.
    header.rtm_table = route.table;
    header.rtm_flags = route.flags;
    return message(RTM_NEWROUTE,
                   QByteArray(reinterpret_cast<const char*>(&header), sizeof header) + attributes,
                   sequence);
}

// The metric is written even when it is 0. The answer table compares families and interfaces only;
// the choice by metric is covered by InUseCases.
QByteArray viaInterface(int index, quint32 metric = 0)
{
    return u32Attribute(RTA_OIF, static_cast<quint32>(index)) + u32Attribute(RTA_PRIORITY, metric);
}

// One datagram and everything the parser should make of it. A link's tuple is name, index,
// received, sent, loopback, the order in which the test unpacks it.
struct AnswerCase {
    using Links = std::vector<std::tuple<QByteArray, int, quint64, quint64, bool>>;
    using Routes = std::vector<std::pair<int, std::vector<int>>>; // family, interfaces
    using Stats = std::vector<std::tuple<int, quint64, quint64>>; // index, received, sent
    // The defaults let a row stop after its links. What it leaves out is still compared: no
    // routes, no stats, not done, error 0.
    AnswerCase(const char* name, QByteArray datagram, Links links, Routes routes = {},
               bool done = false, int error = 0, Stats stats = {})
        : name(name), datagram(std::move(datagram)), links(std::move(links)),
          routes(std::move(routes)), done(done), error(error), stats(std::move(stats))
    {
    }
    const char* name;
    QByteArray datagram;
    Links links;
    Routes routes;
    bool done;
    int error;
    Stats stats;
};

using dialtaly::test::operator<<;

std::vector<AnswerCase> answerCases()
{
    // 2 to the power of 40 has nothing in its low 32 bits. Were the counters cut to 32 bits, big +
    // 1 would be read as 1 and big as 0.
    const quint64 big = quint64(1) << 40;
    return {
        {"LinkWithItsCounters", countedLink(3, "ppp0", 1234, 99), {{"ppp0", 3, 1234, 99, false}}},
        {"SixtyFourBitCounters",
         countedLink(3, "ppp0", big + 1, big),
         {{"ppp0", 3, big + 1, big, false}}},
        {"Loopback", countedLink(1, "lo", 5, 5, IFF_UP | IFF_LOOPBACK), {{"lo", 1, 5, 5, true}}},
        {"CountersAloneByIndex", statsMessage(6, big, 3), {}, {}, false, 0, {{6, big, 3}}},
        {"LinkWithoutCountersIsNone", upLink(3, "ppp0", Asked), {}},
        {"CountersCutShortAreNone",
         linkMessage(RTM_NEWLINK, 3, IFF_UP,
                     nameAttribute("ppp0") + attribute(IFLA_STATS64, QByteArray(16, '\1')), Asked),
         {}},
        {"AnswerToAnotherRequestIsPassedOver", countedLink(3, "ppp0", 1, 1, IFF_UP, Asked + 1), {}},
        {"NoSuchInterface", error(Asked, 0, -19), {}, {}, false, -19},
        {"DefaultRoutesOfBothFamilies",
         routeMessage({}, viaInterface(2)) + routeMessage({AF_INET6}, viaInterface(4, 1024)) +
             done(Asked, 0),
         {},
         {{AF_INET, {2}}, {AF_INET6, {4}}},
         true},
        {"RoutesToANetworkAreNotDefault", routeMessage({AF_INET, 24}, viaInterface(2)), {}},
        {"UnreachableDefaultIsNone",
         routeMessage({AF_INET6, 0, RTN_UNREACHABLE}, viaInterface(1)),
         {}},
        {"OtherTablesArePolicyRouting",
         routeMessage({AF_INET, 0, RTN_UNICAST, 200}, viaInterface(9)),
         {}},
        {"TableAttributeOverridesTheHeader",
         routeMessage({AF_INET, 0, RTN_UNICAST, RT_TABLE_UNSPEC},
                      viaInterface(9) + u32Attribute(RTA_TABLE, 51820)) +
             routeMessage({AF_INET, 0, RTN_UNICAST, RT_TABLE_UNSPEC},
                          viaInterface(2) + u32Attribute(RTA_TABLE, RT_TABLE_MAIN)),
         {},
         {{AF_INET, {2}}}},
        {"CachedRoutesAreNone",
         routeMessage({AF_INET6, 0, RTN_UNICAST, RT_TABLE_MAIN, RTM_F_CLONED}, viaInterface(2)),
         {}},
        {"DeadRoutesAreNone",
         routeMessage({AF_INET, 0, RTN_UNICAST, RT_TABLE_MAIN, RTNH_F_DEAD}, viaInterface(2)),
         {}},
        {"EachLiveNextHop",
         routeMessage({}, hops({{2, 0}, {5, RTNH_F_DEAD}, {6, 0}})),
         {},
         {{AF_INET, {2, 6}}}},
        {"OtherFamiliesAreNone", routeMessage({AF_MPLS}, viaInterface(2)), {}},
    };
}

class CounterAnswerTable : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(CounterAnswerTable, ReadsWhatTheKernelAnswered)
{
    const AnswerCase& row = GetParam();
    const CounterAnswer answer = parseCounterAnswer(row.datagram, Asked);
    // The sizes are asserted, not just expected, because the loops below index the answer by the
    // row's positions.
    ASSERT_EQ(answer.links.size(), row.links.size());
    for (size_t i = 0; i < row.links.size(); ++i) {
        const auto& [name, index, received, sent, loopback] = row.links[i];
        EXPECT_EQ(answer.links[i].name, name);
        EXPECT_EQ(answer.links[i].index, index);
        EXPECT_EQ(answer.links[i].received, received);
        EXPECT_EQ(answer.links[i].sent, sent);
        EXPECT_EQ(answer.links[i].loopback, loopback);
    }
    ASSERT_EQ(answer.routes.size(), row.routes.size());
    for (size_t i = 0; i < row.routes.size(); ++i) {
        EXPECT_EQ(answer.routes[i].family, row.routes[i].first);
        EXPECT_EQ(answer.routes[i].interfaces, row.routes[i].second);
    }
    ASSERT_EQ(answer.stats.size(), row.stats.size());
    for (size_t i = 0; i < row.stats.size(); ++i) {
        EXPECT_EQ(answer.stats[i].index, std::get<0>(row.stats[i]));
        EXPECT_EQ(answer.stats[i].received, std::get<1>(row.stats[i]));
        EXPECT_EQ(answer.stats[i].sent, std::get<2>(row.stats[i]));
    }
    EXPECT_EQ(answer.done, row.done);
    EXPECT_EQ(answer.error, row.error);
}

INSTANTIATE_TEST_SUITE_P(Answers, CounterAnswerTable, ::testing::ValuesIn(answerCases()),
                         test::caseNames);

TEST(CounterAnswer, CutOrOddDatagramsAreReadNoFurtherThanTheyGo)
{
    const QByteArray whole = countedLink(3, "ppp0", 1, 2) + routeMessage({}, viaInterface(2));
    // The last size is one byte short of the whole, so the route message is never complete. At
    // most the link before it can be read, which is why the sum below may not exceed 1.
    for (qsizetype size = 0; size < whole.size(); ++size) {
        // Unaligned too: a datagram is not always where the kernel would put it.
        const QByteArray cut = QByteArray(1, '\0') + whole.left(size);
        // The view starts one byte into the array, past the added zero, without copying the bytes
        // back to its beginning.
        const CounterAnswer answer = parseCounterAnswer(QByteArrayView(cut).sliced(1), Asked);
        EXPECT_LE(answer.links.size() + answer.routes.size(), 1u) << size;
    }
}

struct InUseCase {
    const char* name;
    // Each route is written as family, metric and interfaces.
    std::vector<DefaultRoute> routes;
    std::vector<int> interfaces;
};

// Metrics are compared within a family only. In the second row IPv4 has 600 and 100, so interface
// 2 wins, and IPv6 has 1024 and 256, so interface 5 does. An interface met twice is listed at its
// first place: {2, 3, 2} gives {2, 3}.
const InUseCase InUseCases[] = {
    {"None", {}, {}},
    {"LowestMetricOfEachFamily",
     {{AF_INET, 600, {3}}, {AF_INET, 100, {2}}, {AF_INET6, 1024, {4}}, {AF_INET6, 256, {5}}},
     {2, 5}},
    {"EqualMetricsAllCount", {{AF_INET, 100, {2}}, {AF_INET, 100, {3}}}, {2, 3}},
    {"SameInterfaceForBothFamiliesOnce", {{AF_INET, 0, {2}}, {AF_INET6, 1024, {2}}}, {2}},
    {"NextHopsOnce", {{AF_INET, 0, {2, 3, 2}}}, {2, 3}},
};

class RoutesInUse : public ::testing::TestWithParam<InUseCase> {};

TEST_P(RoutesInUse, AreTheOnesTheKernelTakes)
{
    // The vectors are compared element by element, so the order of the interfaces counts as well
    // as which they are.
    EXPECT_EQ(defaultRouteInterfaces(GetParam().routes), GetParam().interfaces);
}

INSTANTIATE_TEST_SUITE_P(Routes, RoutesInUse, ::testing::ValuesIn(InUseCases), test::caseNames);

} // namespace
