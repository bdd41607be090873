// SPDX-License-Identifier: GPL-3.0-or-later
// Logs written under one language's regional settings and read under another's: a log keeps
// the weekday and month names of the settings it was written under, and a change of language
// must not move a call to another month.
#include "log/LogDate.h"

#include "CaseName.h"
#include "Locales.h"
#include "LogLines.h"
#include "TempDataDir.h"
#include "common/NumberText.h"
#include "common/Regional.h"
#include "log/LogCsv.h"
#include "log/LogRecord.h"
#include "log/MonthFigures.h"
#include "log/YearFigures.h"
#include "tariff/TariffStore.h"

#include <QLocale>
#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

namespace dialtaly {
namespace {

using test::TempDataDir;

struct Language {
    const char* name;
    QLocale locale;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

// Dialtaly's own four, others of Europe, and some whose names mean other months in a
// neighbour's language (Croatian "listopad" is October, Polish and Czech November) or hold
// digits (Japanese "12月").
const Language Languages[] = {
    {"en", test::britishLocale()},
    {"de", test::germanLocale()},
    {"fr", test::frenchLocale()},
    {"it", test::italianLocale()},
    {"es", QLocale(QLocale::Spanish, QLocale::Spain)},
    {"nl", QLocale(QLocale::Dutch, QLocale::Netherlands)},
    {"pl", QLocale(QLocale::Polish, QLocale::Poland)},
    {"pt", QLocale(QLocale::Portuguese, QLocale::Portugal)},
    {"sv", QLocale(QLocale::Swedish, QLocale::Sweden)},
    {"cs", QLocale(QLocale::Czech, QLocale::Czechia)},
    {"hr", QLocale(QLocale::Croatian, QLocale::Croatia)},
    {"ru", QLocale(QLocale::Russian, QLocale::Russia)},
    {"ja", QLocale(QLocale::Japanese, QLocale::Japan)},
};

IspPlan defaultPlan()
{
    return TariffStore().plan();
}

using WrittenRead = std::tuple<Language, Language>;

class WrittenAndRead : public ::testing::TestWithParam<WrittenRead> {};

// January's log holds last December's late call, last January's and this January's. Read
// on 5 January 2027, the month counts the first and the last, and the export dates each.
TEST_P(WrittenAndRead, JanuarysLogCountsLastDecembersLateCall)
{
    const Regional writer(std::get<0>(GetParam()).locale);
    const Regional reader(std::get<1>(GetParam()).locale);
    const QByteArray log =
        test::logLine(writer, 0.25, QDateTime(QDate(2026, 12, 31), QTime(23, 58)), "00:15:00") +
        test::logLine(writer, 1.00, QDateTime(QDate(2026, 1, 15), QTime(10, 0)), "00:10:00") +
        test::logLine(writer, 0.50, QDateTime(QDate(2027, 1, 2), QTime(9, 0)), "00:05:00");
    TempDataDir data;
    data.write(LogFileName(1), log);
    const QDate today(2027, 1, 5);

    const MonthFigures month = MonthCost(data.dir(), today, defaultPlan(), 20, reader);
    ASSERT_TRUE(month.problem.isEmpty()) << month.problem.toStdString();
    EXPECT_EQ(month.sums.calls, 2);
    EXPECT_EQ(month.sums.otherYears, 1);
    EXPECT_NEAR(month.totals.tel, 0.75, 1e-9);
    EXPECT_EQ(month.sums.seconds, 20 * 60);
    const YearFigures year = yearFigures(data.dir(), today, defaultPlan(), reader);
    EXPECT_EQ(year.months[11].charges.calls, 2);
    // A call recorded later counts alike.
    LogSums added;
    addAppendedLine(&added, log.left(log.indexOf('\n') + 1),
                    CountedCalls(today.year(), today.month(), reader.locale()));
    EXPECT_EQ(added.calls, 1);

    const LogCsv csv = logAsCsv(log, 1, reader.locale());
    EXPECT_EQ(csv.calls, 3);
    const QStringList rows = QString::fromUtf8(csv.text).split(QStringLiteral("\r\n"));
    ASSERT_GE(rows.size(), 4);
    EXPECT_EQ(rows[1], u"2026-12-31,23:58:00,900,0.25");
    EXPECT_EQ(rows[2], u"2026-01-15,10:00:00,600,1.00");
    EXPECT_EQ(rows[3], u"2027-01-02,09:00:00,300,0.50");
}

// Every month by its name: a call dated the 28th, in the log of the month after, where the
// log's own month would be the wrong one.
TEST_P(WrittenAndRead, EveryMonthIsReadByItsName)
{
    const Regional writer(std::get<0>(GetParam()).locale);
    const QLocale reader = std::get<1>(GetParam()).locale;
    for (int month = 1; month <= 12; ++month) {
        const QDate date(2026, month, 28);
        const QByteArray line =
            test::logLine(writer, 0.05, QDateTime(date, QTime(14, 5)), "00:01:00");
        SCOPED_TRACE(line.toStdString());
        EXPECT_EQ(logLineDate(logLineText(line), month % 12 + 1, reader), date);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WrittenAndRead,
                         ::testing::Combine(::testing::ValuesIn(Languages),
                                            ::testing::ValuesIn(Languages)),
                         [](const ::testing::TestParamInfo<WrittenRead>& info) {
                             return std::string(std::get<0>(info.param).name) + "_read_in_" +
                                    std::get<1>(info.param).name;
                         });

// A date field as found, its log's month, and the date read under British settings.
struct FieldCase {
    const char* name;
    const char* field;
    int logMonth;
    QDate date; // invalid: none
};

class DateField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(DateField, IsReadAsTheDateItIs)
{
    const FieldCase& c = GetParam();
    const QString line = QStringLiteral("£0.05   14:05  ") + QString::fromUtf8(c.field) +
                         QStringLiteral("   00:01:00");
    EXPECT_EQ(logLineDate(line, c.logMonth, test::britishLocale()), c.date);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DateField,
    ::testing::Values(
        // "listopada": November in Polish, October in Croatian; the weekday tells.
        FieldCase{"PolishNovember", "czwartek, listopada 26 2026", 12, QDate(2026, 11, 26)},
        FieldCase{"CroatianOctober", "ponedjeljak, listopada 26 2026", 12, QDate(2026, 10, 26)},
        FieldCase{"AnyCase", "DONNERSTAG, DEZEMBER 31 2026", 1, QDate(2026, 12, 31)},
        FieldCase{"StandaloneName", "czwartek, grudzień 31 2026", 1, QDate(2026, 12, 31)},
        FieldCase{"NameAfterTheDay", "jeudi 31 décembre 2026", 1, QDate(2026, 12, 31)},
        // No language names it: the log's month, or the one before for a day it lacks.
        FieldCase{"UnknownName", "Xday, Qwerty 15 2026", 1, QDate(2026, 1, 15)},
        FieldCase{"UnknownNameDayTheMonthLacks", "Xday, Qwerty 31 2026", 4, QDate(2026, 3, 31)},
        FieldCase{"NoSuchDay", "Donnerstag, Februar 30 2026", 3, QDate()}),
    test::caseNames);

// A log line as the viewer shows it under a locale: the date in the locale's long form, the
// duration in its column, and anything it cannot read as a call's date as it stands.
struct ShownCase {
    const char* name;
    QLocale locale;
    const char* line;
    const char* shown;
};

class ShownLine : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownLine, HasTheLocalesDateInTheDatesColumns)
{
    const ShownCase& c = GetParam();
    EXPECT_EQ(shownLogLine(QString::fromUtf8(c.line), 12, Regional(c.locale)),
              QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ShownLine,
    ::testing::Values(
        ShownCase{"German", test::germanLocale(),
                  "0,05 €  14:05  Dienstag, Dezember 15 2026     00:02:00",
                  "0,05 €  14:05  Dienstag, 15. Dezember 2026    00:02:00"},
        ShownCase{"WrittenInEnglishShownInFrench", test::frenchLocale(),
                  "£0.05   14:05  Tuesday, December 15 2026      00:02:00",
                  "£0.05   14:05  mardi 15 décembre 2026         00:02:00"},
        // Thirty characters fill the date's columns: one blank still parts the duration.
        ShownCase{"FillsTheColumns", test::germanLocale(),
                  "0,05 €  14:05  Donnerstag, September 10 2026 00:02:00",
                  "0,05 €  14:05  Donnerstag, 10. September 2026 00:02:00"},
        ShownCase{"BlanksAfterTheDurationStay", test::italianLocale(),
                  "0,05 €  14:05  Tuesday, December 15 2026      00:02:00  ",
                  "0,05 €  14:05  martedì 15 dicembre 2026       00:02:00  "},
        // English shows the log's own form, so the line as the file holds it, weekday and all.
        ShownCase{"EnglishAsWritten", test::britishLocale(),
                  "£0.05   14:05  Wednesday, December 15 2026    00:02:00",
                  "£0.05   14:05  Wednesday, December 15 2026    00:02:00"},
        ShownCase{"NoYear", test::germanLocale(),
                  "0,05 €  14:05  Dienstag, Dezember 15          00:02:00",
                  "0,05 €  14:05  Dienstag, Dezember 15          00:02:00"},
        ShownCase{"NoCall", test::germanLocale(), "Dienstag, Dezember 15 2026",
                  "Dienstag, Dezember 15 2026"},
        ShownCase{"NoDuration", test::germanLocale(),
                  "0,05 €  14:05  Dienstag, Dezember 15 2026     00:02",
                  "0,05 €  14:05  Dienstag, Dezember 15 2026     00:02"}),
    test::caseNames);

} // namespace
} // namespace dialtaly
