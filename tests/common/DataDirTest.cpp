// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/DataDir.h"

#include "CaseName.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <unistd.h>
#include <vector>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

const QString WaitingCall = QStringLiteral("autosave.txt");
const QString WaitingBytes = QStringLiteral("waiting-bytes.txt");
const QByteArray CallLine = "  1.23  26.11.1997 20:00:00  00:05:00\r\n";

// A program folder <root>/bin, its desktop entry where an installation puts it, and a
// per-user folder not made yet.
class Places : public ::testing::Test {
protected:
    Places()
    {
        QDir(m_root.path()).mkpath(QStringLiteral("bin"));
        places.programDir = m_root.filePath(QStringLiteral("bin"));
        // The path climbs out of bin, so it resolves only because bin was made above. It leads to
        // <root>/share/applications/id.desktop.
        places.installedMarker =
            places.programDir + QStringLiteral("/../share/applications/id.desktop");
        places.perUserDir = m_root.filePath(QStringLiteral("home/.local/share/Dialtaly"));
        // Stands in for the real write check. It notes the folders asked about and answers with
        // writable as it is at the time of the call, so a test can set that after construction.
        places.canWrite = [this](const QString& dir) {
            probed.push_back(dir);
            return writable;
        };
    }

    // The marker is left empty, since its being there is all that counts. A failed ASSERT leaves
    // just this function, not the calling test, though the test is still marked as failed.
    void install() const
    {
        QDir(m_root.path()).mkpath(QStringLiteral("share/applications"));
        QFile marker(places.installedMarker);
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    }

    QTemporaryDir m_root;
    ProgramPlaces places;
    bool writable = true;
    QStringList probed;
};

