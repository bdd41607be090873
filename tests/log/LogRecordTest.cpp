// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/LogRecord.h"
#include "Locales.h"

#include "CaseName.h"
#include "common/NumberText.h"
#include "common/Regional.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QLocale>

#include <limits>

namespace dialtaly {
namespace {

using dialtaly::test::british;

// The fields as the meter and the recorder fill them.
LogFields fieldsOf(const QString& cost, const QString& time, const QString& date,
                   const QString& duration)
{
    // Cost, time and date are filled up to 8, 7 and 30 characters; the duration ends the line and
    // needs no filling. A longer value comes through uncut, as the £1,000.00 line further down
    // expects, and keeping it apart from the next field is then left to LogRecord.
    return {padRight(cost, 8), padRight(time, 7), padRight(date, 30), duration};
}

// The expected texts pin where the columns start: 0 for the cost, 8 for the time, 15 for the date
// and 45 for the duration. 8 + 7 + 30 + 8 gives 53 characters, and CR LF adds 2.
TEST(LogRecordLine, ExampleCallIsLaidOutColumnByColumn)
{
    const LogFields fields =
        fieldsOf(QStringLiteral("£0.05"), QStringLiteral("14:05"),
                 QStringLiteral("Wednesday, November 25 1997"), QStringLiteral("00:05:23"));
    const QString line = LogRecord(fields);
    EXPECT_EQ(line, QStringLiteral("£0.05   14:05  Wednesday, November 25 1997   00:05:23\r\n"));
    EXPECT_EQ(line.size(), 53 + 2);
    // Positions count characters of the QString, where the pound sign takes one. In the UTF-8
    // bytes checked below, whatever follows the sign lies one further on.
    EXPECT_EQ(line.mid(0, 8), QStringLiteral("£0.05   "));
    EXPECT_EQ(line.mid(8, 7), QStringLiteral("14:05  "));
    EXPECT_EQ(line.mid(15, 30), QStringLiteral("Wednesday, November 25 1997   "));
    EXPECT_EQ(line.mid(45), QStringLiteral("00:05:23\r\n"));
    // The file holds it in UTF-8: the pound sign is two bytes there.
    EXPECT_EQ(logRecordBytes(fields),
              QByteArray("\xC2\xA3"
                         "0.05   14:05  Wednesday, November 25 1997   00:05:23\r\n"));
}

// The date is 28 characters long, so its field of 30 leaves two blanks, and £999.99 leaves one of
// its 8. The nine characters of 100:00:05 merely make the line longer, as nothing follows the
// duration.
TEST(LogRecordLine, LongestEnglishDateKeepsItsTwoBlanks)
{
    const QString date = british().longDate(QDate(2027, 9, 29));
    // The widths expected below hold for exactly this text, so a change in the locale's date
    // format stops the test here instead of looking like a layout failure.
    ASSERT_EQ(date, QStringLiteral("Wednesday, September 29 2027"));
    const QString line = LogRecord(fieldsOf(QStringLiteral("£999.99"), QStringLiteral("23:59"),
                                            date, QStringLiteral("100:00:05")));
    EXPECT_EQ(line, QStringLiteral("£999.99 23:59  Wednesday, September 29 2027  100:00:05\r\n"));
}

// The name carries the month and no year, so one file gathers the same month of successive years.
// Whoever reads it has to tell the years apart by the dates inside the lines.
TEST(LogFileNames, MonthNumberWithoutLeadingZero)
{
    EXPECT_EQ(LogFileName(1), QStringLiteral("DialtalyLog.1"));
    EXPECT_EQ(LogFileName(9), QStringLiteral("DialtalyLog.9"));
    EXPECT_EQ(LogFileName(12), QStringLiteral("DialtalyLog.12"));
}

// The cost and seconds are what the reader must return. The seconds are stated rather than
// computed from the duration text, so a mistake in reading durations cannot hide: 00:05:23 is 5 *
// 60 + 23 = 323.
struct RoundTripCase {
    const char* name;
    double cost;
    const char* date; // UTF-8
    const char* duration;
    qint64 seconds;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class LogRecordRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Whatever the writer writes, the reader reads back, also beyond the usual field widths.
TEST_P(LogRecordRoundTrip, ReaderGetsBackCostAndDuration)
{
    const RoundTripCase& c = GetParam();
    // The British text adds a symbol, two decimals and group marks, so 1000 becomes £1,000.00,
    // which is nine characters and one more than the field holds.
    const QString costText = british().currencyText(c.cost);
    const LogFields fields = fieldsOf(costText, QStringLiteral("14:05"), QString::fromUtf8(c.date),
                                      QString::fromLatin1(c.duration));
    const QString line = LogRecord(fields);
    // The line end needs its own check: the reader also takes lines without one, so the loop below
    // would pass even if the writer left it off.
    ASSERT_TRUE(line.endsWith(QStringLiteral("\r\n")));

    // Both readers get the same line, once as characters and once as UTF-8. A pound sign or a
    // non-ASCII date shifts byte offsets against character columns, so success in one form does
    // not prove the other.
    for (const bool asBytes : {false, true}) {
        SCOPED_TRACE(asBytes ? "UTF-8 bytes" : "QString");
        const std::optional<ParsedLogRecord> parsed =
            asBytes ? parseLogRecordUtf8(line.toUtf8()) : ParseLogRecord(line);
        // An unread line ends the test here, because the checks that follow dereference the
        // optional.
        ASSERT_TRUE(parsed.has_value()) << line.toStdString();
        EXPECT_DOUBLE_EQ(parsed->cost, c.cost) << line.toStdString();
        EXPECT_EQ(parsed->seconds, c.seconds) << line.toStdString();
    }
}

// The date rows step across the limit of the field: 29 characters leave one blank, 30 leave none,
// and the longest one overflows. Hours may have more than two digits, so 100:05:23 is 360000 + 323
// = 360323 seconds, while 10:20:30 is 36000 + 1200 + 30 = 37230.
INSTANTIATE_TEST_SUITE_P(
    Lines, LogRecordRoundTrip,
    ::testing::Values(
        RoundTripCase{"Example", 0.05, "Wednesday, November 25 1997", "00:05:23", 323},
        RoundTripCase{"LargestCostThatFits", 999.99, "Monday, May 1 2000", "01:00:00", 3600},
        RoundTripCase{"ThousandsSeparatorLongerThanField", 1000, "Monday, May 1 2000", "00:00:01",
                      1},
        RoundTripCase{"TensOfThousands", 12345.67, "Monday, May 1 2000", "10:20:30", 37230},
        RoundTripCase{"DateOf29Characters", 1.2, "Wednesday, September 29 20271", "00:40:00", 2400},
        RoundTripCase{"DateFillingAll30", 1.2, "Mittwoch, 29. September 202712", "00:40:00", 2400},
        RoundTripCase{"DateLongerThan30", 0.07,
                      "\xD0\xBF\xD0\xBE\xD0\xBD\xD0\xB5\xD0\xB4\xD0\xB5\xD0\xBB\xD1\x8C\xD0\xBD"
                      "\xD0\xB8\xD0\xBA, \xD1\x81\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8F\xD0\xB1\xD1\x80"
                      "\xD1\x8F 29 2027 \xD0\xB3.",
                      "00:00:59", 59},
        RoundTripCase{"ThreeDigitHours", 24.03, "Wednesday, November 26 1997", "100:05:23",
                      360323}),
    test::caseNames);

TEST(LogRecordLine, UsualWidthsAreNotWidened)
{
    // Only a field that would run into the next one gets a separating blank.
    const QString line = LogRecord(fieldsOf(QStringLiteral("£12.34"), QStringLiteral("09:00"),
                                            QStringLiteral("Wednesday, September 29 2027X"),
                                            QStringLiteral("00:00:01")));
    // The date has 29 characters, so the one blank left in its field already separates it. The
    // duration stays at 8 + 7 + 30 = 45.
    EXPECT_EQ(line.indexOf(QStringLiteral("00:00:01")), 45);
    const QString full =
        LogRecord(fieldsOf(QStringLiteral("£12.34"), QStringLiteral("09:00"),
                           QString(30, QLatin1Char('D')), QStringLiteral("00:00:01")));
    // Thirty characters leave no blank, and the date would touch the hours. One is inserted, which
    // moves the duration from 45 to 46.
    EXPECT_EQ(full.indexOf(QStringLiteral("00:00:01")), 46);
    const QString dear =
        LogRecord(fieldsOf(QStringLiteral("£1,000.00"), QStringLiteral("09:00"),
                           QStringLiteral("Monday, May 1 2000"), QStringLiteral("00:00:01")));
    // The cost has nine characters for a field of eight, so a blank is added after it and the time
    // starts at position 10 instead of 8.
    EXPECT_TRUE(dear.startsWith(QStringLiteral("£1,000.00 09:00  Monday")));
}

// The lines are spelled out instead of being made by LogRecord. That tests the reader apart from
// the writer, on forms LogRecord does not give, such as a bare LF or no line end.
struct ParseCase {
    const char* name;
    const char* line; // UTF-8
    double cost;
    qint64 seconds;
};

class ParseReadable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseReadable, CostAndDuration)
{
    const ParseCase& c = GetParam();
    const QByteArray bytes(c.line);
    const std::optional<ParsedLogRecord> fromText = ParseLogRecord(QString::fromUtf8(bytes));
    const std::optional<ParsedLogRecord> fromBytes = parseLogRecordUtf8(bytes);
    ASSERT_TRUE(fromText.has_value());
    ASSERT_TRUE(fromBytes.has_value());
    EXPECT_DOUBLE_EQ(fromText->cost, c.cost);
    EXPECT_EQ(fromText->seconds, c.seconds);
    // EXPECT_DOUBLE_EQ above allows a few units in the last place, but the two readers must agree
    // to the bit, so that a sum does not depend on which of them read the line.
    EXPECT_EQ(fromBytes->cost, fromText->cost);
    EXPECT_EQ(fromBytes->seconds, fromText->seconds);
}

// The literals are split after a hex escape because \x takes in whatever hex digits follow, so a
// digit of the cost would become part of the escape. The thousands rows show how marks are told
// apart without knowing the locale: in 1.234,50 the comma has two digits after it and is decimal,
// the point groups, giving 1234.5; in 1,23,456.00 both commas group, giving 123456.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseReadable,
    ::testing::Values(
        ParseCase{"ExampleWithoutLineEnd",
                  "\xC2\xA3"
                  "0.05   14:05  Wednesday, November 25 1997   00:05:23",
                  0.05, 323},
        ParseCase{"ExampleWithLfOnly",
                  "\xC2\xA3"
                  "0.05   14:05  Wednesday, November 25 1997   00:05:23\n",
                  0.05, 323},
        ParseCase{"HundredHours",
                  "\xC2\xA3"
                  "24.03  07:50  Wednesday, November 26 1997   100:05:23\r\n",
                  24.03, 360323},
        // An 8-character cost written right against the time: read within its columns.
        ParseCase{"CostFillingItsField", "$9999.9914:05  Monday, May 1 2000  00:01:00", 9999.99,
                  60},
        ParseCase{"BlanksBeforeCost", "\xC2\xA3  1.5  14:05  Monday, May 1 2000  00:00:10", 1.5,
                  10},
        ParseCase{"CostWithoutDecimals",
                  "\xC2\xA3"
                  "3      14:05  Monday  00:00:10",
                  3, 10},
        ParseCase{"TrailingBlanksAfterDuration",
                  "\xC2\xA3"
                  "0.05   14:05  Monday, May 1 2000   00:05:23  \r\n",
                  0.05, 323},
        // Only the last mark with one or two digits after it is the decimal mark.
        ParseCase{"EveryOtherMarkGroups",
                  "\xC2\xA3"
                  "1.2.3  14:05  Monday  00:00:10",
                  12.3, 10},
        // Costs as other locales write them: the symbol or code before or after the number.
        ParseCase{"German", "0,56 \xE2\x82\xAC 14:05  Mittwoch, November 25 1997   00:05:23", 0.56,
                  323},
        ParseCase{"GermanThousands",
                  "1.234,50\xC2\xA0\xE2\x82\xAC 14:05  Mittwoch, November 25 1997   00:05:23",
                  1234.5, 323},
        ParseCase{"FrenchNarrowNoBreakSpaces",
                  "1\xE2\x80\xAF"
                  "234,50\xC2\xA0\xE2\x82\xAC 14:05  mercredi, novembre 25 1997   00:05:23",
                  1234.5, 323},
        ParseCase{"SwissApostrophe",
                  "1\xE2\x80\x99"
                  "234.50\xC2\xA0"
                  "CHF 14:05  Mittwoch, November 25 1997   00:05:23",
                  1234.5, 323},
        ParseCase{"IndianLakh",
                  "\xE2\x82\xB9"
                  "1,23,456.00 14:05  Wednesday, November 25 1997   00:05:23",
                  123456, 323},
        ParseCase{"BrazilianCodeFirst",
                  "R$\xC2\xA0"
                  "0,56 14:05  quarta-feira, novembro 25 1997 00:05:23",
                  0.56, 323},
        ParseCase{"ArabicDigitsAndMarks",
                  "\xD9\xA1\xD9\xAC\xD9\xA2\xD9\xA3\xD9\xA4\xD9\xAB\xD9\xA5\xD9\xA0"
                  "\xC2\xA0\xD8\xAC.\xD9\x85.\xE2\x80\x8F 14:05  x 25 1997   00:05:23",
                  1234.5, 323},
        ParseCase{"BritishThousands",
                  "\xC2\xA3"
                  "1,234.50 14:05  Wednesday, November 25 1997   00:05:23",
                  1234.5, 323},
        ParseCase{"LeadingDecimalMark",
                  "\xC2\xA3"
                  ".50    14:05  Monday  00:00:10",
                  0.5, 10}),
    test::caseNames);

struct UnreadableCase {
    const char* name;
    const char* line;
};

class ParseUnreadable : public ::testing::TestWithParam<UnreadableCase> {};

// Damaged or hand-made lines give nothing, without reading outside the line.
TEST_P(ParseUnreadable, GivesNothing)
{
    const QByteArray bytes(GetParam().line);
    EXPECT_FALSE(ParseLogRecord(QString::fromUtf8(bytes)).has_value());
    EXPECT_FALSE(parseLogRecordUtf8(bytes).has_value());
    // The same text at the start of a larger buffer: the reader stays inside the line.
    const QByteArray padded = bytes + QByteArray(" 12:34:56\r\n");
    // The view ends before the added " 12:34:56". After TornBeforeDuration, for example, those
    // bytes would complete the line, so a reader that ran past the size of the view would return a
    // record and fail here.
    EXPECT_FALSE(parseLogRecordUtf8(QByteArrayView(padded.constData(), bytes.size())).has_value());
}

// The torn rows cut one line at successive places: in the cost, before the duration, inside it and
// after its first colon. HugeHours has twenty digits, more than a 64-bit integer holds (about
// 9.2e18), and must be refused instead of wrapping round to some plausible duration. HugeCost is
// refused likewise.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseUnreadable,
    ::testing::Values(
        UnreadableCase{"Empty", ""}, UnreadableCase{"LineEndOnly", "\r\n"},
        UnreadableCase{"SymbolOnly", "\xC2\xA3"},
        UnreadableCase{"OneColon", "\xC2\xA3"
                                   "1 :5"},
        UnreadableCase{"HandWritten", "my calls this month"},
        UnreadableCase{"TornMidCost", "\xC2\xA3"
                                      "0."},
        UnreadableCase{"TornBeforeDuration", "\xC2\xA3"
                                             "0.05   14:05  Wednesday, November 25 1997   "},
        UnreadableCase{"TornInDuration", "\xC2\xA3"
                                         "0.05   14:05  Wednesday, November 25 1997   00:0"},
        UnreadableCase{"NoBlankBeforeHours", "\xC2\xA3"
                                             "0.05:00:05:23"},
        UnreadableCase{"NoCostDigits", "\xC2\xA3"
                                       "abc   14:05  Monday   00:05:23"},
        UnreadableCase{"TornInMinutes", "\xC2\xA3"
                                        "0.05   14:05  Wednesday, November 25 1997   00:"},
        UnreadableCase{"SecondsNotNumber", "\xC2\xA3"
                                           "0.05   14:05  Monday   00:05:xx"},
        UnreadableCase{"HugeHours", "\xC2\xA3"
                                    "0.05   14:05  Monday   99999999999999999999:00:00"},
        UnreadableCase{"HugeCost", "\xC2\xA3"
                                   "12345678901234567890 14:05  Monday   00:00:01"},
        // No call costs less than nothing: a sign anywhere in the cost is damage.
        UnreadableCase{"MinusAfterSymbol", "\xC2\xA3"
                                           "-5.00  14:05  Monday   00:05:00"},
        UnreadableCase{"MinusBeforeSymbol", "-\xC2\xA3"
                                            "5.00  14:05  Monday   00:05:00"},
        UnreadableCase{"MinusAfterNumber", "5,00- \xE2\x82\xAC 14:05  Monday   00:05:00"},
        UnreadableCase{"MinusSignCharacter", "\xE2\x88\x92\xC2\xA3"
                                             "5.00 14:05  Monday   00:05:00"},
        UnreadableCase{"MinusWithoutSymbol", "-5.00   14:05  Monday   00:05:00"}),
    test::caseNames);

