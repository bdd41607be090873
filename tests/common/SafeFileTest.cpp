#include "common/SafeFile.h"

#include "TempDataDir.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace dialtaly;
using dialtaly::test::TempDataDir;

namespace {

TEST(SafeFile, WholeWriteReplacesAndFailureLeavesNothing)
{
    TempDataDir data;
    data.write("a.txt", "old\r\n");
    ASSERT_TRUE(writeFileWhole(data.path("a.txt"), "new\r\n").ok());
    EXPECT_EQ(data.read("a.txt"), QByteArray("new\r\n"));

    const IoResult failed = writeFileWhole(data.path("missing/b.txt"), "x");
    EXPECT_FALSE(failed.ok());
    EXPECT_FALSE(failed.error.isEmpty());
    EXPECT_EQ(data.files(), QStringList{"a.txt"});
}

TEST(SafeFile, AppendStartsATornLastLineAfresh)
{
    TempDataDir data;
    data.write("log", "first\r\ntorn");
    ASSERT_TRUE(appendDurably(data.path("log"), "second\r\n", true).ok());
    EXPECT_EQ(data.read("log"), QByteArray("first\r\ntorn\r\nsecond\r\n"));
    ASSERT_TRUE(appendDurably(data.path("log"), "third\r\n", true).ok());
    EXPECT_EQ(data.read("log"), QByteArray("first\r\ntorn\r\nsecond\r\nthird\r\n"));
    ASSERT_TRUE(appendDurably(data.path("new"), "only\r\n", true).ok());
    EXPECT_EQ(data.read("new"), QByteArray("only\r\n"));
    // A CR alone ends a line too: nothing is put between it and the new line.
    data.write("cr", "first\r");
    ASSERT_TRUE(appendDurably(data.path("cr"), "second\r\n", true).ok());
    EXPECT_EQ(data.read("cr"), QByteArray("first\rsecond\r\n"));
}

TEST(SafeFile, AppendToAFullDiskIsReported)
{
    TempDataDir data;
    ASSERT_TRUE(QFile::link("/dev/full", data.path("log")));
    const IoResult result = appendDurably(data.path("log"), "line\r\n", true);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains("space", Qt::CaseInsensitive)) << result.error.toStdString();
}

TEST(SafeFile, MoveAsideNeverOverwritesAnEarlierCopy)
{
    TempDataDir data;
    data.write("TelCost.txt", "one");
    QString kept;
    ASSERT_TRUE(moveAside(data.path("TelCost.txt"), &kept).ok());
    EXPECT_EQ(kept, data.path("TelCost.txt.damaged"));
    data.write("TelCost.txt", "two");
    ASSERT_TRUE(moveAside(data.path("TelCost.txt"), &kept).ok());
    EXPECT_EQ(kept, data.path("TelCost.txt.damaged-2"));
    EXPECT_EQ(data.read("TelCost.txt.damaged"), QByteArray("one"));
    EXPECT_EQ(data.read("TelCost.txt.damaged-2"), QByteArray("two"));
    EXPECT_FALSE(data.exists("TelCost.txt"));
}

TEST(SafeFile, RemovingAnAbsentFileIsFine)
{
    TempDataDir data;
    EXPECT_TRUE(removeFile(data.path("autosave.txt")).ok());
    data.write("autosave.txt", "x");
    EXPECT_TRUE(removeFile(data.path("autosave.txt")).ok());
    EXPECT_FALSE(data.exists("autosave.txt"));
}

} // namespace
