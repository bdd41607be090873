// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/MonthFigures.h"
#include "Locales.h"
#include "LogLines.h"

#include "CaseName.h"
#include "TempDataDir.h"
#include "common/NumberText.h"
#include "common/Regional.h"
#include "log/LogCsv.h"
#include "log/LogDate.h"
#include "log/LogRecord.h"
#include "log/YearFigures.h"
#include "tariff/TariffStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include <QDir>
#include <QLocale>
#include <QRandomGenerator>

#include <vector>

namespace dialtaly {
namespace {

using test::TempDataDir;

using dialtaly::test::british;

// Row 0 holds the monthly fee with the minutes it includes, row 1 the price of an hour beyond
// them. The default of 1.85 is behind the expected ISP costs below: a fee of £5.00 and one extra
// hour make £6.85.
IspPlan planOf(double fee, double includedMinutes, double hourly = 1.85)
{
    IspPlan plan;
    plan.rows[0] = {fee, includedMinutes};
    plan.rows[1] = {hourly, 0};
    return plan;
}

// A fixed day, so that results do not hang on the clock. Its month is 4, which is why the logs in
// these tests are written under LogFileName(4).
const QDate Today(2025, 4, 15);

// The filter takes a locale as well as the year and month, because month names in the dates may
// have to be understood to decide on a call from the year before.
CountedCalls aprilOf(int year)
{
    return CountedCalls(year, 4, british().locale());
}

struct Call {
    double cost;
    const char* duration;
};

// Gives complete log lines with their CR LF, dated Today so that they count as April 2025. Tests
// that want another line end remove those two bytes with chopped(2).
QByteArray logOf(const std::vector<Call>& calls)
{
    QByteArray bytes;
    for (const Call& call : calls)
        bytes += test::LogLine()
                     .cost(call.cost)
                     .start("14:05")
                     .date(Today)
                     .duration(call.duration)
                     .bytes();
    return bytes;
}

// A log and a plan on one side, the panel's texts and bars on the other. Bars are given in twips,
// with 2175 as the full width; freeBar is what remains of the included time and budgetBar what
// remains of the budget.
struct MonthCase {
    const char* name;
    std::vector<Call> calls;
    double fee;
    double includedMinutes;
    double budget;
    const char* totalTime;
    const char* freeTime;
    const char* tel;
    const char* isp;
    const char* total;
    int freeBar;
    int budgetBar;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class MonthFiguresFromLog : public ::testing::TestWithParam<MonthCase> {};

TEST_P(MonthFiguresFromLog, EveryTextAndBothBars)
{
    const MonthCase& c = GetParam();
    TempDataDir data;
    // The log must be on disk under the name for Today's month before MonthCost is called, as it
    // gets just the directory and the date to find it by.
    data.write(LogFileName(4), logOf(c.calls));

    const MonthFigures figures =
        MonthCost(data.dir(), Today, planOf(c.fee, c.includedMinutes), c.budget, british());

    EXPECT_TRUE(figures.problem.isEmpty());
    EXPECT_EQ(figures.freeTimeText, QString::fromUtf8(c.freeTime));
    const MonthTotals& t = figures.totals;
    // Time is shown in started minutes: 04:00:00 and 00:59:01 make 17941 seconds, which is 299
    // minutes and 1 second and shows as 05:00.
    EXPECT_EQ(t.totalTimeText, QString::fromUtf8(c.totalTime));
    EXPECT_EQ(t.telCostText, QString::fromUtf8(c.tel));
    // Time beyond the included minutes is charged by the started hour. With 300 included, 301 and
    // 360 minutes both cost one hour, 5 + 1.85 = 6.85, and 361 minutes cost two, 5 + 3.70 = 8.70.
    EXPECT_EQ(t.ispCostText, QString::fromUtf8(c.isp));
    EXPECT_EQ(t.totalCostText, QString::fromUtf8(c.total));
    // The included time still left, as a share of 2175 with the fraction dropped: 210 of 300
    // minutes give 1522.5 and show as 1522, and 299 of 300 give 2167.75 and show as 2167.
    EXPECT_EQ(t.freeTimeBar, c.freeBar);
    // The spent part is the total cost times a whole number of twips a pound, then rounded to the
    // nearest twip. A budget of 20 gives 2175 / 20 = 108.75, cut to 108, so £6.90 takes 745.2,
    // shown as 745, and £6.85 takes 739.8, shown as 740.
    EXPECT_EQ(t.budgetBar, c.budgetBar);
}

// Some rows sit on the limits. 59940 included minutes stand for no limit, so the free bar stays
// full after 100 hours. A budget of 12.5 is cut to 12, and 2175 / 12 to 181, so £6.00 takes 1086.
// A budget of 0.5 is not cut, as that would leave nothing to divide by: £0.25 at 4350 twips a
// pound takes 1087.5, rounded to 1088. Spending beyond the budget leaves 0, not a negative width.
INSTANTIATE_TEST_SUITE_P(
    Months, MonthFiguresFromLog,
    ::testing::Values(
        MonthCase{"Rounds299m1sUpTo300",
                  {{2.5, "04:00:00"}, {2.5, "00:59:01"}},
                  5,
                  300,
                  20,
                  "Total time: 05:00",
                  "No free time left!",
                  "Tel cost: £5.00",
                  "ISP cost: £5.00",
                  "Total cost: £10.00",
                  0,
                  2175 - 1080},
        MonthCase{"OneMinuteOverIsAWholeHour",
                  {{0.05, "05:01:00"}},
                  5,
                  300,
                  20,
                  "Total time: 05:01",
                  "No free time left!",
                  "Tel cost: £0.05",
                  "ISP cost: £6.85",
                  "Total cost: £6.90",
                  0,
                  2175 - 745},
        MonthCase{"SixtyMinutesOverIsOneHour",
                  {{0, "06:00:00"}},
                  5,
                  300,
                  20,
                  "Total time: 06:00",
                  "No free time left!",
                  "Tel cost: £0.00",
                  "ISP cost: £6.85",
                  "Total cost: £6.85",
                  0,
                  2175 - 740},
        MonthCase{"SixtyOneOverIsTwoHours",
                  {{0, "06:01:00"}},
                  5,
                  300,
                  20,
                  "Total time: 06:01",
                  "No free time left!",
                  "Tel cost: £0.00",
                  "ISP cost: £8.70",
                  "Total cost: £8.70",
                  0,
                  2175 - 940},
        MonthCase{"FreeTimeLeft",
                  {{1, "01:30:00"}},
                  5,
                  300,
                  20,
                  "Total time: 01:30",
                  "Free time left: 03:30",
                  "Tel cost: £1.00",
                  "ISP cost: £5.00",
                  "Total cost: £6.00",
                  1522,
                  2175 - 648},
        MonthCase{"UnlimitedPlan",
                  {{24.03, "100:00:00"}},
                  5,
                  59940,
                  20,
                  "Total time: 100:00",
                  "No time limit",
                  "Tel cost: £24.03",
                  "ISP cost: £5.00",
                  "Total cost: £29.03",
                  2175,
                  0},
        // 108 twips a pound: the red bar is full only at about £20.14.
        MonthCase{"BudgetTwentySliverAtTwentyPounds",
                  {{15, "01:00:00"}},
                  5,
                  300,
                  20,
                  "Total time: 01:00",
                  "Free time left: 04:00",
                  "Tel cost: £15.00",
                  "ISP cost: £5.00",
                  "Total cost: £20.00",
                  1740,
                  15},
        MonthCase{"BudgetTwoHundredTenTwipsAPound",
                  {{15, "01:00:00"}},
                  5,
                  300,
                  200,
                  "Total time: 01:00",
                  "Free time left: 04:00",
                  "Tel cost: £15.00",
                  "ISP cost: £5.00",
                  "Total cost: £20.00",
                  1740,
                  2175 - 200},
        MonthCase{"BudgetTwelveAndAHalfUsesTwelve",
                  {{1, "00:10:00"}},
                  5,
                  300,
                  12.5,
                  "Total time: 00:10",
                  "Free time left: 04:50",
                  "Tel cost: £1.00",
                  "ISP cost: £5.00",
                  "Total cost: £6.00",
                  2102,
                  2175 - 1086},
        // Below one pound the bar still shrinks as money is spent: 4350 twips a pound.
        MonthCase{"BudgetBelowOnePound",
                  {{0.25, "00:10:00"}},
                  0,
                  300,
                  0.5,
                  "Total time: 00:10",
                  "Free time left: 04:50",
                  "Tel cost: £0.25",
                  "ISP cost: £0.00",
                  "Total cost: £0.25",
                  2102,
                  2175 - 1088},
        MonthCase{"BudgetBelowOnePoundUntouched",
                  {{0, "00:00:00"}},
                  0,
                  300,
                  0.5,
                  "Total time: 00:00",
                  "Free time left: 05:00",
                  "Tel cost: £0.00",
                  "ISP cost: £0.00",
                  "Total cost: £0.00",
                  2175,
                  2175},
        MonthCase{"NothingIncludedNothingUsed",
                  {{0, "00:00:00"}},
                  5,
                  0,
                  20,
                  "Total time: 00:00",
                  "No free time left!",
                  "Tel cost: £0.00",
                  "ISP cost: £5.00",
                  "Total cost: £5.00",
                  0,
                  2175 - 540},
        MonthCase{"ThousandPoundsReadBack",
                  {{1234.5, "00:00:01"}},
                  5,
                  300,
                  200,
                  "Total time: 00:01",
                  "Free time left: 04:59",
                  "Tel cost: £1,234.50",
                  "ISP cost: £5.00",
                  "Total cost: £1,239.50",
                  2167,
                  0}),
    test::caseNames);

struct NoLogCase {
    const char* name;
    double includedMinutes;
    const char* freeTime;
    int freeBar;
};

class MonthWithoutLog : public ::testing::TestWithParam<NoLogCase> {};

// A month without a log is an empty month: every figure says so, and they agree.
TEST_P(MonthWithoutLog, ShowsAnEmptyMonth)
{
    TempDataDir data;
    // The March call of £1.00 and one hour is a decoy: reading the wrong month would change the
    // time and the phone cost checked below.
    data.write(LogFileName(3), logOf({{1, "01:00:00"}})); // last month's log is not read
    const MonthFigures figures =
        MonthCost(data.dir(), Today, planOf(5, GetParam().includedMinutes), 20, british());
    EXPECT_EQ(figures.freeTimeText, QString::fromUtf8(GetParam().freeTime));
    EXPECT_EQ(figures.totals.totalTimeText, QStringLiteral("Total time: 00:00"));
    EXPECT_EQ(figures.totals.telCostText, QStringLiteral("Tel cost: £0.00"));
    EXPECT_EQ(figures.totals.ispCostText, QStringLiteral("ISP cost: £5.00"));
    EXPECT_EQ(figures.totals.totalCostText, QStringLiteral("Total cost: £5.00"));
    EXPECT_EQ(figures.totals.freeTimeBar, GetParam().freeBar);
    // The fee is due without a single call, so £5.00 at 108 twips a pound is already gone from the
    // budget bar.
    EXPECT_EQ(figures.totals.budgetBar, 2175 - 5 * 108);
    // Having no log yet is an ordinary state and gives no message, unlike a log that exists and
    // cannot be read.
    EXPECT_TRUE(figures.problem.isEmpty());
}

// With nothing included the bar is empty from the start, although no time was used. The unlimited
// plan keeps it full and has a text of its own.
INSTANTIATE_TEST_SUITE_P(
    Plans, MonthWithoutLog,
    ::testing::Values(NoLogCase{"DefaultPlan", 300, "Free time left: 05:00", 2175},
                      NoLogCase{"Unlimited", 59940, "No time limit", 2175},
                      NoLogCase{"NothingIncluded", 0, "No free time left!", 0}),
    test::caseNames);

// A month's log holds that month of every year; the panel counts this year's calls and those
// whose date names no year.
TEST(MonthSummary, EarlierYearsOfTheMonthAreLeftOut)
{
    // The cost is passed as text, not as a number, so that the test itself settles how many
    // characters it takes and thereby which way the line is read.
    const auto line = [](const char* cost, const QDate& date, const char* duration) {
        return test::LogLine().cost(cost).start("14:05").date(date).duration(duration).bytes();
    };
    // Each year gets one line for the quick reading and one for the general reading, so both ways
    // must apply the rule about years. The two 2024 lines add up to £1,001.00 and eleven hours,
    // which would stand out in the sums.
    QByteArray log;
    log += line("\xC2\xA3"
                "1.00",
                QDate(2024, 4, 2), "01:00:00"); // quick reading
    log += line("\xC2\xA3"
                "1,000.00",
                QDate(2024, 4, 3), "10:00:00"); // general reading
    log += line("\xC2\xA3"
                "0.50",
                QDate(2025, 4, 2), "00:10:00");
    log += line("\xC2\xA3"
                "1,000.00",
                QDate(2025, 4, 3), "00:20:00");
    log += "\xC2\xA3"
           "0.25   14:05  added by hand   00:05:00\r\n"; // no year: counted
    TempDataDir data;
    data.write(LogFileName(4), log);

    LogSums sums;
    ASSERT_TRUE(sumLogFile(data.path(LogFileName(4)), &sums, aprilOf(2025)).ok());
    // The counted calls are 0.50 + 1000.00 + 0.25. The tolerance allows for the rounding of sums
    // in binary fractions.
    EXPECT_NEAR(sums.tel, 1000.75, 1e-9);
    EXPECT_EQ(sums.seconds, 35 * 60);
    // Lines left out for their year are still counted as lines, and they are kept apart from the
    // unreadable ones: 3 counted and 2 from other years make 5.
    EXPECT_EQ(sums.lines, 5);
    EXPECT_EQ(sums.otherYears, 2);
    EXPECT_EQ(sums.unreadable, 0);

    // MonthCost receives no filter and takes year and month from Today, so it has to arrive at the
    // same sums as the explicit aprilOf(2025).
    const MonthFigures figures = MonthCost(data.dir(), Today, planOf(5, 300), 20, british());
    EXPECT_EQ(figures.totals.totalTimeText, QStringLiteral("Total time: 00:35"));
    EXPECT_EQ(figures.totals.telCostText, QStringLiteral("Tel cost: £1,000.75"));

    // Without a year every call counts, as the viewer lists them.
    ASSERT_TRUE(sumLogFile(data.path(LogFileName(4)), &sums).ok());
    // The same sums object is used again, and the second reading replaces what it held: 1000.75 +
    // 1001.00 = 2001.75. Adding to the earlier result would give 3002.50.
    EXPECT_NEAR(sums.tel, 2001.75, 1e-9);
    EXPECT_EQ(sums.otherYears, 0);
}

// A call keeps its start date in the log of the month it was recorded in, so January's log
// holds last December's late calls beside last January's. A month counts the calls of its
// log dated after the same month one year earlier, and every reader of the month agrees.
struct NewYearCase {
    const char* name;
    QDate today;
    const char* line;           // the date field, as the locale of the line wrote it
    QLocale::Language language; // the user's
    bool counts;
};

// One row per situation at the turn of the year. Each goes through the month reader, MonthCost,
// yearFigures and addAppendedLine, which have to give the same verdict on the call.
class NewYear : public ::testing::TestWithParam<NewYearCase> {};

TEST_P(NewYear, AMonthCountsTheCallsDatedAfterItsMonthAYearBefore)
{
    const NewYearCase& c = GetParam();
    // A QLocale made from the language alone picks a territory by itself. English is therefore
    // tied to the British locale, while for the other languages just the month names matter here.
    const Regional regional{c.language == QLocale::English ? test::britishLocale()
                                                           : QLocale(c.language)};
    // One line read the quick way, one the general way (a cost over £999.99).
    const QByteArray date = padRight(QString::fromUtf8(c.line), 30).toUtf8();
    // The date was filled up as text before it became UTF-8, so a letter of two bytes, as in
    // décembre, still counts as one column.
    const QByteArray log = "\xC2\xA3"
                           "0.50   23:55  " +
                           date + " 00:10:00\r\n" +
                           "\xC2\xA3"
                           "1,000.00 23:55  " +
                           date + " 00:20:00\r\n";
    // The file is named after the month of today, not after the month in the date: the call stands
    // in the log of the month in which it was recorded.
    const QString name = LogFileName(c.today.month());
    TempDataDir data;
    data.write(name, log);

    LogSums sums;
    ASSERT_TRUE(sumLogFile(data.path(name), &sums,
                           CountedCalls(c.today.year(), c.today.month(), regional.locale()))
                    .ok());
    // Both lines carry the same date, so they count or drop out together. A result of 1 would mean
    // that the quick and the general reading disagree.
    EXPECT_EQ(sums.calls, c.counts ? 2 : 0);
    EXPECT_EQ(sums.otherYears, c.counts ? 0 : 2);
    EXPECT_NEAR(sums.tel, c.counts ? 1000.50 : 0, 1e-9);

    const MonthFigures month = MonthCost(data.dir(), c.today, planOf(5, 300), 20, regional);
    EXPECT_EQ(month.sums.calls, sums.calls);
    const YearFigures year = yearFigures(data.dir(), c.today, planOf(5, 300), regional);
    // Index 11 is the month of today, whatever its number in the calendar: the rows for January,
    // February and December use the same index.
    EXPECT_EQ(year.months[11].charges.calls, sums.calls);
    // A line added after the log was read counts alike.
    LogSums added;
    // Passes on the first line with its CR LF and nothing of the second, so the expected count is
    // 1 where the whole log gave 2.
    addAppendedLine(&added, log.left(log.indexOf('\n') + 1),
                    CountedCalls(c.today.year(), c.today.month(), regional.locale()));
    EXPECT_EQ(added.calls, c.counts ? 1 : 0);
}

// In January 2027 a call counts if it is dated after January 2026, so 30 November and 31 December
// 2026 count, while 15 January 2026 and 31 December 2025 do not. In December 2026 a call of
// December 2025 is too old. Qwerty is no month name, so that date is taken as January 2026, the
// log's own month a year earlier, and is left out.
INSTANTIATE_TEST_SUITE_P(
    Months, NewYear,
    ::testing::Values(NewYearCase{"LastDecemberInJanuary", QDate(2027, 1, 1),
                                  "Thursday, 31 December 2026", QLocale::English, true},
                      NewYearCase{"LastDecemberWrittenTheAmericanWay", QDate(2027, 1, 1),
                                  "Thursday, December 31, 2026", QLocale::English, true},
                      NewYearCase{"LastDecemberInGerman", QDate(2027, 1, 5),
                                  "Donnerstag, 31. Dezember 2026", QLocale::German, true},
                      NewYearCase{"LastDecemberInFrench", QDate(2027, 1, 5),
                                  "jeudi 31 décembre 2026", QLocale::French, true},
                      NewYearCase{"LastNovemberRecoveredInJanuary", QDate(2027, 1, 20),
                                  "Monday, 30 November 2026", QLocale::English, true},
                      NewYearCase{"LastJanuary", QDate(2027, 1, 20), "Friday, 15 January 2026",
                                  QLocale::English, false},
                      NewYearCase{"DecemberTwoYearsBack", QDate(2027, 1, 20),
                                  "Thursday, 31 December 2025", QLocale::English, false},
                      NewYearCase{"ThisJanuary", QDate(2027, 1, 20), "Friday, 15 January 2027",
                                  QLocale::English, true},
                      NewYearCase{"LastJanuaryInFebruary", QDate(2027, 2, 1),
                                  "Saturday, 31 January 2026", QLocale::English, false},
                      NewYearCase{"ThisJanuaryInFebruary", QDate(2027, 2, 1),
                                  "Sunday, 31 January 2027", QLocale::English, true},
                      NewYearCase{"LastDecemberInDecember", QDate(2026, 12, 14),
                                  "Wednesday, 31 December 2025", QLocale::English, false},
                      // Named in a language neither English nor the user's.
                      NewYearCase{"LastDecemberInItalianReadInEnglish", QDate(2027, 1, 1),
                                  "giovedì 31 dicembre 2026", QLocale::English, true},
                      NewYearCase{"LastDecemberInGermanReadInEnglish", QDate(2027, 1, 5),
                                  "Donnerstag, Dezember 31 2026", QLocale::English, true},
                      NewYearCase{"LastDecemberInGermanReadInFrench", QDate(2027, 1, 5),
                                  "Donnerstag, Dezember 31 2026", QLocale::French, true},
                      // A month no language names is taken for the log's own.
                      NewYearCase{"UnnamedMonthInJanuary", QDate(2027, 1, 1),
                                  "Xday, Qwerty 31 2026", QLocale::English, false}),
    test::caseNames);

// Costs written under a locale with a decimal comma add up to what they say.
TEST(MonthSummary, GermanLogAddsUpInAnyLocale)
{
    const Regional german = test::german();
    // Built with logRecordBytes from German texts, so costs and dates have the form a German
    // user's log has: decimal commas, the symbol after the number and German names.
    QByteArray log;
    for (const double cost : {0.56, 1234.5, 0.05})
        log += logRecordBytes({padRight(german.currencyText(cost), 8), QStringLiteral("14:05  "),
                               padRight(german.longDate(Today), 30), QStringLiteral("00:10:00")});
    // Makes sure that the premise holds: the writer really gave a decimal comma and a no-break
    // space, which takes two bytes in UTF-8. Without it the test would say nothing about such
    // logs.
    ASSERT_TRUE(log.startsWith("0,56\xC2\xA0\xE2\x82\xAC"));
    TempDataDir data;
    data.write(LogFileName(4), log);
    const MonthFigures figures = MonthCost(data.dir(), Today, planOf(5, 300), 20, german);
    // 0.56 + 1234.50 + 0.05 = 1235.11. Taking the comma of 0,56 for a group mark would add 56
    // instead.
    EXPECT_NEAR(figures.totals.tel, 1235.11, 1e-9);
    EXPECT_EQ(figures.totals.telCostText,
              QString::fromUtf8("Tel cost: 1.235,11\xC2\xA0\xE2\x82\xAC"));
    EXPECT_EQ(figures.totals.totalTimeText, QStringLiteral("Total time: 00:30"));
}

TEST(MonthSummary, UnreadableLinesAddNothing)
{
    // Damage stands between two good calls and again at the end, so the test also shows that
    // reading carries on after a bad line.
    TempDataDir data;
    QByteArray log = logOf({{0.05, "00:05:23"}});
    log += "\r\n";            // empty line
    log += "my own note\r\n"; // added by hand
    log += QByteArray("\xC2\xA3"
                      "9.99   14:05  Tue"); // torn by a crash ...
    log += "\r\n";                          // ... then mended by the next append
    log += logOf({{1.2, "00:40:00"}});
    log += "\xC2\xA3"
           "7.00   14:05  Wed"; // torn last line
    data.write(LogFileName(4), log);

    LogSums sums;
    ASSERT_TRUE(sumLogFile(data.path(LogFileName(4)), &sums).ok());
    // The two readable calls give 0.05 + 1.20. The torn lines still show costs of 9.99 and 7.00,
    // and neither may slip into the sum when the duration is absent.
    EXPECT_NEAR(sums.tel, 1.25, 1e-9);
    EXPECT_EQ(sums.seconds, 2723);
    // The empty line and the torn last line count as lines too, so 2 calls and 4 unreadable lines
    // make 6.
    EXPECT_EQ(sums.lines, 6);
    EXPECT_EQ(sums.unreadable, 4);

    const MonthFigures figures = MonthCost(data.dir(), Today, planOf(5, 300), 20, british());
    // 323 + 2400 seconds are 2723, which is 45 minutes and 23 seconds and shows as 46 started
    // minutes.
    EXPECT_EQ(figures.totals.totalTimeText, QStringLiteral("Total time: 00:46"));
    EXPECT_EQ(figures.totals.telCostText, QStringLiteral("Tel cost: £1.25"));
}

// A cost with a minus sign is never written; in a log it is damage, and every reader leaves
// the line out alike: the month figures, the viewer's summary, the year overview and the CSV
// export. Read as positive it would add what it claims to take off.
TEST(MonthSummary, ANegativeCostIsNoCallToAnyReader)
{
    TempDataDir data;
    // Time, date and duration are in order, so the minus sign is the one thing that can make these
    // lines unreadable.
    const QByteArray rest = "14:05  Tuesday, April 15 2025        00:05:00\r\n";
    QByteArray log = logOf({{1.0, "00:10:00"}});
    // The sign stands after the symbol, before it, without a symbol, as the separate minus
    // character instead of the hyphen, and after the number. A reader that looked for it at one
    // place would let some of these through.
    for (const QByteArray& cost : {QByteArray("\xC2\xA3-5.00  "),
                                   QByteArray("-\xC2\xA3"
                                              "5.00  "),
                                   QByteArray("-5.00   "),
                                   QByteArray("\xC2\xA3\xE2\x88\x92"
                                              "5.00 "),
                                   QByteArray("\xC2\xA3"
                                              "5.00-  ")})
        log += cost + rest;
    data.write(LogFileName(4), log);

    LogSums sums;
    ASSERT_TRUE(sumLogFile(data.path(LogFileName(4)), &sums, aprilOf(2025)).ok());
    // Ignoring the signs would give 1 + 5 * 5 = 26, and obeying them would give -24. The sum has
    // to stay at the one real call.
    EXPECT_DOUBLE_EQ(sums.tel, 1.0);
    EXPECT_EQ(sums.seconds, 600);
    EXPECT_EQ(sums.calls, 1);
    EXPECT_EQ(sums.unreadable, 5);

    const MonthFigures figures = MonthCost(data.dir(), Today, planOf(5, 300), 20, british());
    EXPECT_EQ(figures.totals.telCostText, QStringLiteral("Tel cost: £1.00"));
    // The summary is made from the sums read above, and the entry at index 2 shows both the phone
    // cost and the number of calls behind it.
    EXPECT_EQ(LogSummary(sums, planOf(5, 300), british()).value(2),
              QStringLiteral("  Tel cost: £1.00    (1 calls)"));
    EXPECT_DOUBLE_EQ(
        yearFigures(data.dir(), Today, planOf(5, 300), british()).months[11].charges.tel, 1.0);
    // The export gets the bytes of the log directly instead of the file. It must refuse the same
    // five lines, and their amount must not turn up in its text either.
    const LogCsv csv = logAsCsv(log, 4, british().locale());
    EXPECT_EQ(csv.calls, 1);
    EXPECT_EQ(csv.notCalls, 5);
    EXPECT_FALSE(csv.text.contains("5.00"));
}

// Lines cross the reader's block boundaries; a "line" longer than a block is skipped whole.
TEST(MonthSummary, LargeLogIsReadWhole)
{
    TempDataDir data;
    const QByteArray one = logOf({{0.05, "00:00:07"}});
    QByteArray log;
    const int calls = 50000; // about 2.7 MB
    // Room for the calls and the 3 MiB line is taken once, which spares the repeated copying of a
    // growing array.
    log.reserve(one.size() * calls + (3 << 20));
    for (int i = 0; i < calls; ++i) {
        log += one;
        // Put in the middle so that calls lie on both sides. At 3 MiB it is twelve times the 256
        // KiB block, so skipping it has to go on over several blocks, and the next call must be
        // found again afterwards.
        if (i == calls / 2)
            log += QByteArray(3 << 20, 'x') + "\r\n";
    }
    data.write(LogFileName(4), log);

    LogSums sums;
    ASSERT_TRUE(sumLogFile(data.path(LogFileName(4)), &sums).ok());
    EXPECT_EQ(sums.seconds, 7 * calls);
    // Adding 0.05 fifty thousand times piles up rounding errors, hence a wider tolerance than in
    // the small logs.
    EXPECT_NEAR(sums.tel, 0.05 * calls, 1e-6);
    // The long line counts once, however many blocks it spans. Counting it per block would raise
    // both this number and the unreadable one.
    EXPECT_EQ(sums.lines, calls + 1);
    EXPECT_EQ(sums.unreadable, 1);
}

struct LineEndCase {
    const char* name;
    std::vector<const char*> ends; // after each of the three calls
};

class LineEnds : public ::testing::TestWithParam<LineEndCase> {};

// A log copied from another system may end its lines with a CR alone, or mix the three
// kinds: each of three calls of £2.00 counts once, whatever ends it.
TEST_P(LineEnds, EveryKindEndsALineOnce)
{
    TempDataDir data;
    // Takes off the CR LF that logOf writes, so that the ends of the row can be put in its place.
    const QByteArray line = logOf({{2.0, "00:10:00"}}).chopped(2);
    QByteArray log;
    for (const char* end : GetParam().ends)
        log += line + end;
    data.write(LogFileName(4), log);

    LogSums sums;
    ASSERT_TRUE(sumLogFile(data.path(LogFileName(4)), &sums).ok());
    // A CR LF taken as two ends would add an empty line, and a CR not taken as an end would join
    // two calls into one line. Both show in these counts.
    EXPECT_EQ(sums.lines, 3);
    EXPECT_EQ(sums.calls, 3);
    EXPECT_EQ(sums.unreadable, 0);
    EXPECT_EQ(sums.seconds, 30 * 60);
    const MonthFigures figures = MonthCost(data.dir(), Today, planOf(5, 300), 20, british());
    EXPECT_EQ(figures.totals.telCostText, QStringLiteral("Tel cost: £6.00"));
    EXPECT_EQ(figures.totals.totalTimeText, QStringLiteral("Total time: 00:30"));
}

// In LastWithoutItsEnd the third call runs up to the end of the file. Its duration is whole, so it
// counts like the others and is not taken for a torn line.
INSTANTIATE_TEST_SUITE_P(Kinds, LineEnds,
                         ::testing::Values(LineEndCase{"CrLf", {"\r\n", "\r\n", "\r\n"}},
                                           LineEndCase{"Lf", {"\n", "\n", "\n"}},
                                           LineEndCase{"CrAlone", {"\r", "\r", "\r"}},
                                           LineEndCase{"Mixed", {"\r", "\n", "\r\n"}},
                                           LineEndCase{"MixedTheOtherWay", {"\n", "\r\n", "\r"}},
                                           LineEndCase{"LastWithoutItsEnd", {"\r", "\r", ""}}),
                         test::caseNames);

// The reader's first block ends 256 KiB into the file. A CR LF split by that end is one line
// end, and so is a CR alone that ends the block, after calls or after a line longer than the
// block, with the line end placed on, just before and just after that boundary.
TEST(MonthSummary, LineEndsAtTheBlocksEndCountOnce)
{
    // Has to match the block size of the reader, 262144 bytes. With another size there the line
    // ends below would no longer fall on a boundary, and the test would pass without testing it.
    constexpr qsizetype Block = 256 << 10;
    const QByteArray line = logOf({{0.05, "00:00:07"}}).chopped(2);
    // With longLine the log begins with the filler, which has no line end before the boundary.
    // Otherwise ordinary calls fill the block and the filler just takes up the rest.
    for (const bool longLine : {false, true}) {
        for (const char* end : {"\r\n", "\r", "\n"}) {
            for (qsizetype shift = -2; shift <= 2; ++shift) {
                // The line end is printed in hex, since CR and LF would be invisible in the
                // message.
                SCOPED_TRACE(testing::Message() << (longLine ? "after a long line, " : "")
                                                << QByteArray(end).toHex().toStdString() << " at "
                                                << shift << " from the boundary");
                // Shift 0 puts the first byte of the end at 262143, the last byte of the block, so
                // the LF of a CR LF opens the next block. With shift -1 a CR LF just fits, and
                // with shift 1 the end begins the next block.
                const qsizetype lineEnd = Block - 1 + shift; // where the end's first byte goes
                QByteArray log;
                qint64 calls = 0;
                // Stopping two line lengths before the target keeps the filler length below
                // positive: one more call with its end still leaves a gap.
                while (!longLine && log.size() + 2 * line.size() < lineEnd) {
                    log += line + end;
                    ++calls;
                }
                // The x's bring the log to exactly lineEnd bytes, so the end that follows starts
                // where the shift wants it. They form the single unreadable line expected below.
                log += QByteArray(lineEnd - log.size(), 'x') + end; // not a call
                // Calls right behind the boundary show whether the next line begins at the proper
                // byte. One byte too many or too few there would spoil the first of them.
                for (int i = 0; i < 3; ++i, ++calls)
                    log += line + end;
                TempDataDir data;
                data.write(LogFileName(4), log);

                LogSums sums;
                ASSERT_TRUE(sumLogFile(data.path(LogFileName(4)), &sums).ok());
                EXPECT_EQ(sums.calls, calls);
                EXPECT_EQ(sums.seconds, 7 * calls);
                // The filler is the one line beyond the calls. A line end counted twice would add
                // an empty line, raising this number and the unreadable count by one.
                EXPECT_EQ(sums.lines, calls + 1);
                EXPECT_EQ(sums.unreadable, 1);
            }
        }
    }
}

// The month figures read by the simplest means: the file cut at every line end, each line
// read as text in the general way, and the year's rule applied to it afresh.
struct SimpleSums {
    qint64 lines = 0;
    qint64 unreadable = 0;
    qint64 otherYears = 0;
    qint64 calls = 0;
    qint64 seconds = 0;
    double tel = 0;
};

// Serves as the yardstick for sumLogFile, so it should stay plain and share none of the reader's
// short cuts. A year of 0 means that calls of all years count.
SimpleSums readSimply(const QByteArray& log, int year, int month, const QLocale& locale)
{
    SimpleSums sums;
    // Takes one line without its end and puts it into exactly one of three groups: unreadable,
    // from another year, or counted. Together these add up to the lines.
    const auto take = [&](QByteArrayView line) {
        ++sums.lines;
        const QString text = logLineText(line);
        const std::optional<ParsedLogRecord> record = ParseLogRecord(text);
        if (!record) {
            ++sums.unreadable;
            return;
        }
        // A record with year 0 names no year and is taken for a current call, such as a line added
        // by hand.
        bool counts = year == 0 || record->year == 0 || record->year == year;
        // Just the year directly before needs a closer look, because it may hold calls made after
        // this month a year ago. In January 2027 a call of 31 December 2026 counts, as 12 > 1,
        // while one of 15 January 2026 does not, as 1 > 1 is false.
        if (!counts && record->year == year - 1) {
            const QDate day = logLineDate(text, month, locale);
            counts = day.isValid() && day.year() == year - 1 && day.month() > month;
        }
        if (!counts) {
            ++sums.otherYears;
            return;
        }
        ++sums.calls;
        sums.seconds += record->seconds;
        sums.tel += record->cost;
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < log.size(); ++i) {
        if (log[i] != '\n' && log[i] != '\r')
            continue;
        take(QByteArrayView(log).sliced(start, i - start));
        // Skips the LF of a CR LF. Without this the LF would end a second, empty line and count as
        // unreadable.
        if (log[i] == '\r' && i + 1 < log.size() && log[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Bytes left after the last line end form a line of their own. There are none if the log is
    // empty or ends with a line end.
    if (start < log.size()) {
        const QByteArrayView last = QByteArrayView(log).sliced(start);
        // A last line without an end may have been cut off while it was written. If it is not
        // whole it counts as unreadable without being parsed.
        if (isWholeLastLine(last)) {
            take(last);
        } else {
            ++sums.lines;
            ++sums.unreadable;
        }
    }
    return sums;
}

// A log as it may be found: calls written under several locales and dated this year, last
// year and before, with costs read the quick way and the general way, lines damaged, torn,
// added by hand or far longer than a read block, ends of every kind, and no end at the last.
QByteArray generatedLog(quint32 seed, const QDate& today)
{
    // The seed settles the whole log, so the seed named in a failure message is enough to build it
    // again. An extra draw anywhere shifts the later ones and gives other logs.
    QRandomGenerator random(seed);
    // Static, so the locales are set up once for the many logs. The British writer has to stay
    // first, because index 0 is the one picked in 7 of 10 draws.
    static const std::vector<Regional> writers = {
        british(),
        Regional(test::americanLocale()),
        test::german(),
        Regional(test::frenchLocale()),
        Regional(test::italianLocale()),
        Regional(QLocale(QLocale::Spanish, QLocale::Spain)),
        Regional(QLocale(QLocale::Dutch, QLocale::Netherlands)),
        Regional(QLocale(QLocale::Polish, QLocale::Poland)),
        Regional(QLocale(QLocale::Croatian, QLocale::Croatia))};
    const char* const ends[] = {"\r\n", "\n", "\r"};
    const int usualEnd = random.bounded(3);
    // Gives 2000 to 8999 lines, as the upper bound is left out. At about 55 bytes a line, some
    // 4,800 of them fill the first 256 KiB block, so both shorter and longer logs can occur.
    const int lines = random.bounded(2000, 9000);
    QByteArray log;
    for (int i = 0; i < lines; ++i) {
        // Of 100 values, 0 and 1 give a note, 2 a call without a year, and 3 a very long line in
        // one case out of 40. The others, including the rest of 3, give ordinary calls.
        const int kind = random.bounded(100);
        QByteArray line;
        if (kind < 2) {
            // Keeps 0 to 11 characters. With 0 the line is empty, which has to count as a line
            // that cannot be read.
            line = QByteArray("my own note").left(random.bounded(12));
        } else if (kind < 3) {
            line = "\xC2\xA3"
                   "0.25   14:05  added by hand   00:05:00";
        } else if (kind == 3 && random.bounded(40) == 0) {
            // From three bytes below the block size to three above, so the line may just fit into
            // a block, fill it or spill over.
            line = QByteArray((256 << 10) + random.bounded(-3, 4), 'x');
        } else {
            // Mostly British lines read the quick way; costs of £1,000 and more, and the other
            // locales, go the general way.
            const Regional& writer =
                writers[random.bounded(10) < 7 ? 0 : random.bounded(int(writers.size()))];
            // Three calls in four are of this year, the rest one or two years older. That reaches
            // both sides of the rule about the year before.
            const int year = today.year() - (random.bounded(4) == 0 ? random.bounded(1, 3) : 0);
            // Adding 0 to 30 days to the first of a month can run into the next month but not into
            // the next year, since December has 31 days. The date thus keeps the year drawn above.
            const QDate date = QDate(year, 1 + random.bounded(12), 1).addDays(random.bounded(31));
            // Usually at most 999.99; in one draw of 30 the range reaches 4,999.99, where group
            // marks appear and the cost outgrows its field.
            const double cost = random.bounded(random.bounded(30) == 0 ? 500000 : 100000) / 100.0;
            const int seconds = random.bounded(1, 4 * 3600);
            // C++ leaves open which argument of QTime is drawn first, so another compiler may
            // build another log from the same seed. The comparison does not suffer, because both
            // readings get the same bytes.
            line = test::LogLine(writer)
                       .cost(cost)
                       .start(QTime(random.bounded(24), random.bounded(60)))
                       .date(date)
                       .duration(seconds)
                       .bytes()
                       .chopped(2);
            if (random.bounded(30) == 0) {
                // Damage: a byte changed, dropped or the line cut short; or the older one-byte
                // pound sign.
                static const char some[] = {'\n', '\r', ' ',    '0',    '9',    ':',    '.',
                                            ',',  '-',  '\xA3', '\xC2', '\xE2', '\x80', 'x'};
                const qsizetype at = random.bounded(line.size());
                switch (random.bounded(5)) {
                case 0:
                    // These bytes mean something to the reader: line ends, which split the line in
                    // two, then blanks, digits, marks, and parts of currency signs in UTF-8 or
                    // Windows-1252.
                    line[at] = some[random.bounded(int(sizeof some))];
                    break;
                case 1:
                    line[at] = static_cast<char>(random.bounded(256));
                    break;
                case 2:
                    // Dropping one byte can move the columns or break a character of several
                    // bytes, so that the line is no longer valid UTF-8.
                    line.remove(at, 1);
                    break;
                case 3:
                    // Keeps the first bytes up to the chosen place. At 0 an empty line is left.
                    line.truncate(at);
                    break;
                default:
                    // Changes lines with a pound sign in UTF-8 and leaves those in another
                    // currency as they are.
                    line.replace("\xC2\xA3", "\xA3");
                    break;
                }
            }
        }
        log += line;
        // The last line goes without an end in half of the logs. One end in eight is drawn afresh,
        // so kinds are mixed. A CR followed by an empty line with an LF reads as one CR LF, and
        // both readings have to see it so.
        if (i + 1 < lines || random.bounded(2) == 0)
            log += ends[random.bounded(8) == 0 ? random.bounded(3) : usualEnd];
    }
    return log;
}

struct SameAsSimpleCase {
    const char* name;
    QDate today;                // invalid: every year counts
    QLocale::Language language; // the user's
};

class SameAsSimpleReading : public ::testing::TestWithParam<SameAsSimpleCase> {};

// The block reader, with its quick reading of the usual line, its guess at the next line end
// and the dates it remembers, sums every generated log as the simple reading does.
TEST_P(SameAsSimpleReading, EveryGeneratedLog)
{
    const SameAsSimpleCase& c = GetParam();
    const QLocale locale =
        c.language == QLocale::English ? test::britishLocale() : QLocale(c.language);
    // Without a valid date the log is still made and named for the fixed Today. The year of 0 and
    // the default CountedCalls then turn the year rule off on both sides; setting just one of them
    // would make the sums differ.
    const QDate today = c.today.isValid() ? c.today : Today;
    const int year = c.today.isValid() ? c.today.year() : 0;
    const CountedCalls counted =
        c.today.isValid() ? CountedCalls(year, today.month(), locale) : CountedCalls();
    // Twelve logs a row, each in a fresh directory, so no earlier log can be read by mistake.
    for (quint32 seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const QByteArray log = generatedLog(seed, today);
        TempDataDir data;
        data.write(LogFileName(today.month()), log);
        LogSums sums;
        ASSERT_TRUE(sumLogFile(data.path(LogFileName(today.month())), &sums, counted).ok());
        const SimpleSums simple = readSimply(log, year, today.month(), locale);
        EXPECT_EQ(sums.lines, simple.lines);
        EXPECT_EQ(sums.unreadable, simple.unreadable);
        EXPECT_EQ(sums.otherYears, simple.otherYears);
        EXPECT_EQ(sums.calls, simple.calls);
        EXPECT_EQ(sums.seconds, simple.seconds);
        // Added in another order: alike to the hundredth.
        EXPECT_EQ(qRound64(sums.tel * 100), qRound64(simple.tel * 100));
        // The number of bytes read must be the full size of the file, whatever share of its lines
        // was damaged, skipped or torn.
        EXPECT_EQ(sums.bytes, log.size());
    }
}

// The months differ in how much of the year before still counts: nearly all of it in January,
// nothing in December. The languages other than English vary the locale used to understand month
// names.
INSTANTIATE_TEST_SUITE_P(
    Months, SameAsSimpleReading,
    ::testing::Values(SameAsSimpleCase{"April", QDate(2025, 4, 15), QLocale::English},
                      SameAsSimpleCase{"January", QDate(2027, 1, 3), QLocale::English},
                      SameAsSimpleCase{"JanuaryInFrench", QDate(2027, 1, 3), QLocale::French},
                      SameAsSimpleCase{"JuneInGerman", QDate(2026, 6, 30), QLocale::German},
                      SameAsSimpleCase{"NovemberInPolish", QDate(2026, 11, 2), QLocale::Polish},
                      SameAsSimpleCase{"December", QDate(2026, 12, 14), QLocale::English},
                      SameAsSimpleCase{"EveryYear", QDate(), QLocale::English}),
    test::caseNames);

TEST(MonthSummary, LogThatCannotBeReadIsToldAndLeftOut)
{
    TempDataDir data;
    // A directory under the log's name exists but cannot be read as a file. This does not depend
    // on access rights, which an administrator's account might pass over.
    ASSERT_TRUE(QDir().mkpath(data.path(LogFileName(4))));
    const MonthFigures figures = MonthCost(data.dir(), Today, planOf(5, 300), 20, british());
    // The figures fall back to those of an empty month, so the panel stays usable, and the message
    // names the path to tell this apart from a month without calls.
    EXPECT_EQ(figures.totals.telCostText, QStringLiteral("Tel cost: £0.00"));
    EXPECT_EQ(figures.freeTimeText, QStringLiteral("Free time left: 05:00"));
    EXPECT_TRUE(figures.problem.contains(data.path(LogFileName(4))));
}

TEST(MonthSummary, BudgetThatIsNotPositiveGivesAnEmptyBar)
{
    // A budget of 0 cannot be divided by, and a negative one would give a negative width, so both
    // lead to an empty bar.
    EXPECT_EQ(budgetBarWidth(5, 0), 0);
    EXPECT_EQ(budgetBarWidth(5, -3), 0);
    // With nothing spent the bar is full however large the budget is. 1e12 lies beyond the range
    // of a 32-bit integer, so the budget must not be forced into one on the way.
    EXPECT_EQ(budgetBarWidth(0, 1e12), 2175);
}

} // namespace
} // namespace dialtaly
