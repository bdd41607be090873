// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SafeFile.h"

#include "CaseName.h"
#include "TempDataDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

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

// Data files that are not regular files: each is refused at once with a reason naming what
// it is, by every way of opening one. A FIFO would otherwise hold the program until someone
// wrote into it (or, written to, read from it); /dev/zero never ends and /dev/full takes
// every byte short. A hang here is stopped by the test's TIMEOUT.
struct OddFileCase {
    const char* name;
    std::function<bool(const QString& path)> make;
    const char* reason; // a word of the reason given
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class OddFile : public ::testing::TestWithParam<OddFileCase> {
protected:
    void SetUp() override { ASSERT_TRUE(GetParam().make(path)) << path.toStdString(); }
    void expectRefused(const IoResult& result)
    {
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.error.contains(QLatin1String(GetParam().reason)))
            << result.error.toStdString();
    }

    TempDataDir data;
    const QString path = data.path("TelCost.txt");
};

TEST_P(OddFile, IsRefusedForReading)
{
    QFile file;
    expectRefused(openForReading(path, file, QIODevice::Unbuffered));
    EXPECT_FALSE(file.isOpen());
    QByteArray contents = "before";
    expectRefused(readWholeFile(path, &contents));
    EXPECT_EQ(contents, "before");
}

TEST_P(OddFile, IsRefusedForAppending)
{
    expectRefused(appendDurably(path, "line\r\n", true));
    EXPECT_TRUE(QFileInfo::exists(path) || QFileInfo(path).isSymLink());
}

// QSaveFile would rename its new file over a link's target: as root, over /dev/zero itself.
TEST_P(OddFile, IsNeverReplacedByAWholeWrite)
{
    const QFileInfo before(path);
    expectRefused(writeFileWhole(path, "Clock=24\r\n"));
    const QFileInfo after(path);
    EXPECT_EQ(after.isSymLink(), before.isSymLink());
    EXPECT_EQ(after.symLinkTarget(), before.symLinkTarget());
    EXPECT_EQ(after.isDir(), before.isDir());
    struct stat status = {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_FALSE(S_ISREG(status.st_mode)) << "the odd file was replaced";
}

INSTANTIATE_TEST_SUITE_P(
    SafeFile, OddFile,
    ::testing::Values(
        OddFileCase{"Fifo",
                    [](const QString& path) {
                        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
                    },
                    "pipe"},
        OddFileCase{"LinkToDevZero",
                    [](const QString& path) { return QFile::link("/dev/zero", path); }, "device"},
        OddFileCase{"LinkToDevFull",
                    [](const QString& path) { return QFile::link("/dev/full", path); }, "device"},
        OddFileCase{"Folder", [](const QString& path) { return QDir().mkdir(path); }, "folder"}),
    test::caseNames);

TEST(SafeFile, ALinkToARegularFileIsRead)
{
    TempDataDir data;
    data.write("real.txt", "contents\r\n");
    ASSERT_TRUE(QFile::link(data.path("real.txt"), data.path("TelCost.txt")));
    QByteArray contents;
    ASSERT_TRUE(readWholeFile(data.path("TelCost.txt"), &contents).ok());
    EXPECT_EQ(contents, "contents\r\n");
}

TEST(SafeFile, AMissingFileGivesTheSystemsReason)
{
    TempDataDir data;
    QByteArray contents;
    const IoResult result = readWholeFile(data.path("Budget.txt"), &contents);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains("No such file")) << result.error.toStdString();
}

