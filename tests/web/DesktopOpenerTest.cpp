// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's opener as it runs: a stand-in xdg-open on PATH exits as the real one does,
// and its exit status decides what the user is told.
#include "web/DesktopOpener.h"
#include "web/Manual.h"

#include "CaseName.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"
#include "common/DataDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <signal.h>
#include <vector>

using namespace dialtaly;
using dialtaly::test::ScriptedQuestions;
using dialtaly::test::TempDataDir;

namespace {

constexpr int Bound = 20 * 1000; // msecs for a real process to answer

class DesktopOpenerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bin.isValid());
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + m_path);
    }
    void TearDown() override
    {
        // The environment belongs to the whole process, so the tests that follow would otherwise
        // inherit this PATH.
        qputenv("PATH", m_path);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<ManualWindow*>(widget))
                delete widget;
    }

    // An xdg-open that notes its arguments, one a line, then runs the given shell lines.
    void fakeXdgOpen(const QByteArray& then)
    {
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script writes the number of its arguments first, then the arguments: one address
        // gives "1" and the address. Each call overwrites the file, so it shows the latest call.
        // The file's name stands in single quotes and must not contain one.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" +
                     QFile::encodeName(argumentsFile()) + "'\n" + then + "\n");
        // Closing writes out the buffered text, and Linux refuses to run a file that is still open
        // for writing.
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    QString argumentsFile() const { return bin.filePath(QStringLiteral("arguments")); }
    // The count comes first, the arguments after it. The list is empty if the script never ran. An
    // empty argument would be dropped by the split, but the count would still include it.
    QStringList arguments() const
    {
        QFile file(argumentsFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Waits with the event loop running until the opener has no process left, or gives up after
    // Bound. Tests that expect silence need this, since an answer may come late.
    bool ended()
    {
        return QTest::qWaitFor([this] { return opener.running() == 0; }, Bound);
    }

    // Turns the callback into a return value by running the event loop until the outcome is set.
    // On a timeout the result is empty, so callers check has_value(). ADD_FAILURE is used because
    // ASSERT macros cannot leave a function that returns a value.
    std::optional<OpenOutcome> open(const QString& address)
    {
        std::optional<OpenOutcome> outcome;
        openAddress(opener, address, [&outcome](const OpenOutcome& o) { outcome = o; });
        if (!QTest::qWaitFor([&outcome] { return outcome.has_value(); }, Bound))
            ADD_FAILURE() << "xdg-open never answered";
        return outcome;
    }

    // Declared before the opener and therefore destroyed after it, so the folder with the script
    // outlasts the opener.
    QTemporaryDir bin;
    DesktopOpener opener;
    ScriptedQuestions questions;

private:
    QByteArray m_path;
};

// The reason serves for two expectations: the text itself and, by being empty, that the address
// counts as opened.
struct StatusCase {
    const char* name;
    int status;
    const char* reason; // empty when opened
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class ExitStatus : public DesktopOpenerTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(ExitStatus, DecidesWhetherTheAddressWasOpened)
{
    fakeXdgOpen("exit " + QByteArray::number(GetParam().status));
    const std::optional<OpenOutcome> outcome = open(QStringLiteral("www.example.org/a b"));
    ASSERT_TRUE(outcome.has_value()) << "xdg-open never answered";
    EXPECT_EQ(outcome->opened, GetParam().reason[0] == '\0');
    EXPECT_EQ(outcome->reason, QString::fromLatin1(GetParam().reason));
    EXPECT_EQ(arguments(), QStringList({"1", "http://www.example.org/a%20b"}));
}

// The first four rows have wordings of their own; 9 takes the general one, which quotes the
// status.
INSTANTIATE_TEST_SUITE_P(
    XdgOpen, ExitStatus,
    ::testing::Values(StatusCase{"Opened", 0, ""},
                      StatusCase{"NoSuchFile", 2, "xdg-open found no such file or folder"},
                      StatusCase{"NoMethodAvailable", 3,
                                 "xdg-open found no program set up to open it"},
                      StatusCase{"ActionFailed", 4, "the program xdg-open chose could not open it"},
                      StatusCase{"Other", 9, "xdg-open ended with status 9"}),
    test::caseNames);

TEST_F(DesktopOpenerTest, AnAddressNoProgramTakesIsToldWithTheAddressToCopy)
{
    fakeXdgOpen("exit 3");
    openAddressOrTell(opener, questions, QStringLiteral("https://www.example.org/x"));
    // The process answers through the event loop, so nothing has been told yet when
    // openAddressOrTell returns.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !questions.told.empty(); }, Bound));
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_EQ(questions.told[0].copyable, u"https://www.example.org/x");
    EXPECT_TRUE(questions.told[0].text.contains(u"no program set up to open it"))
        << questions.told[0].text.toStdString();
}

TEST_F(DesktopOpenerTest, AnOpenedAddressIsNotTold)
{
    fakeXdgOpen("exit 0");
    openAddressOrTell(opener, questions, QStringLiteral("https://www.example.org/x"));
    // Without this wait the list would be empty simply because xdg-open had not ended yet.
    ASSERT_TRUE(ended());
    EXPECT_TRUE(questions.told.empty());
}

// The folder goes as one argument, whatever it holds: no shell reads it.
TEST_F(DesktopOpenerTest, TheDataFolderGoesAsItsPathAndAFailureIsTold)
{
    TempDataDir data;
    // A shell would split this name at the space and the semicolon and run the part in $(...). The
    // check below expects it back unchanged as one argument.
    const QString odd = data.path(QStringLiteral("a b;$(touch x)'\""));
    ASSERT_TRUE(QDir().mkpath(odd));
    fakeXdgOpen("exit 3");
    openDataFolder(opener, questions, DataDir(odd));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !questions.told.empty(); }, Bound));
    EXPECT_EQ(arguments(), QStringList({"1", odd}));
    EXPECT_EQ(questions.told[0].copyable, odd);
    EXPECT_TRUE(questions.told[0].text.contains(u"No file manager"));
}

