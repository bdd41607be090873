// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/DataUseText.h"

#include "CaseName.h"
#include "LogLines.h"
#include "log/LogRecord.h"

#include <gtest/gtest.h>

namespace dialtaly {
namespace {

// Checks the text form of a call's data use in both directions: use is written out, read back and
// compared, and a table of damaged lines must be refused. Two forms occur, a bare one and the byte
// file's line, which puts an offset into the log in front and ends in CR LF. The log record is
// quoted at the end of both, so Record has its own line end chopped off here. The last test covers
// which byte file belongs to which log.
const QByteArray Record = test::LogLine()
                              .cost(0.51)
                              .start(QDateTime(QDate(2025, 3, 12), QTime(10, 0)))
                              .duration(31 * 60)
                              .bytes()
                              .chopped(2);

QDateTime at(int hour, int minute, int second, int offset = 0)
{
    return QDateTime(QDate(2025, 3, 12), QTime(hour, minute, second), Qt::OffsetFromUTC, offset);
}

DataUse threeParts()
{
    // The parts must add up to received plus sent, or the reader refuses the line: 1000 + 5000000
    // + 249000 = 5250000 = 5000000 + 250000.
    DataUse use;
    use.received = 5000000;
    use.sent = 250000;
    use.parts = {
        {at(9, 58, 7, 3600), 1000}, {at(10, 0, 0, 3600), 5000000}, {at(10, 30, 0, 3600), 249000}};
    return use;
}

TEST(DataUseText, ReadsBackWhatItWrites)
{
    DataUse largest;
    // One less than the maximum, so that adding the 1 sent gives exactly 18446744073709551615, the
    // largest total that does not wrap. Its part has a negative offset with a half hour, -09:30.
    largest.received = std::numeric_limits<quint64>::max() - 1;
    largest.sent = 1;
    largest.parts = {{at(23, 59, 59, -(9 * 3600 + 30 * 60)), largest.total()}};
    for (const DataUse& use : {threeParts(), largest}) {
        const QByteArray line = byteFileLine(4711, use, Record);
        ASSERT_TRUE(line.endsWith("\r\n"));
        const std::optional<DataUseEntry> entry = parseDataUseText(line.chopped(2), true);
        ASSERT_TRUE(entry) << line.toStdString();
        EXPECT_EQ(entry->logOffset, 4711);
        // QDateTime compares instants, so 10:00+01:00 equals 09:00 UTC and a lost offset could
        // pass here; the loop below compares the clock times too.
        EXPECT_EQ(entry->use, use);
        EXPECT_EQ(entry->record, Record);
        // Each part keeps the wall clock of its own offset, as pricing by local time needs.
        for (size_t i = 0; i < use.parts.size(); ++i)
            EXPECT_EQ(entry->use.parts[i].start.time(), use.parts[i].start.time());
    }
}

TEST(DataUseText, WritesTheWallClockAndItsOffset)
{
    EXPECT_EQ(dataUseText(threeParts(), "x"),
              "5000000 250000 2025-03-12T09:58:07+01:00=1000 2025-03-12T10:00:00+01:00=5000000 "
              "2025-03-12T10:30:00+01:00=249000 \"x\"");
}

TEST(DataUseText, NoLineReadsAsACallOfTheLog)
{
    // Shows that the record alone does parse, so the two refusals come from the text around it.
    EXPECT_TRUE(parseLogRecordUtf8(Record));
    EXPECT_FALSE(parseLogRecordUtf8(byteFileLine(0, threeParts(), Record).chopped(2)));
    EXPECT_FALSE(parseLogRecordUtf8(dataUseText(threeParts(), Record)));
}

struct BadLine {
    const char* name;
    QByteArray line;
};
using dialtaly::test::operator<<;

class RefusedLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(RefusedLine, IsSkipped)
{
    EXPECT_FALSE(parseDataUseText(GetParam().line, true)) << GetParam().line.toStdString();
}

// Offset 12, then 10 received and 2 sent, matched by parts of 4 and 8. Cutting it to 40 characters
// ends it just after the second part's year.
const QByteArray Good = "12 10 2 2025-03-12T10:00:00+00:00=4 2025-03-12T11:00:00+00:00=8 \"r\"";

// Several rows are built so that a careless sum would still match: -10 + 2 is the part's -8, and
// both 18446744073709551616 and 18446744073709551615 + 1 wrap to the part's 0 in 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedLine,
    ::testing::Values(
        BadLine{"empty", ""}, BadLine{"torn", Good.left(40)},
        BadLine{"no_closing_quote", Good.chopped(1)},
        BadLine{"empty_record", "12 10 2 2025-03-12T10:00:00+00:00=12 \"\""},
        BadLine{"no_parts", "12 10 2 \"r\""},
        BadLine{"parts_do_not_add_up",
                "12 10 2 2025-03-12T10:00:00+00:00=4 2025-03-12T11:00:00+00:00=9 \"r\""},
        BadLine{"parts_out_of_order",
                "12 10 2 2025-03-12T11:00:00+00:00=4 2025-03-12T10:00:00+00:00=8 \"r\""},
        BadLine{"same_start_twice",
                "12 10 2 2025-03-12T10:00:00+00:00=4 2025-03-12T10:00:00+00:00=8 \"r\""},
        BadLine{"negative", "12 -10 2 2025-03-12T10:00:00+00:00=-8 \"r\""},
        BadLine{"overflowing_count", "12 18446744073709551616 0 2025-03-12T10:00:00+00:00=0 \"r\""},
        BadLine{"sum_overflows", "12 18446744073709551615 1 2025-03-12T10:00:00+00:00=0 \"r\""},
        BadLine{"no_such_day", "12 10 2 2025-02-30T10:00:00+00:00=12 \"r\""},
        BadLine{"no_offset", "12 10 2 2025-03-12T10:00:00=12 \"r\""},
        BadLine{"absurd_offset", "12 10 2 2025-03-12T10:00:00+25:00=12 \"r\""},
        BadLine{"no_log_offset", "10 2 2025-03-12T10:00:00+00:00=12 \"r\""},
        BadLine{"two_blanks", "12  10 2 2025-03-12T10:00:00+00:00=12 \"r\""},
        BadLine{"a_log_line", Record}),
    test::caseNames);

TEST(DataUseText, ByteFileBesideEachMonthsLog)
{
    EXPECT_EQ(byteFilePathFor(QStringLiteral("/data/DialtalyLog.3")),
              QStringLiteral("/data/DialtalyBytes.3"));
    EXPECT_EQ(byteFilePathFor(QStringLiteral("/data/DialtalyLog.12")),
              QStringLiteral("/data/DialtalyBytes.12"));
    // There is no month 13, and a name of another shape has no byte file either; both give an
    // empty path.
    EXPECT_TRUE(byteFilePathFor(QStringLiteral("/data/DialtalyLog.13")).isEmpty());
    EXPECT_TRUE(byteFilePathFor(QStringLiteral("/data/copy.txt")).isEmpty());
}

} // namespace
} // namespace dialtaly