struct ChoiceCase {
    const char* name;
    bool installed;
    bool writable;
    DataDirReason reason;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class Choice : public Places, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(Choice, ProgramFolderOnlyWhenNotInstalledAndWritable)
{
    const ChoiceCase& row = GetParam();
    if (row.installed)
        install();
    writable = row.writable;
    const DataDirChoice choice = DataDir::choose(places);
    EXPECT_EQ(choice.reason, row.reason);
    if (row.reason == DataDirReason::ProgramFolder) {
        EXPECT_EQ(choice.path, places.programDir);
        // The per-user folder is made when it is chosen and not before, so a program running from
        // its own folder leaves nothing in the user's home.
        EXPECT_FALSE(QFileInfo::exists(places.perUserDir));
    } else {
        EXPECT_EQ(choice.path, places.perUserDir);
        EXPECT_TRUE(QFileInfo(places.perUserDir).isDir());
    }
    // An installed copy never tries its folder (no probe file in a writable bin folder).
    EXPECT_EQ(probed, row.installed ? QStringList{} : QStringList{places.programDir});
}

INSTANTIATE_TEST_SUITE_P(
    DataDir, Choice,
    ::testing::Values(ChoiceCase{"Writable", false, true, DataDirReason::ProgramFolder},
                      ChoiceCase{"ReadOnly", false, false, DataDirReason::ProgramFolderReadOnly},
                      ChoiceCase{"InstalledWritable", true, true, DataDirReason::Installed},
                      ChoiceCase{"InstalledReadOnly", true, false, DataDirReason::Installed}),
    test::caseNames);

TEST(DataDir, ProbeMakesAFileAndLeavesNothing)
{
    TempDataDir folder;
    folder.write("a.txt", "a");
    EXPECT_TRUE(DataDir::canWrite(folder.dir().path()));
    EXPECT_EQ(folder.files(), QStringList{"a.txt"});
    // A folder that is missing and a path that is an ordinary file both count as not writable, and
    // neither may raise an error.
    EXPECT_FALSE(DataDir::canWrite(folder.path("missing")));
    EXPECT_FALSE(DataDir::canWrite(folder.path("a.txt")));
    // Root writes through the permission bits, so this row shows only for a user.
    if (geteuid() != 0) {
        ASSERT_TRUE(QFile::setPermissions(folder.dir().path(), QFile::ReadOwner | QFile::ExeOwner));
        EXPECT_FALSE(DataDir::canWrite(folder.dir().path()));
        // Write permission is given back so that the temporary folder can be emptied and removed.
        // The check before it is an EXPECT, which does not leave the test, so this line runs even
        // when that check fails.
        QFile::setPermissions(folder.dir().path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// A program folder that could not be written, and the per-user folder chosen instead.
class Moved : public ::testing::Test {
protected:
    Moved()
    {
        places.programDir = program.dir().path();
        places.perUserDir = data.dir().path();
    }

    void start() { tellOfMovedDataDir(places, moved, WaitingCall, WaitingBytes, questions); }

    TempDataDir program;
    TempDataDir data;
    ProgramPlaces places;
    // Uses data, so it must be declared after it: members are initialized in the order of their
    // declaration.
    DataDirChoice moved{data.dir().path(), DataDirReason::ProgramFolderReadOnly};
    ScriptedQuestions questions;
};

TEST_F(Moved, ToldOnceForEachProgramFolder)
{
    start();
    ASSERT_EQ(questions.told.size(), 1u);
    const QString text = questions.told[0].text;
    EXPECT_TRUE(text.contains(data.dir().path())) << text.toStdString();
    EXPECT_TRUE(text.contains(program.dir().path())) << text.toStdString();
    EXPECT_TRUE(text.contains("cannot be written")) << text.toStdString();

    // Nothing has changed since the first start, so the message must not come again.
    start();
    EXPECT_EQ(questions.told.size(), 1u);

    // The program run from another read-only folder: that one is told of too.
    TempDataDir other;
    places.programDir = other.dir().path();
    start();
    ASSERT_EQ(questions.told.size(), 2u);
    EXPECT_TRUE(questions.told[1].text.contains(other.dir().path()));
    start();
    EXPECT_EQ(questions.told.size(), 2u);
}

TEST_F(Moved, WaitingCallIsCarriedOverOnce)
{
    program.write(WaitingCall, CallLine);
    start();
    EXPECT_EQ(data.read(WaitingCall), CallLine);
    // The call is copied, not moved: the program's folder could not be written, so its file has to
    // stay.
    EXPECT_EQ(program.read(WaitingCall), CallLine);
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(program.path(WaitingCall)));
    EXPECT_TRUE(questions.told[0].text.contains("has been copied"));

    // The recovery dealt with it; the program's folder still holds its copy, which must not
    // come back at every start.
    QFile::remove(data.path(WaitingCall));
    start();
    EXPECT_FALSE(data.exists(WaitingCall));
    EXPECT_EQ(questions.told.size(), 1u);
}

// A call already waiting in the data folder must not be overwritten. The other one is put off, and
// putting it off must not count as done, or it would be lost once the place is free.
TEST_F(Moved, CallWaitingInTheDataFolderIsKeptAndTheOtherCopiedLater)
{
    const QByteArray own = "  0.50  26.11.1997 21:00:00  00:01:00\r\n";
    program.write(WaitingCall, CallLine);
    data.write(WaitingCall, own);
    start();
    EXPECT_EQ(data.read(WaitingCall), own);
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains("not copied yet"));

    QFile::remove(data.path(WaitingCall));
    // The place is free now, so the call is copied and a second message tells of it.
    start();
    EXPECT_EQ(data.read(WaitingCall), CallLine);
    ASSERT_EQ(questions.told.size(), 2u);
    EXPECT_TRUE(questions.told[1].text.contains("has been copied"));
}

TEST_F(Moved, FailedCopyIsToldAndTriedAgain)
{
    program.write(WaitingCall, CallLine);
    // The chosen folder does not exist, so neither the copy nor a note of having told can be
    // written there. Both starts therefore try again and tell the same.
    moved.path = data.path("missing");
    start();
    start();
    ASSERT_EQ(questions.told.size(), 2u);
    EXPECT_TRUE(questions.told[0].text.contains("could not be copied"));
    EXPECT_EQ(questions.told[1].text, questions.told[0].text);
}

// Kept calls beside the program are carried over with the autosave, once, numbered after
// the data folder's own kept calls in the order they were kept.
TEST_F(Moved, KeptCallsAreCarriedOverOnceAfterTheDataFoldersOwn)
{
    // The program's kept calls 1 and 4 follow the data folder's own 1 and become 2 and 3; their
    // order is kept but the gap is not. With the autosave that makes the 3 calls of the message,
    // which lists them under their old paths beside the program.
    program.write(WaitingCall, CallLine);
    program.write(QStringLiteral("kept-call-1.txt"), "first\r\n");
    program.write(QStringLiteral("kept-call-4.txt"), "second\r\n");
    data.write(QStringLiteral("kept-call-1.txt"), "own\r\n");
    start();
    EXPECT_EQ(data.read(WaitingCall), CallLine);
    EXPECT_EQ(data.read(QStringLiteral("kept-call-1.txt")), "own\r\n");
    EXPECT_EQ(data.read(QStringLiteral("kept-call-2.txt")), "first\r\n");
    EXPECT_EQ(data.read(QStringLiteral("kept-call-3.txt")), "second\r\n");
    ASSERT_EQ(questions.told.size(), 1u);
    const QString text = questions.told[0].text;
    EXPECT_TRUE(text.contains("3 calls")) << text.toStdString();
    for (const char* name : {"autosave.txt", "kept-call-1.txt", "kept-call-4.txt"})
        EXPECT_TRUE(text.contains(program.path(QString::fromLatin1(name)))) << name;

    // The recovery dealt with them: they do not come back.
    for (const QString& name : data.files())
        if (name != MovedToldFileName)
            QFile::remove(data.path(name));
    start();
    EXPECT_EQ(data.files(), QStringList{MovedToldFileName});
    EXPECT_EQ(questions.told.size(), 1u);
}

TEST_F(Moved, KeptCallsAloneAreCarriedOverToo)
{
    program.write(QStringLiteral("kept-call-2.txt"), "kept\r\n");
    start();
    // The number is given anew even without an autosave: the data folder has no kept calls, so 2
    // becomes 1.
    EXPECT_EQ(data.read(QStringLiteral("kept-call-1.txt")), "kept\r\n");
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(program.path(QStringLiteral("kept-call-2.txt"))));
    EXPECT_TRUE(questions.told[0].text.contains("has been copied"));
}

// Only calls the program left beside itself come over: a link there (to its log, say) or a
// second name of the log would come over as a call of its own and be recorded twice.
TEST_F(Moved, LinksAtTheCallsNamesAreNotCarriedOver)
{
    program.write(QStringLiteral("DialtalyLog.11"), CallLine);
    program.write(QStringLiteral("kept-call-3.txt"), "kept\r\n");
    // On Unix QFile::link makes a symbolic link, while ::link below makes a hard link. The hard
    // link looks like an ordinary file and shows itself by its link count alone, so both kinds
    // need a check of their own.
    ASSERT_TRUE(QFile::link(program.path(QStringLiteral("DialtalyLog.11")),
                            program.path(QStringLiteral("kept-call-1.txt"))));
    ASSERT_EQ(::link(QFile::encodeName(program.path(QStringLiteral("DialtalyLog.11"))).constData(),
                     QFile::encodeName(program.path(WaitingCall)).constData()),
              0);
    start();
    // Of three names that look like waiting calls, just kept-call-3.txt is a real one. It gets
    // number 1, so the names passed over use up no number.
    EXPECT_EQ(data.files(), (QStringList{MovedToldFileName, QStringLiteral("kept-call-1.txt")}));
    EXPECT_EQ(data.read(QStringLiteral("kept-call-1.txt")), "kept\r\n");
}

// Either all the waiting calls are carried over or none, so that none is carried twice.
TEST_F(Moved, KeptCallsWaitWithTheAutosaveAndFailTogether)
{
    program.write(WaitingCall, CallLine);
    program.write(QStringLiteral("kept-call-1.txt"), "kept\r\n");
    data.write(WaitingCall, "own\r\n");
    start();
    // The kept call could have been copied, but waits with the autosave. There is no note of the
    // move either, so the next start looks again.
    EXPECT_EQ(data.files(), QStringList{WaitingCall});
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains("not copied yet"));

