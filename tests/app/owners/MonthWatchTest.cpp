// SPDX-License-Identifier: GPL-3.0-or-later
// This month's figures as the window shows them: a recorded call adds its own line exactly as
// reading the log again would, the log is read again only when something else changed it,
// the month turns at the first tick of a new one, and the pace is worked out once a minute.
#include "OwnersHarness.h"

#include "CaseName.h"
#include "app/owners/MonthWatch.h"
#include "log/AccessLog.h"
#include "log/LogRecord.h"
#include "log/YearFigures.h"
#include "meter/CallMeter.h"
#include "tariff/DataTariff.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <string>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

const QString NovemberLog = QStringLiteral("DialtalyLog.11");

class MonthWatchTest : public ::testing::Test, public OwnersHarness {
protected:
    MonthWatchTest()
    {
        clock.set(QDateTime(QDate(1997, 11, 26), QTime(20, 0)));
        watch.readBudget();
    }
    // A call of seconds recorded now, as the program records one.
    LogFields recordCall(int seconds)
    {
        meter.StartCall();
        for (int i = 0; i < seconds; ++i) {
            clock.advance(1);
            meter.Tick();
        }
        meter.StopCall();
        EXPECT_TRUE(accessLog.RecordCall(meter.callFields()));
        return meter.callFields();
    }
    MonthFigures readAgain() const
    {
        return MonthCost(data.dir(), clock.now().date(), tariffs.plan(), watch.Budget(), regional);
    }
    static void expectSame(const MonthFigures& shown, const MonthFigures& read)
    {
        EXPECT_EQ(shown.sums.tel, read.sums.tel); // to the last bit
        EXPECT_EQ(shown.sums.seconds, read.sums.seconds);
        EXPECT_EQ(shown.sums.calls, read.sums.calls);
        EXPECT_EQ(shown.sums.lines, read.sums.lines);
        EXPECT_EQ(shown.sums.unreadable, read.sums.unreadable);
        EXPECT_EQ(shown.sums.otherYears, read.sums.otherYears);
        EXPECT_EQ(shown.sums.bytes, read.sums.bytes);
        EXPECT_EQ(shown.freeTimeText, read.freeTimeText);
        EXPECT_EQ(shown.totals.totalTimeText, read.totals.totalTimeText);
        EXPECT_EQ(shown.totals.telCostText, read.totals.telCostText);
        EXPECT_EQ(shown.totals.totalCostText, read.totals.totalCostText);
        EXPECT_EQ(shown.totals.budgetBar, read.totals.budgetBar);
        EXPECT_EQ(shown.totals.freeTimeBar, read.totals.freeTimeBar);
    }

    CallMeter meter{clock, tariffs, regional};
    AccessLog accessLog{data.dir(), questions, clock};
    MonthWatch watch{data.dir(), clock, questions, tariffs, regional, meter};
};

struct LogCase {
    const char* name;
    const char* before; // the log before the call; nullptr: none yet
};

class RecordedCall : public MonthWatchTest, public ::testing::WithParamInterface<LogCase> {};

TEST_P(RecordedCall, AddsAsReadingTheLogAgainWould)
{
    if (GetParam().before)
        data.write(NovemberLog, GetParam().before);
    watch.refresh();
    QSignalSpy shown(&watch, &MonthWatch::figuresChanged);
    watch.callRecorded(recordCall(754));
    EXPECT_EQ(shown.count(), 1);
    expectSame(watch.figures(), readAgain());
    EXPECT_GT(watch.figures().sums.calls, 0);
    EXPECT_TRUE(questions.told.empty());
}

INSTANTIATE_TEST_SUITE_P(
    MonthWatch, RecordedCall,
    ::testing::Values(
        LogCase{"NoLogYet", nullptr}, LogCase{"Empty", ""},
        LogCase{"UsualLines", "£0.40   07:10  Wednesday, November 26 1997    00:10:00\r\n"
                              "£1.37   09:00  Thursday, November 20 1997     00:41:17\r\n"},
        LogCase{"AnotherLocalesMoney",
                "1,50 €  07:10  Mittwoch, 26. November 1997    00:10:00\r\n"},
        LogCase{"OtherYears", "£3.00   07:10  Tuesday, November 26 1996      01:10:00\r\n"},
        LogCase{"DamagedLines", "rubbish\r\n\r\n£0.10   07:10\r\n"},
        LogCase{"LoneCrLineEnds", "£0.40   07:10  Wednesday, November 26 1997    00:10:00\r"},
        LogCase{"WholeLastLineWithoutItsEnd",
                "£0.40   07:10  Wednesday, November 26 1997    00:10:00"},
        LogCase{"TornLastLine", "£0.40   07:10  Wednesday, November 26 1997    00:10:0"}),
    test::caseNames);

