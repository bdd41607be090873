// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/LogIndex.h"

#include "TempDataDir.h"
#include "common/NumberText.h"
#include "log/LogRecord.h"
#include "log/MonthFigures.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace dialtaly {
namespace {

using test::TempDataDir;

// Checks an index of a log's lines, built while the file is read in blocks, against a simple
// reading of the same bytes. The fixture writes a file, builds the index and compares each line
// with splitLines and the sums with sumLogFile. Contents are laid out so that line ends and long
// lines fall on the edges of blocks or of the shown length. Further tests cover failed reads,
// memory held, a file cut after indexing, and the CompactOffsets container with low parts of three
// widths.
QByteArray call(const char* cost, const char* duration)
{
    return (padRight(QString::fromUtf8(cost), 8) + padRight(QStringLiteral("14:05"), 7) +
            padRight(QStringLiteral("Wednesday, November 25 1997"), 30) +
            QString::fromLatin1(duration))
        .toUtf8();
}

// The file's lines as the viewer splits them: at each CR LF, LF or CR alone, the line end
// dropped, and a last line without its end kept.
std::vector<QByteArray> splitLines(const QByteArray& contents)
{
    // The loop stops when start reaches the end, so "a\r\nb" and "a\r\nb\r\n" both give two lines,
    // an empty file gives none, and an empty line in between is kept.
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    while (start < contents.size()) {
        qsizetype end = start;
        while (end < contents.size() && contents[end] != '\n' && contents[end] != '\r')
            ++end;
        lines.push_back(contents.mid(start, end - start));
        const bool cr = end < contents.size() && contents[end] == '\r';
        qsizetype next = end < contents.size() ? end + 1 : end;
        // An LF straight after a CR belongs to the same line end; without this step "a\r\nb" would
        // give an empty line between the two.
        if (cr && next < contents.size() && contents[next] == '\n')
            ++next;
        start = next;
    }
    return lines;
}

void expectSameSums(const LogSums& a, const LogSums& b)
{
    EXPECT_EQ(a.tel, b.tel);
    EXPECT_EQ(a.seconds, b.seconds);
    EXPECT_EQ(a.calls, b.calls);
    EXPECT_EQ(a.lines, b.lines);
    EXPECT_EQ(a.unreadable, b.unreadable);
    EXPECT_EQ(a.otherYears, b.otherYears);
}

class LogIndexTest : public ::testing::Test {
protected:
    // Each call replaces the same month's file, so an index built earlier in the test no longer
    // describes what is on disk.
    QString write(const QByteArray& contents)
    {
        data.write(LogFileName(3), contents);
        return data.path(LogFileName(3));
    }

    // Indexes the file and checks every line and the sums against a plain reading.
    void expectIndexedAsRead(const QByteArray& contents)
    {
        const QString path = write(contents);
        LogIndex index;
        LogSums sums;
        ASSERT_TRUE(index.build(path, &sums).ok());
        const std::vector<QByteArray> lines = splitLines(contents);
        ASSERT_EQ(index.lineCount(), static_cast<qsizetype>(lines.size()));
        for (size_t i = 0; i < lines.size(); ++i) {
            // left cuts at a byte count, so this helper suits only contents with no multi-byte
            // character lying across the limit; that case has a test of its own.
            const QByteArray shown = lines[i].left(LogIndex::MaxShownLineBytes);
            ASSERT_EQ(index.lineBytes(static_cast<qsizetype>(i)), shown) << "line " << i;
        }
        qsizetype i = 0;
        index.forEachLine([&](const QString& text) {
            // In a lambda, ASSERT leaves only the lambda. That is enough to keep lines[i] within
            // range if too many lines are delivered; the check of i afterwards catches too few.
            ASSERT_LT(i, index.lineCount());
            EXPECT_EQ(text,
                      logLineText(lines[static_cast<size_t>(i)].left(LogIndex::MaxShownLineBytes)))
                << "line " << i;
            ++i;
        });
        EXPECT_EQ(i, index.lineCount());

        LogSums alone;
        ASSERT_TRUE(sumLogFile(path, &alone).ok());
        expectSameSums(sums, alone);
        EXPECT_EQ(sums.lines, index.lineCount());
    }