// The amount a line holds, read back both ways; a message names the line when it is not.
::testing::AssertionResult readsBack(const Regional& regional, qint64 hundredths)
{
    // Dividing a whole number of hundredths by 100 gives the double nearest to the decimal amount,
    // 5 becoming 0.05. A reader that converts the written digits correctly reaches the same
    // double, which is why the comparison below can use == without a tolerance.
    const double pounds = static_cast<double>(hundredths) / 100;
    const LogFields fields =
        fieldsOf(regional.currencyText(pounds), QStringLiteral("14:05"),
                 regional.longDate(QDate(2026, 12, 13)), QStringLiteral("00:05:23"));
    const QString line = LogRecord(fields);
    const std::optional<ParsedLogRecord> text = ParseLogRecord(line);
    const std::optional<ParsedLogRecord> bytes = parseLogRecordUtf8(logRecordBytes(fields));
    // Both optionals are tested before their contents are used. The year is compared too, so a
    // locale whose digits or date order hid the 2026 would fail even with the cost right.
    if (text && bytes && text->cost == pounds && bytes->cost == pounds && text->seconds == 323 &&
        bytes->seconds == 323 && text->year == 2026 && bytes->year == 2026)
        return ::testing::AssertionSuccess();
    // A line that was not read is shown as -1. That cannot be mistaken for an amount, since costs
    // with a minus sign are refused.
    return ::testing::AssertionFailure()
           << regional.locale().name().toStdString() << ": \"" << line.trimmed().toStdString()
           << "\" reads as " << (text ? text->cost : -1) << " / " << (bytes ? bytes->cost : -1)
           << ", not " << pounds;
}

