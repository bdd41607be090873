// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with a fake link: calls start and stop with the followed link as they
// would with the buttons, and what the user switches on in Edit > Follow connection.
#include "FakeLinkWatcher.h"
#include "MainHarness.h"

#include "CaseName.h"
#include "app/owners/Preferences.h"
#include "log/AccessLog.h"
#include "log/LogRecord.h"
#include "net/FollowSettings.h"
#include "ui/Mnemonics.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// Runs the main window against a fake link watcher, a set clock and scripted questions, and checks
// when calls start and stop. A test first writes the settings file if following is to be on, then
// calls start(), changes the link, and lets the event loop run through settle(), because a link
// change takes effect only at a later turn of the loop. The table covers mixes of link changes and
// button presses; the tests after it cover the question asked at a stop, modal windows, closing,
// and the settings file and dialog.
const QString Ppp0 = QStringLiteral("ppp0");
const QString RecordQuestion = QStringLiteral("Record this call?");

class FollowMain : public ::testing::Test, public MainHarness {
protected:
    // A set time keeps the calls independent of when the tests run. The month matters too: a test
    // below reads the log under LogFileName(3).
    FollowMain() { clock.set(QDateTime(QDate(2025, 3, 5), QTime(12, 0))); }
    // The window follows the link: it goes first.
    ~FollowMain() override { window.reset(); }
    // To be called before start(), so that the window finds the file when it starts up.
    void switchOnInFile(const QString& name = QStringLiteral("ppp0"))
    {
        FollowSettings settings;
        settings.on = true;
        settings.interfaceName = name;
        ASSERT_TRUE(writeFollowSettings(data.dir(), settings).ok());
    }
    // The fake watcher is handed over before startUp, so that a link already up is seen there. The
    // closing settle() lets a call asked for during the start begin before the test looks.
    Main& start()
    {
        create().followLinkWith(link);
        window->startUp();
        settle();
        return *window;
    }
    // What the event loop has queued runs, as it would once the current event is done.
    static void settle() { QCoreApplication::processEvents(); }
    // Needs the window, so start() has to come first.
    bool online() const { return window->session().meter().online(); }
    // Counts from the beginning of the test, over stops by the link and by hand alike. Questions
    // with another title are left out.
    int recordQuestions() const
    {
        int count = 0;
        for (const Asked& asked : questions.asked)
            count += asked.title == RecordQuestion ? 1 : 0;
        return count;
    }
    // Runs act once the next modal window is open, then the trigger that opens it.
    void withDialog(const char* trigger, std::function<void(QDialog&)> act)
    {
        // Queued before the trigger, because the dialog's own event loop is what runs it. act must
        // therefore end with the dialog closed, or the trigger would not come back.
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Ends only this lambda when it fails, so act is not called on a null dialog.
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
        // The parameter hides the harness's function of the same name, hence the explicit this.
        this->trigger(trigger);
    }

    // A member of this class is destroyed before the MainHarness base and what it holds. That is
    // why the destructor resets the window while the link still exists.
    FakeLinkWatcher link;
};

// ---- sequences -------------------------------------------------------------------------

enum class Act { LinkUp, LinkDown, LinkNews, PressStart, PressStop };

