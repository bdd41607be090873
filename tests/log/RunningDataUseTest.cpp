// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/RunningDataUse.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <vector>

namespace dialtaly {
namespace {

// Readings in seconds after the start, of the bytes counted so far (received; sent is a
// tenth of it), or none.
struct Reading {
    qint64 second;
    std::optional<quint64> received;
};

// One call with its readings and the parts expected from them. Empty parts mean that no use at all
// is expected, not a use of zero bytes.
struct PartCase {
    const char* name;
    QTime start;
    std::vector<Reading> readings;
    // The rate changes of the data tariff, as times of the day.
    std::vector<QTime> changes;
    // Each part's start (seconds after the call's start) and bytes.
    std::vector<std::pair<qint64, quint64>> parts;
};
using dialtaly::test::operator<<;

const QDate Day(2025, 3, 12);

class Parts : public ::testing::TestWithParam<PartCase> {};

// The parts are compared as offsets from the call's start. Since sent is a tenth of received, a
// reading of 1000 counts as 1100 bytes.
TEST_P(Parts, SplitAtTheStartEachFullHourAndEachChange)
{
    const PartCase& c = GetParam();
    const QDateTime start(Day, c.start);
    RunningDataUse running;
    if (!c.changes.empty())
        running.setExtraBoundaries([&](const QDateTime& after) {
            // Gives the first change strictly later than the time asked about, looking into the
            // next day for those already past: from 23:59 a change at 00:00 is found tomorrow. The
            // first match is returned, so a case must list its changes in ascending order.
            for (const QDate day : {after.date(), after.date().addDays(1)})
                for (const QTime& change : c.changes)
                    if (QDateTime(day, change) > after)
                        return QDateTime(day, change);
            return QDateTime();
        });
    running.start(start);
    for (const Reading& reading : c.readings)
        running.update(start.addSecs(reading.second), reading.received,
                       reading.received ? std::optional<quint64>(*reading.received / 10)
                                        : std::nullopt);
    const std::optional<DataUse> use = running.use();
    if (c.parts.empty()) {
        EXPECT_FALSE(use);
        return;
    }
    ASSERT_TRUE(use);
    std::vector<std::pair<qint64, quint64>> parts;
    // Sharing bytes out by time involves rounding, so the parts are also added up to show that no
    // byte is lost or counted twice.
    quint64 sum = 0;
    for (const DataPart& part : use->parts) {
        parts.emplace_back(start.secsTo(part.start), part.bytes);
        sum += part.bytes;
    }
    EXPECT_EQ(parts, c.parts);
    EXPECT_EQ(sum, use->total());
}

// The growth between two readings is spread evenly over the time between them. From 10:59:50, the
// first 110 bytes fall before 11:00 and the next 220, over seconds 5 to 15, are halved there: 220
// and 110. A reading without a figure still marks a time: 1100 bytes over seconds 60 to 1200 give
// 1100 * 540 / 1140 = 521 before second 600 and 579 after it. Counters that fall add nothing until
// they pass their highest value, so 1000, 500, 1200 ends at 1320.
INSTANTIATE_TEST_SUITE_P(
    Table, Parts,
    ::testing::Values(
        PartCase{"no_interface_no_figure", QTime(10, 0), {{60, std::nullopt}}, {}, {}},
        PartCase{"within_an_hour", QTime(10, 5), {{1, 100}, {600, 1000}}, {}, {{0, 1100}}},
        PartCase{"across_the_full_hour_shared_by_time",
                 QTime(10, 59, 50),
                 {{5, 100}, {15, 300}},
                 {},
                 {{0, 220}, {10, 110}}},
        PartCase{"every_full_hour_even_without_traffic",
                 QTime(10, 30),
                 {{60, 10}, {3 * 3600, 10}},
                 {},
                 {{0, 11}, {1800, 0}, {5400, 0}, {9000, 0}}},
        PartCase{"a_rate_change_between_the_hours",
                 QTime(17, 55),
                 {{300, 1000}, {900, 2000}},
                 {QTime(18, 0), QTime(18, 7, 30)},
                 {{0, 1100}, {300, 825}, {750, 275}}},
        PartCase{"a_change_at_a_full_hour_makes_one_part",
                 QTime(7, 59),
                 {{120, 1000}},
                 {QTime(8, 0)},
                 {{0, 550}, {60, 550}}},
        PartCase{
            "across_midnight", QTime(23, 59), {{120, 1000}}, {QTime(0, 0)}, {{0, 550}, {60, 550}}},
        PartCase{"counters_that_fall_keep_the_figure",
                 QTime(10, 0),
                 {{10, 1000}, {20, 500}, {30, 1200}},
                 {},
                 {{0, 1320}}},
        PartCase{"interface_found_late",
                 QTime(10, 50),
                 {{60, std::nullopt}, {1200, 1000}},
                 {},
                 {{0, 521}, {600, 579}}}),
    test::caseNames);

// The first 100 bytes are halved at 11:00. The next 100 arrive with a time before the call's start
// and go to the last part, which makes it 50 + 100 = 150.
TEST(RunningDataUse, ClockSetBackAddsNoPartBeforeTheLast)
{
    RunningDataUse running;
    const QDateTime start(Day, QTime(10, 59));
    running.start(start);
    running.update(start.addSecs(120), 100, 0);
    running.update(start.addSecs(-3600), 200, 0);
    const DataUse use = *running.use();
    ASSERT_EQ(use.parts.size(), 2u);
    EXPECT_EQ(use.parts.back().bytes, 150u);
    EXPECT_EQ(use.total(), 200u);
}

// Ten years of full hours would make some 87,600 parts. The number stops at the limit, while the
// total still holds all the bytes.
TEST(RunningDataUse, ClockSetYearsAheadStopsAtMostParts)
{
    RunningDataUse running;
    const QDateTime start(Day, QTime(10, 0));
    running.start(start);
    running.update(start.addDays(3650), 1000, 0);
    EXPECT_EQ(running.use()->parts.size(), size_t(RunningDataUse::MostParts));
    EXPECT_EQ(running.use()->total(), 1000u);
}

// The function returns the very time it is given, which is no later boundary and would never lead
// forward. The call runs from 10:30 to 10:40, so no full hour splits it either.
TEST(RunningDataUse, ABoundaryFunctionNamingThePastIsIgnored)
{
    RunningDataUse running;
    running.setExtraBoundaries([](const QDateTime& after) { return after; });
    const QDateTime start(Day, QTime(10, 30));
    running.start(start);
    running.update(start.addSecs(600), 10, 0);
    EXPECT_EQ(running.use()->parts.size(), 1u);
}

// The update after stop() lies beyond 11:00 and 12:00, so taking it would show in the number of
// parts as well as in the total.
TEST(RunningDataUse, StoppedTakesNoMore)
{
    RunningDataUse running;
    const QDateTime start(Day, QTime(10, 30));
    running.start(start);
    running.update(start.addSecs(60), 10, 0);
    running.stop();
    running.update(start.addSecs(7200), 9999, 0);
    EXPECT_EQ(running.use()->total(), 10u);
    EXPECT_EQ(running.use()->parts.size(), 1u);
}

} // namespace
} // namespace dialtaly
