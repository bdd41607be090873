// SPDX-License-Identifier: GPL-3.0-or-later
// The month figures read the usual log line by a quick way of their own; it must read every
// line exactly as the general reader does, and leave every other line to it.
#include "log/UsualLogLine.h"
#include "log/LogRecord.h"
#include "log/MonthFigures.h"

#include "CaseName.h"
#include "TempDataDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace dialtaly {
namespace {

using test::TempDataDir;

// The fields after the cost, as the writer lays them out, up to the duration.
const char* const Middle = "14:05  Wednesday, November 25 1997   ";

const char* const Pound = "\xC2\xA3";
const char* const Euro = "\xE2\x82\xAC";

struct LineCase {
    const char* name;
    const char* symbol;
    const char* cost;     // after the symbol, padded as in the file
    const char* duration; // everything after the date field
    bool quick;           // read the quick way
    std::optional<double> pounds;
    qint64 seconds;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class UsualLogLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(UsualLogLine, ReadsAsTheGeneralReaderDoes)
{
    const LineCase& c = GetParam();
    const QByteArray line = QByteArray(c.symbol) + c.cost + Middle + c.duration;

    usual::Reading reading;
    EXPECT_EQ(usual::readLine(line.constData(), line.size(), &reading), c.quick);

    const std::optional<ParsedLogRecord> general = ParseLogRecord(QString::fromUtf8(line));
    const std::optional<ParsedLogRecord> bytes = parseLogRecordUtf8(line);
    ASSERT_EQ(general.has_value(), c.pounds.has_value());
    ASSERT_EQ(bytes.has_value(), c.pounds.has_value());
    if (!c.pounds)
        return;
    EXPECT_EQ(general->cost, *c.pounds);
    EXPECT_EQ(bytes->cost, *c.pounds);
    EXPECT_EQ(general->seconds, c.seconds);
    EXPECT_EQ(bytes->seconds, c.seconds);
    if (c.quick) {
        EXPECT_EQ(static_cast<double>(reading.hundredths) / 100, *c.pounds);
        EXPECT_EQ(reading.seconds, c.seconds);
    }
}

const std::optional<double> None;

INSTANTIATE_TEST_SUITE_P(
    Lines, UsualLogLine,
    ::testing::Values(
        // Usual lines.
        LineCase{"OneWholeDigit", Pound, "0.05   ", "00:05:23\r", true, 0.05, 323},
        LineCase{"TwoWholeDigits", Pound, "12.50  ", "01:00:00\r", true, 12.5, 3600},
        LineCase{"ThreeWholeDigitsFillTheField", Pound, "999.99 ", "99:59:59\r", true, 999.99,
                 359999},
        LineCase{"WithoutCarriageReturn", Pound, "0.05   ", "00:05:23", true, 0.05, 323},
        LineCase{"OneByteSymbol", "$", "7.25   ", "00:00:01\r", true, 7.25, 1},
        // Everything else goes to the general reader.
        LineCase{"ThreeByteSymbol", Euro, "5.00   ", "00:00:10\r", false, 5, 10},
        LineCase{"GroupSeparator", Pound, "1,000.00 ", "00:00:10\r", false, 1000, 10},
        LineCase{"OneDecimal", Pound, "5.5    ", "00:00:10\r", false, 5.5, 10},
        // Three digits after the last mark: a group, as in "5.555 €".
        LineCase{"ThreeDigitsAfterThePoint", Pound, "5.555  ", "00:00:10\r", false, 5555, 10},
        LineCase{"WholeOnly", Pound, "5      ", "00:00:10\r", false, 5, 10},
        LineCase{"NoWholeDigit", Pound, ".50    ", "00:00:10\r", false, 0.5, 10},
        LineCase{"BlankBeforeNumber", Pound, " 0.05  ", "00:00:10\r", false, 0.05, 10},
        // The line's first colon is the start time's: the cost field ends two characters
        // before it.
        LineCase{"ColonInTheCostField", Pound, "0.0512:", "00:00:10\r", false, 0.05, 10},
        LineCase{"DigitBeforeTheSymbol", "1$", "0.05  ", "00:00:10\r", false, 1, 10},
        LineCase{"ArabicDigitAsSymbol", "\xD9\xA1", "0.05   ", "00:00:10\r", false, 10.05, 10},
        LineCase{"BlankThenDigitInTheField", Pound, "0.05 1 ", "00:00:10\r", false, 51, 10},
        LineCase{"ThreeDigitHours", Pound, "0.05   ", "100:05:23\r", false, 0.05, 360323},
        LineCase{"OneDigitHours", Pound, "0.05   ", "0:05:23\r", false, 0.05, 323},
        LineCase{"BlanksAfterDuration", Pound, "0.05   ", "00:05:23  \r", false, 0.05, 323},
        LineCase{"LineFeedKept", Pound, "0.05   ", "00:05:23\r\n", false, 0.05, 323},
        LineCase{"TornInsideSeconds", Pound, "0.05   ", "00:05:2", false, 0.05, 302},
        LineCase{"TabBeforeHours", Pound, "0.05   ", "\t00:05:23\r", false, None, 0},
        LineCase{"SemicolonForColon", Pound, "0.05   ", "00;05:23\r", false, None, 0},
        LineCase{"NoCost", Pound, "abc    ", "00:05:23\r", false, None, 0},
        // A minus where the symbol stands is no symbol: the line is no call.
        LineCase{"MinusForSymbol", "-", "5.00   ", "00:05:23\r", false, None, 0},
        LineCase{"MinusAfterSymbol", Pound, "-5.00  ", "00:05:23\r", false, None, 0}),
    test::caseNames);

// Lines of one length and then others: the reader looks for each line end where the last
// line's was first, and must not take one that lies beyond a nearer line end.
TEST(UsualLogLineSums, LinesOfChangingLengthAreEachCountedOnce)
{
    const QByteArray usual = QByteArray(Pound) + "0.05   " + Middle + "00:05:23\r\n";
    ASSERT_EQ(usual.size(), 56);
    const QByteArray shortLine = "note\r\n";
    // Ends right where a usual line would, counted from the short line's start.
    const QByteArray filler = QByteArray(56 - 1 - shortLine.size(), 'x') + "\n";
    QByteArray log = usual + usual + shortLine + filler + usual;
    log += QByteArray(Pound) + "1,000.00 " + Middle + "100:00:00\r\n";
    log += usual;

    TempDataDir data;
    data.write(LogFileName(4), log);
    LogSums sums;
    ASSERT_TRUE(sumLogFile(data.path(LogFileName(4)), &sums).ok());
    EXPECT_EQ(sums.lines, 7);
    EXPECT_EQ(sums.unreadable, 2);
    EXPECT_DOUBLE_EQ(sums.tel, 4 * 0.05 + 1000);
    EXPECT_EQ(sums.seconds, 4 * 323 + 360000);
}

} // namespace
} // namespace dialtaly