struct SequenceCase {
    const char* name;
    bool on;                  // "Connection.ini" switches following on
    bool upAtStart;           // ppp0 is up when the program starts
    std::vector<Act> acts;    // each followed by the event loop's turn
    // Must be as long as acts, since both are read with the same index.
    std::vector<bool> online; // whether a call runs after each act
    int questions;            // "Record this call?" asked in all
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

// FollowMain is a ::testing::Test already. WithParamInterface adds just the parameter, where
// TestWithParam would bring in a second Test base.
class FollowSequence : public FollowMain, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(FollowSequence, CallRunsAsTheLinkAndTheButtonsSay)
{
    const SequenceCase& row = GetParam();
    if (row.on)
        switchOnInFile();
    // Written straight into the map, which signals nothing; link.set would be a change rather than
    // a starting state.
    link.links[Ppp0] = row.upAtStart;
    start();
    EXPECT_EQ(online(), row.on && row.upAtStart) << "after the start";
    for (size_t i = 0; i < row.acts.size(); ++i) {
        switch (row.acts[i]) {
        case Act::LinkUp:
            link.set(Ppp0, true);
            break;
        case Act::LinkDown:
            link.set(Ppp0, false);
            break;
        case Act::LinkNews:
            link.repeat();
            break;
        case Act::PressStart:
            window->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
            break;
        case Act::PressStop:
            window->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
            break;
        }
        // The queued start or stop runs first. The ticks after it then show that passing time
        // neither begins nor ends a call by itself.
        settle();
        tickFor(5);
        EXPECT_EQ(online(), row.online[i]) << "after act " << i;
    }
    EXPECT_EQ(recordQuestions(), row.questions);
    EXPECT_TRUE(questions.told.empty());
}

using A = Act;

// In StopByHandWhileUpThenDownThenUp the link starts a call, the button stops it and asks once,
// and repeated news that the link is up starts nothing. The link going down finds no call, so
// there is no second question, and only its next rise starts a new call. In
// StartByHandWhileDownRunsOn the news of a link still down leaves the call running, and so does
// the link coming up, but a real change to down stops it. A call still running at the end of a row
// has asked nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, FollowSequence,
    ::testing::Values(
        SequenceCase{"UpAtStart", true, true, {}, {}, 0},
        SequenceCase{"UpAtStartThenDown", true, true, {A::LinkDown}, {false}, 1},
        SequenceCase{"UpThenDown", true, false, {A::LinkUp, A::LinkDown}, {true, false}, 1},
        SequenceCase{"StopByHandWhileUpThenDownThenUp",
                     true,
                     false,
                     {A::LinkUp, A::PressStop, A::LinkNews, A::LinkDown, A::LinkUp},
                     {true, false, false, false, true},
                     1},
        SequenceCase{"StopAndStartByHandWhileUpThenDown",
                     true,
                     true,
                     {A::PressStop, A::PressStart, A::LinkDown},
                     {false, true, false},
                     2},
        SequenceCase{"DownWithNoCallAsksNothing",
                     true,
                     true,
                     {A::PressStop, A::LinkDown, A::LinkNews},
                     {false, false, false},
                     1},
        SequenceCase{"StartByHandWhileDownRunsOn",
                     true,
                     false,
                     {A::PressStart, A::LinkNews, A::LinkUp, A::LinkDown},
                     {true, true, true, false},
                     1},
        SequenceCase{"OffIgnoresTheLink",
                     false,
                     true,
                     {A::LinkDown, A::LinkUp, A::PressStart, A::LinkDown, A::PressStop},
                     {false, false, true, true, false},
                     1}),
    test::caseNames);

// ---- the stop and its question ---------------------------------------------------------

TEST_F(FollowMain, OffOpensNoWatchAndWritesNoFile)
{
    start();
    EXPECT_EQ(link.watches, 0);
    // Starting without a settings file must not leave one behind.
    EXPECT_FALSE(data.exists(FollowSettingsFileName));
}

// The watcher's signal comes from the reading of its socket: the stop, and its question,
// wait for the event loop's next turn.
TEST_F(FollowMain, StopWaitsForTheEventLoop)
{
    switchOnInFile();
    link.links[Ppp0] = true;
    start();
    ASSERT_TRUE(online());
    link.set(Ppp0, false);
    // The fake signals inside set(), so a stop made directly in the slot would already show here.
    EXPECT_TRUE(online());
    EXPECT_EQ(recordQuestions(), 0);
    settle();
    EXPECT_FALSE(online());
    EXPECT_EQ(recordQuestions(), 1);
}