TEST_F(MonthWatchTest, TheLogIsNotReadAgainForTheCallsOwnLine)
{
    data.write(NovemberLog, "£0.40   07:10  Wednesday, November 26 1997    00:10:00\r\n");
    watch.refresh();
    const LogFields call = recordCall(300);
    // The earlier line changed in place behind the program's back, the size kept: only a new
    // read would see it.
    QByteArray log = data.read(NovemberLog);
    log.replace("£0.40", "£0.90");
    QFile file(data.path(NovemberLog));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.write(log);
    file.close();
    watch.callRecorded(call);
    const double callCost = parseLogRecordUtf8(logRecordBytes(call))->cost;
    EXPECT_DOUBLE_EQ(watch.figures().sums.tel, 0.40 + callCost);
}

// A call from New Year's Eve is recorded in January's log with its December date, and counts
// in January, where it was recorded, added as a new read of the log would add it.
TEST_F(MonthWatchTest, ACallFromNewYearsEveCountsInJanuary)
{
    clock.set(QDateTime(QDate(1997, 12, 31), QTime(23, 55)));
    watch.refresh();
    meter.StartCall();
    for (int second = 0; second < 15 * 60; ++second) {
        clock.advance(1);
        meter.Tick();
        watch.Tick();
    }
    meter.StopCall();
    ASSERT_TRUE(accessLog.RecordCall(meter.callFields()));
    ASSERT_TRUE(meter.callFields().startDate.contains(QStringLiteral("December 31 1997")))
        << meter.callFields().startDate.toStdString();
    QSignalSpy shown(&watch, &MonthWatch::figuresChanged);
    watch.callRecorded(meter.callFields());
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(watch.figures().sums.calls, 1);
    EXPECT_EQ(watch.figures().totals.totalTimeText, QStringLiteral("Total time: 00:15"));
    expectSame(watch.figures(), readAgain());
}

TEST_F(MonthWatchTest, ALogThatGrewByMoreIsReadAgain)
{
    data.write(NovemberLog, "£0.40   07:10  Wednesday, November 26 1997    00:10:00\r\n");
    watch.refresh();
    // A line finished from an earlier run, say, before this call's.
    data.write(NovemberLog, data.read(NovemberLog) +
                                "£2.00   08:10  Wednesday, November 26 1997    01:00:00\r\n");
    watch.callRecorded(recordCall(300));
    expectSame(watch.figures(), readAgain());
    EXPECT_EQ(watch.figures().sums.calls, 3);
}

TEST_F(MonthWatchTest, TheFirstTickOfANewMonthShowsIt)
{
    data.write(NovemberLog, "£0.40   07:10  Wednesday, November 26 1997    00:10:00\r\n");
    clock.set(QDateTime(QDate(1997, 11, 30), QTime(23, 59, 50)));
    watch.refresh();
    QSignalSpy shown(&watch, &MonthWatch::figuresChanged);
    clock.advance(5);
    watch.Tick();
    EXPECT_EQ(shown.count(), 0);
    clock.advance(10);
    watch.Tick();
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(watch.figures().sums.calls, 0) << "December's log";
}

TEST_F(MonthWatchTest, TheDateFollowsTheDayAndTheYear)
{
    clock.set(QDateTime(QDate(1997, 12, 31), QTime(23, 59, 58)));
    QSignalSpy days(&watch, &MonthWatch::dayChanged);
    watch.refresh();
    for (int i = 0; i < 4; ++i) {
        clock.advance(1);
        watch.Tick();
    }
    ASSERT_EQ(days.count(), 2);
    EXPECT_EQ(days[0][0].toDate(), QDate(1997, 12, 31));
    EXPECT_EQ(days[1][0].toDate(), QDate(1998, 1, 1));
}

TEST_F(MonthWatchTest, ThePaceIsWorkedOutOnceAMinute)
{
    watch.refresh();
    QSignalSpy pace(&watch, &MonthWatch::paceChanged);
    for (int i = 0; i < 59; ++i) {
        clock.advance(1);
        watch.Tick();
    }
    EXPECT_EQ(pace.count(), 0);
    clock.advance(1);
    watch.Tick();
    EXPECT_EQ(pace.count(), 1);
    // A wall clock set back is a new moment to place the mark at, not an hour to wait.
    clock.set(clock.now().addSecs(-3600));
    watch.Tick();
    EXPECT_EQ(pace.count(), 2);
}

