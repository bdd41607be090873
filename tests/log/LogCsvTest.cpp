// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/LogCsv.h"

#include "CaseName.h"
#include "Locales.h"
#include "LogLines.h"
#include "TempDataDir.h"
#include "common/NumberText.h"
#include "common/Regional.h"
#include "log/DataUseText.h"
#include "log/LogRecord.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace dialtaly {
namespace {

using test::TempDataDir;
using Rows = std::vector<QStringList>;

// A strict RFC 4180 reader: every record ends in CR LF, a quoted field may hold anything with
// its quotes doubled, and a quote or a lone CR or LF anywhere else is an error (nothing).
std::optional<Rows> readCsv(const QByteArray& bytes)
{
    // Decoded before it is split, so that fields compare as text; the separators and quotes are
    // ASCII and cannot turn up inside a longer UTF-8 sequence.
    const QString text = QString::fromUtf8(bytes);
    Rows rows;
    QStringList row;
    QString field;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        // Each pass of the loop starts at the beginning of a field, the one place where a quote
        // may open one.
        if (text[i] == QLatin1Char('"')) {
            ++i;
            for (;;) {
                if (i >= n)
                    return std::nullopt; // unclosed
                if (text[i] == QLatin1Char('"')) {
                    // The pair has to be looked for before the quote is taken as the closing one.
                    // In "say ""hi""" the first two quotes after the blank give one quote, and of
                    // the last three two give a quote and the third closes the field.
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
        } else {
            while (i < n && text[i] != QLatin1Char(',') && text[i] != QLatin1Char('\r') &&
                   text[i] != QLatin1Char('\n')) {
                if (text[i] == QLatin1Char('"'))
                    return std::nullopt; // a quote inside an unquoted field
                field += text[i++];
            }
        }
        // An empty field reaches this point with nothing collected and is still added, so a,,b
        // gives three fields.
        if (i < n && text[i] == QLatin1Char(',')) {
            row << field;
            field.clear();
            ++i;
            continue;
        }
        // The field before the line end is added even when empty, so a comma right before CR LF
        // means one more, empty field. A blank line therefore reads as a row with one empty field,
        // not as no row.
        if (i + 1 < n && text[i] == QLatin1Char('\r') && text[i + 1] == QLatin1Char('\n')) {
            row << field;
            field.clear();
            rows.push_back(row);
            row.clear();
            i += 2;
            continue;
        }
        return std::nullopt; // no CR LF at the record's end, or text after a closing quote
    }
    // Reached with a row still open when the text stops right after a comma, as in "a,". Empty
    // input passes and gives no rows at all.
    if (!row.isEmpty() || !field.isEmpty())
        return std::nullopt;
    return rows;
}

// Both texts are UTF-8, as the pound and euro signs in the table need; written is the exact form
// expected, quotes included.
struct FieldCase {
    const char* name;
    const char* field;
    const char* written;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class CsvFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvFields, QuotedOnlyWhereNeededAndReadBackWhole)
{
    const QString field = QString::fromUtf8(GetParam().field);
    const QString written = csvField(field);
    EXPECT_EQ(written, QString::fromUtf8(GetParam().written));
    // A second field and a line end make it a full record. If the first field were left unquoted
    // where it holds a comma or a line break, it would split here and the row would no longer be
    // two fields.
    const std::optional<Rows> rows = readCsv((written + QStringLiteral(",x\r\n")).toUtf8());
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->front(), (QStringList{field, QStringLiteral("x")}));
}

// A single quote becomes four: the opening one, the doubled pair and the closing one. Blanks at
// the ends are no reason for quoting and must come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, CsvFields,
    ::testing::Values(FieldCase{"plain", "2025-11-26", "2025-11-26"}, FieldCase{"empty", "", ""},
                      FieldCase{"blanks_kept_unquoted", " a b ", " a b "},
                      FieldCase{"comma", "1,50", "\"1,50\""},
                      FieldCase{"quotes_doubled", "say \"hi\"", "\"say \"\"hi\"\"\""},
                      FieldCase{"only_a_quote", "\"", "\"\"\"\""},
                      FieldCase{"line_break", "a\r\nb", "\"a\r\nb\""},
                      FieldCase{"lone_lf", "a\nb", "\"a\nb\""},
                      FieldCase{"not_ascii", "£0.56 €", "£0.56 €"}),
    test::caseNames);

// The default locale is shared by the whole process, so it has to be put back after each test or
// later ones would run under it.
class CsvInLocale : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QString::fromLatin1(GetParam()))); }
    void TearDown() override { QLocale::setDefault(m_before); }

