// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/LogListModel.h"

#include "CaseName.h"
#include "Locales.h"
#include "TempDataDir.h"
#include "common/NumberText.h"
#include "common/Regional.h"
#include "common/SafeFile.h"
#include "log/LogRecord.h"
#include "log/MonthFigures.h"
#include "tariff/TariffStore.h"

#include <QFile>
#include <gtest/gtest.h>

#include <ostream>

namespace dialtaly {
namespace {

using test::TempDataDir;

// The columns are 8, 7 and 30 characters wide, so the duration starts at column 45 and a line with
// an hh:mm:ss duration is 53 characters long.
QString call(const QString& cost, const QString& duration)
{
    return padRight(cost, 8) + padRight(QStringLiteral("14:05"), 7) +
           padRight(QStringLiteral("Wednesday, November 25 1997"), 30) + duration;
}

const QString First = call(QStringLiteral("£0.05"), QStringLiteral("00:05:23"));
const QString Second = call(QStringLiteral("£1.20"), QStringLiteral("00:40:00"));

// The fixture keeps the sums beside the model, so a test can work out the expected summary itself
// and compare it with the rows the model serves. Tests call load() first; the plan is the one a
// fresh TariffStore gives.
class LogListModelTest : public ::testing::Test {
protected:
    QString path() const { return data.path(LogFileName(3)); }

    // Indexes the month's log into the model, as the viewer does.
    void load(const QByteArray& contents)
    {
        // The file has to be on disk before build() reads it. A failed ASSERT here returns from
        // load() alone and the test goes on, with the failure recorded.
        data.write(LogFileName(3), contents);
        LogIndex lines;
        ASSERT_TRUE(lines.build(path(), &sums).ok());
        // build() has filled the sums by now; a summary made before it would show the figures of
        // an earlier state. The index is handed over by move, so lines is not to be used
        // afterwards.
        model.setListing(std::move(lines), LogSummary(sums, plan, regional));
    }

    // Every row as the list view asks for it.
    QStringList rows() const
    {
        QStringList served;
        for (int row = 0; row < model.rowCount(); ++row)
            served.append(model.data(model.index(row), Qt::DisplayRole).toString());
        return served;
    }

    QStringList summary() const { return LogSummary(sums, plan, regional); }

