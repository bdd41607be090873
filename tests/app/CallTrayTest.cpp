// The tray icon: its state and tooltip follow the call and the month, its menu starts and
// stops the timer, and it leaves alone what a question or an editor holds.
#include "app/CallTray.h"
#include "app/Main.h"

#include "FakeClock.h"
#include "LocalZone.h"
#include "RecordingOpener.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"

#include "ui/AppIcon.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// Drives a real Main window through its tray menu and reads back the icon, tooltip and windows.
// SetUp writes a log holding one £1.00 call before StartUp, so the month has a known cost, and
// fetches the tray after UseTray. Time moves when tickFor moves it, and the answers to questions
// are queued before the click that asks them.
class CallTrayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        data.write("DialtalyLog.11", "£1.00   14:05  Tuesday, November 25 1997    00:10:00\r\n");
        window = std::make_unique<Main>(data.dir(), clock, questions, regional, opener);
        window->StartUp();
        window->UseTray();
        tray = window->Tray();
        ASSERT_NE(tray, nullptr);
    }
    QAction* item(const char* name) const { return tray->menu()->findChild<QAction*>(name); }
    QString tip() const { return tray->icon()->toolTip(); }
    // The clock moves before each Tick, so the window sees each second in turn, as it would with a
    // running timer.
    void tickFor(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.advance(1);
            window->Tick();
        }
    }

    LocalZone zone{"Europe/London"};
    TempDataDir data;
    FakeClock clock{QDateTime(QDate(1997, 11, 26), QTime(7, 50))};
    ScriptedQuestions questions;
    RecordingOpener opener;
    Regional regional{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    // Declared after the objects handed to its constructor, so it is destroyed before them.
    std::unique_ptr<Main> window;
    CallTray* tray = nullptr;
};

TEST_F(CallTrayTest, FollowsTheCallFromItsMenu)
{
    EXPECT_TRUE(item("TrayStart")->isEnabled());
    EXPECT_FALSE(item("TrayStop")->isEnabled());
    // £6.00 is the logged £1.00 plus £5.00 for the ISP. At 07:50 on the 26th about 25.33 of
    // November's 30 days are gone, and £1.00 at that pace comes to £1.18.
    EXPECT_EQ(tip(), u"Dialtaly: no call running\n"
                     "This month: £6.00 of a £20.00 budget\n"
                     "Month-end estimate at this pace: £6.18 (telephone £1.18, ISP £5.00)");
    // Icons are compared as images, since QIcon has no equality operator.
    const QImage idle = tray->icon()->icon().pixmap(32).toImage();

    item("TrayStart")->trigger();
    ASSERT_TRUE(window->Meter().Online());
    EXPECT_FALSE(item("TrayStart")->isEnabled());
    EXPECT_TRUE(item("TrayStop")->isEnabled());
    EXPECT_NE(tray->icon()->icon().pixmap(32).toImage(), idle);
    tickFor(5 * 60);
    // The running 8p is in the month's total but not in the estimate: £1.08 at this pace would
    // give £1.28, not £1.18.
    EXPECT_EQ(tip(), u"Dialtaly: a call is running\n"
                     "00:05:00, £0.08 so far\n"
                     "This month: £6.08 of a £20.00 budget\n"
                     "Month-end estimate at this pace: £6.18 (telephone £1.18, ISP £5.00)");

    questions.answer(true);
    item("TrayStop")->trigger();
    EXPECT_FALSE(window->Meter().Online());
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].title, u"Record this call?");
    EXPECT_TRUE(tip().startsWith(u"Dialtaly: no call running\nThis month: £6.08 of a £20.00"));
    EXPECT_EQ(tray->icon()->icon().pixmap(32).toImage(), idle);
}

TEST_F(CallTrayTest, ItsItemsWaitWhileADialogIsOpen)
{
    QDialog dialog(window.get());
    dialog.setModal(true);
    // Begins as true, so the test fails if the timer's work is not run.
    bool startedUnderDialog = true;
    // Fires inside the event loop of exec(), when the dialog is open. exec() returns once reject()
    // is called.
    QTimer::singleShot(0, &dialog, [&] {
        item("TrayStart")->trigger();
        startedUnderDialog = window->Meter().Online();
        dialog.reject();
    });
    dialog.exec();
    EXPECT_FALSE(startedUnderDialog);
    item("TrayStart")->trigger();
    EXPECT_TRUE(window->Meter().Online());
}

TEST_F(CallTrayTest, AClickShowsOrHidesTheWindow)
{
    window->show();
    // The signal is emitted by hand, so the desktop needs no tray to click on.
    emit tray->icon()->activated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(window->isVisible());
    emit tray->icon()->activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(window->isVisible());
    // The menu's own click is not a toggle.
    emit tray->icon()->activated(QSystemTrayIcon::Context);
    EXPECT_TRUE(window->isVisible());
    // Unlike a click on the icon, this item leaves a visible window visible.
    item("TrayShow")->trigger();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(CallTrayTest, ExitAsksToRecordARunningCallAsTheWindowDoes)
{
    window->show();
    item("TrayStart")->trigger();
    tickFor(60);
    questions.answer(true);
    item("TrayExit")->trigger();
    EXPECT_FALSE(window->Meter().Online());
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_TRUE(data.read("DialtalyLog.11").contains("00:01:00"));
}

} // namespace