// The limit is the most that is read: a file of that size is read whole, a byte more and it
// is refused rather than cut.
TEST(SafeFile, WholeReadKeepsToItsLimit)
{
    TempDataDir data;
    const QByteArray full(4096, 'x');
    data.write("Budget.txt", full);
    QByteArray contents;
    ASSERT_TRUE(readWholeFile(data.path("Budget.txt"), &contents, 4096).ok());
    EXPECT_EQ(contents, full);
    contents.clear();
    const IoResult over = readWholeFile(data.path("Budget.txt"), &contents, 4095);
    EXPECT_FALSE(over.ok());
    EXPECT_TRUE(over.error.contains("larger than 4095 bytes")) << over.error.toStdString();
    EXPECT_TRUE(contents.isEmpty());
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

// A file of the program's own is written whole as any other, but a link at its name is
// replaced by the new file: what the link points at, here or outside, stays as it was.
TEST(SafeFile, OwnFileWriteReplacesALinkNotItsTarget)
{
    TempDataDir data;
    TempDataDir outside;
    outside.write("target.txt", "theirs\r\n");
    ASSERT_TRUE(QFile::link(outside.path("target.txt"), data.path("autosave.txt")));
    ASSERT_TRUE(QFile::link(data.path("nowhere.txt"), data.path("recording.txt")));
    data.write("kept-call-1.txt", "old\r\n");

    for (const char* name : {"autosave.txt", "recording.txt", "kept-call-1.txt"}) {
        ASSERT_TRUE(writeOwnFileWhole(data.path(name), "ours\r\n").ok()) << name;
        EXPECT_FALSE(QFileInfo(data.path(name)).isSymLink()) << name;
        EXPECT_EQ(data.read(name), QByteArray("ours\r\n")) << name;
    }
    EXPECT_EQ(outside.read("target.txt"), QByteArray("theirs\r\n"));
    EXPECT_FALSE(data.exists("nowhere.txt"));
    EXPECT_EQ(data.files(), (QStringList{"autosave.txt", "kept-call-1.txt", "recording.txt"}));
    EXPECT_FALSE(writeOwnFileWhole(data.path("missing/autosave.txt"), "x").ok());
}

TEST_P(OddFile, IsNeverReplacedByAWholeWriteOfAnOwnFile)
{
    const bool link = QFileInfo(path).isSymLink();
    const IoResult result = writeOwnFileWhole(path, "line\r\n");
    if (link) {
        // The link goes; the device it named is not touched.
        EXPECT_TRUE(result.ok()) << result.error.toStdString();
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_EQ(data.read("TelCost.txt"), QByteArray("line\r\n"));
    } else {
        expectRefused(result);
    }
}

// A whole write killed between its new file and the rename leaves that file, which the next
// start removes for the program's own files. Every other name stays, however much it looks
// like a random one: copies a user made by hand, and the "<name>.XXXXXX" of earlier versions,
// which cannot be told from them.
struct LeftoverCase {
    const char* name;
    const char* file;
    bool removed;
};

class Leftover : public ::testing::TestWithParam<LeftoverCase> {};

const QStringList OwnNames = {"TelCost.txt",         "ISPcost.txt",  "Budget.txt",
                              "autosave.txt",        "Dialtaly.ini", "kept-call-*.txt",
                              ".program-folder-told"};

TEST_P(Leftover, IsRemovedOnlyWhenTheProgramMadeIt)
{
    TempDataDir data;
    const QString name = QString::fromUtf8(GetParam().file);
    data.write(name, "new\r\n");
    data.write("TelCost.txt", "old\r\n");
    QStringList removed;
    ASSERT_TRUE(removeLeftoverTemporaryFiles(data.dir().path(), OwnNames, &removed).ok());
    EXPECT_EQ(data.exists(name), !GetParam().removed);
    EXPECT_EQ(removed, GetParam().removed ? QStringList{name} : QStringList{});
    EXPECT_EQ(data.read("TelCost.txt"), QByteArray("old\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    SafeFile, Leftover,
    ::testing::Values(
        // The program's own.
        LeftoverCase{"OfTheTariff", ".TelCost.txt.dialtaly-tmp-WeODUs", true},
        LeftoverCase{"OfTheAutosave", ".autosave.txt.dialtaly-tmp-a1B2c3", true},
        LeftoverCase{"AllDigits", ".Dialtaly.ini.dialtaly-tmp-000000", true},
        LeftoverCase{"OfAKeptCall", ".kept-call-12.txt.dialtaly-tmp-Qx7pLm", true},
        LeftoverCase{"OfAHiddenFile", "..program-folder-told.dialtaly-tmp-ZZtop9", true},
        // A user's copies.
        LeftoverCase{"MixedCaseSix", "TelCost.txt.BTplan", false},
        LeftoverCase{"DigitsInSix", "Budget.txt.2026v1", false},
        LeftoverCase{"SevenWithADigit", "ISPcost.txt.backup1", false},
        LeftoverCase{"LowerCaseSix", "TelCost.txt.backup", false},
        LeftoverCase{"UpperCaseSix", "TelCost.txt.BACKUP", false},
        LeftoverCase{"SixWithABlank", "TelCost.txt.old v2", false},
        LeftoverCase{"CopyWithABlank", "TelCost copy.txt", false},
        LeftoverCase{"CopyInBrackets", "TelCost.txt (copy)", false},
        LeftoverCase{"Tilde", "TelCost.txt~", false}, LeftoverCase{"Bak", "TelCost.txt.bak", false},
        LeftoverCase{"EditorsSwapFile", ".TelCost.txt.swp", false},
        LeftoverCase{"AutosaveOfAMonth", "autosave.txt.Mar25a", false},
        LeftoverCase{"SettingsCopy", "Dialtaly.ini.a1b2c3", false},
        LeftoverCase{"KeptCallCopy", "kept-call-3.txt.1990s!", false},
        LeftoverCase{"MovedAside", "TelCost.txt.damaged", false},
        LeftoverCase{"NotLatin", "Budget.txt.\u20acuro12", false},
        LeftoverCase{"TheFileItself", "TelCost.txt", false},
        LeftoverCase{"ALog", "DialtalyLog.12", false},
        // What earlier versions left is not told apart from a copy, so it stays too.
        LeftoverCase{"EarlierVersionsName", "TelCost.txt.WeODUs", false},
        // Near the program's own names, but not one.
        LeftoverCase{"NotTheProgramsFile", ".notes.txt.dialtaly-tmp-AbCdEf", false},
        LeftoverCase{"ALogIsNeverWrittenWhole", ".DialtalyLog.3.dialtaly-tmp-AbCdEf", false},
        LeftoverCase{"NoDotBefore", "TelCost.txt.dialtaly-tmp-AbCdEf", false},
        LeftoverCase{"FiveAtTheEnd", ".TelCost.txt.dialtaly-tmp-AbCdE", false},
        LeftoverCase{"SevenAtTheEnd", ".TelCost.txt.dialtaly-tmp-AbCdEfG", false},
        LeftoverCase{"NotALetterAtTheEnd", ".TelCost.txt.dialtaly-tmp-Ab-dEf", false},
        LeftoverCase{"AccentAtTheEnd", ".TelCost.txt.dialtaly-tmp-AbCdE\u00e9", false},
        LeftoverCase{"OtherCase", ".TelCost.txt.Dialtaly-Tmp-AbCdEf", false}),
    test::caseNames);

// Only ordinary files of this user's, directly in the folder: not a folder, a link, a file
// in a subfolder or another user's file, whatever its name.
TEST(SafeFile, LeftoverRemovalTouchesNothingElse)
{
    TempDataDir data;
    TempDataDir outside;
    outside.write("target", "theirs");
    ASSERT_TRUE(QDir().mkdir(data.path(".TelCost.txt.dialtaly-tmp-AbCdEf")));
    ASSERT_TRUE(
        QFile::link(outside.path("target"), data.path(".autosave.txt.dialtaly-tmp-AbCdEf")));
    ASSERT_TRUE(QDir().mkdir(data.path("sub")));
    data.write("sub/.autosave.txt.dialtaly-tmp-AbCdEf", "x");
    QStringList removed;
    EXPECT_TRUE(removeLeftoverTemporaryFiles(data.dir().path(), OwnNames, &removed).ok());
    EXPECT_TRUE(removed.isEmpty());
    EXPECT_TRUE(QFileInfo(data.path(".TelCost.txt.dialtaly-tmp-AbCdEf")).isDir());
    EXPECT_TRUE(QFileInfo(data.path(".autosave.txt.dialtaly-tmp-AbCdEf")).isSymLink());
    EXPECT_TRUE(data.exists("sub/.autosave.txt.dialtaly-tmp-AbCdEf"));
    EXPECT_EQ(outside.read("target"), QByteArray("theirs"));
}

TEST(SafeFile, AnotherUsersFileIsNotALeftover)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    TempDataDir data;
    const QString name = QStringLiteral(".Budget.txt.dialtaly-tmp-AbCdEf");
    data.write(name, "theirs");
    ASSERT_EQ(::chown(QFile::encodeName(data.path(name)).constData(), 65534, 65534), 0);
    QStringList removed;
    EXPECT_TRUE(removeLeftoverTemporaryFiles(data.dir().path(), OwnNames, &removed).ok());
    EXPECT_TRUE(removed.isEmpty());
    EXPECT_TRUE(data.exists(name));
}

// A data file that is a link (to a copy kept elsewhere, say) is written where it points and
// stays a link; a file written whole keeps the permissions it had.
TEST(SafeFile, WholeWriteKeepsLinksAndPermissions)
{
    TempDataDir data;
    TempDataDir elsewhere;
    elsewhere.write("TelCost.txt", "old\r\n");
    ASSERT_TRUE(QFile::link(elsewhere.path("TelCost.txt"), data.path("TelCost.txt")));
    data.write("Budget.txt", " 20 \r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(data.path("Budget.txt")).constData(), 0640), 0);

    ASSERT_TRUE(writeFileWhole(data.path("TelCost.txt"), "new\r\n").ok());
    ASSERT_TRUE(writeFileWhole(data.path("Budget.txt"), " 30 \r\n").ok());

    EXPECT_TRUE(QFileInfo(data.path("TelCost.txt")).isSymLink());
    EXPECT_EQ(elsewhere.read("TelCost.txt"), QByteArray("new\r\n"));
    EXPECT_EQ(elsewhere.files(), QStringList{"TelCost.txt"});
    struct stat status = {};
    ASSERT_EQ(::stat(QFile::encodeName(data.path("Budget.txt")).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(data.files(), (QStringList{"Budget.txt", "TelCost.txt"}));
}

} // namespace