class LogRecordInLocale : public ::testing::TestWithParam<const char*> {};

// Every amount up to 99,999.99 that the writer writes in this locale reads back to the same
// hundredth: all of the first 100 pounds, then a spread of the rest.
TEST_P(LogRecordInLocale, WrittenAmountsReadBackExactly)
{
    const Regional regional{QLocale(QString::fromLatin1(GetParam()))};
    // ASSERT_TRUE leaves the test at the first wrong amount, so one broken locale does not print
    // thousands of messages.
    for (qint64 hundredths = 0; hundredths < 10000; ++hundredths)
        ASSERT_TRUE(readsBack(regional, hundredths));
    // The fixed start value makes each run draw the same amounts, so a failure can be repeated.
    quint64 state = 12345;
    for (int n = 0; n < 20000; ++n) {
        // A linear congruential step modulo 2^64. It relies on the wraparound of unsigned
        // arithmetic, so the state must not become a signed type.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The low bits of such a generator repeat after short periods, so the upper 31 are taken.
        // The remainder lies in 0 to 9,999,999 hundredths, which keeps the amount at 99,999.99 or
        // below.
        ASSERT_TRUE(readsBack(regional, static_cast<qint64>((state >> 33) % 10000000)));
    }
    // Fixed amounts that the random draw might miss: 999.99 and 1,000.00 lie on either side of the
    // first group mark, and 99,999.99 is the upper limit.
    for (const qint64 hundredths : {99999, 100000, 123456, 1234567, 9999999})
        ASSERT_TRUE(readsBack(regional, hundredths));
}

