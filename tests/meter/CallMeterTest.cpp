// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter/CallMeter.h"

#include "CaseName.h"
#include "FakeClock.h"
#include "LocalZone.h"
#include "Locales.h"
#include "common/Clock.h"
#include "common/NumberText.h"
#include "common/Regional.h"
#include "log/LogRecord.h"
#include "tariff/TariffStore.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace dialtaly;
using dialtaly::test::FakeClock;

namespace {

const QDate wednesday(1997, 11, 26);

bool ParsesAsACall(const LogFields& fields)
{
    return parseLogRecordUtf8(logRecordBytes(fields)).has_value();
}

class CallMeterTest : public ::testing::Test {
protected:
    // Ticks once a second (or every interval seconds) from now until the given time.
    void tickUntil(const QTime& end, int interval = 1)
    {
        const QDateTime target(clock.now().date(), end);
        while (clock.now().addSecs(interval) <= target) {
            clock.advance(interval);
            meter.Tick();
        }
    }

    FakeClock clock{QDateTime(wednesday, QTime(7, 50))};
    TariffStore tariffs; // the default tariff
    Regional regional = test::british();
    CallMeter meter{clock, tariffs, regional};
};

TEST_F(CallMeterTest, ShortCallShowsTheMinimumCharge)
{
    meter.StartCall();
    tickUntil(QTime(7, 52));
    EXPECT_NEAR(meter.CallCost(), 0.05, 1e-12);
    EXPECT_EQ(meter.costText(), u"£0.05");
    EXPECT_EQ(meter.durationText(), u"00:02:00");
    meter.StopCall();
    EXPECT_FALSE(meter.online());
    EXPECT_EQ(meter.stopText(), u"07:52 AM");
}

TEST_F(CallMeterTest, RateChangeAtEightIsBookedAtTheFirstTickAfterIt)
{
    meter.StartCall();
    EXPECT_EQ(meter.rateText(), u"Call costs 1.65p a minute");
    tickUntil(QTime(8, 0));
    EXPECT_DOUBLE_EQ(meter.CurrentRate(), 0.0395);
    EXPECT_EQ(meter.SecondsAtChange(), 600);
    EXPECT_NEAR(meter.CostBeforeChange(), 0.165, 1e-12);
    EXPECT_EQ(meter.rateText(), u"Call costs 3.95p a minute");
    tickUntil(QTime(8, 10));
    EXPECT_NEAR(meter.CallCost(), 0.56, 1e-9);
    EXPECT_EQ(meter.costText(), u"£0.56");
    EXPECT_EQ(meter.durationText(), u"00:20:00");
}

TEST_F(CallMeterTest, CallAcrossTwoChanges)
{
    meter.StartCall();
    tickUntil(QTime(18, 10));
    EXPECT_NEAR(meter.CallCost(), 24.03, 1e-9);
    EXPECT_EQ(meter.costText(), u"£24.03");
    EXPECT_EQ(meter.durationText(), u"10:20:00");
    EXPECT_EQ(meter.rateText(), u"Call costs 1.65p a minute");
}

// With a ten-second interval the change is noticed at the tick after it, but booked where
// it fell: the five seconds after 08:00 cost the day rate.
TEST_F(CallMeterTest, ChangeBetweenTenSecondTicksIsBookedWhereItFell)
{
    clock.set(QDateTime(wednesday, QTime(7, 59, 55)));
    meter.StartCall();
    tickUntil(QTime(8, 0, 5), 10); // the tick falls at 08:00:05
    EXPECT_EQ(meter.SecondsAtChange(), 5);
    EXPECT_NEAR(meter.CostBeforeChange(), 0.0165 * 5 / 60, 1e-12);
    EXPECT_NEAR(meter.CallCost(), 0.05, 1e-12); // the minimum, still
    EXPECT_DOUBLE_EQ(meter.CurrentRate(), 0.0395);
}

// No tick for a while (the machine busy or asleep), then a tick or Stop: the seconds in
// between are priced band by band where the bands changed on the wall clock, counted from
// where it stood at the last tick, for as long as the elapsed count says passed.
struct GapCase {
    const char* name;
    QDateTime start;
    qint64 gap;       // seconds without a tick
    qint64 wallShift; // the wall clock set this far during the gap
    double pounds;    // the call's cost after it
    const char16_t* cost;
    const char16_t* duration;
    double rateAfter;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class GapBetweenTicks : public ::testing::TestWithParam<GapCase> {};

TEST_P(GapBetweenTicks, IsPricedBandByBand)
{
    const GapCase& c = GetParam();
    FakeClock clock(c.start);
    TariffStore tariffs; // weekdays 1.65p, 3.95p from 08:00, 1.65p from 18:00; weekends 1p
    const Regional regional = test::british();
    CallMeter ticked(clock, tariffs, regional);
    CallMeter stopped(clock, tariffs, regional);
    ticked.StartCall();
    stopped.StartCall();
    clock.advance(c.gap);
    clock.set(clock.now().addSecs(c.wallShift));
    ticked.Tick();
    stopped.StopCall();
    for (const CallMeter* meter : {&ticked, &stopped}) {
        EXPECT_NEAR(meter->CallCost(), c.pounds, 1e-9);
        EXPECT_EQ(meter->costText(), c.cost);
        EXPECT_EQ(meter->durationText(), c.duration);
        EXPECT_EQ(meter->callFields().cost, padRight(QString::fromUtf16(c.cost), 8));
        EXPECT_DOUBLE_EQ(meter->CurrentRate(), c.rateAfter);
    }
}

const QDate monday(1997, 11, 24);
const QDate friday(1997, 11, 28);
const QDate sunday(1997, 11, 30);

INSTANTIATE_TEST_SUITE_P(
    Gaps, GapBetweenTicks,
    ::testing::Values(
        // 62 s at 1.65p, then 232 s at 3.95p.
        GapCase{"AcrossEight", QDateTime(monday, QTime(7, 58, 58)), 294, 0,
                0.0165 * 62 / 60 + 0.0395 * 232 / 60, u"£0.17", u"00:04:54", 0.0395},
        GapCase{"EndingRightOnEight", QDateTime(monday, QTime(7, 55)), 300, 0, 0.0825, u"£0.08",
                u"00:05:00", 0.0395},
        GapCase{"AcrossEightAndSix", QDateTime(wednesday, QTime(7, 59)), 10 * 3600 + 120, 0,
                0.0165 + 0.0395 * 600 + 0.0165, u"£23.73", u"10:02:00", 0.0165},
        // Both ends in the day band: the evening and night between are cheaper.
        GapCase{"ThroughTheNightAndBack", QDateTime(wednesday, QTime(17, 0)), 16 * 3600, 0,
                0.0395 * 60 + 0.0165 * 840 + 0.0395 * 60, u"£18.60", u"16:00:00", 0.0395},
        GapCase{"MidnightIntoTheWeekend", QDateTime(friday, QTime(23, 45)), 1800, 0,
                0.0165 * 15 + 0.01 * 15, u"£0.40", u"00:30:00", 0.01},
        GapCase{"MidnightIntoMondayAndPastEight", QDateTime(sunday, QTime(23, 0)), 10 * 3600, 0,
                0.01 * 60 + 0.0165 * 480 + 0.0395 * 60, u"£10.89", u"10:00:00", 0.0395},
        GapCase{"MidnightBetweenWeekdays", QDateTime(wednesday, QTime(23, 30)), 3600, 0,
                0.0165 * 60, u"£0.99", u"01:00:00", 0.0165},
        // The time comes from the elapsed count: a wall clock set meanwhile adds none and
        // takes none; the rate then follows the wall clock.
        GapCase{"WallClockSetForwardMeanwhile", QDateTime(monday, QTime(7, 58, 58)), 294, 3600,
                0.0165 * 62 / 60 + 0.0395 * 232 / 60, u"£0.17", u"00:04:54", 0.0395},
        GapCase{"WallClockSetBackMeanwhile", QDateTime(monday, QTime(7, 58, 58)), 294, -3600,
                0.0165 * 62 / 60 + 0.0395 * 232 / 60, u"£0.17", u"00:04:54", 0.0165}),
    test::caseNames);

TEST_F(CallMeterTest, DurationGoesPastNinetyNineHours)
{
    meter.StartCall();
    clock.advance(100 * 3600 + 5);
    meter.Tick();
    EXPECT_EQ(meter.durationText(), u"100:00:05");
}

TEST_F(CallMeterTest, StopBeforeTheFirstTickShowsThisCallNotThePrevious)
{
    meter.StartCall();
    tickUntil(QTime(8, 10));
    meter.StopCall();
    ASSERT_EQ(meter.costText(), u"£0.56");

    meter.StartCall();
    clock.advance(3);
    meter.StopCall();
    EXPECT_EQ(meter.costText(), u"£0.05");
    EXPECT_EQ(meter.durationText(), u"00:00:03");
    // and the line to record is this call's too
    EXPECT_EQ(meter.callFields().cost, u"£0.05   ");
    EXPECT_EQ(meter.callFields().duration, u"00:00:03");
}

TEST_F(CallMeterTest, StopCatchesUpTheSecondsSinceTheLastTick)
{
    meter.StartCall();
    tickUntil(QTime(8, 20), 10);
    clock.advance(9);
    const int ticks = meter.TickCounter();
    meter.StopCall();
    EXPECT_EQ(meter.durationText(), u"00:30:09");
    EXPECT_NEAR(meter.CallCost(), 0.165 + 0.0395 * (20 * 60 + 9) / 60, 1e-9);
    EXPECT_EQ(meter.TickCounter(), ticks);
}

TEST_F(CallMeterTest, StartFillsTheLogFieldsInTwentyFourHourTime)
{
    clock.set(QDateTime(wednesday, QTime(14, 5, 9)));
    meter.StartCall();
    EXPECT_EQ(meter.startText(), u"02:05 PM");
    EXPECT_TRUE(meter.stopText().isEmpty());
    EXPECT_EQ(meter.callFields().startTime, u"14:05  ");
    EXPECT_EQ(meter.callFields().startDate, u"Wednesday, November 26 1997   ");
    EXPECT_EQ(meter.callFields().startDate.size(), 30);
    meter.setTwentyFourHour(true);
    meter.Tick();
    EXPECT_EQ(meter.clockText(), u"14:05:09");
    meter.StopCall();
    EXPECT_EQ(meter.stopText(), u"14:05");
}

TEST_F(CallMeterTest, IdleTicksCountButNeverAutosave)
{
    int due = 0;
    for (int i = 0; i < 150; ++i) {
        clock.advance(1);
        due += meter.Tick();
    }
    EXPECT_EQ(meter.TickCounter(), 150 % 60);
    EXPECT_EQ(due, 0);
}

TEST_F(CallMeterTest, StartFillsTheLineForTheFirstAutosave)
{
    meter.StartCall();
    EXPECT_EQ(meter.callFields().duration, u"00:00:00");
    EXPECT_EQ(meter.callFields().cost, u"£0.05   "); // the minimum
    EXPECT_EQ(meter.durationText(), u"00:00:00");
}

class AutosavePacing : public CallMeterTest, public ::testing::WithParamInterface<int> {};

// Saved at the start (by the caller) and then every 60 seconds of the call, whatever the
// update interval and however many ticks came before the call.
TEST_P(AutosavePacing, EveryMinuteOfTheCallAtAnyInterval)
{
    const int interval = GetParam();
    for (int i = 0; i < 7; ++i) {
        clock.advance(interval);
        meter.Tick();
    }
    meter.StartCall();
    std::vector<int> dueAt;
    for (int second = interval; second <= 5 * 60; second += interval) {
        clock.advance(interval);
        if (meter.Tick())
            dueAt.push_back(second);
    }
    EXPECT_EQ(dueAt, (std::vector<int>{60, 120, 180, 240, 300}));
}

INSTANTIATE_TEST_SUITE_P(UpdateIntervals, AutosavePacing, ::testing::Values(1, 2, 5, 10),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Every" + std::to_string(info.param) + "s";
                         });

TEST_F(CallMeterTest, ATickLateAfterALongPauseAutosavesAtOnce)
{
    meter.StartCall();
    clock.advance(10);
    EXPECT_FALSE(meter.Tick());
    clock.advance(15 * 60); // the machine was busy or asleep
    EXPECT_TRUE(meter.Tick());
    clock.advance(10);
    EXPECT_FALSE(meter.Tick());
}

struct ClockChange {
    const char* name;
    qint64 seconds; // the wall clock set this far, after ten minutes of the call
};

class ClockSetDuringACall : public CallMeterTest,
                            public ::testing::WithParamInterface<ClockChange> {};

// The call lasts what really passed: setting the wall clock, back or forward, neither takes
// time off it nor adds any, and the cost never goes down.
TEST_P(ClockSetDuringACall, DurationAndCostGoOnFromWhereTheyWere)
{
    meter.StartCall();
    tickUntil(QTime(8, 0));
    clock.set(clock.now().addSecs(GetParam().seconds));
    qint64 lastSeconds = 10 * 60;
    double lastCost = meter.CallCost();
    for (int tick = 1; tick <= 5 * 60; ++tick) {
        clock.advance(1);
        meter.Tick();
        const qint64 shown =
            QTime(0, 0).secsTo(QTime::fromString(meter.durationText(), u"hh:mm:ss"));
        ASSERT_EQ(shown, lastSeconds + 1) << meter.durationText().toStdString();
        ASSERT_GE(meter.CallCost(), lastCost);
        lastSeconds = shown;
        lastCost = meter.CallCost();
    }
    clock.advance(30);
    meter.StopCall();
    EXPECT_EQ(meter.durationText(), u"00:15:30");
    EXPECT_EQ(meter.callFields().duration, u"00:15:30");
    EXPECT_TRUE(ParsesAsACall(meter.callFields()));
}

INSTANTIATE_TEST_SUITE_P(Changes, ClockSetDuringACall,
                         ::testing::Values(ClockChange{"BackTenSeconds", -10},
                                           ClockChange{"BackAnHour", -3600},
                                           ClockChange{"BackADay", -24 * 3600},
                                           ClockChange{"ForwardTwoHours", 7200},
                                           ClockChange{"ForwardAYear", 365 * 24 * 3600}),
                         test::caseNames);

// The rate follows the band the wall clock is in: set back from 08:00 into the cheaper
// morning band, the call goes on at the cheaper rate, on top of what it already cost.
TEST_F(CallMeterTest, ClockSetBackIntoACheaperBandKeepsTheCostSoFar)
{
    meter.StartCall();
    tickUntil(QTime(8, 10)); // 10 minutes at 1.65p, 10 at 3.95p
    ASSERT_NEAR(meter.CallCost(), 0.56, 1e-9);
    clock.set(QDateTime(wednesday, QTime(7, 0)));
    for (int second = 0; second < 10 * 60; ++second) {
        clock.advance(1);
        meter.Tick();
    }
    // The first second after the change is booked at the rate it began at, as at any change.
    EXPECT_NEAR(meter.CallCost(), 0.56 + 0.0395 / 60 + 0.0165 * 599 / 60, 1e-9);
    EXPECT_EQ(meter.durationText(), u"00:30:00");
}

TEST_F(CallMeterTest, NoBandAtStartKeepsTheStaleRateUntilTheFirstTick)
{
    TelephoneTariffFile file = TelephoneTariffFile::defaults();
    file.band(4, 0) = {1.65, 600};
    tariffs.setTelephoneTariff(file);
    clock.set(QDateTime(wednesday, QTime(5, 0)));
    meter.lookUpRate();
    EXPECT_EQ(meter.rateText(), u"Call costs 0p a minute");
    meter.StartCall();
    EXPECT_DOUBLE_EQ(meter.CurrentRate(), 0);
    clock.advance(60);
    meter.Tick();
    EXPECT_NEAR(meter.CallCost(), 0.05, 1e-12); // the minimum
    EXPECT_EQ(meter.SecondsAtChange(), 0);      // 0 equals the rate already held
}

struct LineCase {
    const char* name;
    QLocale locale;
    const char16_t* cost; // as the line holds it, padded to 8
};

class CallMeterLine : public ::testing::TestWithParam<LineCase> {};

// The call's log line holds the cost and duration shown, each time they change, the cost in
// the locale's own currency form.
TEST_P(CallMeterLine, HoldsTheCostAndDurationShown)
{
    FakeClock clock{QDateTime(wednesday, QTime(7, 50))};
    TariffStore tariffs;
    const Regional regional{GetParam().locale};
    CallMeter meter{clock, tariffs, regional};
    meter.StartCall();
    for (int second = 0; second < 20 * 60; ++second) {
        clock.advance(1);
        meter.Tick();
    }
    EXPECT_EQ(meter.callFields().cost, GetParam().cost);
    EXPECT_EQ(meter.callFields().duration, u"00:20:00");
    EXPECT_EQ(meter.callFields().startTime, u"07:50  ");
    clock.advance(30);
    meter.StopCall();
    EXPECT_EQ(meter.callFields().duration, u"00:20:30");
}

INSTANTIATE_TEST_SUITE_P(
    Locales, CallMeterLine,
    ::testing::Values(LineCase{"British", test::britishLocale(), u"£0.56   "},
                      LineCase{"German", test::germanLocale(), u"0,56\u00a0€  "},
                      LineCase{"French", test::frenchLocale(), u"0,56\u00a0€  "}),
    test::caseNames);

// The rate beside the money, as the locale writes numbers.
struct RateCase {
    const char* name;
    QLocale locale;
    const char16_t* running;  // at 07:50 on a Wednesday: 1.65p
    const char16_t* belowOne; // 0.5p
    const char16_t* tenPence; // 10p
};

class CallMeterRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(CallMeterRate, IsWrittenAsTheLocaleWritesNumbers)
{
    const RateCase& c = GetParam();
    FakeClock clock{QDateTime(wednesday, QTime(7, 50))};
    TariffStore tariffs;
    const Regional regional{c.locale};
    CallMeter meter{clock, tariffs, regional};
    meter.lookUpRate();
    EXPECT_EQ(meter.rateText(), QString::fromUtf16(c.running));
    meter.StartCall();
    EXPECT_EQ(meter.rateText(), QString::fromUtf16(c.running));
    EXPECT_EQ(CallMeter::RateLabel(0.005, regional), QString::fromUtf16(c.belowOne));
    EXPECT_EQ(CallMeter::RateLabel(0.1, regional), QString::fromUtf16(c.tenPence));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, CallMeterRate,
    ::testing::Values(RateCase{"British", test::britishLocale(), u"Call costs 1.65p a minute",
                               u"Call costs .5p a minute", u"Call costs 10p a minute"},
                      RateCase{"American", test::americanLocale(), u"Call costs 1.65p a minute",
                               u"Call costs .5p a minute", u"Call costs 10p a minute"},
                      RateCase{"German", test::germanLocale(), u"Call costs 1,65p a minute",
                               u"Call costs 0,5p a minute", u"Call costs 10p a minute"},
                      RateCase{"French", test::frenchLocale(), u"Call costs 1,65p a minute",
                               u"Call costs 0,5p a minute", u"Call costs 10p a minute"},
                      RateCase{"Italian", test::italianLocale(), u"Call costs 1,65p a minute",
                               u"Call costs 0,5p a minute", u"Call costs 10p a minute"},
                      RateCase{"Swiss", test::swissLocale(), u"Call costs 1.65p a minute",
                               u"Call costs .5p a minute", u"Call costs 10p a minute"}),
    test::caseNames);

TEST(CallMeterDaylightSaving, CallAcrossTheAutumnChangeLastsWhatItReallyLasted)
{
    const QTimeZone london("Europe/London");
    ASSERT_TRUE(london.isValid());
    // Sunday 25 October 2026: at 02:00 BST the clocks go back to 01:00 GMT.
    FakeClock clock(QDateTime(QDate(2026, 10, 25), QTime(0, 30), london));
    TariffStore tariffs;
    Regional regional = test::british();
    CallMeter meter(clock, tariffs, regional);
    meter.StartCall();
    clock.advance(2 * 3600); // wall clock shows 01:30 GMT
    ASSERT_EQ(clock.now().time(), QTime(1, 30));
    meter.Tick();
    EXPECT_EQ(meter.durationText(), u"02:00:00");
    EXPECT_NEAR(meter.CallCost(), 1.20, 1e-9); // Sunday: 1p a minute
}

// The system clock under the real rules of Europe/London: the moments come from a count
// of milliseconds, as the system hands them out, and go through the program's own
// conversion to local time.
qint64 systemMillis = 0;
qint64 systemNow()
{
    return systemMillis;
}

qint64 utcMillis(const QDate& date, const QTime& time)
{
    return QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
}

struct ZoneCall {
    const char* name;
    qint64 start; // milliseconds since the epoch
    qint64 stop;
    const char* duration;
    double cost; // pounds
};

class CallMeterInLondon : public ::testing::TestWithParam<ZoneCall> {};

TEST_P(CallMeterInLondon, LastsWhatItReallyLastedAndNeverGoesBack)
{
    const test::LocalZone zone("Europe/London");
    const ZoneCall& call = GetParam();
    TariffStore tariffs;
    // Sunday: 1p a minute, 2p from 02:00 on the wall clock.
    TelephoneTariffFile file = TelephoneTariffFile::defaults();
    file.band(1, 1) = {2, 200};
    tariffs.setTelephoneTariff(file);
    Regional regional = test::british();
    // No one sets the clock in these calls: the elapsed count goes as the system's does.
    const SystemClock clock(&systemNow, &systemNow);
    CallMeter meter(clock, tariffs, regional);

    systemMillis = call.start + 250;
    meter.StartCall();
    qint64 last = 0;
    while (systemMillis + 1000 <= call.stop + 250) {
        systemMillis += 1000;
        meter.Tick();
        const qint64 shown =
            QTime(0, 0).secsTo(QTime::fromString(meter.durationText(), u"hh:mm:ss"));
        ASSERT_EQ(shown, last + 1) << "at " << systemMillis;
        last = shown;
    }
    meter.StopCall();
    EXPECT_EQ(meter.durationText(), QString::fromLatin1(call.duration));
    EXPECT_NEAR(meter.CallCost(), call.cost, 1e-9);
}

// Sunday 25 October 2026: at 02:00 BST (01:00 UTC) the clocks go back to 01:00 GMT, so the
// wall clock shows 01:00 to 01:59 twice. Sunday 29 March 2026: at 01:00 GMT the clocks go
// forward to 02:00 BST, so 01:00 to 01:59 never shows.
const QDate autumn(2026, 10, 25);
const QDate spring(2026, 3, 29);
const QDate saturday(2026, 10, 24);

INSTANTIATE_TEST_SUITE_P(
    DaylightSaving, CallMeterInLondon,
    ::testing::Values(
        // 01:30 BST to 01:45 GMT: 75 minutes, not the 15 the wall clock suggests.
        ZoneCall{"InsideTheRepeatToInsideIt", utcMillis(autumn, QTime(0, 30)),
                 utcMillis(autumn, QTime(1, 45)), "01:15:00", 0.75},
        // 00:30 BST to 01:15 GMT.
        ZoneCall{"BeforeTheRepeatToInsideIt", utcMillis(saturday, QTime(23, 30)),
                 utcMillis(autumn, QTime(1, 15)), "01:45:00", 1.05},
        // 01:10 to 01:50 GMT, both in the second pass.
        ZoneCall{"InsideTheSecondPass", utcMillis(autumn, QTime(1, 10)),
                 utcMillis(autumn, QTime(1, 50)), "00:40:00", 0.40},
        // 01:30 BST to 02:30 GMT: the 2p band starts at the wall clock's first 02:00.
        ZoneCall{"InsideTheRepeatToAfterIt", utcMillis(autumn, QTime(0, 30)),
                 utcMillis(autumn, QTime(2, 30)), "02:00:00", 0.90 + 0.60},
        // 00:50 BST to 02:10 GMT spans the whole change.
        ZoneCall{"AcrossTheWholeRepeat", utcMillis(saturday, QTime(23, 50)),
                 utcMillis(autumn, QTime(2, 10)), "02:20:00", 1.30 + 0.20},
        ZoneCall{"AfterTheRepeat", utcMillis(autumn, QTime(2, 10)), utcMillis(autumn, QTime(3, 0)),
                 "00:50:00", 1.00},
        // 00:30 GMT to 02:30 BST: one hour, and the 2p band from the wall clock's 02:00.
        ZoneCall{"AcrossTheSpringGap", utcMillis(spring, QTime(0, 30)),
                 utcMillis(spring, QTime(1, 30)), "01:00:00", 0.30 + 0.60},
        ZoneCall{"JustAcrossTheSpringGap", utcMillis(spring, QTime(0, 59, 30)),
                 utcMillis(spring, QTime(1, 0, 30)), "00:01:00", 0.05}),
    test::caseNames);

} // namespace