// While "Record this call?" is open the call is kept in "autosave.txt", and a link that
// comes up meanwhile starts the next call only once the question is answered, so that the
// stopped call is never written over.
TEST_F(FollowMain, LinkUpWhileAskingStartsTheNextCallAfterTheAnswer)
{
    switchOnInFile();
    link.links[Ppp0] = true;
    start();
    tickFor(125);
    // Taken before the stop, to recognise this call later in the autosave file and in the log.
    const QByteArray stopped = logRecordBytes(window->session().meter().callFields());
    bool checked = false;
    // Stands for what happens while the question is open. Other questions pass through untouched.
    questions.onAsk = [&](const Asked& asked) {
        if (asked.title != RecordQuestion)
            return;
        // The last two bytes of the record are left out of the comparison, so the file need only
        // agree up to there.
        EXPECT_TRUE(data.read(AutosaveFileName).startsWith(stopped.chopped(2)));
        link.set(Ppp0, true);
        settle(); // as the question's own event loop would
        EXPECT_FALSE(online()) << "a call started over the one being answered for";
        EXPECT_TRUE(data.read(AutosaveFileName).startsWith(stopped.chopped(2)));
        checked = true;
    };
    questions.answer(true);
    link.set(Ppp0, false);
    // The stop, its question and the whole of onAsk happen within this one call.
    settle();
    // Without this the test would pass even if the question was never asked, as the checks inside
    // onAsk would not have run.
    ASSERT_TRUE(checked);
    EXPECT_TRUE(data.read(LogFileName(3)).contains(stopped));
    // Gives the start that waited for the answer a turn of its own.
    settle();
    EXPECT_TRUE(online());
    // The autosave file now holds the new call, which was free to replace the old one once that
    // was in the log.
    EXPECT_EQ(data.read(AutosaveFileName), logRecordBytes(window->session().meter().callFields()));
}

TEST_F(FollowMain, LinkUpAndDownAgainWhileAskingStartsNothing)
{
    switchOnInFile();
    link.links[Ppp0] = true;
    start();
    questions.onAsk = [&](const Asked&) {
        link.set(Ppp0, true);
        settle();
        link.set(Ppp0, false);
        settle();
    };
    link.set(Ppp0, false);
    settle();
    // A second turn, in which a start wrongly kept from the short rise of the link would show
    // itself.
    settle();
    EXPECT_FALSE(online());
    EXPECT_EQ(recordQuestions(), 1);
    EXPECT_FALSE(data.exists(AutosaveFileName));
}

// A stop by hand asks the same question; the link coming up meanwhile waits as well.
TEST_F(FollowMain, LinkUpWhileAskingAfterAStopByHand)
{
    switchOnInFile();
    start();
    // The link is down here, as a name missing from the fake's map counts as down. Its rise during
    // the question is then a real change.
    window->session().start();
    questions.onAsk = [&](const Asked&) {
        link.set(Ppp0, true);
        settle();
        EXPECT_FALSE(online());
    };
    window->session().stop();
    settle();
    // The link is still up after the answer, so the waiting start is carried out.
    EXPECT_TRUE(online());
}

// No call starts under a modal window (an editor whose changes the call would be metered
// by); it starts when the window closes.
TEST_F(FollowMain, LinkUpUnderAModalWindowStartsWhenItCloses)
{
    switchOnInFile();
    start();
    QDialog editor(window.get());
    editor.setModal(true);
    // show() returns at once, unlike exec(), so the test can change the link while the editor is
    // open.
    editor.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &editor);
    link.set(Ppp0, true);
    settle();
    EXPECT_FALSE(online());
    // Hiding ends the modal state, and the waiting start follows in the event loop's next turn.
    editor.hide();
    settle();
    EXPECT_TRUE(online());
}

// What counts is the link's state when the window closes, not that it was up for a time. No call
// ran, so nothing is asked either.
TEST_F(FollowMain, LinkUpAndDownUnderAModalWindowStartsNothing)
{
    switchOnInFile();
    start();
    QDialog editor(window.get());
    editor.setModal(true);
    editor.show();
    link.set(Ppp0, true);
    settle();
    link.set(Ppp0, false);
    settle();
    editor.hide();
    settle();
    EXPECT_FALSE(online());
    EXPECT_EQ(recordQuestions(), 0);
}

TEST_F(FollowMain, NothingStartsAfterTheWindowClosed)
{
    switchOnInFile();
    start();
    // Closing leaves the window object alive, so online() can still be asked afterwards.
    window->close();
    link.set(Ppp0, true);
    settle();
    EXPECT_FALSE(online());
}

// ---- the settings ----------------------------------------------------------------------