TEST_F(MonthWatchTest, ARunningCallCountsTowardsTheBudgetOncePerCrossing)
{
    data.write(QStringLiteral("Budget.txt"), " 6 \r\n"); // the ISP's £5 fee is 83%
    watch.readBudget();
    data.write(NovemberLog, "£0.10   07:10  Wednesday, November 26 1997    00:01:00\r\n");
    QSignalSpy alerts(&watch, &MonthWatch::alert);
    watch.refresh();
    EXPECT_EQ(alerts.count(), 0) << "start-up sets the level without a word";
    meter.StartCall();
    for (int i = 0; i < 3600 && alerts.count() == 0; ++i) {
        clock.advance(1);
        meter.Tick();
        watch.Tick();
    }
    ASSERT_EQ(alerts.count(), 1);
    EXPECT_EQ(alerts[0][0].toString(),
              u"This month's budget is spent: £6.00 of £6.00, the call so far included");
    EXPECT_TRUE(alerts[0][1].toBool()) << "spent";
    EXPECT_GE(watch.totalNow(), 5.995);
    for (int i = 0; i < 60; ++i) {
        clock.advance(1);
        meter.Tick();
        watch.Tick();
    }
    EXPECT_EQ(alerts.count(), 1);
}

TEST_F(MonthWatchTest, TheYearOverviewTakesThisMonthFromTheWatch)
{
    data.write(NovemberLog, "£0.40   07:10  Wednesday, November 26 1997    00:10:00\r\n");
    watch.refresh();
    watch.callRecorded(recordCall(600));
    const YearFigures year = watch.year();
    EXPECT_EQ(year.months[11].charges.tel, watch.figures().sums.tel);
    EXPECT_EQ(year.months[11].charges.calls, 2);
}

TEST_F(MonthWatchTest, ThisMonthCountsOnlyThisYearsCalls)
{
    data.write(NovemberLog, "£9.00   14:05  Tuesday, November 26 1996     01:00:00\r\n"
                            "£1.20   14:05  Wednesday, November 26 1997   00:40:00\r\n");
    watch.refresh();
    EXPECT_EQ(watch.figures().totals.totalTimeText, u"Total time: 00:40");
    EXPECT_EQ(watch.figures().totals.telCostText, u"Tel cost: £1.20");
}

// With data charged: each call's data cost rounded to the penny and the month's the sum of
// them in call order, the allowance taken by the calls in turn.
class MonthWatchData : public MonthWatchTest {
protected:
    MonthWatchData()
    {
        watch.setRunningDataUse([this] { return running; });
    }
    void charge(double pencePerMegabyte, double allowanceMegabytes, double overPence)
    {
        DataTariffFile file = DataTariffFile::defaults();
        file.on = true;
        file.blockBytes = 1;
        file.allowanceUnits = allowanceMegabytes;
        file.overPence = overPence;
        for (int day = 1; day <= DaysPerWeek; ++day)
            file.band(day, 0) = {pencePerMegabyte, 0};
        watch.setDataTariff(DataTariff::fromFile(file));
    }
    // A call of a minute that moved bytes, recorded as the program records one.
    void recordWithBytes(quint64 bytes)
    {
        running = DataUse{bytes, 0, {{clock.now(), bytes}}};
        meter.StartCall();
        for (int i = 0; i < 60; ++i) {
            clock.advance(1);
            meter.Tick();
        }
        meter.StopCall();
        // The figures go with the call's last autosave, as the session hands them over.
        accessLog.setCallData(running);
        accessLog.Autosave(meter.callFields());
        ASSERT_TRUE(accessLog.RecordCall(meter.callFields()));
        watch.callRecorded(meter.callFields());
        running.reset();
    }

    std::optional<DataUse> running;
};

struct DataMonthCase {
    const char* name;
    double pencePerMegabyte;
    double allowanceMegabytes;
    double overPence;
    std::vector<quint64> calls; // bytes of each
    qint64 pence;               // the month's data cost
};

const DataMonthCase DataMonthCases[] = {
    // 1.5p each: 2p a call, not 5p for the three together.
    {"EachCallRoundedToThePenny", 1.5, 0, 0, {1000000, 1000000, 1000000}, 6},
    // 1 MB included, the second call half in it (5p over), the third all over (10p).
    {"AllowanceTakenInCallOrder", 3, 1.5, 10, {1000000, 1000000, 1000000}, 15},
    {"FreeBandsCostNothing", 0, 0, 0, {5000000}, 0},
    {"NoCallsNoDataCost", 1, 0, 0, {}, 0},
};