private:
    // Built with the fixture, before SetUp runs, so it holds the default locale that was in force
    // until then.
    QLocale m_before;
};

// November's log, written by the program under the locale and by a British copy, with lines
// that are not calls among them.
TEST_P(CsvInLocale, EveryCallWithIsoDateWholeSecondsAndAPointInTheCost)
{
    const QLocale locale{QString::fromLatin1(GetParam())};
    const Regional regional(locale);
    // Its lines stay in British form while the log is read with the parameter's locale, so the
    // reader has to cope with both in one log.
    const Regional british = test::british();
    QByteArray log;
    log += test::logLine(regional, 0.56, QDateTime(QDate(1997, 11, 26), QTime(14, 5)), "00:05:23");
    log += "garbage\r\n";
    log += test::logLine(regional, 1234.5, QDateTime(QDate(2025, 11, 3), QTime(9, 0)), "01:00:00");
    log += "\r\n";
    // Started before midnight on the last day of October, recorded when it ended in November.
    log += test::logLine(regional, 0.05, QDateTime(QDate(2025, 10, 31), QTime(23, 58)), "00:04:00");
    // A two-day call from 30 October: November has a 30th, but the name says October.
    log += test::logLine(regional, 75, QDateTime(QDate(2025, 10, 30), QTime(8, 0)), "48:00:07");
    // Written by a British copy before the language changed.
    log += test::logLine(british, 2.1, QDateTime(QDate(2024, 11, 5), QTime(0, 1)), "00:00:59");
    // Torn by a crash inside its seconds: not a call.
    log += test::logLine(regional, 0.05, QDateTime(QDate(2025, 11, 6), QTime(7, 0)), "00:01:00")
               .chopped(3);

    // The 11 is the month the log belongs to. The calls dated in October must keep the month their
    // own text names.
    const LogCsv csv = logAsCsv(log, 11, locale);
    EXPECT_EQ(csv.calls, 5);
    // The garbage, the blank line and the torn line. Chopping three bytes takes the line end and
    // the last digit of the seconds, leaving 00:01:0.
    EXPECT_EQ(csv.notCalls, 3);
    const std::optional<Rows> rows = readCsv(csv.text);
    ASSERT_TRUE(rows.has_value()) << csv.text.toStdString();
    // Rows stay in the order of the log, not of their dates, after one header row. Durations are
    // whole seconds and may pass a day: 48:00:07 is 48 * 3600 + 7 = 172807, and 00:05:23 is 5 * 60
    // + 23 = 323.
    const Rows expected = {
        {"date", "start", "duration_seconds", "cost"}, {"1997-11-26", "14:05:00", "323", "0.56"},
        {"2025-11-03", "09:00:00", "3600", "1234.50"}, {"2025-10-31", "23:58:00", "240", "0.05"},
        {"2025-10-30", "08:00:00", "172807", "75.00"}, {"2024-11-05", "00:01:00", "59", "2.10"},
    };
    EXPECT_EQ(*rows, expected);
}

TEST_P(CsvInLocale, TheLocalesOwnNumberFormIsNeverUsed)
{
    // The test is only worth its salt where the locale writes money differently.
    const QLocale locale{QString::fromLatin1(GetParam())};
    const Regional regional(locale);
    // An amount above a thousand with pence, since a locale can differ in both the grouping and
    // the decimal sign: German writes 1.234,56.
    const QByteArray log =
        test::logLine(regional, 1234.56, QDateTime(QDate(2025, 11, 3), QTime(9, 0)), "00:00:01");
    const LogCsv csv = logAsCsv(log, 11, locale);
    // Looking for the comma in front and the line end behind also shows that the cost is unquoted
    // and has no grouping sign.
    EXPECT_TRUE(csv.text.endsWith(",1234.56\r\n")) << csv.text.toStdString();
    EXPECT_FALSE(csv.text.contains(regional.currencySymbol().toUtf8()));
}

INSTANTIATE_TEST_SUITE_P(Locales, CsvInLocale,
                         ::testing::Values("en_GB", "en_US", "de_DE", "fr_FR"), test::caseNames);

struct EndsCase {
    const char* name;
    const char* end;
};

// The same three calls are joined by each kind of line end in turn, and the result must not depend
// on which it was.
class CsvLineEnds : public ::testing::TestWithParam<EndsCase> {};

