// The tray icon: its state and tooltip follow the call and the month, its menu starts and
// stops the timer, and it leaves alone what a question or an editor holds.
#include "app/desktop/CallTray.h"
#include "MainHarness.h"
#include "app/desktop/DesktopIntegration.h"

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

class CallTrayTest : public ::testing::Test, public LondonTime, public MainHarness {
protected:
    void SetUp() override
    {
        data.write("DialtalyLog.11", "£1.00   14:05  Tuesday, November 25 1997    00:10:00\r\n");
        start().desktop().useTray();
        tray = window->desktop().tray();
        ASSERT_NE(tray, nullptr);
    }
    QAction* trayItem(const char* name) const { return tray->menu()->findChild<QAction*>(name); }
    QString tip() const { return tray->icon()->toolTip(); }

    CallTray* tray = nullptr;
};

TEST_F(CallTrayTest, FollowsTheCallFromItsMenu)
{
    EXPECT_TRUE(trayItem("TrayStart")->isEnabled());
    EXPECT_FALSE(trayItem("TrayStop")->isEnabled());
    EXPECT_EQ(tip(), u"Dialtaly: no call running\n"
                     "This month: £6.00 of a £20.00 budget\n"
                     "Month-end estimate at this pace: £6.18 (telephone £1.18, ISP £5.00)");
    const QImage idle = tray->icon()->icon().pixmap(32).toImage();

    trayItem("TrayStart")->trigger();
    ASSERT_TRUE(window->session().meter().online());
    EXPECT_FALSE(trayItem("TrayStart")->isEnabled());
    EXPECT_TRUE(trayItem("TrayStop")->isEnabled());
    EXPECT_NE(tray->icon()->icon().pixmap(32).toImage(), idle);
    tickFor(5 * 60);
    EXPECT_EQ(tip(), u"Dialtaly: a call is running\n"
                     "00:05:00, £0.08 so far\n"
                     "This month: £6.08 of a £20.00 budget\n"
                     "Month-end estimate at this pace: £6.18 (telephone £1.18, ISP £5.00)");

    questions.answer(true);
    trayItem("TrayStop")->trigger();
    EXPECT_FALSE(window->session().meter().online());
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].title, u"Record this call?");
    EXPECT_TRUE(tip().startsWith(u"Dialtaly: no call running\nThis month: £6.08 of a £20.00"));
    EXPECT_EQ(tray->icon()->icon().pixmap(32).toImage(), idle);
}

TEST_F(CallTrayTest, ItsItemsWaitWhileADialogIsOpen)
{
    QDialog dialog(window.get());
    dialog.setModal(true);
    bool startedUnderDialog = true;
    QTimer::singleShot(0, &dialog, [&] {
        trayItem("TrayStart")->trigger();
        startedUnderDialog = window->session().meter().online();
        dialog.reject();
    });
    dialog.exec();
    EXPECT_FALSE(startedUnderDialog);
    trayItem("TrayStart")->trigger();
    EXPECT_TRUE(window->session().meter().online());
}

TEST_F(CallTrayTest, AClickShowsOrHidesTheWindow)
{
    window->show();
    emit tray->icon()->activated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(window->isVisible());
    emit tray->icon()->activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(window->isVisible());
    // The menu's own click is not a toggle.
    emit tray->icon()->activated(QSystemTrayIcon::Context);
    EXPECT_TRUE(window->isVisible());
    trayItem("TrayShow")->trigger();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(CallTrayTest, ExitAsksToRecordARunningCallAsTheWindowDoes)
{
    window->show();
    trayItem("TrayStart")->trigger();
    tickFor(60);
    questions.answer(true);
    trayItem("TrayExit")->trigger();
    EXPECT_FALSE(window->session().meter().online());
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_TRUE(data.read("DialtalyLog.11").contains("00:01:00"));
}

} // namespace