TEST_F(FollowMain, DamagedFileIsToldAndMeansOff)
{
    // Both keys are in place and following is on; the slash in the name is what makes the file
    // invalid. The link is up as well, so a call would start if any of it were used.
    data.write(FollowSettingsFileName, "Follow=1\r\nInterface=a/b\r\n");
    link.links[Ppp0] = true;
    start();
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(data.path(FollowSettingsFileName)));
    EXPECT_FALSE(online());
    EXPECT_EQ(link.watches, 0);
}

TEST_F(FollowMain, WatcherThatCannotWatchIsTold)
{
    switchOnInFile();
    link.failure = QStringLiteral("no netlink socket: Operation not permitted");
    start();
    ASSERT_EQ(questions.told.size(), 1u);
    // The message has to give both the watcher's reason and the interface concerned.
    EXPECT_TRUE(questions.told[0].text.contains(link.failure));
    EXPECT_TRUE(questions.told[0].text.contains(Ppp0));
}

TEST_F(FollowMain, MenuItemFollowsTheBudgetAndStaysEnabledDuringACall)
{
    start();
    QAction* item = window->action(QStringLiteral("EditFollowConnection"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(shownText(item->text()), QStringLiteral("Follow connection..."));
    EXPECT_TRUE(item->text().contains(QLatin1Char('&'))) << "no mnemonic";
    auto* edit = window->menuBar()->findChild<QMenu*>(QStringLiteral("Edit"));
    ASSERT_NE(edit, nullptr);
    const QList<QAction*> items = edit->actions();
    // The item must come directly after the budget's in the Edit menu, not merely somewhere below
    // it.
    EXPECT_EQ(items.indexOf(item), items.indexOf(window->action(QStringLiteral("EditBudget"))) + 1);
    window->session().start();
    EXPECT_TRUE(item->isEnabled());
}

TEST_F(FollowMain, SwitchedOnInTheDialogWhileUpStartsACall)
{
    link.links[Ppp0] = true;
    start();
    // Kept to show that the dialog writes its own file and leaves the preferences as they were.
    const QByteArray iniBefore = data.read(PreferencesFileName);
    withDialog("EditFollowConnection", [](QDialog& dialog) {
        auto* follow = dialog.findChild<QCheckBox*>(QStringLiteral("Check1"));
        EXPECT_FALSE(follow->isChecked());
        // With no file yet, the dialog offers the default name.
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), Ppp0);
        follow->setChecked(true);
        dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    EXPECT_EQ(data.read(FollowSettingsFileName), QByteArray("Follow=1\r\nInterface=ppp0\r\n"));
    EXPECT_EQ(data.read(PreferencesFileName), iniBefore);
    settle();
    EXPECT_TRUE(online());
}

TEST_F(FollowMain, RenamedInTheDialogFollowsTheNewInterface)
{
    switchOnInFile();
    start();
    withDialog("EditFollowConnection", [](QDialog& dialog) {
        EXPECT_TRUE(dialog.findChild<QCheckBox*>(QStringLiteral("Check1"))->isChecked());
        // The blanks around the name are dropped on saving: " wwan0 " is written as wwan0.
        dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral(" wwan0 "));
        dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    EXPECT_EQ(data.read(FollowSettingsFileName), QByteArray("Follow=1\r\nInterface=wwan0\r\n"));
    // The old interface comes up first and must start nothing, as only the new one is watched by
    // now.
    link.set(Ppp0, true);
    settle();
    EXPECT_FALSE(online());
    link.set(QStringLiteral("wwan0"), true);
    settle();
    EXPECT_TRUE(online());
}

TEST_F(FollowMain, InvalidNameIsRefusedAndTheDialogStays)
{
    start();
    withDialog("EditFollowConnection", [this](QDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("Text1"));
        name->setText(QStringLiteral("eth0:1"));
        dialog.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
        dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        // A refused name keeps the dialog open for correction, with nothing written yet. Command2
        // then closes it, which lets withDialog return.
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(questions.told.size(), 1u);
        EXPECT_TRUE(questions.told[0].text.contains(QStringLiteral("eth0:1")));
        EXPECT_FALSE(data.exists(FollowSettingsFileName));
        dialog.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    });
    EXPECT_FALSE(data.exists(FollowSettingsFileName));
    EXPECT_EQ(link.watches, 0);
}

} // namespace
