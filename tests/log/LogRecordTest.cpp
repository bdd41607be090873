#include "log/LogRecord.h"

#include "common/NumberText.h"
#include "common/Regional.h"
#include "tariff/TariffStore.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QLocale>

#include <limits>

namespace dialtaly {
namespace {

Regional british()
{
    return Regional(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

// The fields as the meter and the recorder fill them.
LogFields fieldsOf(const QString& cost, const QString& time, const QString& date,
                   const QString& duration)
{
    return {padRight(cost, 8), padRight(time, 7), padRight(date, 30), duration};
}

TEST(LogRecordLine, ExampleCallIsLaidOutColumnByColumn)
{
    const LogFields fields =
        fieldsOf(QStringLiteral("£0.05"), QStringLiteral("14:05"),
                 QStringLiteral("Wednesday, November 25 1997"), QStringLiteral("00:05:23"));
    const QString line = LogRecord(fields);
    EXPECT_EQ(line, QStringLiteral("£0.05   14:05  Wednesday, November 25 1997   00:05:23\r\n"));
    EXPECT_EQ(line.size(), 53 + 2);
    EXPECT_EQ(line.mid(0, 8), QStringLiteral("£0.05   "));
    EXPECT_EQ(line.mid(8, 7), QStringLiteral("14:05  "));
    EXPECT_EQ(line.mid(15, 30), QStringLiteral("Wednesday, November 25 1997   "));
    EXPECT_EQ(line.mid(45), QStringLiteral("00:05:23\r\n"));
    // The file holds it in UTF-8: the pound sign is two bytes there.
    EXPECT_EQ(LogRecordBytes(fields),
              QByteArray("\xC2\xA3"
                         "0.05   14:05  Wednesday, November 25 1997   00:05:23\r\n"));
}

TEST(LogRecordLine, LongestEnglishDateKeepsItsTwoBlanks)
{
    const QString date = british().longDate(QDate(2027, 9, 29));
    ASSERT_EQ(date, QStringLiteral("Wednesday, September 29 2027"));
    const QString line = LogRecord(fieldsOf(QStringLiteral("£999.99"), QStringLiteral("23:59"),
                                            date, QStringLiteral("100:00:05")));
    EXPECT_EQ(line, QStringLiteral("£999.99 23:59  Wednesday, September 29 2027  100:00:05\r\n"));
}

TEST(LogFileNames, MonthNumberWithoutLeadingZero)
{
    EXPECT_EQ(LogFileName(1), QStringLiteral("DialtalyLog.1"));
    EXPECT_EQ(LogFileName(9), QStringLiteral("DialtalyLog.9"));
    EXPECT_EQ(LogFileName(12), QStringLiteral("DialtalyLog.12"));
}

struct RoundTripCase {
    const char* name;
    double cost;
    const char* date; // UTF-8
    const char* duration;
    qint64 seconds;
};

void PrintTo(const RoundTripCase& c, std::ostream* os)
{
    *os << c.name;
}

class LogRecordRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Whatever the writer writes, the reader reads back, also beyond the usual field widths.
TEST_P(LogRecordRoundTrip, ReaderGetsBackCostAndDuration)
{
    const RoundTripCase& c = GetParam();
    const QString costText = british().currencyText(c.cost);
    const LogFields fields = fieldsOf(costText, QStringLiteral("14:05"), QString::fromUtf8(c.date),
                                      QString::fromLatin1(c.duration));
    const QString line = LogRecord(fields);
    ASSERT_TRUE(line.endsWith(QStringLiteral("\r\n")));

    for (const bool asBytes : {false, true}) {
        SCOPED_TRACE(asBytes ? "UTF-8 bytes" : "QString");
        const std::optional<ParsedLogRecord> parsed =
            asBytes ? ParseLogRecordUtf8(line.toUtf8()) : ParseLogRecord(line);
        ASSERT_TRUE(parsed.has_value()) << line.toStdString();
        EXPECT_DOUBLE_EQ(parsed->cost, c.cost) << line.toStdString();
        EXPECT_EQ(parsed->seconds, c.seconds) << line.toStdString();
    }
}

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
    [](const ::testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

TEST(LogRecordLine, UsualWidthsAreNotWidened)
{
    // Only a field that would run into the next one gets a separating blank.
    const QString line = LogRecord(fieldsOf(QStringLiteral("£12.34"), QStringLiteral("09:00"),
                                            QStringLiteral("Wednesday, September 29 2027X"),
                                            QStringLiteral("00:00:01")));
    EXPECT_EQ(line.indexOf(QStringLiteral("00:00:01")), 45);
    const QString full =
        LogRecord(fieldsOf(QStringLiteral("£12.34"), QStringLiteral("09:00"),
                           QString(30, QLatin1Char('D')), QStringLiteral("00:00:01")));
    EXPECT_EQ(full.indexOf(QStringLiteral("00:00:01")), 46);
    const QString dear =
        LogRecord(fieldsOf(QStringLiteral("£1,000.00"), QStringLiteral("09:00"),
                           QStringLiteral("Monday, May 1 2000"), QStringLiteral("00:00:01")));
    EXPECT_TRUE(dear.startsWith(QStringLiteral("£1,000.00 09:00  Monday")));
}

struct ParseCase {
    const char* name;
    const char* line; // UTF-8
    double cost;
    qint64 seconds;
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParseReadable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseReadable, CostAndDuration)
{
    const ParseCase& c = GetParam();
    const QByteArray bytes(c.line);
    const std::optional<ParsedLogRecord> fromText = ParseLogRecord(QString::fromUtf8(bytes));
    const std::optional<ParsedLogRecord> fromBytes = ParseLogRecordUtf8(bytes);
    ASSERT_TRUE(fromText.has_value());
    ASSERT_TRUE(fromBytes.has_value());
    EXPECT_DOUBLE_EQ(fromText->cost, c.cost);
    EXPECT_EQ(fromText->seconds, c.seconds);
    EXPECT_EQ(fromBytes->cost, fromText->cost);
    EXPECT_EQ(fromBytes->seconds, fromText->seconds);
}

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
        ParseCase{"CostStopsAtSecondPoint",
                  "\xC2\xA3"
                  "1.2.3  14:05  Monday  00:00:10",
                  1.2, 10}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

struct UnreadableCase {
    const char* name;
    const char* line;
};

void PrintTo(const UnreadableCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParseUnreadable : public ::testing::TestWithParam<UnreadableCase> {};

// Damaged or hand-made lines give nothing, without reading outside the line.
TEST_P(ParseUnreadable, GivesNothing)
{
    const QByteArray bytes(GetParam().line);
    EXPECT_FALSE(ParseLogRecord(QString::fromUtf8(bytes)).has_value());
    EXPECT_FALSE(ParseLogRecordUtf8(bytes).has_value());
    // The same text at the start of a larger buffer: the reader stays inside the line.
    const QByteArray padded = bytes + QByteArray(" 12:34:56\r\n");
    EXPECT_FALSE(ParseLogRecordUtf8(QByteArrayView(padded.constData(), bytes.size())).has_value());
}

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
                                   "12345678901234567890 14:05  Monday   00:00:01"}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

TEST(RoundUpMinutes, StartedMinutesCount)
{
    EXPECT_EQ(RoundUpMinutes(0), 0);
    EXPECT_EQ(RoundUpMinutes(1), 1);
    EXPECT_EQ(RoundUpMinutes(60), 1);
    EXPECT_EQ(RoundUpMinutes(61), 2);
    EXPECT_EQ(RoundUpMinutes(17941), 300); // 299 minutes 1 second
    EXPECT_GT(RoundUpMinutes(std::numeric_limits<qint64>::max()), 0);
}

struct IspCase {
    const char* name;
    double includedMinutes;
    qint64 minutes;
    double charge;
};

void PrintTo(const IspCase& c, std::ostream* os)
{
    *os << c.name;
}

class IspChargeRule : public ::testing::TestWithParam<IspCase> {};

TEST_P(IspChargeRule, FeePlusStartedHoursBeyondIncluded)
{
    IspPlan plan;
    plan.rows[0] = {5, GetParam().includedMinutes};
    plan.rows[1] = {1.85, 0};
    EXPECT_NEAR(IspCharge(plan, GetParam().minutes), GetParam().charge, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(DefaultPlan, IspChargeRule,
                         ::testing::Values(IspCase{"Nothing", 300, 0, 5},
                                           IspCase{"AllIncluded", 300, 300, 5},
                                           IspCase{"OneMinuteOver", 300, 301, 6.85},
                                           IspCase{"OneHourOver", 300, 360, 6.85},
                                           IspCase{"JustIntoSecondHour", 300, 361, 8.70},
                                           IspCase{"UnlimitedWithinLimit", 59940, 59940, 5},
                                           IspCase{"UnlimitedExceeded", 59940, 59941, 6.85},
                                           IspCase{"NothingIncluded", 0, 1, 6.85}),
                         [](const ::testing::TestParamInfo<IspCase>& info) {
                             return info.param.name;
                         });

} // namespace
} // namespace dialtaly