INSTANTIATE_TEST_SUITE_P(Locales, LogRecordInLocale,
                         ::testing::Values("en_GB", "en_US", "de_DE", "de_CH", "fr_FR", "hi_IN",
                                           "ja_JP", "ar_EG", "fa_IR", "bn_BD", "pt_BR"),
                         test::caseNames);

TEST(LogRecordInLocale, EveryLocaleQtKnowsReadsBack)
{
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // With an empty or much shortened list the loop below would pass without having shown
    // anything.
    ASSERT_GT(locales.size(), 300);
    for (const QLocale& locale : locales) {
        const Regional regional(locale);
        // EXPECT_TRUE goes on after a failure, so one run names the failing locales together, with
        // the line each of them wrote.
        for (const qint64 hundredths : {0, 5, 56, 1250, 99999, 123450, 1234567, 9999999})
            EXPECT_TRUE(readsBack(regional, hundredths));
    }
}

TEST(LogRecordInLocale, BritishLinesReadTheSameUnderAnyLocale)
{
    // The reader takes no locale: what a British copy wrote reads the same after the desktop's
    // language changed.
    const QLocale before = QLocale();
    for (const char* name : {"de_DE", "fr_FR", "ar_EG"}) {
        // The default locale belongs to the whole process and is what a plain QLocale() gives. A
        // reader that consulted it could take the comma of 1,234.50 for the decimal mark under
        // German.
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        const std::optional<ParsedLogRecord> call =
            parseLogRecordUtf8("\xC2\xA3"
                               "1,234.50 14:05  Wednesday, November 25 1997   00:05:23\r\n");
        ASSERT_TRUE(call.has_value());
        EXPECT_EQ(call->cost, 1234.5) << name;
    }
    QLocale::setDefault(before);
}

