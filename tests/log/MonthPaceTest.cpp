// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/MonthPace.h"

#include "LocalZone.h"
#include "TempDataDir.h"

#include "CaseName.h"
#include "Locales.h"
#include "common/Clock.h"
#include "common/Regional.h"
#include "tariff/TariffStore.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// The expected strings with £ and a decimal point are written for this locale, so the table and
// the alert tests pass it explicitly instead of relying on the machine's own settings.
const Regional British = test::british();

// Row 0 pairs the fixed fee with the minutes it covers, and row 1 holds the price per hour once
// those minutes are used up. Any further rows keep their defaults, so a test plan has one charging
// step at most.
IspPlan plan(double fee, double includedMinutes, double hourlyRate)
{
    IspPlan made;
    made.rows[0] = {fee, includedMinutes};
    made.rows[1] = {hourlyRate, 0};
    return made;
}

// £5 covers 300 minutes, and each started hour beyond them costs £1.85. Ten hours online therefore
// cost 5 + 5 × 1.85 = £14.25, a figure several expected texts below rely on.
const IspPlan FiveHours = plan(5, 300, 1.85);

// Fields not named here, dataPence among them, keep their defaults, which the estimate treats as
// no charged data. A test that wants data charges sets them on the result.
LogSums sums(double tel, qint64 seconds, qint64 calls)
{
    LogSums made;
    made.tel = tel;
    made.seconds = seconds;
    made.calls = calls;
    return made;
}

