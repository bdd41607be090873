// SPDX-License-Identifier: GPL-3.0-or-later
#include "tariff/CallPrice.h"
#include "tariff/TariffStore.h"

#include "LocalZone.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using namespace dialtaly;

namespace {

// The shipped tariff: weekdays 1.65p, 3.95p from 08:00, 1.65p from 18:00; weekends 1p; at
// least 5p a call.
TariffStore shippedTariff()
{
    return TariffStore();
}

// Another offer: 2p a minute from midnight and 1p from 01:30 every day (a band inside the
// hour that daylight saving skips or repeats), 6p from 09:00 and 2.5p from 17:00 on
// weekdays, 3p all Saturday; at least 10p a call.
TariffStore otherTariff()
{
    TelephoneTariffFile file;
    file.minimumPence = 10;
    for (int day = 1; day <= DaysPerWeek; ++day) {
        file.band(day, 0) = {2, 0};
        file.band(day, 1) = {1, 130};
        if (day >= 2 && day <= 6) {
            file.band(day, 2) = {6, 900};
            file.band(day, 3) = {2.5, 1700};
        }
    }
    file.band(7, 0) = {3, 0};
    file.band(7, 1) = {0, -1};
    TariffStore store;
    store.setTelephoneTariff(file);
    return store;
}

// On the local wall clock, as the log holds it.
struct Start {
    QDate date;
    QTime time;
};

struct PricedCall {
    const char* what;
    Start start; // Europe/London
    qint64 seconds;
    double shippedPence;
    double otherPence;
};

std::ostream& operator<<(std::ostream& out, const PricedCall& call)
{
    return out << call.what;
}

class CallPriceCases : public ::testing::TestWithParam<PricedCall> {};

TEST_P(CallPriceCases, PaysEachSecondAtTheRateInForce)
{
    const PricedCall& call = GetParam();
    EXPECT_NEAR(CallPrice(shippedTariff()).cost(call.start.date, call.start.time, call.seconds) *
                    100,
                call.shippedPence, 1e-9);
    EXPECT_NEAR(CallPrice(otherTariff()).cost(call.start.date, call.start.time, call.seconds) * 100,
                call.otherPence, 1e-9);
}

Start at(int year, int month, int day, int hour, int minute)
{
    return {QDate(year, month, day), QTime(hour, minute)};
}

// 14 December 2026 is a Monday; British Summer Time began on 29 March 2026 at 01:00 GMT and
// ended on 25 October 2026 at 02:00 BST.
INSTANTIATE_TEST_SUITE_P(
    Calls, CallPriceCases,
    ::testing::Values(
        PricedCall{"into the day band", at(2026, 12, 14, 7, 50), 1200, 10 * 1.65 + 10 * 3.95,
                   20 * 1.0},
        PricedCall{"into the other day band", at(2026, 12, 14, 8, 59), 600, 10 * 3.95, 1 + 9 * 6.0},
        PricedCall{"part minutes either side of a change", at(2026, 12, 15, 17, 59), 150,
                   3.95 + 1.5 * 1.65, 10 /* 6.25p */},
        PricedCall{"short call pays the minimum", at(2026, 12, 14, 12, 0), 30, 5, 10},
        PricedCall{"no time at all pays the minimum", at(2026, 12, 14, 12, 0), 0, 5, 10},
        PricedCall{"over midnight into Saturday", at(2026, 12, 18, 23, 50), 1200,
                   10 * 1.65 + 10 * 1.0, 10 * 2.5 + 10 * 3.0},
        PricedCall{"Sunday night into Monday", at(2026, 12, 20, 23, 30), 3 * 3600,
                   30 * 1.0 + 150 * 1.65, 30 * 1.0 + 90 * 2.0 + 60 * 1.0},
        PricedCall{"over a whole day", at(2026, 12, 19, 0, 0), 25 * 3600, 1500,
                   1440 * 3.0 + 60 * 2.0},
        // 00:30 to 01:00 GMT, then 02:00 to 02:30 BST: an hour, past the 01:30 band.
        PricedCall{"clocks go forward", at(2026, 3, 29, 0, 30), 3600, 60, 30 * 2.0 + 30 * 1.0},
        // 00:30 to 02:00 BST, then 01:00 to 01:30 GMT again, before the 01:30 band once more.
        PricedCall{"clocks go back", at(2026, 10, 25, 0, 30), 7200, 120,
                   60 * 2.0 + 30 * 1.0 + 30 * 2.0},
        // Begun in the repeated hour, at its first pass: 01:45 to 02:00 BST, 01:00 to 01:15
        // GMT.
        PricedCall{"begun in the hour the clocks repeat", at(2026, 10, 25, 1, 45), 1800, 30,
                   15 * 1.0 + 15 * 2.0},
        // 01:30 does not come that night; read as the clock read before, it is 02:30 BST.
        PricedCall{"begun in the hour the clocks skip", at(2026, 3, 29, 1, 30), 1800, 30,
                   30 * 1.0}));

// A minute's call without a minimum costs the rate RateInForce gives at its start, at every
// minute of a week, whatever order the rows are in and whatever starts the file holds.
TEST(CallPrice, AgreesWithTheRateInForceAtEveryMinuteOfTheWeek)
{
    TelephoneTariffFile file;
    file.minimumPence = 0;
    for (int day = 1; day <= DaysPerWeek; ++day) {
        file.band(day, 0) = {4, 1800};
        file.band(day, 1) = {1, 0};
        file.band(day, 2) = {3, static_cast<qint16>(700 + day)};
        file.band(day, 3) = {7, 760};  // no such time: reached at 08:00
        file.band(day, 4) = {9, 2400}; // never reached
        file.band(day, 5) = {5, day == 3 ? qint16(-1) : qint16(1230)};
    }
    file.band(1, 1) = {0, -1}; // Sunday starts with no band in force: free
    TariffStore store;
    store.setTelephoneTariff(file);
    const CallPrice price(store);
    const QDateTime monday(QDate(2026, 12, 14), QTime(0, 0));
    for (int minute = 0; minute < 7 * 24 * 60; ++minute) {
        const QDateTime start = monday.addSecs(minute * 60);
        ASSERT_DOUBLE_EQ(price.cost(start.date(), start.time(), 60),
                         store.RateInForce(start).value_or(0.0))
            << start.toString(Qt::ISODate).toStdString();
    }
}

// The price by its definition, a second at a time: the moment the local clock first reads the
// start (in the skipped hour, the moment the clock before the change would read it), then each
// second at the rate RateInForce gives on the local clock then. Where rates and clocks change
// only on whole minutes, a call of whole minutes may be taken a minute (step 60) at a time.
double pricedEverySecond(const TariffStore& store, const QDate& date, const QTime& time,
                         qint64 seconds, qint64 step = 1)
{
    const qint64 wall = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
    const auto offsetAt = [](qint64 utc) {
        return QDateTime::fromSecsSinceEpoch(utc).offsetFromUtc();
    };
    const qint64 before = wall - offsetAt(wall - 2 * 86400);
    const qint64 after = wall - offsetAt(wall + 2 * 86400);
    const auto readsWall = [&](qint64 utc) { return utc + offsetAt(utc) == wall; };
    qint64 start = before;
    if (!readsWall(before) && readsWall(after))
        start = after;
    else if (readsWall(after))
        start = std::min(before, after);
    double cost = 0;
    for (qint64 second = 0; second < seconds; second += step)
        cost += store.RateInForce(QDateTime::fromSecsSinceEpoch(start + second)).value_or(0) *
                static_cast<double>(step) / 60;
    return std::max(cost, store.MinCallCost());
}

// Tariffs whose bands change at odd minutes, inside the hours daylight saving skips and
// repeats, and differently from day to day.
TariffStore awkwardTariff()
{
    TelephoneTariffFile file;
    file.minimumPence = 3;
    for (int day = 1; day <= DaysPerWeek; ++day) {
        file.band(day, 0) = {static_cast<double>(day), 0};
        file.band(day, 1) = {0.5, 115};
        file.band(day, 2) = {7.25, static_cast<qint16>(200 + day)};
        file.band(day, 3) = {2, 2359};
    }
    TariffStore store;
    store.setTelephoneTariff(file);
    return store;
}

// Where calls begin: near band changes, midnight, the end of the week, and both nights the
// clocks change in 2026 (29 March, 25 October).
QDateTime generatedStart(QRandomGenerator& random)
{
    static const QDate days[] = {QDate(2026, 3, 28),  QDate(2026, 3, 29),  QDate(2026, 10, 24),
                                 QDate(2026, 10, 25), QDate(2026, 12, 13), QDate(2026, 12, 18)};
    static const QTime near[] = {QTime(0, 0),  QTime(1, 0),   QTime(1, 15), QTime(2, 0),
                                 QTime(8, 0),  QTime(9, 0),   QTime(17, 0), QTime(18, 0),
                                 QTime(23, 0), QTime(23, 59), QTime(12, 0)};
    const QDate day = days[random.bounded(static_cast<int>(std::size(days)))];
    const QTime around = near[random.bounded(static_cast<int>(std::size(near)))];
    const int minutes = around.hour() * 60 + around.minute() + random.bounded(-70, 70);
    const QDate date = day.addDays(minutes < 0 ? -1 : minutes >= 24 * 60 ? 1 : 0);
    const int inDay = (minutes + 24 * 60) % (24 * 60);
    return QDateTime(date, QTime(inDay / 60, inDay % 60));
}

TEST(CallPrice, AgreesWithThePriceOfEverySecondOverManyCalls)
{
    const test::LocalZone london("Europe/London");
    const TariffStore stores[] = {shippedTariff(), otherTariff(), awkwardTariff()};
    QRandomGenerator random(29031997);
    for (const TariffStore& store : stores) {
        const CallPrice price(store);
        for (int call = 0; call < 150; ++call) {
            const QDateTime start = generatedStart(random);
            // Mostly short, some over several hours, now and then none at all.
            const qint64 seconds =
                random.bounded(10) == 0 ? random.bounded(2, 5 * 3600) : random.bounded(0, 2 * 3600);
            ASSERT_NEAR(price.cost(start.date(), start.time(), seconds),
                        pricedEverySecond(store, start.date(), start.time(), seconds), 1e-9)
                << start.toString(Qt::ISODate).toStdString() << " for " << seconds << " s";
        }
    }
}

// Six bands a day at rates of their own, changing at odd minutes: 42 changes of rate a week.
TariffStore busyTariff()
{
    TelephoneTariffFile file;
    file.minimumPence = 5;
    for (int day = 1; day <= DaysPerWeek; ++day) {
        file.band(day, 0) = {static_cast<double>(day), 0};
        file.band(day, 1) = {0.5, 115};
        file.band(day, 2) = {7.25, static_cast<qint16>(200 + day)};
        file.band(day, 3) = {3.5, 931};
        file.band(day, 4) = {4.75, 1746};
        file.band(day, 5) = {8.5, 2359};
    }
    TariffStore store;
    store.setTelephoneTariff(file);
    return store;
}

struct LongCall {
    const char* what;
    Start start; // Europe/London
    qint64 seconds;
    int offsets; // the stretches of one UTC offset the call runs through
};

std::ostream& operator<<(std::ostream& out, const LongCall& call)
{
    return out << call.what;
}

class LongCalls : public ::testing::TestWithParam<LongCall> {};

// Whole weeks cost the week's price at once: however long a call runs, each stretch of one
// clock offset is summed from at most the changes of two part weeks, and the price is still
// that of every second.
TEST_P(LongCalls, CostTheWorkOfTwoPartWeeksAndStillPayEverySecond)
{
    const test::LocalZone london("Europe/London");
    const LongCall& call = GetParam();
    const TariffStore store = busyTariff();
    const CallPrice price(store);
    const double cost = price.cost(call.start.date, call.start.time, call.seconds);
    constexpr qint64 ChangesAWeek = 42;
    EXPECT_LE(price.steps(), call.offsets * (2 * ChangesAWeek + 2));
    EXPECT_NEAR(cost, pricedEverySecond(store, call.start.date, call.start.time, call.seconds, 60),
                1e-6);
}

constexpr qint64 Day = 86400;

INSTANTIATE_TEST_SUITE_P(
    Calls, LongCalls,
    ::testing::Values(
        LongCall{"31 days of winter", at(2026, 12, 1, 13, 7), 31 * Day, 1},
        LongCall{"a week from Sunday midnight", at(2026, 12, 13, 0, 0), 7 * Day, 1},
        LongCall{"five weeks less a minute from Sunday midnight", at(2026, 11, 15, 0, 0),
                 35 * Day - 60, 1},
        LongCall{"31 days over the spring change", at(2026, 3, 10, 23, 59), 31 * Day, 2},
        LongCall{"31 days over the autumn change", at(2026, 10, 9, 8, 1), 31 * Day, 2},
        LongCall{"eight days from the hour the clocks repeat", at(2026, 10, 25, 1, 45), 8 * Day,
                 2}));

} // namespace