// A year of 0 means that the date names none in four digits. Such calls count towards the current
// year in the month figures.
struct YearCase {
    const char* name;
    const char* line;
    int year;
};

class LogRecordYear : public ::testing::TestWithParam<YearCase> {};

TEST_P(LogRecordYear, IsTheLastFourDigitsOfTheDate)
{
    const QByteArray bytes(GetParam().line);
    const std::optional<ParsedLogRecord> fromText = ParseLogRecord(QString::fromUtf8(bytes));
    const std::optional<ParsedLogRecord> fromBytes = parseLogRecordUtf8(bytes);
    ASSERT_TRUE(fromText.has_value());
    ASSERT_TRUE(fromBytes.has_value());
    EXPECT_EQ(fromText->year, GetParam().year);
    EXPECT_EQ(fromBytes->year, GetParam().year);
}

// Four digits in a row are needed, no more and no fewer: 202712 and 26 both give 0. The year need
// not end the date, since 2026-12-13 Sunday gives 2026. In NoDate the digits of the time and the
// duration must not be taken for a year.
INSTANTIATE_TEST_SUITE_P(
    Lines, LogRecordYear,
    ::testing::Values(
        YearCase{"Usual",
                 "\xC2\xA3"
                 "0.05   14:05  Wednesday, November 25 1997   00:05:23\r\n",
                 1997},
        YearCase{"DateFillingItsField",
                 "\xC2\xA3"
                 "0.05   14:05  Mittwoch, 29. September 202712 00:05:23",
                 0},
        YearCase{"TwoDigitYear",
                 "\xC2\xA3"
                 "0.05   14:05  Monday, May 1 26   00:05:23",
                 0},
        YearCase{"NoDate",
                 "\xC2\xA3"
                 "0.05   14:05  00:05:23",
                 0},
        YearCase{"YearBeforeDay",
                 "\xC2\xA3"
                 "0.05   14:05  2026-12-13 Sunday 00:05:23",
                 2026},
        YearCase{"German", "0,56 \xE2\x82\xAC 14:05  Mittwoch, Dezember 9 2026    00:05:23", 2026}),
    test::caseNames);