    // A kept call far too large to be one: the autosave copied before it is taken back.
    QFile::remove(data.path(WaitingCall));
    program.write(QStringLiteral("kept-call-2.txt"), QByteArray(70 * 1024, 'x'));
    start();
    // The 70 KiB file makes the whole move fail. Nothing may stay behind, neither the calls copied
    // before it nor the note, or a later start would copy some calls twice or none at all.
    EXPECT_TRUE(data.files().isEmpty()) << data.files().join(' ').toStdString();
    ASSERT_EQ(questions.told.size(), 2u);
    EXPECT_TRUE(questions.told[1].text.contains("could not be copied"));
    EXPECT_TRUE(questions.told[1].text.contains(program.path(QStringLiteral("kept-call-2.txt"))));

    QFile::remove(program.path(QStringLiteral("kept-call-2.txt")));
    // With the large file gone, the same move goes through. This shows that the two starts before
    // it left nothing that blocks a later one.
    start();
    EXPECT_EQ(data.read(WaitingCall), CallLine);
    EXPECT_EQ(data.read(QStringLiteral("kept-call-1.txt")), "kept\r\n");
}

// The bytes of the calls carried over come with them, once, after the data folder's own
// entries; a link at either name is left as it is.
struct BytesCase {
    const char* name;
    const char* programBytes; // nullptr: no file
    bool programLink;         // the program's name is a link to a file of that text
    const char* dataBytes;
    bool dataLink;
    bool callWaits;            // a call waits beside the program
    const char* expectedBytes; // in the data folder afterwards; nullptr: no file
    bool carried;              // the call was copied
};