// Rows are filled by position, so a field added or moved here shifts the meaning of every row in
// the table below.
struct PaceCase {
    const char* name;
    QDate day;
    QTime time;
    LogSums sums;
    IspPlan plan;
    double budget;
    qint64 secondsPassed; // since the month's first local midnight, as the clocks really ran
    // The month's real length, not days times 24 hours: in London, March is an hour short of 31
    // days and October an hour longer.
    qint64 monthSeconds;
    int markTwips;         // -1: not checked
    const char* paceWords; // nullptr: not checked
    // Unlike the two fields above, this one has no skip value: it is compared for every row.
    const char* estimateWords;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

// A nominal day of 86,400 seconds. Rows that span a clock change add or subtract 3600 themselves.
constexpr qint64 Day = 24 * 3600;

class MonthPaceTable : public ::testing::TestWithParam<PaceCase> {
protected:
    // QDateTime(day, time) is read as local time, so London must be in force before the test body
    // builds one. As a fixture member it is constructed first, and the March and October rows get
    // their clock changes from it.
    LocalZone zone{"Europe/London"};
};

TEST_P(MonthPaceTable, ShareMarkAndEstimate)
{
    const PaceCase& c = GetParam();
    const MonthPace pace = monthPace(c.sums, c.plan, c.budget, QDateTime(c.day, c.time));
    // The cast keeps this from being an integer division, which would give 0 for any moment before
    // the month's end.
    EXPECT_DOUBLE_EQ(pace.share, static_cast<double>(c.secondsPassed) / c.monthSeconds);
    // The mark is rounded to a whole twip. Half a day of February's 28 is 1/56 of £20, about
    // £0.357, and at 108 twips to the pound that is 38.57, so the mark stands 39 twips from the
    // right end.
    if (c.markTwips >= 0) {
        EXPECT_EQ(pace.markTwips, c.markTwips);
    }
    if (c.paceWords) {
        EXPECT_EQ(paceText(pace, c.budget, British), QString::fromUtf8(c.paceWords));
    }
    // The estimate divides what was spent by the share of the month gone. On 31 October at
    // midnight the share is 2,595,600 / 2,682,000 seconds, so £2.40 of telephone cost becomes
    // £2.48; with the £5.00 fee that makes £7.48.
    EXPECT_EQ(estimateText(pace, British), QString::fromUtf8(c.estimateWords));
}

// £20 puts 108 twips to the pound on the 2175-twip bar: at an even pace the green edge
// stands 108 twips left of the right end for every pound the month should have spent.
INSTANTIATE_TEST_SUITE_P(
    Months, MonthPaceTable,
    ::testing::Values(
        PaceCase{"first day: too early", QDate(2026, 2, 1), QTime(12, 0), sums(1, 600, 1),
                 FiveHours, 20, Day / 2, 28 * Day, 2175 - 39,
                 "By today an even pace would have spent £0.36 of £20.00",
                 "Month-end estimate: too early to tell"},
        // Twice the time: 10 hours, 5 of them beyond the plan's 5 at £1.85.
        PaceCase{"mid-month of 28 days", QDate(2026, 2, 15), QTime(0, 0), sums(3, 5 * 3600, 10),
                 FiveHours, 20, 14 * Day, 28 * Day, 2175 - 1080,
                 "By today an even pace would have spent £10.00 of £20.00",
                 "Month-end estimate at this pace: £20.25 (telephone £6.00, ISP £14.25)"},
        PaceCase{"last minute of a 28-day month", QDate(2026, 2, 28), QTime(23, 59),
                 sums(14, 600, 2), FiveHours, 20, 28 * Day - 60, 28 * Day, 15, nullptr,
                 "Month-end estimate at this pace: £19.00 (telephone £14.00, ISP £5.00)"},
        // A projected 50 minutes and a second are 51 started minutes, inside the plan.
        PaceCase{"last minute of a 30-day month", QDate(2026, 4, 30), QTime(23, 59),
                 sums(2.99, 3000, 3), FiveHours, 20, 30 * Day - 60, 30 * Day, 15,
                 "By today an even pace would have spent £20.00 of £20.00",
                 "Month-end estimate at this pace: £7.99 (telephone £2.99, ISP £5.00)"},
        PaceCase{"last second of a 31-day month without calls", QDate(2026, 1, 31),
                 QTime(23, 59, 59), LogSums{}, FiveHours, 20, 31 * Day - 1, 31 * Day, 15, nullptr,
                 "Month-end estimate: £5.00, the ISP's fee, as there are no calls yet"},
        // The clocks went forward on the 29th at 01:00: noon is 11 hours into that day.
        PaceCase{"March loses an hour", QDate(2026, 3, 29), QTime(12, 0), sums(0, 0, 1), FiveHours,
                 20, 28 * Day + 11 * 3600, 31 * Day - 3600, -1, nullptr,
                 "Month-end estimate at this pace: £5.00 (telephone £0.00, ISP £5.00)"},
        PaceCase{"October gains an hour", QDate(2026, 10, 31), QTime(0, 0), sums(2.4, 60, 1),
                 FiveHours, 20, 30 * Day + 3600, 31 * Day + 3600, -1, nullptr,
                 "Month-end estimate at this pace: £7.48 (telephone £2.48, ISP £5.00)"},
        // 200 hours a month are all included.
        PaceCase{"unlimited plan", QDate(2026, 2, 15), QTime(0, 0), sums(3, 100 * 3600, 40),
                 plan(9.99, UNLIMITED_MINUTES, 1), 20, 14 * Day, 28 * Day, -1, nullptr,
                 "Month-end estimate at this pace: £15.99 (telephone £6.00, ISP £9.99)"},
        // Below a pound the bar's scale is the budget itself: 4350 twips to the pound.
        PaceCase{"budget below a pound", QDate(2026, 2, 15), QTime(0, 0), sums(0.2, 60, 1),
                 plan(0, 0, 0), 0.5, 14 * Day, 28 * Day, 2175 - 1088,
                 "By today an even pace would have spent £0.25 of £0.50",
                 "Month-end estimate at this pace: £0.40 (telephone £0.40, ISP £0.00)"}));

TEST(MonthPace, TheRepeatedAutumnHourCountsTwice)
{
    LocalZone zone{"Europe/London"};
    // 01:30 on 25 October 2026 comes twice: in summer time, then an hour later in GMT.
    const qint64 firstTime =
        QDateTime(QDate(2026, 10, 25), QTime(0, 30), Qt::UTC).toMSecsSinceEpoch();
    // Both moments are built from epoch time because a local date and time alone cannot say which
    // of the two 01:30s is meant.
    const QDateTime first = wholeSecondAt(firstTime);
    const QDateTime second = wholeSecondAt(firstTime + 3600 * 1000);
    // The clock faces must agree, or the shares below would differ for an ordinary reason and
    // prove nothing about the repeated hour.
    ASSERT_EQ(first.time(), second.time());
    const double monthSeconds = 31 * Day + 3600;
    // October starts in summer time, at 23:00 UTC on 30 September. From there to 00:30 UTC on the
    // 25th is 24 days and an hour and a half, hence the 5400 seconds.
    EXPECT_DOUBLE_EQ(monthShare(first), (24 * Day + 5400) / monthSeconds);
    EXPECT_DOUBLE_EQ(monthShare(second), (24 * Day + 5400 + 3600) / monthSeconds);
}

TEST(MonthPace, WordsInTheUsersMoney)
{
    LocalZone zone{"Europe/London"};
    // One result is worded for every locale below. The amounts are not converted: only the
    // currency sign, its place and the decimal mark change, while the sentence stays English.
    const MonthPace pace =
        monthPace(sums(3, 5 * 3600, 10), FiveHours, 20, QDateTime(QDate(2026, 2, 15), QTime(0, 0)));
    struct Row {
        QLocale locale;
        const char* paceWords;
        const char* estimateWords;
    };
    for (const Row& row : std::vector<Row>{
             {test::americanLocale(), "By today an even pace would have spent $10.00 of $20.00",
              "Month-end estimate at this pace: $20.25 (telephone $6.00, ISP $14.25)"},
             {test::germanLocale(),
              "By today an even pace would have spent 10,00\u00a0€ of 20,00\u00a0€",
              "Month-end estimate at this pace: 20,25\u00a0€ (telephone 6,00\u00a0€, ISP "
              "14,25\u00a0€)"},
             {test::frenchLocale(),
              "By today an even pace would have spent 10,00\u00a0€ of 20,00\u00a0€",
              "Month-end estimate at this pace: 20,25\u00a0€ (telephone 6,00\u00a0€, ISP "
              "14,25\u00a0€)"},
         }) {
        const Regional regional(row.locale);
        EXPECT_EQ(paceText(pace, 20, regional), QString::fromUtf8(row.paceWords))
            << row.locale.name().toStdString();
        EXPECT_EQ(estimateText(pace, regional), QString::fromUtf8(row.estimateWords))
            << row.locale.name().toStdString();
    }
}

TEST(MonthPace, ChargedDataIsScaledUpWithTheTelephoneCostAndJoinsTheTotal)
{
    LocalZone zone{"Europe/London"};
    // Half of February gone: £3.00 of telephone and 5 hours give £20.25; 75p of data, £1.50.
    LogSums withData = sums(3, 5 * 3600, 10);
    // The amount is in pence while the estimate is in pounds: 75p over half the month becomes
    // 1.50, which lifts the total from 20.25 to 21.75.
    withData.dataPence = 75;
    const QDateTime mid(QDate(2026, 2, 15), QTime(0, 0));
    const MonthPace pace = monthPace(withData, FiveHours, 20, mid);
    // The data estimate is optional and empty when no data was charged, so it has to be present
    // before the next line dereferences it.
    ASSERT_TRUE(pace.estimateData);
    EXPECT_DOUBLE_EQ(*pace.estimateData, 1.5);
    EXPECT_DOUBLE_EQ(pace.estimateTotal, 21.75);
    EXPECT_EQ(estimateText(pace, British),
              u"Month-end estimate at this pace: £21.75 (telephone £6.00, ISP £14.25, data £1.50)");
    // Not charged: the estimate and its words as ever.
    EXPECT_FALSE(monthPace(sums(3, 5 * 3600, 10), FiveHours, 20, mid).estimateData);
}

TEST(MonthPace, EstimateRisesWithThePaceAndStaysPutOnAQuietDay)
{
    LocalZone zone{"Europe/London"};
    // The same spending is judged at two dates. After 15 of June's 30 days £4 doubles to £8; after
    // 20 days it projects to £6, so with the £5 fee the total falls from £13 to £11. The projected
    // time stays inside the plan at both dates.
    const LogSums spent = sums(4, 3600, 4);
    const double midMonth =
        monthPace(spent, FiveHours, 20, QDateTime(QDate(2026, 6, 16), QTime(0, 0))).estimateTotal;
    const double later =
        monthPace(spent, FiveHours, 20, QDateTime(QDate(2026, 6, 21), QTime(0, 0))).estimateTotal;
    EXPECT_DOUBLE_EQ(midMonth, 8 + 5);
    EXPECT_LT(later, midMonth);
}

TEST(MonthPace, ARunningCallsSecondsJoinTheMonthsBeforeRounding)
{
    // 4 h 59 min 30 s recorded; a 29-second call keeps the month inside 5 hours, where adding
    // its own started minute would pass them and charge an hour.
    const LogSums recorded = sums(5, 5 * 3600 - 30, 12);
    // 17,970 + 29 seconds is 17,999, which rounds up to 300 minutes and costs the fee alone. With
    // 31 seconds the sum is 18,001, the 301st minute has started, and a full hour is charged. The
    // call's own telephone cost, 0.1, is added to the 5 already recorded.
    EXPECT_DOUBLE_EQ(totalWithCall(recorded, FiveHours, 0.1, 29), 5.1 + 5);
    EXPECT_DOUBLE_EQ(totalWithCall(recorded, FiveHours, 0.1, 31), 5.1 + 5 + 1.85);
}

TEST(BudgetLevels, EightyAndAHundredPerCentInWholePence)
{
    struct Row {
        double total, budget;
        BudgetLevel level;
    };
    // Amounts are compared as whole pence, and reaching a threshold counts as crossing it. Of £20,
    // 1600 pence is already Near and 1599 is still Below; of 50p the first threshold is 40p. NaN
    // has no order, and its row fixes the answer as Below.
    for (const Row& row : std::vector<Row>{
             {15.99, 20, BudgetLevel::Below},
             {16.00, 20, BudgetLevel::Near},
             {15.995, 20, BudgetLevel::Near}, // shown as £16.00
             {19.99, 20, BudgetLevel::Near},
             {20.00, 20, BudgetLevel::Spent},
             {0.1 + 0.2 + 19.7, 20, BudgetLevel::Spent},
             {0.40, 0.5, BudgetLevel::Near},
             {0.39, 0.5, BudgetLevel::Below},
             {50, 0, BudgetLevel::Below}, // no budget, nothing to cross
             // Far past what a product of pence could hold: the level stays exact or
             // saturates, never wraps.
             {1.9e16, 2e16, BudgetLevel::Near},
             {1.5e16, 2e16, BudgetLevel::Below},
             {1e17, 20, BudgetLevel::Spent},
             {1e300, 20, BudgetLevel::Spent},
             {std::numeric_limits<double>::infinity(), 20, BudgetLevel::Spent},
             {-1e17, 20, BudgetLevel::Below},
             {std::numeric_limits<double>::quiet_NaN(), 20, BudgetLevel::Below},
         })
        EXPECT_EQ(budgetLevel(row.total, row.budget), row.level)
            << row.total << " of " << row.budget;
}

// A hundred lines of £999999999999999 (a damaged or hand-made log) add up beyond any bill;
// the sums, the level, the estimate and a running call on top keep to the largest figures.
TEST(MonthPace, FiguresPastAnyBillSaturateRatherThanWrap)
{
    TempDataDir data;
    QByteArray log;
    // The string is split after the pound sign's two UTF-8 bytes because a hex escape takes in
    // every hex digit that follows, and the amount begins with 9s. Each call lasts one second less
    // than the 31 days of December.
    for (int line = 0; line < 100; ++line)
        log += "\xC2\xA3"
               "999999999999999 14:05  Monday, December 1 2025       743:59:59\r\n";
    data.write(QStringLiteral("DialtalyLog.12"), log);
    LogSums month;
    ASSERT_TRUE(sumLogFile(data.path(QStringLiteral("DialtalyLog.12")), &month,
                           CountedCalls(2025, 12, QLocale::c()))
                    .ok());
    // All the lines are dated in the month being counted, so a lower count would mean some were
    // rejected and the sum below would not be the one intended.
    ASSERT_EQ(month.calls, 100);
    // The exact sum is 100 short of 1e17, and doubles of this size are 16 apart, so the check
    // allows a margin instead of asking for equality.
    EXPECT_NEAR(month.tel, 1e17, 1e3);
    EXPECT_EQ(budgetLevel(chargeAmounts(month, FiveHours).total, 20), BudgetLevel::Spent);
    BudgetAlerts alerts;
    // The first update only sets the starting level and reports nothing. Beginning at half the
    // budget makes the next update a real crossing to be told.
    alerts.update(10, 20);
    EXPECT_EQ(alerts.update(totalWithCall(month, FiveHours, 0.05, 60), 20), BudgetLevel::Spent);

    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    // Ten seconds below the largest qint64, so both scaling up to a full month and adding a
    // one-hour call would pass the type's range.
    const LogSums huge = sums(1e17, largest - 10, 100);
    // One minute into the second day is enough for an estimate, yet so early that the figures are
    // multiplied by about 31.
    const MonthPace pace =
        monthPace(huge, FiveHours, 20, QDateTime(QDate(2025, 12, 2), QTime(0, 1)));
    ASSERT_TRUE(pace.estimated);
    EXPECT_GT(pace.estimateIsp, 0) << "the projected minutes did not wrap";
    EXPECT_GT(pace.estimateTel, 1e17);
    EXPECT_GT(pace.estimateTotal, 1e17);
    const double withCall = totalWithCall(huge, FiveHours, 0.05, 3600);
    EXPECT_GT(withCall, 1e17);
    EXPECT_EQ(budgetLevel(withCall, 20), BudgetLevel::Spent);
}

TEST(BudgetAlerts, EachCrossingIsToldOnce)
{
    struct Step {
        const char* what;
        double total, budget;
        // Empty means the update must stay silent.
        std::optional<BudgetLevel> told;
    };
    // One object serves all the steps, because each answer depends on the level left by the step
    // before. The rows cannot be reordered or run alone.
    BudgetAlerts alerts;
    // Only a rise in level is told. Raising the budget to 30 puts 20.01 at about 67%, back below
    // both thresholds, so 24 is told as Near again. The drop to 5 has the same effect, and the
    // jump to 31 then reports Spent alone, without Near first.
    for (const Step& step : std::vector<Step>{
             {"start-up already past 80%: told in an earlier run", 17, 20, std::nullopt},
             {"a call runs on", 17.5, 20, std::nullopt},
             {"the budget is reached", 20, 20, BudgetLevel::Spent},
             {"the next tick", 20.01, 20, std::nullopt},
             {"the budget is raised", 20.01, 30, std::nullopt},
             {"spent again to 80%", 24, 30, BudgetLevel::Near},
             {"the next tick", 24.01, 30, std::nullopt},
             {"and to 100%", 30, 30, BudgetLevel::Spent},
             {"the log is deleted", 5, 30, std::nullopt},
             {"one long call passes both at once", 31, 30, BudgetLevel::Spent},
         })
        EXPECT_EQ(alerts.update(step.total, step.budget), step.told) << step.what;
}

TEST(BudgetAlerts, SayTheFiguresInTheUsersMoney)
{
    // The wording names the threshold crossed, not the exact share: £16.40 of £20.00 is 82%, but
    // the text says 80%.
    EXPECT_EQ(alertText(BudgetLevel::Near, 16.4, 20, British),
              u"80% of this month's budget is spent: £16.40 of £20.00");
    EXPECT_EQ(alertText(BudgetLevel::Spent, 20.45, 20, British),
              u"This month's budget is spent: £20.45 of £20.00");
    const Regional german = test::german();
    // The German amounts put a no-break space before the euro sign, so an ordinary space in the
    // expected text would not match.
    EXPECT_EQ(alertText(BudgetLevel::Near, 16.4, 20, german),
              u"80% of this month's budget is spent: 16,40\u00a0€ of 20,00\u00a0€");
}

} // namespace
