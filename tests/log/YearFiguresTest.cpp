// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/YearFigures.h"
#include "Locales.h"
#include "LogLines.h"

#include "CaseName.h"
#include "TempDataDir.h"
#include "common/NumberText.h"
#include "common/Regional.h"
#include "log/DataUseText.h"
#include "log/LogRecord.h"
#include "tariff/DataTariff.h"
#include "tariff/TariffStore.h"

#include <QDir>
#include <QLocale>
#include <gtest/gtest.h>

#include <optional>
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

namespace dialtaly {
namespace {

constexpr quint64 MB = 1000000;

struct DataCall {
    QDate date;
    const char* duration;
    std::optional<quint64> bytes; // nothing: the call has no byte figure
};

// A month's log of calls begun at 21:05, and its byte file for the calls with a figure.
void writeDataMonth(const TempDataDir& data, int month, const std::vector<DataCall>& calls)
{
    QByteArray log;
    QByteArray bytes;
    for (const DataCall& call : calls) {
        const QByteArray record = test::LogLine()
                                      .cost(0.10)
                                      .start("21:05")
                                      .date(call.date)
                                      .duration(call.duration)
                                      .bytes();
        if (call.bytes) {
            DataUse use;
            use.received = *call.bytes - *call.bytes / 4;
            use.sent = *call.bytes / 4;
            use.parts = {{QDateTime(call.date, QTime(21, 5)), *call.bytes}};
            bytes += byteFileLine(log.size(), use, record.chopped(2));
        }
        log += record;
    }
    data.write(LogFileName(month), log);
    if (!bytes.isEmpty())
        data.write(ByteFileName(month), bytes);
}

// A penny a megabyte, free from 22:00, blocks of 1 kB; an allowance of allowanceMB, beyond it
// ten pence a megabyte.
void writeDataTariff(const TempDataDir& data, bool on, double allowanceMB = 0)
{
    DataTariffFile file = DataTariffFile::defaults();
    file.on = on;
    file.allowanceUnits = allowanceMB;
    file.overPence = 10;
    for (int day = 1; day <= DaysPerWeek; ++day)
        file.band(day, 1) = {0, 2200};
    data.write(DataTariffFileName, file.serialize(NumberStyle::Compact));
}

struct DataMonthRow {
    const char* label;
    std::optional<quint64> bytes;
    std::optional<qint64> pence;
};

TEST(YearFigures, EachMonthsDataIsTheSumOfItsCallsPricedOneByOne)
{
    TempDataDir data;
    writeDataTariff(data, true);
    // Two calls of 0.6 MB pay a penny each: priced as one month they would pay one.
    writeDataMonth(
        data, 4,
        {{QDate(2025, 4, 1), "00:10:00", 600000}, {QDate(2025, 4, 2), "00:10:00", 600000}});
    // A call without a figure adds nothing to the one with it.
    writeDataMonth(data, 6,
                   {{QDate(2025, 6, 9), "00:10:00", std::nullopt},
                    {QDate(2025, 6, 10), "00:20:00", 250 * MB}});
    // Calls, but no byte file: no figure, not nothing moved.
    writeDataMonth(data, 8, {{QDate(2025, 8, 3), "00:05:00", std::nullopt}});
    // Half of the call runs into the free hours after 22:00.
    writeDataMonth(data, 10, {{QDate(2025, 10, 4), "01:50:00", 2 * MB}});
    // Last year's call in the log is not December 2025's.
    writeDataMonth(
        data, 12,
        {{QDate(2024, 12, 24), "00:10:00", 100 * MB}, {QDate(2025, 12, 24), "00:10:00", 3 * MB}});
    writeDataMonth(data, 1, {{QDate(2026, 1, 2), "00:40:00", 5 * MB}});

    const std::vector<DataMonthRow> expected = {
        {"Apr 2025", 1200000, 2},
        {"May 2025", std::nullopt, std::nullopt},
        {"Jun 2025", 250 * MB, 250},
        {"Jul 2025", std::nullopt, std::nullopt},
        {"Aug 2025", std::nullopt, std::nullopt},
        {"Sept 2025", std::nullopt, std::nullopt},
        {"Oct 2025", 2 * MB, 1},
        {"Nov 2025", std::nullopt, std::nullopt},
        {"Dec 2025", 3 * MB, 3},
        {"Jan 2026", 5 * MB, 5},
    };
    const YearFigures figures = yearFigures(data.dir(), Today, plan(), british());
    EXPECT_TRUE(figures.dataCharged);
    EXPECT_TRUE(figures.problems.isEmpty());
    for (size_t i = 0; i < expected.size(); ++i) {
        const YearMonth& month = figures.months[i + 2];
        SCOPED_TRACE(expected[i].label);
        EXPECT_EQ(month.label, QString::fromLatin1(expected[i].label));
        EXPECT_EQ(month.dataBytes, expected[i].bytes);
        EXPECT_EQ(month.dataPence, expected[i].pence);
        EXPECT_NEAR(month.total(),
                    month.charges.total + static_cast<double>(expected[i].pence.value_or(0)) / 100,
                    1e-9);
    }
    EXPECT_EQ(figures.months[2].charges.tel, 0.20); // the time is counted as before

    // Today's month is priced from its log although "This month" gives its sums.
    const LogSums thisMonth = MonthCost(data.dir(), Today, plan(), 20, british()).sums;
    const YearFigures kept = yearFigures(data.dir(), Today, plan(), british(), &thisMonth);
    EXPECT_EQ(kept.months.back().dataPence, 5);
    EXPECT_EQ(kept.months.back().charges.total, figures.months.back().charges.total);
}

TEST(YearFigures, TheAllowanceIsEachMonthsOwnTakenInTheOrderOfTheCalls)
{
    TempDataDir data;
    writeDataTariff(data, true, 1);
    // 1 MB included, then 0.5 MB and 0.2 MB at ten pence; the allowance starts again in May.
    writeDataMonth(
        data, 4,
        {{QDate(2025, 4, 1), "00:10:00", 1500000}, {QDate(2025, 4, 2), "00:10:00", 200000}});
    writeDataMonth(data, 5, {{QDate(2025, 5, 1), "00:10:00", 1200000}});
    const YearFigures figures = yearFigures(data.dir(), Today, plan(), british());
    EXPECT_EQ(figures.months[2].dataPence, 7);
    EXPECT_EQ(figures.months[3].dataPence, 2);
}

TEST(YearFigures, WithoutADataTariffOnTheMonthsHaveNoDataFigures)
{
    for (const bool written : {false, true}) {
        SCOPED_TRACE(written ? "switched off" : "no file");
        TempDataDir data;
        if (written)
            writeDataTariff(data, false);
        writeDataMonth(data, 4, {{QDate(2025, 4, 1), "00:10:00", 5 * MB}});
        const YearFigures figures = yearFigures(data.dir(), Today, plan(), british());
        EXPECT_FALSE(figures.dataCharged);
        for (const YearMonth& month : figures.months) {
            EXPECT_FALSE(month.dataBytes);
            EXPECT_FALSE(month.dataPence);
            EXPECT_EQ(month.total(), month.charges.total);
        }
    }
}

} // namespace
} // namespace dialtaly