class MovedBytes : public Moved, public ::testing::WithParamInterface<BytesCase> {};

TEST_P(MovedBytes, ComeWithTheirCallsOnce)
{
    const BytesCase& row = GetParam();
    TempDataDir elsewhere;
    const auto place = [&](TempDataDir& folder, const char* text, bool link) {
        if (!text)
            return;
        if (!link) {
            folder.write(WaitingBytes, text);
            return;
        }
        elsewhere.write(QStringLiteral("other.txt"), text);
        ASSERT_TRUE(
            QFile::link(elsewhere.path(QStringLiteral("other.txt")), folder.path(WaitingBytes)));
    };
    if (row.callWaits)
        program.write(WaitingCall, CallLine);
    place(program, row.programBytes, row.programLink);
    place(data, row.dataBytes, row.dataLink);
    start();
    EXPECT_EQ(data.exists(WaitingCall), row.carried);
    if (row.dataLink) {
        EXPECT_TRUE(QFileInfo(data.path(WaitingBytes)).isSymLink());
        EXPECT_EQ(elsewhere.read(QStringLiteral("other.txt")), QByteArray(row.dataBytes));
    } else if (row.expectedBytes) {
        EXPECT_EQ(data.read(WaitingBytes), QByteArray(row.expectedBytes));
    } else {
        EXPECT_FALSE(data.exists(WaitingBytes));
    }
    if (row.programLink) {
        EXPECT_EQ(elsewhere.read(QStringLiteral("other.txt")), QByteArray(row.programBytes));
    }
    // A second start carries nothing again.
    const QByteArray after = data.exists(WaitingBytes) ? data.read(WaitingBytes) : QByteArray();
    start();
    EXPECT_EQ(data.exists(WaitingBytes) ? data.read(WaitingBytes) : QByteArray(), after);
}