class DataMonth : public MonthWatchData, public ::testing::WithParamInterface<DataMonthCase> {};

TEST_P(DataMonth, IsTheSumOfItsCallsAndWhatReadingTheLogsAgainGives)
{
    const DataMonthCase& c = GetParam();
    charge(c.pencePerMegabyte, c.allowanceMegabytes, c.overPence);
    watch.refresh();
    const double before = watch.figures().totals.total;
    for (const quint64 bytes : c.calls)
        recordWithBytes(bytes);
    EXPECT_EQ(watch.figures().sums.dataPence, c.pence);
    const double added = watch.figures().totals.total - before;
    EXPECT_NEAR(added, watch.figures().sums.tel + static_cast<double>(c.pence) / 100, 1e-9);
    const MonthFigures shown = watch.figures();
    watch.refresh();
    EXPECT_EQ(watch.figures().sums.dataPence, c.pence) << "read from the byte file";
    expectSame(shown, watch.figures());
}

INSTANTIATE_TEST_SUITE_P(MonthWatch, DataMonth, ::testing::ValuesIn(DataMonthCases),
                         test::caseNames);

TEST_F(MonthWatchData, NotChargedTheMonthHasNoDataCostWhateverItsCallsMoved)
{
    recordWithBytes(1000000);
    watch.refresh();
    EXPECT_FALSE(watch.figures().sums.dataPence);
    EXPECT_EQ(watch.figures().totals.total, readAgain().totals.total);
}

TEST_F(MonthWatchData, ARunningCallsDataSoFarCountsTowardsTheBudget)
{
    data.write(QStringLiteral("Budget.txt"), " 6 \r\n"); // the ISP's £5 fee is 83%
    watch.readBudget();
    charge(1, 0, 0);
    watch.refresh();
    QSignalSpy alerts(&watch, &MonthWatch::alert);
    meter.StartCall();
    running = DataUse{0, 0, {{clock.now(), 0}}};
    clock.advance(1);
    meter.Tick();
    watch.Tick();
    EXPECT_EQ(alerts.count(), 0);
    // 200 MB at a penny each: £2.00 more.
    running = DataUse{200000000, 0, {{clock.now().addSecs(-1), 200000000}}};
    clock.advance(1);
    meter.Tick();
    watch.Tick();
    ASSERT_EQ(alerts.count(), 1);
    EXPECT_TRUE(alerts[0][1].toBool()) << "spent";
    // The ISP's £5, the call's time and the £2.00 of data.
    EXPECT_NEAR(watch.totalNow(), 5 + meter.CallCost() + 2, 1e-9);
    EXPECT_EQ(watch.figures().sums.dataPence, 0) << "the recorded calls' alone";
}

TEST_F(MonthWatchData, TheTrayTellsTheDataOfTheCallAndTheMonthOnlyWhenCharged)
{
    const auto dataLines = [&] {
        QStringList lines = watch.trayText().split(QLatin1Char('\n'));
        return lines.filter(QStringLiteral("Data"));
    };
    recordWithBytes(1500000);
    running = DataUse{2000000, 250000, {{clock.now(), 2250000}}};
    meter.StartCall();
    clock.advance(1);
    meter.Tick();
    watch.refresh();
    EXPECT_EQ(dataLines(), QStringList()) << "not charged";

    charge(2, 0, 0);
    watch.refresh();
    // 2.25 MB at 2p: 4.5p, a call's cost rounded half up.
    EXPECT_EQ(dataLines(),
              (QStringList{QStringLiteral("Data: 2.00 MB received, 250.00 kB sent, £0.05 so far"),
                           QStringLiteral("Data this month: 1.50 MB, £0.03")}));
    running.reset();
    EXPECT_EQ(dataLines(), QStringList{QStringLiteral("Data this month: 1.50 MB, £0.03")})
        << "no figure for the call: no line for it";
}

TEST_F(MonthWatchData, TheYearOverviewReadsThisMonthAsItReadsTheOthers)
{
    charge(10, 0, 0);
    watch.refresh();
    recordWithBytes(5000000);
    ASSERT_EQ(watch.figures().sums.dataPence, 50);
    const YearFigures year = watch.year();
    EXPECT_DOUBLE_EQ(year.months[11].charges.total,
                     chargeAmounts(readAgain().sums, tariffs.plan()).total);
}

} // namespace