struct ManualCase {
    const char* name;
    QByteArray then;
    bool ownWindow;
};

class ManualViewer : public DesktopOpenerTest, public ::testing::WithParamInterface<ManualCase> {};

// Without a viewer for the manual, F1 still shows it, in the program's own window.
TEST_P(ManualViewer, DecidesWhereTheManualIsShown)
{
    fakeXdgOpen(GetParam().then);
    QWidget window;
    showManual(opener, &window);
    // Whether the program's own window is needed is known once the viewer has answered, so looking
    // for it earlier could miss it.
    ASSERT_TRUE(ended());
    // The manual window is looked for among the children of the window given to showManual, which
    // also deletes it at the end of the test.
    const auto* own = window.findChild<ManualWindow*>();
    EXPECT_EQ(own != nullptr, GetParam().ownWindow);
    if (own) {
        EXPECT_TRUE(own->isVisible());
    }
    // Two entries are the count and one path. The assertion guards the index on the next line.
    ASSERT_EQ(arguments().size(), 2);
    EXPECT_TRUE(arguments()[1].endsWith(u"/manual.html")) << arguments()[1].toStdString();
}

// In the last row the shell kills itself, $$ being its own process number. It ends by a signal
// instead of an exit status, and that too must bring up the program's own window.
INSTANTIATE_TEST_SUITE_P(XdgOpen, ManualViewer,
                         ::testing::Values(ManualCase{"Opened", "exit 0", false},
                                           ManualCase{"NoMethodAvailable", "exit 3", true},
                                           ManualCase{"Killed", "kill -9 $$", true}),
                         test::caseNames);

// An xdg-open that waits on the browser it started counts as opened once it has run a while;
// what it does after that is not told.
TEST_F(DesktopOpenerTest, AnOpenerStillRunningAfterItsPatienceCountsAsOpened)
{
    // Uses an opener of its own with a patience of 100 ms, so the test need not sit through the
    // fixture opener's.
    DesktopOpener patient(std::chrono::milliseconds(100));
    const QString pidFile = bin.filePath(QStringLiteral("pid"));
    // exec makes sleep take over the shell's process, so the number noted is that of the process
    // the opener started. Without it the kill below would end the shell and leave sleep running.
    // Its 600 seconds far exceed Bound, so the answer cannot come from its ending.
    fakeXdgOpen("echo $$ > '" + QFile::encodeName(pidFile) + "'\nexec sleep 600");
    // A list, not a single value, so that a second answer would show up in the count at the end.
    std::vector<OpenOutcome> outcomes;
    openAddress(patient, QStringLiteral("www.example.org"),
                [&outcomes](const OpenOutcome& o) { outcomes.push_back(o); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !outcomes.empty(); }, Bound));
    EXPECT_TRUE(outcomes[0].opened);
    // Counting as opened does not end the process: the opener still has it in its count.
    EXPECT_EQ(patient.running(), 1);

    // Its end, even a crash, says nothing more.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(pidFile).size() > 0; }, Bound));
    QFile pid(pidFile);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    ASSERT_EQ(::kill(pid.readAll().trimmed().toInt(), SIGKILL), 0);
    // The opener must have noticed the end before the outcomes are counted, or a late second
    // answer would be missed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return patient.running() == 0; }, Bound));
    EXPECT_EQ(outcomes.size(), 1u);
}

} // namespace