TEST_P(CsvLineEnds, AnyLineEndAndALastLineWithoutOne)
{
    const Regional british = test::british();
    QByteArray log;
    for (int day = 1; day <= 3; ++day)
        log +=
            test::logLine(british, day, QDateTime(QDate(2025, 11, day), QTime(10, 0)), "00:00:10")
                .chopped(2) +
            GetParam().end;
    // Takes off as many bytes as the line end has, two for CR LF and one for the others, so the
    // third call ends where the log ends.
    log.chop(static_cast<qsizetype>(qstrlen(GetParam().end))); // the last line has none
    const LogCsv csv = logAsCsv(log, 11, british.locale());
    EXPECT_EQ(csv.calls, 3);
    // Nothing is left over: CR LF counts as one line end, not as two with a blank line between
    // them.
    EXPECT_EQ(csv.notCalls, 0);
    const std::optional<Rows> rows = readCsv(csv.text);
    ASSERT_TRUE(rows.has_value());
    // The header and three calls. The cost was set to the day's number, so the row of 3 November
    // has 3.00.
    ASSERT_EQ(rows->size(), 4u);
    EXPECT_EQ(rows->at(3), (QStringList{"2025-11-03", "10:00:00", "10", "3.00"}));
}

INSTANTIATE_TEST_SUITE_P(Table, CsvLineEnds,
                         ::testing::Values(EndsCase{"crlf", "\r\n"}, EndsCase{"lf", "\n"},
                                           EndsCase{"cr", "\r"}),
                         test::caseNames);

// The log's month is a fallback for the date text, which names its month in whatever language it
// was written.
struct DateCase {
    const char* name;
    int logMonth;
    const char* date; // the date field as some language wrote it
    const char* iso;  // empty: none can be read
};

class CsvDates : public ::testing::TestWithParam<DateCase> {};

TEST_P(CsvDates, MonthFromItsNameInAnyLanguageElseFromTheLog)
{
    const DateCase& c = GetParam();
    // Padded as text and only then encoded, so the date column is measured in characters; letters
    // such as those of the Japanese date take several bytes each in UTF-8.
    const QByteArray line =
        "£0.05   14:05  " + padRight(QString::fromUtf8(c.date), 30).toUtf8() + " 00:01:00\r\n";
    const LogCsv csv = logAsCsv(line, c.logMonth, test::britishLocale());
    // A date that cannot be read does not cost the call its place: it is still counted and
    // written, with an empty date field and its cost intact.
    ASSERT_EQ(csv.calls, 1);
    const std::optional<Rows> rows = readCsv(csv.text);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(rows->at(1).at(0), QString::fromLatin1(c.iso));
    EXPECT_EQ(rows->at(1).at(3), u"0.05");
}

// With an unknown month name, day 31 in June's log falls back to 31 May, as June has 30 days. A
// known name is not overruled in that way: the 32nd of a Finnish April gives no date. In the
// Japanese row the 11 belongs to the month's name, and the day is the 26 after it.
INSTANTIATE_TEST_SUITE_P(
    Table, CsvDates,
    ::testing::Values(
        DateCase{"english", 5, "Friday, May 30 2025", "2025-05-30"},
        DateCase{"name_wins_over_the_log", 5, "Wednesday, April 30 2025", "2025-04-30"},
        DateCase{"december_in_januarys_log", 1, "Wednesday, December 31 2025", "2025-12-31"},
        // A language neither English nor the user's.
        DateCase{"finnish", 6, "perjantai, toukokuuta 30 2025", "2025-05-30"},
        DateCase{"finnish_no_such_day", 5, "torstai, huhtikuuta 32 2025", ""},
        DateCase{"german_in_the_next_months_log", 6, "Freitag, Mai 30 2025", "2025-05-30"},
        // A name no language has: the log's month, or the one before when the log's month
        // has no such day.
        DateCase{"unknown_name", 5, "Xday, Qwerty 30 2025", "2025-05-30"},
        DateCase{"unknown_name_last_day_before", 6, "Xday, Qwerty 31 2025", "2025-05-31"},
        DateCase{"day_before_the_month", 10, "Mittwoch, 29. September 2027", "2027-09-29"},
        DateCase{"digits_in_the_month_name", 11, "水曜日, 11月 26 1997", "1997-11-26"},
        DateCase{"no_year", 11, "Wednesday, November 26", ""},
        DateCase{"no_day", 11, "Wednesday, November 1997", ""}),
    test::caseNames);

TEST(CsvExport, WritesTheFileWhole)
{
    TempDataDir data;
    data.write(LogFileName(11), "£0.56   14:05  Wednesday, November 26 1997   00:05:23\r\n"
                                "oops\r\n");
    const QString target = data.path("out.csv");
    LogCsv csv;
    // The counts come back through the last argument, while the returned result tells whether the
    // file was written.
    const IoResult result =
        exportLogCsv(data.path(LogFileName(11)), 11, test::britishLocale(), target, &csv);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(csv.calls, 1);
    EXPECT_EQ(csv.notCalls, 1);
    // Compares the whole file byte for byte, so the line that is no call must leave neither a row
    // nor a blank line.
    EXPECT_EQ(data.read("out.csv"),
              QByteArray("date,start,duration_seconds,cost\r\n1997-11-26,14:05:00,323,0.56\r\n"));
}

