// SPDX-License-Identifier: GPL-3.0-or-later
// A call's bytes from a table of readings: each row is what the interfaces showed at the
// start, at each tick and at the stop, and what the call must have moved.
#include "FakeCounters.h"

#include "CaseName.h"
#include "net/CallBytes.h"

#include <gtest/gtest.h>

#include <limits>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

constexpr quint64 Top = std::numeric_limits<quint64>::max();

FakeLink route(const char* name, int index, quint64 received, quint64 sent)
{
    return {name, index, received, sent, true, false};
}

FakeLink link(const char* name, int index, quint64 received, quint64 sent)
{
    return {name, index, received, sent, false, false};
}

struct CountCase {
    const char* name;
    const char* named; // the interface of Edit > Follow connection; "" for the default routes
    std::vector<std::vector<FakeLink>> readings;
    std::optional<quint64> received;
    std::optional<quint64> sent;
};

using dialtaly::test::operator<<;

const std::vector<CountCase> CountCases = {
    {"SteadyCountingOnTheDefaultRoute",
     "",
     {{route("eth0", 2, 1000, 500)}, {route("eth0", 2, 1600, 700)}, {route("eth0", 2, 2600, 900)}},
     1600,
     400},
    {"NamedInterfaceCountsAloneWhetherRoutedOrNot",
     "ppp0",
     {{route("eth0", 2, 0, 0), link("ppp0", 7, 10, 20)},
      {route("eth0", 2, 90000, 90000), link("ppp0", 7, 40, 70)}},
     30,
     50},
    {"ResetCounterStartsANewSegment",
     "",
     {{route("eth0", 2, 1000, 1000)},
      {route("eth0", 2, 1500, 1200)},
      {route("eth0", 2, 100, 30)},
      {route("eth0", 2, 400, 60)}},
     800,
     230},
    {"CounterGoingDownIsNeverNegative",
     "",
     {{route("eth0", 2, 1000, 1000)},
      {route("eth0", 2, 2000, 1100)},
      {route("eth0", 2, 1900, 1050)},
      {route("eth0", 2, 2100, 1060)}},
     1200,
     110},
    {"CounterWrappingAt2To64",
     "",
     {{route("eth0", 2, Top - 99, Top)}, {route("eth0", 2, 50, 9)}, {route("eth0", 2, 250, 19)}},
     350,
     20},
    {"JumpPastAnyRealTrafficIsNotCounted",
     "",
     {{route("eth0", 2, 100, 100)},
      {route("eth0", 2, quint64(1) << 60, 150)},
      {route("eth0", 2, (quint64(1) << 60) + 5, 160)}},
     5,
     60},
    {"InterfaceGoneAndBackCountsTheNewOneFromZero",
     "ppp0",
     {{link("ppp0", 5, 1000, 100)},
      {link("ppp0", 5, 1300, 150)},
      {},
      {link("ppp0", 6, 200, 20)},
      {link("ppp0", 6, 450, 25)}},
     750,
     75},
    {"DefaultRouteChangedCountsEachInterfaceWhileItCarriesTheCall",
     "",
     {{route("eth0", 2, 1000, 10), link("wlan0", 3, 9000000, 9000)},
      {route("eth0", 2, 1100, 20), link("wlan0", 3, 9000000, 9000)},
      {link("eth0", 2, 1100, 20), route("wlan0", 3, 9000050, 9005)},
      {link("eth0", 2, 5000, 99), route("wlan0", 3, 9000090, 9007)},
      {route("eth0", 2, 5000, 99), link("wlan0", 3, 9000500, 9500)},
      {route("eth0", 2, 5100, 100), link("wlan0", 3, 9000600, 9600)}},
     100 + 40 + 100,
     10 + 2 + 1},
    {"OneInterfaceOnBothFamiliesRoutesCountsOnce",
     "",
     {{route("ppp0", 4, 0, 0), route("ppp0", 4, 0, 0)},
      {route("ppp0", 4, 300, 30), route("ppp0", 4, 300, 30)}},
     300,
     30},
    {"TwoDefaultRoutesAddUp",
     "",
     {{route("ppp0", 4, 0, 0), route("wwan0", 5, 100, 100)},
      {route("ppp0", 4, 300, 30), route("wwan0", 5, 150, 110)}},
     350,
     40},
    {"InterfaceAppearingDuringTheCallCountsFromItsFirstReading",
     "ppp0",
     {{}, {link("ppp0", 8, 500, 50)}, {link("ppp0", 8, 800, 60)}},
     300,
     10},
    {"LoopbackNeverCounts",
     "",
     {{{"lo", 1, 0, 0, true, true}}, {{"lo", 1, 5000, 5000, true, true}}},
     std::nullopt,
     std::nullopt},
    {"NamedLoopbackNeverCounts",
     "lo",
     {{{"lo", 1, 0, 0, false, true}}, {{"lo", 1, 5000, 5000, false, true}}},
     std::nullopt,
     std::nullopt},
    {"NoDefaultRouteGivesNoFigure",
     "",
     {{link("eth0", 2, 0, 0)}, {link("eth0", 2, 100, 100)}},
     std::nullopt,
     std::nullopt},
    {"NamedInterfaceMissingGivesNoFigure",
     "ppp0",
     {{route("eth0", 2, 0, 0)}, {route("eth0", 2, 100, 100)}},
     std::nullopt,
     std::nullopt},
    {"InterfaceReadOnceButIdleIsZeroNotNone", "ppp0", {{link("ppp0", 3, 70, 70)}}, 0, 0},
};