    TempDataDir data;
    IspPlan plan = TariffStore().plan();
    Regional regional = test::british();
    LogSums sums;
    LogListModel model;
};

struct FixtureCase {
    const char* name;
    QByteArray contents;
    QStringList lines; // as shown
    // Lines that count as calls, which can be fewer than the rows: a torn or hand-written line has
    // a row but adds no call.
    qint64 calls;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class RowsTest : public LogListModelTest, public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(RowsTest, RowsAreTheFilesLinesThenTheSummary)
{
    load(GetParam().contents);
    EXPECT_EQ(sums.calls, GetParam().calls);
    EXPECT_EQ(model.logLines().lineCount(), GetParam().lines.size());
    EXPECT_EQ(rows(), GetParam().lines + summary());
    EXPECT_EQ(model.allRows(), rows());
    // Stops the test before summary()[2] is read from a shorter list. That entry is the telephone
    // cost line, which ends in "(1 calls)" even for a single call.
    ASSERT_EQ(summary().size(), 5);
    EXPECT_TRUE(summary()[2].endsWith(QStringLiteral("(%1 calls)").arg(GetParam().calls)));
}

// A carriage return, a line feed and the pair each end one line. In First "\r\r" Second "\n\r" the
// second carriage return ends an empty line, the line feed ends Second and the last carriage
// return ends another empty line: four rows, two calls. Second.left(20) breaks off five characters
// into the date, so it is a row but no call. In the single-byte case A3 stands for the pound sign
// and 80 for the euro sign.
INSTANTIATE_TEST_SUITE_P(
    LogListModel, RowsTest,
    ::testing::Values(
        FixtureCase{"CarriageReturnLineFeed",
                    (First + "\r\n" + Second + "\r\n").toUtf8(),
                    {First, Second},
                    2},
        FixtureCase{"LineFeedOnly", (First + "\n" + Second + "\n").toUtf8(), {First, Second}, 2},
        FixtureCase{"CarriageReturnOnly",
                    (First + "\r" + Second + "\r" + First + "\r").toUtf8(),
                    {First, Second, First},
                    3},
        FixtureCase{"EveryKindMixed",
                    (First + "\r" + Second + "\n" + First + "\r\n" + Second).toUtf8(),
                    {First, Second, First, Second},
                    4},
        FixtureCase{"EmptyLinesBetweenCarriageReturns",
                    (First + "\r\r" + Second + "\n\r").toUtf8(),
                    {First, QString(), Second, QString()},
                    2},
        FixtureCase{"TornLastLineIsShownAndCountsForNothing",
                    (First + "\r\n" + Second.left(20)).toUtf8(),
                    {First, Second.left(20)},
                    1},
        FixtureCase{"WholeLastLineWithoutLineEndCounts",
                    (First + "\r\n" + Second).toUtf8(),
                    {First, Second},
                    2},
        FixtureCase{"LastLineEndingInCarriageReturnOnly",
                    (First + "\r\n" + Second + "\r").toUtf8(),
                    {First, Second},
                    2},
        FixtureCase{"SingleByteWindows1252Line",
                    QByteArray("\xA3"
                               "0.05   14:05  Wednesday, November 25 1997   00:05:23\r\n") +
                        QByteArray("\x80"
                                   "1.20   14:05  Wednesday, November 25 1997   00:40:00\r\n"),
                    {First, call(QStringLiteral("€1.20"), QStringLiteral("00:40:00"))},
                    2},
        FixtureCase{"UnreadableAndEmptyLinesAreShownAsTheyStand",
                    (QStringLiteral("added by hand\r\n\r\n\n") + First + "\r\n").toUtf8(),
                    {QStringLiteral("added by hand"), QString(), QString(), First},
                    1},
        FixtureCase{"EmptyFileHasOnlyTheSummary", QByteArray(), {}, 0}),
    test::caseNames);

TEST_F(LogListModelTest, ALineAppendedAfterIndexingIsNotAmongTheRows)
{
    load((First + "\r\n").toUtf8());
    const QStringList before = rows();
    ASSERT_TRUE(appendDurably(path(), (Second + "\r\n").toUtf8(), true).ok());
    // One log line and the five of the summary.
    EXPECT_EQ(model.rowCount(), 1 + 5);
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(model.allRows(), before);

    // Indexed again, it is.
    load(data.read(LogFileName(3)));
    EXPECT_EQ(rows(), QStringList({First, Second}) + summary());
}

TEST_F(LogListModelTest, ALineAppendedAfterATornOneLeavesTheTornRowAsItWas)
{
    load((First + "\r\n" + Second.left(20)).toUtf8());
    const QStringList before = rows();
    // The recorder starts a new line after a torn one.
    ASSERT_TRUE(appendDurably(path(), (Second + "\r\n").toUtf8(), true).ok());
    // The torn row had no line end to mark its limit, so it must keep to the 20 characters indexed
    // although the file now goes on after them.
    EXPECT_EQ(rows(), before);
}

TEST_F(LogListModelTest, AFileRemovedAfterIndexingStillShowsWhatWasIndexed)
{
    load((First + "\r\n" + Second + "\r\n").toUtf8());
    const QStringList before = rows();
    // The path is gone from here on, so rows that were fetched by opening it again would come back
    // empty.
    ASSERT_TRUE(QFile::remove(path()));
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(model.allRows(), before);
}

TEST_F(LogListModelTest, AFileCutShorterAfterIndexingShowsWhatIsLeft)
{
    load((First + "\r\n" + Second + "\r\n").toUtf8());
    ASSERT_TRUE(QFile::resize(path(), 0));
    // The number of rows was fixed by the indexing, so both lines keep a row, now empty, and the
    // summary still gives the sums taken while the text was there.
    EXPECT_EQ(rows(), QStringList({QString(), QString()}) + summary());
    EXPECT_EQ(model.allRows(), rows());
}

TEST_F(LogListModelTest, OnlyTheTextIsServedAndNothingOutsideTheRows)
{
    load((First + "\r\n").toUtf8());
    EXPECT_EQ(model.data(model.index(0), Qt::EditRole).toString(), First);
    EXPECT_FALSE(model.data(model.index(0), Qt::DecorationRole).isValid());
    EXPECT_FALSE(model.data(model.index(0), Qt::FontRole).isValid());
    EXPECT_FALSE(model.data(QModelIndex(), Qt::DisplayRole).isValid());
    // One line and five summary rows have the indexes 0 to 5, which makes 6 the first one outside.
    EXPECT_FALSE(model.index(6).isValid());
    // A row has no children; the list is flat.
    EXPECT_EQ(model.rowCount(model.index(0)), 0);
}

TEST_F(LogListModelTest, ClearedItShowsNothing)
{
    load((First + "\r\n").toUtf8());
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(model.allRows().isEmpty());
    // Clearing gives up the index and the summary texts, beyond merely hiding the rows.
    EXPECT_EQ(model.heldBytes(), 0);
}

TEST_F(LogListModelTest, HoldsAFewBytesALine)
{
    // First takes 54 bytes in UTF-8, as the pound sign needs two, and 56 with its line end. The
    // text comes to 560,000 bytes against a limit of 61,024, so a model that kept the lines
    // themselves would fail.
    QByteArray log;
    for (int i = 0; i < 10000; ++i)
        log += (First + "\r\n").toUtf8();
    load(log);
    EXPECT_EQ(model.rowCount(), 10000 + 5);
    // The offsets of the lines (about five bytes each) and the summary's texts.
    EXPECT_LT(model.heldBytes(), 6 * 10000 + 1024);
}

} // namespace
} // namespace dialtaly
