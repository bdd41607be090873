// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/YearFigures.h"
#include "Locales.h"
#include "LogLines.h"

#include "CaseName.h"
#include "TempDataDir.h"
#include "common/NumberText.h"
#include "common/Regional.h"
#include "log/LogRecord.h"
#include "tariff/TariffStore.h"

#include <QDir>
#include <QLocale>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace dialtaly {
namespace {

using test::TempDataDir;

using dialtaly::test::british;

// £5 a month with 5 hours, then £1.85 for each hour begun.
IspPlan plan()
{
    IspPlan plan;
    plan.rows[0] = {5, 300};
    plan.rows[1] = {1.85, 0};
    return plan;
}

// Today is in January, so the twelve months run from February of last year: the December
// and January logs cross the year's end.
const QDate Today(2026, 1, 15);

struct Call {
    double cost;
    QDate date;
    const char* duration;
};

QByteArray logOf(const std::vector<Call>& calls)
{
    QByteArray bytes;
    for (const Call& call : calls)
        bytes += test::LogLine()
                     .cost(call.cost)
                     .start("21:05")
                     .date(call.date)
                     .duration(call.duration)
                     .bytes();
    return bytes;
}

// Twelve months of logs, some with calls of other years in them.
void writeYear(const TempDataDir& data)
{
    // February 2025: no log. March: a log with last year's call only.
    data.write(LogFileName(3), logOf({{4.00, QDate(2024, 3, 2), "01:00:00"}}));
    // April: the first month in use; 3630 seconds are 61 minutes.
    data.write(LogFileName(4), logOf({{2.50, QDate(2025, 4, 1), "01:00:00"},
                                      {0.05, QDate(2025, 4, 30), "00:00:30"}}));
    // May: a log with nothing that is a call.
    data.write(LogFileName(5), "not a call\r\n");
    data.write(LogFileName(6), logOf({{1.00, QDate(2025, 6, 9), "00:10:00"}}));
    // July: no log.
    data.write(LogFileName(8), logOf({{0.56, QDate(2025, 8, 3), "00:05:01"}}));
    data.write(LogFileName(9), logOf({{0.10, QDate(2025, 9, 1), "00:01:00"},
                                      {0.20, QDate(2025, 9, 2), "00:02:00"}}));
    // October: a minute over the included five hours costs an hour more.
    data.write(LogFileName(10), logOf({{3.00, QDate(2025, 10, 4), "05:01:00"}}));
    data.write(LogFileName(11), QByteArray());
    data.write(LogFileName(12), logOf({{9.00, QDate(2024, 12, 24), "02:00:00"},
                                       {1.50, QDate(2025, 12, 24), "00:30:00"}}));
    data.write(LogFileName(1), logOf({{9.00, QDate(2025, 1, 2), "02:00:00"},
                                      {1.20, QDate(2026, 1, 2), "00:40:00"}}));
}

struct MonthRow {
    const char* label;
    bool shown;
    double tel;
    double isp;
    double total;
    qint64 minutes;
};

TEST(YearFigures, EachMonthCountsOnlyItsOwnYearsCalls)
{
    TempDataDir data;
    writeYear(data);
    const YearFigures figures = yearFigures(data.dir(), Today, plan(), british());
    // Whose files a picture of them must not go over.
    EXPECT_EQ(figures.folder, data.dir().path());

    const std::vector<MonthRow> expected = {
        {"Feb 2025", false, 0, 0, 0, 0}, // before the first month in use: nothing
        {"Mar 2025", false, 0, 0, 0, 0}, // only a call of 2024
        {"Apr 2025", true, 2.55, 5, 7.55, 61},
        {"May 2025", true, 0, 5, 5, 0}, // in use since April: the fee
        {"Jun 2025", true, 1, 5, 6, 10},
        {"Jul 2025", true, 0, 5, 5, 0}, // no log
        {"Aug 2025", true, 0.56, 5, 5.56, 6},
        {"Sept 2025", true, 0.30, 5, 5.30, 3},
        {"Oct 2025", true, 3, 6.85, 9.85, 301},
        {"Nov 2025", true, 0, 5, 5, 0},      // an empty log
        {"Dec 2025", true, 1.5, 5, 6.5, 30}, // not December 2024's call
        {"Jan 2026", true, 1.2, 5, 6.2, 40}, // not January 2025's call
    };
    ASSERT_EQ(figures.months.size(), expected.size());
    EXPECT_TRUE(figures.problems.isEmpty());
    for (size_t i = 0; i < expected.size(); ++i) {
        const YearMonth& month = figures.months[i];
        const MonthRow& row = expected[i];
        SCOPED_TRACE(row.label);
        EXPECT_EQ(month.month, Today.addMonths(static_cast<int>(i) - 11).addDays(1 - Today.day()));
        EXPECT_EQ(month.label, QString::fromLatin1(row.label));
        EXPECT_EQ(month.shown, row.shown);
        EXPECT_NEAR(month.charges.tel, row.tel, 1e-9);
        EXPECT_NEAR(month.charges.isp, row.isp, 1e-9);
        EXPECT_NEAR(month.charges.total, row.total, 1e-9);
        EXPECT_EQ(month.charges.minutes, row.minutes);
        EXPECT_DOUBLE_EQ(month.hours(), static_cast<double>(row.minutes) / 60);
    }
    EXPECT_EQ(figures.months[8].charges.totalText, u"£9.85");
}

TEST(YearFigures, TodaysMonthAgreesWithThisMonth)
{
    TempDataDir data;
    writeYear(data);
    const YearFigures figures = yearFigures(data.dir(), Today, plan(), british());
    const MonthFigures thisMonth = MonthCost(data.dir(), Today, plan(), 20, british());
    const MonthCharges& last = figures.months.back().charges;
    EXPECT_EQ(last.tel, thisMonth.totals.tel);
    EXPECT_EQ(last.isp, thisMonth.totals.isp);
    EXPECT_EQ(last.total, thisMonth.totals.total);
    EXPECT_EQ(last.minutes, thisMonth.totals.minutes);
}

TEST(YearFigures, WithoutAnyCallOnlyTodaysMonthShowsTheFee)
{
    // The program is in use this month, as "This month" shows; the months before show nothing.
    TempDataDir data;
    data.write(LogFileName(6), logOf({{1.00, QDate(2024, 6, 9), "00:10:00"}}));
    const YearFigures figures = yearFigures(data.dir(), Today, plan(), british());
    for (size_t i = 0; i + 1 < figures.months.size(); ++i) {
        EXPECT_FALSE(figures.months[i].shown) << i;
        EXPECT_EQ(figures.months[i].charges.total, 0) << i;
    }
    EXPECT_TRUE(figures.months.back().shown);
    EXPECT_EQ(figures.months.back().charges.total, 5);
}

TEST(YearFigures, ALogThatCannotBeReadIsToldAndCountsAsNoCalls)
{
    TempDataDir data;
    writeYear(data);
    QFile::remove(data.path(LogFileName(6)));
    ASSERT_TRUE(QDir(data.dir().path()).mkdir(LogFileName(6)));
    const YearFigures figures = yearFigures(data.dir(), Today, plan(), british());
    ASSERT_EQ(figures.problems.size(), 1);
    EXPECT_TRUE(figures.problems[0].contains(data.path(LogFileName(6))))
        << figures.problems[0].toStdString();
    EXPECT_TRUE(figures.months[4].shown);
    EXPECT_EQ(figures.months[4].charges.tel, 0);
    EXPECT_EQ(figures.months[4].charges.isp, 5);
}

struct LabelCase {
    const char* locale;
    const char* march;
    const char* january;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class YearLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(YearLabels, MonthsAreNamedInTheUsersLanguage)
{
    TempDataDir data;
    const Regional regional{QLocale(QString::fromLatin1(GetParam().locale))};
    const YearFigures figures = yearFigures(data.dir(), Today, plan(), regional);
    EXPECT_EQ(figures.months[1].label, QString::fromUtf8(GetParam().march));
    EXPECT_EQ(figures.months[11].label, QString::fromUtf8(GetParam().january));
    EXPECT_EQ(figures.months[11].charges.totalText, regional.currencyText(5));
}

INSTANTIATE_TEST_SUITE_P(Locales, YearLabels,
                         ::testing::Values(LabelCase{"en_GB", "Mar 2025", "Jan 2026"},
                                           LabelCase{"en_US", "Mar 2025", "Jan 2026"},
                                           LabelCase{"de_DE", "März 2025", "Jan. 2026"},
                                           LabelCase{"fr_FR", "mars 2025", "janv. 2026"}),
                         test::caseNames);

} // namespace
} // namespace dialtaly