TEST(CsvExport, AFailureIsToldAndLeavesNoFile)
{
    TempDataDir data;
    data.write(LogFileName(11), "£0.56   14:05  Wednesday, November 26 1997   00:05:23\r\n");
    // A plain file, standing where the first row of the table needs a folder.
    data.write("a file", "x");
    const QLocale british = test::britishLocale();
    struct Row {
        const char* name;
        QString log;
        QString target;
    };
    // The first two rows have a readable log but a target that cannot be created. The third has a
    // good target and no log, as only month 11 was written above.
    const std::vector<Row> rows = {
        {"folder_is_a_file", data.path(LogFileName(11)), data.path("a file") + "/out.csv"},
        {"no_such_folder", data.path(LogFileName(11)), data.path("missing") + "/out.csv"},
        {"no_log", data.path(LogFileName(3)), data.path("out.csv")},
    };
    for (const Row& row : rows) {
        // A new one for each row, so the zero calls checked below cannot be left from another row.
        // In the first two rows the log does hold a call, yet a failed export must not report it.
        LogCsv csv;
        const IoResult result = exportLogCsv(row.log, 11, british, row.target, &csv);
        EXPECT_FALSE(result.ok()) << row.name;
        EXPECT_FALSE(result.error.isEmpty()) << row.name;
        EXPECT_FALSE(QFile::exists(row.target)) << row.name;
        EXPECT_EQ(csv.calls, 0) << row.name;
    }
}

// With data charged each call has its bytes and their cost, plain numbers in any locale, and a
// call without a byte figure leaves both empty.
TEST(CsvExport, WithDataChargedEachCallHasItsBytesAndDataCost)
{
    const QByteArray call = "£0.56   14:05  Wednesday, November 26 1997   00:05:23";
    // The same call three times with a stray line after the first, so text alone cannot tell them
    // apart and the byte figures have to be matched by offset.
    const QByteArray log = call + "\r\noops\r\n" + call + "\r\n" + call + "\r\n";
    const auto byteLine = [&](qint64 offset, quint64 bytes) {
        DataUse use;
        use.received = bytes;
        // One part holding all the bytes received, so that the parts add up to the total.
        use.parts = {{QDateTime(QDate(1997, 11, 26), QTime(14, 5), Qt::UTC), bytes}};
        return byteFileLine(offset, use, call);
    };
    TempDataDir data;
    data.write(LogFileName(11), log);
    // Offsets are in bytes, and the pound sign takes two. Each call is 54 bytes plus CR LF and the
    // stray line is 6, so the calls start at 0, 62 and 118; the last is 2 * 56 + 6. The call at 62
    // gets no figure.
    data.write(QStringLiteral("DialtalyBytes.11"),
               byteLine(0, 1234567) + byteLine(2 * (call.size() + 2) + 6, 2000000));
    DataTariffFile tariff = DataTariffFile::defaults(); // 1 kB blocks
    tariff.on = true;
    // Days count from 1. The same price on all of them keeps the result independent of the
    // weekday.
    for (int day = 1; day <= DaysPerWeek; ++day)
        tariff.band(day, 0).pence = 10;
    for (const QLocale& locale : {test::britishLocale(), QLocale(QLocale::German)}) {
        // The second pass writes to the same path, so it also shows that an earlier export is
        // replaced and not added to.
        const QString target = data.path("out.csv");
        LogCsv csv;
        ASSERT_TRUE(exportLogCsv(data.path(LogFileName(11)), 11, locale, target, &csv,
                                 DataTariff::fromFile(tariff))
                        .ok());
        EXPECT_EQ(csv.calls, 3);
        // At 10p a megabyte, 1234567 bytes fill 1235 blocks of 1 kB, which is 12.35p and is
        // written as 0.12; 2000000 bytes are 20p. Without a figure the row still has both commas,
        // so the number of columns stays the same.
        EXPECT_EQ(data.read("out.csv"), QByteArray("date,start,duration_seconds,cost,data_bytes,"
                                                   "data_cost\r\n"
                                                   "1997-11-26,14:05:00,323,0.56,1234567,0.12\r\n"
                                                   "1997-11-26,14:05:00,323,0.56,,\r\n"
                                                   "1997-11-26,14:05:00,323,0.56,2000000,0.20\r\n"))
            << locale.name().toStdString();
    }
}

} // namespace
} // namespace dialtaly