TEST(LogLineText, OlderSingleByteLinesShowTheirPoundSign)
{
    // Older copies wrote Windows-1252: "£" is the byte A3, "€" the byte 80.
    const QByteArray older("\xA3"
                           "0.05   14:05  Wednesday, November 25 1997   00:05:23");
    // A3 standing alone is a continuation byte, which cannot begin a character in UTF-8. The line
    // is therefore not valid UTF-8 and is read as Windows-1252.
    EXPECT_EQ(logLineText(older),
              QStringLiteral("£0.05   14:05  Wednesday, November 25 1997   00:05:23"));
    EXPECT_EQ(logLineText("\x80"
                          "1,50"),
              QStringLiteral("€1,50"));
    // Valid UTF-8 is read as such, even where Windows-1252 would also give text.
    EXPECT_EQ(logLineText("\xC2\xA3"
                          "0.05"),
              QStringLiteral("£0.05"));
    // The byte reader must make the same choice of encoding as logLineText, otherwise older logs
    // would be listed properly and yet add nothing to the sums.
    const std::optional<ParsedLogRecord> call = parseLogRecordUtf8(older);
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(call->cost, 0.05);
    EXPECT_EQ(call->seconds, 323);
    EXPECT_EQ(call->year, 1997);
    // Here the one-byte currency sign meets a cost of nine characters, wider than its field, and a
    // further non-ASCII byte late in the date. The line has to be decoded as a whole and still
    // split in the right places.
    const std::optional<ParsedLogRecord> euro =
        parseLogRecordUtf8("\x80"
                           "1.234,50 14:05  Mittwoch, November 25 1997 \xE4  00:05:23");
    ASSERT_TRUE(euro.has_value());
    EXPECT_EQ(euro->cost, 1234.5);
}

// A started minute counts in full: 60 seconds are one minute and 61 are two, while 0 stays 0.
// 17941 seconds are 299 * 60 + 1 and so give 300.
TEST(RoundUpMinutes, StartedMinutesCount)
{
    EXPECT_EQ(RoundUpMinutes(0), 0);
    EXPECT_EQ(RoundUpMinutes(1), 1);
    EXPECT_EQ(RoundUpMinutes(60), 1);
    EXPECT_EQ(RoundUpMinutes(61), 2);
    EXPECT_EQ(RoundUpMinutes(17941), 300); // 299 minutes 1 second
    // Adding 59 before dividing by 60 would overflow at the largest value and could turn the
    // result negative. The test asks for a positive one.
    EXPECT_GT(RoundUpMinutes(std::numeric_limits<qint64>::max()), 0);
}

} // namespace
} // namespace dialtaly
