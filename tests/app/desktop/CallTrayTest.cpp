// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon: its state and tooltip follow the call and the month, its menu starts and
// stops the timer, and it leaves alone what a question or an editor holds.
#include "app/desktop/CallTray.h"
#include "MainHarness.h"
#include "app/desktop/DesktopIntegration.h"

#include "CaseName.h"
#include "app/desktop/BlockedTrayClicks.h"
#include "ui/AppIcon.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <xcb/xcb.h>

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

namespace {

// An XEmbed tray's icon is a window of the program's, which Qt blocks while a modal window
// is open; its X clicks are taken before Qt drops them.
struct BlockedClickCase {
    const char* name;
    bool xinput;    // sent as the X Input extension's event, as Qt takes the pointer from it
    int button;     // X's button number
    bool modalOpen; // a question is open
    bool onIcon;    // the press is on the icon's window
    bool toggled;   // the click is handed on as the icon's own
    bool menuShown;
};

using dialtaly::test::operator<<;

class BlockedTrayClicksTest : public CallTrayTest,
                              public ::testing::WithParamInterface<BlockedClickCase> {};

constexpr WId IconWindow = 0x2a00007;
constexpr int XInputOpcode = 131;

// A press as the X server sends it: the core event, or the X Input extension's (version 2)
// generic event, whose fields lie at fixed places.
std::array<std::uint8_t, 64> pressOn(WId window, int button, bool xinput, std::uint32_t time)
{
    std::array<std::uint8_t, 64> bytes{};
    const auto window32 = static_cast<std::uint32_t>(window);
    if (!xinput) {
        xcb_button_press_event_t press{};
        press.response_type = XCB_BUTTON_PRESS;
        press.detail = static_cast<xcb_button_t>(button);
        press.event = window32;
        press.time = time;
        std::memcpy(bytes.data(), &press, sizeof press);
        return bytes;
    }
    const std::uint16_t type = 4; // a button pressed
    const auto button32 = static_cast<std::uint32_t>(button);
    bytes[0] = XCB_GE_GENERIC;
    bytes[1] = XInputOpcode;
    std::memcpy(&bytes[8], &type, 2);
    std::memcpy(&bytes[12], &time, 4);
    std::memcpy(&bytes[16], &button32, 4);
    std::memcpy(&bytes[24], &window32, 4);
    return bytes;
}

bool filterPress(std::array<std::uint8_t, 64> press)
{
    qintptr result = 0;
    return QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t",
                                                                   press.data(), &result);
}

TEST_P(BlockedTrayClicksTest, BringTheModalWindowForwardOrOpenTheMenu)
{
    const BlockedClickCase& c = GetParam();
    window->show();
    tray->blockedClicks().setIconWindow([] { return IconWindow; });
    tray->blockedClicks().setXInputOpcode(XInputOpcode);
    QSignalSpy toggles(tray, &CallTray::toggleRequested);
    bool menuShown = false;
    bool handled = false;
    const auto click = [&] {
        handled =
            filterPress(pressOn(c.onIcon ? IconWindow : IconWindow + 1, c.button, c.xinput, 1));
        QApplication::processEvents();
        menuShown = tray->menu()->isVisible();
        tray->menu()->hide();
    };
    if (c.modalOpen) {
        QDialog dialog(window.get());
        dialog.setModal(true);
        QTimer::singleShot(0, &dialog, [&] {
            click();
            dialog.reject();
        });
        dialog.exec();
    } else {
        click();
    }
    EXPECT_EQ(toggles.count(), c.toggled ? 1 : 0);
    EXPECT_EQ(menuShown, c.menuShown);
    EXPECT_EQ(handled, c.toggled || c.menuShown) << "what is taken here, Qt does not see";
    EXPECT_TRUE(window->isVisible()) << "a click under a question brings it forward, never hides";
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, BlockedTrayClicksTest,
    ::testing::Values(
        BlockedClickCase{"LeftUnderAQuestion", false, 1, true, true, true, false},
        BlockedClickCase{"RightUnderAQuestion", false, 3, true, true, false, true},
        BlockedClickCase{"MiddleUnderAQuestion", false, 2, true, true, false, false},
        BlockedClickCase{"ElsewhereUnderAQuestion", false, 1, true, false, false, false},
        BlockedClickCase{"XInputLeftUnderAQuestion", true, 1, true, true, true, false},
        BlockedClickCase{"XInputRightUnderAQuestion", true, 3, true, true, false, true},
        BlockedClickCase{"XInputElsewhereUnderAQuestion", true, 1, true, false, false, false},
        // Qt delivers these itself.
        BlockedClickCase{"LeftWithNothingOpen", false, 1, false, true, false, false},
        BlockedClickCase{"RightWithNothingOpen", false, 3, false, true, false, false},
        BlockedClickCase{"XInputLeftWithNothingOpen", true, 1, false, true, false, false}),
    test::caseNames);

// The X Input extension sends one press twice, as the pointer's and as the device's under
// it, at one time: it is one click, and the next press another.
TEST_F(CallTrayTest, APressSentTwiceIsOneClick)
{
    window->show();
    tray->blockedClicks().setIconWindow([] { return IconWindow; });
    tray->blockedClicks().setXInputOpcode(XInputOpcode);
    QSignalSpy toggles(tray, &CallTray::toggleRequested);
    QDialog dialog(window.get());
    dialog.setModal(true);
    std::vector<bool> handled;
    QTimer::singleShot(0, &dialog, [&] {
        for (const std::uint32_t time : {100u, 100u, 250u})
            handled.push_back(filterPress(pressOn(IconWindow, 1, true, time)));
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(toggles.count(), 2);
    EXPECT_EQ(handled, std::vector<bool>({true, true, true})) << "Qt sees neither copy";
}

// With a modal window open, whatever the tray hands on brings that window forward, over
// D-Bus (StatusNotifierItem) as from an XEmbed icon: the click, Show Dialtaly and Exit.
TEST_F(CallTrayTest, UnderAQuestionTheClickShowAndExitBringItForward)
{
    window->show();
    QDialog dialog(window.get());
    dialog.setObjectName(QStringLiteral("Question"));
    dialog.setModal(true);
    std::vector<bool> frontAfter;
    QTimer::singleShot(0, &dialog, [&] {
        const std::vector<std::function<void()>> asks = {
            [&] { emit tray->icon()->activated(QSystemTrayIcon::Trigger); },
            [&] { trayItem("TrayShow")->trigger(); },
            [&] { trayItem("TrayExit")->trigger(); },
        };
        for (const auto& ask : asks) {
            window->activateWindow(); // as if the user had gone to another window
            ask();
            QApplication::processEvents();
            frontAfter.push_back(QApplication::activeWindow() == &dialog && dialog.isVisible() &&
                                 window->isVisible());
        }
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(frontAfter, std::vector<bool>({true, true, true}));
    EXPECT_TRUE(window->isVisible()) << "Exit under a question did not end the program";
}

} // namespace