INSTANTIATE_TEST_SUITE_P(
    DataDir, MovedBytes,
    ::testing::Values(BytesCase{"IntoAnEmptyFolder", "10 2 \"a\"\r\n", false, nullptr, false, true,
                                "10 2 \"a\"\r\n", true},
                      BytesCase{"AfterTheFoldersOwn", "10 2 \"a\"\r\n", false, "5 1 \"b\"\r\n",
                                false, true, "5 1 \"b\"\r\n10 2 \"a\"\r\n", true},
                      BytesCase{"AfterAnOwnLastLineWithoutItsEnd", "10 2 \"a\"\r\n", false,
                                "5 1 \"b\"", false, true, "5 1 \"b\"\r\n10 2 \"a\"\r\n", true},
                      BytesCase{"NotWithoutACall", "10 2 \"a\"\r\n", false, nullptr, false, false,
                                nullptr, false},
                      BytesCase{"NotFromALink", "10 2 \"a\"\r\n", true, nullptr, false, true,
                                nullptr, true},
                      BytesCase{"NeverThroughALinkAndTheCallWaits", "10 2 \"a\"\r\n", false,
                                "5 1 \"b\"\r\n", true, true, nullptr, false},
                      BytesCase{"CallWithoutBytes", nullptr, false, "5 1 \"b\"\r\n", false, true,
                                "5 1 \"b\"\r\n", true}),
    test::caseNames);

// The names made for kept calls and the names read back are the same, to the last number.
TEST(KeptCallNames, NumberReadsBackOnlyWhatIsMade)
{
    for (const int number : {1, 2, 10, 999999999})
        EXPECT_EQ(keptCallNumber(keptCallFileName(number)), number);
    for (const char* name :
         {"kept-call-0.txt", "kept-call-01.txt", "kept-call-.txt", "kept-call-1000000000.txt",
          "kept-call-1.txt.AbCdEf", "kept-call-1a.txt", "autosave.txt"})
        EXPECT_EQ(keptCallNumber(QString::fromLatin1(name)), 0) << name;
}

struct NextNumberCase {
    const char* name;
    std::vector<int> files;
    std::vector<int> folders;
    int next;
};

class NextKeptCall : public ::testing::TestWithParam<NextNumberCase> {};

TEST_P(NextKeptCall, FollowsTheLastAndIsAlwaysOneThatIsRead)
{
    TempDataDir data;
    for (const int number : GetParam().files)
        data.write(keptCallFileName(number), "call\r\n");
    for (const int number : GetParam().folders)
        ASSERT_TRUE(QDir().mkdir(data.path(keptCallFileName(number))));
    const int next = nextKeptCallNumber(data.dir().path());
    EXPECT_EQ(next, GetParam().next);
    EXPECT_EQ(keptCallNumber(keptCallFileName(next)), next);
    EXPECT_FALSE(QFileInfo::exists(data.path(keptCallFileName(next))));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextKeptCall,
    ::testing::Values(NextNumberCase{"None", {}, {}, 1},
                      NextNumberCase{"AfterTheLast", {1, 2}, {}, 3},
                      NextNumberCase{"AfterAGap", {5}, {}, 6},
                      NextNumberCase{"AfterAFolderOfTheName", {1}, {2}, 3},
                      NextNumberCase{"LastNumberTakenThenTheFirstFree", {999999999}, {}, 1},
                      NextNumberCase{"LowestFreeOnceRunOut", {1, 2, 4, 999999999}, {3}, 5}),
    test::caseNames);

TEST_F(Moved, NotToldWhenTheProgramFolderWasNeverMeantForTheFiles)
{
    program.write(WaitingCall, CallLine);
    // For both reasons the program's folder was not given up for being read-only. The call waiting
    // there is then neither told of nor copied, and no note of a move is written.
    for (const DataDirReason reason : {DataDirReason::ProgramFolder, DataDirReason::Installed}) {
        moved.reason = reason;
        start();
    }
    EXPECT_TRUE(questions.told.empty());
    EXPECT_TRUE(data.files().isEmpty());
}

} // namespace