class CallBytesTable : public ::testing::TestWithParam<CountCase> {};

TEST_P(CallBytesTable, CountsWhatTheInterfacesMovedDuringTheCall)
{
    const CountCase& row = GetParam();
    auto links = std::make_shared<FakeLinks>();
    CallBytes bytes(std::make_unique<FakeCounters>(links));
    links->now = row.readings.front();
    bytes.start(row.named);
    for (size_t i = 1; i < row.readings.size(); ++i) {
        links->now = row.readings[i];
        bytes.read();
    }
    bytes.stop();
    EXPECT_EQ(bytes.received(), row.received);
    EXPECT_EQ(bytes.sent(), row.sent);
}

INSTANTIATE_TEST_SUITE_P(Readings, CallBytesTable, ::testing::ValuesIn(CountCases),
                         test::caseNames);

class CallBytesTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeLinks> links = std::make_shared<FakeLinks>();
    CallBytes bytes{std::make_unique<FakeCounters>(links)};
};

TEST_F(CallBytesTest, StopTakesALastReadingAndThenReadsNoMore)
{
    links->now = {route("eth0", 2, 0, 0)};
    bytes.start({});
    links->now = {route("eth0", 2, 100, 10)};
    bytes.stop();
    EXPECT_FALSE(bytes.counting());
    EXPECT_EQ(bytes.received(), 100u) << "the bytes up to the stop";
    EXPECT_EQ(links->releases, 1);

    const int readings = links->readings;
    links->now = {route("eth0", 2, 900, 90)};
    bytes.read();
    bytes.stop();
    EXPECT_EQ(links->readings, readings);
    EXPECT_EQ(bytes.received(), 100u) << "kept after the stop";
}

TEST_F(CallBytesTest, EachCallCountsFromItsOwnStart)
{
    links->now = {route("eth0", 2, 0, 0)};
    bytes.start({});
    links->now = {route("eth0", 2, 100, 10)};
    bytes.stop();

    links->now = {route("eth0", 2, 5000, 500)};
    bytes.start({});
    EXPECT_EQ(bytes.received(), 0u);
    links->now = {route("eth0", 2, 5070, 507)};
    bytes.read();
    EXPECT_EQ(bytes.received(), 70u);
    EXPECT_EQ(bytes.sent(), 7u);

    // A call with nothing to count has no figure, whatever the one before had.
    links->now = {};
    bytes.stop();
    bytes.start({});
    bytes.stop();
    EXPECT_EQ(bytes.received(), std::nullopt);
}

} // namespace
