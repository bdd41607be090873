// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/LogDataUse.h"

#include "CaseName.h"
#include "LogLines.h"
#include "TempDataDir.h"
#include "log/DataUseText.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace dialtaly {
namespace {

using test::TempDataDir;

// Checks that byte counts kept in a second file are joined to the right calls of a log when the
// two are read together. Month builds both texts side by side, one record at a time; a test then
// changes or damages one of them, and figures reads the pair back as one number for each log line.
// Further tests cover identical calls, the sums returned along with the join, a byte file that
// cannot be read, and how appendByteLine treats what its file already holds.
const QString Log = QStringLiteral("DialtalyLog.3");
const QString Bytes = QStringLiteral("DialtalyBytes.3");

QByteArray line(int minute, qint64 seconds = 300)
{
    return test::LogLine()
        .cost(0.05)
        .start(QDateTime(QDate(2025, 3, 12), QTime(10, minute)))
        .duration(seconds)
        .bytes();
}

DataUse useOf(quint64 bytes)
{
    DataUse use;
    use.received = bytes;
    use.parts = {{QDateTime(QDate(2025, 3, 12), QTime(10, 0), Qt::OffsetFromUTC, 0), bytes}};
    return use;
}

// A log of lines and the byte lines written as each was recorded: those with a figure get
// one, at the offset the line had then.
struct Month {
    QByteArray log;
    QByteArray bytes;
    // The byte line is built before the record is appended, because log.size() is then the
    // record's own offset: 0 for the first call, the first record's length for the second. A call
    // without a figure still lengthens the log, so later offsets count it.
    void add(const QByteArray& record, std::optional<quint64> figure)
    {
        if (figure)
            bytes += byteFileLine(log.size(), useOf(*figure), record.chopped(2));
        log += record;
    }
};

// What each line of the log reads with: its figure, or none (-1).
std::vector<qint64> figures(const TempDataDir& data, LogDataUse* read = nullptr)
{
    // EXPECT is used because gtest's ASSERT returns without a value, which compiles only in a
    // function returning void.
    LogDataUse use;
    EXPECT_TRUE(readLogDataUse(data.path(Log), &use).ok());
    LogSums sums;
    EXPECT_TRUE(sumLogFile(data.path(Log), &sums).ok());
    std::vector<qint64> out;
    for (qsizetype i = 0; i < sums.lines; ++i) {
        const std::optional<DataUse> found = use.forLine(i);
        // Counts are unsigned, so -1 cannot be a figure, and a figure of 0 stays distinct from
        // none.
        out.push_back(found ? static_cast<qint64>(found->received) : -1);
    }
    if (read)
        *read = use;
    return out;
}

struct JoinCase {
    const char* name;
    // Applied to a month of five calls, the second without a figure: 100, -, 300, 400, 500.
    std::function<void(Month&)> change;
    std::vector<qint64> expected;
};
using dialtaly::test::operator<<;

class Join : public ::testing::TestWithParam<JoinCase> {};

TEST_P(Join, EachFigureToItsOwnCallOnly)
{
    Month month;
    month.add(line(1), 100);
    month.add(line(2), std::nullopt);
    month.add(line(3), 300);
    month.add(line(4), 400);
    month.add(line(5), 500);
    GetParam().change(month);
    TempDataDir data;
    data.write(Log, month.log);
    // A null array stands for no byte file at all, not for an empty one.
    if (!month.bytes.isNull())
        data.write(Bytes, month.bytes);
    EXPECT_EQ(figures(data), GetParam().expected);
}

// Splitting at LF leaves each CR with its line, and the empty piece after the last LF makes join
// put the final line end back.
QByteArray withoutLine(const QByteArray& text, int index)
{
    QList<QByteArray> lines = text.split('\n');
    lines.removeAt(index);
    return lines.join('\n');
}

// Rows that insert or remove log lines move the records away from the offsets in their byte lines.
// With index 2 taken out, the 300 goes with its call, while 400 and 500 must still be found one
// record earlier. For the line written twice, lastIndexOf starts three bytes from the end to pass
// over the last line's own end, so the whole last byte line is copied.
INSTANTIATE_TEST_SUITE_P(
    Table, Join,
    ::testing::Values(
        JoinCase{"as_written", [](Month&) {}, {100, -1, 300, 400, 500}},
        JoinCase{"no_byte_file", [](Month& m) { m.bytes = QByteArray(); }, {-1, -1, -1, -1, -1}},
        JoinCase{"lines_of_an_older_copy_between",
                 [](Month& m) { m.log.insert(0, line(0)); },
                 {-1, 100, -1, 300, 400, 500}},
        JoinCase{"a_line_taken_out_by_hand",
                 [](Month& m) { m.log = withoutLine(m.log, 2); },
                 {100, -1, 400, 500}},
        JoinCase{"the_first_line_taken_out",
                 [](Month& m) { m.log = withoutLine(m.log, 0); },
                 {-1, 300, 400, 500}},
        JoinCase{"log_deleted_and_begun_again",
                 [](Month& m) {
                     // Only the log is emptied. The new call is recorded at offset 0, where the
                     // old byte line with 100 also points, and must get its own 3000.
                     m.log.clear();
                     m.add(line(30), 3000);
                     m.add(line(31), std::nullopt);
                 },
                 {3000, -1}},
        JoinCase{"a_damaged_byte_line",
                 [](Month& m) { m.bytes.replace("300 0 ", "3x0 0 "); },
                 {100, -1, -1, 400, 500}},
        JoinCase{
            "a_torn_last_byte_line", [](Month& m) { m.bytes.chop(30); }, {100, -1, 300, 400, -1}},
        JoinCase{"garbage_between",
                 [](Month& m) { m.bytes.insert(0, QByteArray("\x01\xff garbage\r\n\r\n")); },
                 {100, -1, 300, 400, 500}},
        JoinCase{"a_byte_line_written_twice",
                 [](Month& m) { m.bytes += m.bytes.mid(m.bytes.lastIndexOf('\n', -3) + 1); },
                 {100, -1, 300, 400, 500}},
        JoinCase{"log_cut_shorter",
                 [](Month& m) { m.log = m.log.left(m.log.indexOf(line(4))); },
                 {100, -1, 300}}),
    test::caseNames);

// The text is the same in all three records, so only offset and order can tell them apart, and the
// third must not borrow a figure.
TEST(LogDataUse, TwoCallsOfOneLineKeepTheirOwnFigures)
{
    Month month;
    month.add(line(1), 100);
    month.add(line(1), 200);
    month.add(line(1), std::nullopt);
    TempDataDir data;
    data.write(Log, month.log);
    data.write(Bytes, month.bytes);
    EXPECT_EQ(figures(data), (std::vector<qint64>{100, 200, -1}));
    // Taken out by hand, the first: the figures go in order, none twice.
    data.write(Log, withoutLine(month.log, 0));
    LogDataUse read;
    EXPECT_EQ(figures(data, &read), (std::vector<qint64>{100, 200}));
}

TEST(LogDataUse, SumsTheLogAsTheMonthFiguresDo)
{
    Month month;
    month.add(line(1), 100);
    month.add(line(2), 200);
    TempDataDir data;
    data.write(Log, month.log);
    data.write(Bytes, month.bytes);
    LogDataUse use;
    LogSums withData;
    LogSums alone;
    ASSERT_TRUE(readLogDataUse(data.path(Log), &use, &withData).ok());
    ASSERT_TRUE(sumLogFile(data.path(Log), &alone).ok());
    EXPECT_EQ(withData.calls, alone.calls);
    EXPECT_EQ(withData.seconds, alone.seconds);
    EXPECT_EQ(withData.tel, alone.tel);
    ASSERT_EQ(use.calls.size(), 2u);
    // The second call starts where the first record ends, so its offset is that record's length.
    EXPECT_EQ(use.calls[1].offset, line(1).size());
}

TEST(LogDataUse, AByteFileThatCannotBeReadIsToldAndGivesNoFigures)
{
    TempDataDir data;
    data.write(Log, line(1));
    // An ordinary blocking open of a FIFO for reading waits until a writer comes, so a reader that
    // did this would hang here. The log itself can be read, hence ok() with the trouble told in
    // problem.
    ASSERT_EQ(::mkfifo(QFile::encodeName(data.path(Bytes)).constData(), 0600), 0);
    LogDataUse use;
    EXPECT_TRUE(readLogDataUse(data.path(Log), &use).ok());
    EXPECT_TRUE(use.calls.empty());
    EXPECT_FALSE(use.problem.isEmpty());
}

TEST(LogDataUse, AppendsOnlyToAFileOfItsOwn)
{
    TempDataDir data;
    data.write(Log, line(1));
    const QByteArray byteLine = byteFileLine(0, useOf(5), line(1).chopped(2));
    // A link to the log is never written through, nor a second name of it.
    ASSERT_TRUE(QFile::link(data.path(Log), data.path(Bytes)));
    EXPECT_FALSE(appendByteLine(data.path(Bytes), byteLine).ok());
    QFile::remove(data.path(Bytes));
    ASSERT_TRUE(QFile::copy(data.path(Log), data.path(QStringLiteral("x"))));
    // A hard link opens like any regular file, so a check for symbolic links alone would not
    // notice it.
    ASSERT_EQ(::link(QFile::encodeName(data.path(Log)).constData(),
                     QFile::encodeName(data.path(Bytes)).constData()),
              0);
    EXPECT_FALSE(appendByteLine(data.path(Bytes), byteLine).ok());
    EXPECT_EQ(data.read(Log), line(1));
    QFile::remove(data.path(Bytes));
    // What a crash left of the same line is finished; anything else torn is left as it is
    // and the line starts one of its own.
    data.write(Bytes, byteLine.left(10));
    ASSERT_TRUE(appendByteLine(data.path(Bytes), byteLine).ok());
    EXPECT_EQ(data.read(Bytes), byteLine);
    data.write(Bytes, "3 garbage");
    ASSERT_TRUE(appendByteLine(data.path(Bytes), byteLine).ok());
    EXPECT_EQ(data.read(Bytes), "3 garbage\r\n" + byteLine);
    EXPECT_TRUE(endsWithByteLine(data.path(Bytes), byteLine));
    // Without its first character the text still matches the file's last bytes but no longer
    // begins where a line begins, so comparing endings alone is not enough.
    EXPECT_FALSE(endsWithByteLine(data.path(Bytes), byteLine.mid(1)));
    EXPECT_EQ(figures(data), (std::vector<qint64>{5}));
}

} // namespace
} // namespace dialtaly