    TempDataDir data;
};

TEST_F(LogIndexTest, LinesAcrossBlocksOfEveryLengthAreFoundAndSummed)
{
    // Lines of every length from 0 to 300 bytes, some with CR LF, then a line longer than
    // the reader's block, a line longer than is shown, and more calls after them.
    QByteArray contents;
    // Lengths run 0, 7, 14 up to 294, 43 in a round. The 40 rounds come to about 351000 bytes, so
    // the end of the first 262144-byte block falls among these short lines.
    for (int round = 0; round < 40; ++round) {
        for (int length = 0; length <= 300; length += 7) {
            contents += QByteArray(length, static_cast<char>('a' + length % 26));
            // Length 0 ends in LF, 7 in CR LF and 14 in CR alone. The call that follows keeps a
            // lone CR from meeting an LF and being taken for one line end with it.
            contents += length % 3 == 0 ? "\n" : length % 3 == 1 ? "\r\n" : "\r";
            contents += call("£0.05", "00:01:00") + "\r\n";
        }
    }
    contents += QByteArray(300 << 10, 'x') + "\r\n";
    contents += call("£1.20", "00:40:00") + "\r\n";
    contents += QByteArray((1 << 20) + 2, 'y') + "\xC2\xA3" + QByteArray(5, 'z') + "\n";
    // No line end here: the last call must still be found and summed.
    contents += call("£1.20", "00:40:00");
    expectIndexedAsRead(contents);
}

// The first block ends 256 KiB into the file: a CR LF split there is one line end, a CR
// alone there is one too, and a CR that ends the file ends its last line.
TEST_F(LogIndexTest, LineEndsAtTheBlocksEndAreFoundOnce)
{
    constexpr qsizetype Block = 256 << 10;
    const QByteArray line = call("£0.05", "00:01:00");
    // At shift 0 the CR is the block's last byte and its LF the first of the next block. At -1 the
    // pair just fits, and at 1 the CR itself opens the next block.
    for (qsizetype shift = -1; shift <= 1; ++shift) {
        for (const char* end : {"\r\n", "\r"}) {
            SCOPED_TRACE(testing::Message()
                         << shift << " " << QByteArray(end).toHex().toStdString());
            const QByteArray contents =
                QByteArray(Block - 1 + shift, 'x') + end + line + end + line + "\r\n" + line + "\r";
            expectIndexedAsRead(contents);
            LogIndex index;
            LogSums sums;
            ASSERT_TRUE(index.build(write(contents), &sums).ok());
            // The filler and three calls make four lines. A split CR LF taken as two ends would
            // give five. Fixed numbers also catch a mistake that the index and the plain reading
            // might share.
            EXPECT_EQ(index.lineCount(), 4);
            EXPECT_EQ(sums.calls, 3);
        }
    }
}

TEST_F(LogIndexTest, ALongLastLineWithoutItsEndIsOneLine)
{
    // 600 KiB runs over more than two blocks without a line end. The next two contents fill one
    // block exactly, first with no end at all, then with LF as the last byte, which must not start
    // another, empty line.
    expectIndexedAsRead(call("£0.05", "00:01:00") + "\r\n" + QByteArray(600 << 10, 'x'));
    expectIndexedAsRead(QByteArray(256 << 10, 'x'));
    expectIndexedAsRead(QByteArray((256 << 10) - 1, 'x') + "\n");
}

TEST_F(LogIndexTest, ALineLongerThanIsShownIsCutOnAWholeCharacter)
{
    // The pound sign's two bytes fall on either side of the limit, so a cut at exactly
    // MaxShownLineBytes would keep half of it. The cut has to come one byte sooner.
    QByteArray line(LogIndex::MaxShownLineBytes - 1, 'a');
    line += "\xC2\xA3 and more";
    const QString path = write(line + "\r\n");
    LogIndex index;
    LogSums sums;
    ASSERT_TRUE(index.build(path, &sums).ok());
    ASSERT_EQ(index.lineCount(), 1);
    EXPECT_EQ(index.lineBytes(0), line.left(LogIndex::MaxShownLineBytes - 1));
    EXPECT_EQ(index.lineText(0).size(), LogIndex::MaxShownLineBytes - 1);
    EXPECT_EQ(sums.unreadable, 1);
}

TEST_F(LogIndexTest, AFileThatCannotBeReadFailsAndLeavesTheIndexEmpty)
{
    LogIndex index;
    LogSums sums;
    // A good build comes first, so that the empty index and sums below show that the failed build
    // cleared what was there.
    ASSERT_TRUE(index.build(write(call("£0.05", "00:01:00") + "\r\n"), &sums).ok());
    ASSERT_EQ(index.lineCount(), 1);

    // A directory under the log's name cannot be opened as a file for reading.
    ASSERT_TRUE(QDir(data.dir().path()).mkdir(LogFileName(4)));
    const IoResult read = index.build(data.path(LogFileName(4)), &sums);
    EXPECT_FALSE(read.ok());
    EXPECT_FALSE(read.error.isEmpty());
    EXPECT_EQ(index.lineCount(), 0);
    EXPECT_EQ(sums.lines, 0);
    EXPECT_TRUE(index.lineBytes(0).isEmpty());
}

TEST_F(LogIndexTest, WindowEventsCanRunBetweenBlocks)
{
    // A record takes 56 bytes: 53 characters, one more byte for the pound sign in UTF-8, and CR
    // LF. 20000 of them make 1120000 bytes, past four blocks of 262144.
    const QByteArray line = call("£0.05", "00:01:00") + "\r\n";
    const QString path = write(line.repeated(20000)); // 1.1 MB: more than four blocks
    LogIndex index;
    LogSums sums;
    int calls = 0;
    ASSERT_TRUE(index.build(path, &sums, [&calls] { ++calls; }).ok());
    EXPECT_GE(calls, 4);
    EXPECT_EQ(index.lineCount(), 20000);
    EXPECT_EQ(sums.calls, 20000);
}

TEST_F(LogIndexTest, HoldsAFewBytesALine)
{
    const QByteArray line = call("£0.05", "00:01:00") + "\r\n";
    const QString path = write(line.repeated(100000));
    LogIndex index;
    LogSums sums;
    ASSERT_TRUE(index.build(path, &sums).ok());
    // The limit is 501024 bytes for 100000 lines, where plain 64-bit offsets would take 800000.
    EXPECT_LE(index.heldBytes(), 5 * 100000 + 1024);
    index.clear();
    EXPECT_EQ(index.lineCount(), 0);
    // Clearing must give the memory back, not just set the count to zero.
    EXPECT_EQ(index.heldBytes(), 0);
}

// The file changes while the viewer shows it: it never reads outside what the file holds.
TEST_F(LogIndexTest, AFileCutShorterAfterIndexingGivesWhatIsLeft)
{
    const QByteArray first = call("£0.05", "00:05:23");
    const QByteArray second = call("£1.20", "00:40:00");
    const QString path = write(first + "\r\n" + second + "\r\n");
    LogIndex index;
    LogSums sums;
    ASSERT_TRUE(index.build(path, &sums).ok());
    ASSERT_EQ(index.lineCount(), 2);

    // The index keeps its two lines. Of the first, 10 bytes are left; the second began at byte 56,
    // now past the end, so it reads as empty but is still delivered by forEachLine.
    ASSERT_TRUE(QFile::resize(path, 10));
    EXPECT_EQ(index.lineBytes(0), first.left(10));
    EXPECT_EQ(index.lineBytes(1), QByteArray());
    QStringList texts;
    index.forEachLine([&texts](const QString& text) { texts.append(text); });
    EXPECT_EQ(texts, (QStringList{QString::fromUtf8(first.left(10)), QString()}));

    ASSERT_TRUE(QFile::resize(path, 0));
    EXPECT_EQ(index.lineBytes(0), QByteArray());
    // With two lines indexed, -1 and 2 lie just outside the range on either side and give empty
    // bytes too.
    EXPECT_EQ(index.lineBytes(-1), QByteArray());
    EXPECT_EQ(index.lineBytes(2), QByteArray());
}

template <typename T> class CompactOffsetsTest : public ::testing::Test {
};
using LowWidths = ::testing::Types<quint8, quint16, quint32>;
TYPED_TEST_SUITE(CompactOffsetsTest, LowWidths);

TYPED_TEST(CompactOffsetsTest, KeepsOffsetsOfAnySize)
{
    // Steps small and large beside the range of the low part, some passing several of its
    // multiples at once, from zero and from beyond five of them (twenty gigabytes for quint32).
    const qint64 range = qint64(1) << CompactOffsets<TypeParam>::LowBits;
    // Were the range 256, the second start would be 1283 and the step 5 * range + 7 would add
    // 1287, passing at least five multiples in one go.
    for (const qint64 first : {qint64(0), 5 * range + 3}) {
        std::vector<qint64> offsets;
        qint64 offset = first;
        for (const qint64 step : {qint64(0), qint64(1), qint64(57), range - 1, range, range + 1,
                                  3 * range, qint64(1), 5 * range + 7, range / 2, range / 2})
            for (int repeat = 0; repeat < 3; ++repeat)
                offsets.push_back(offset += step);
        CompactOffsets<TypeParam> compact;
        for (const qint64 value : offsets)
            compact.push(value);
        ASSERT_EQ(compact.size(), offsets.size());
        for (size_t i = 0; i < offsets.size(); ++i)
            EXPECT_EQ(compact.at(i), offsets[i]) << "offset " << i;
        EXPECT_EQ(compact.back(), offsets.back());
    }
}

} // namespace
} // namespace dialtaly
