// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's side without a window: a tray that comes later shows what it was handed
// before, an alert goes to the tray's balloon once there is a tray, and the tray's items are
// passed on as the integration's own signals.
#include "app/desktop/DesktopIntegration.h"
#include "CaseName.h"
#include "app/desktop/CallTray.h"
#include "app/desktop/DesktopNotifier.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <gtest/gtest.h>

#include <ostream>

using namespace dialtaly;

namespace {

class DesktopIntegrationTest : public ::testing::Test {
protected:
    DesktopIntegrationTest()
    {
        desktop.setNotificationBus([] { return QDBusConnection(QStringLiteral("no bus")); });
    }
    // Where an alert sent now goes.
    DesktopNotifier::Route alert()
    {
        desktop.showAlert(QStringLiteral("80%"), false);
        QSignalSpy delivered(desktop.notifier(), &DesktopNotifier::delivered);
        desktop.showAlert(QStringLiteral("80%"), false);
        EXPECT_EQ(delivered.size(), 1);
        return delivered.value(0).value(0).value<DesktopNotifier::Route>();
    }

    DesktopIntegration desktop;
};

TEST_F(DesktopIntegrationTest, ATrayThatComesLaterShowsTheCallAsHandedBefore)
{
    EXPECT_EQ(desktop.tray(), nullptr);
    desktop.showCall(true, QStringLiteral("Dialtaly: a call is running"));
    QSignalSpy added(&desktop, &DesktopIntegration::trayAdded);
    desktop.useTray();
    desktop.useTray();
    ASSERT_NE(desktop.tray(), nullptr);
    EXPECT_EQ(added.size(), 1);
    EXPECT_TRUE(desktop.tray()->callRunning());
    EXPECT_EQ(desktop.tray()->icon()->toolTip(), u"Dialtaly: a call is running");
    desktop.showCall(false, QStringLiteral("Dialtaly: no call running"));
    EXPECT_FALSE(desktop.tray()->callRunning());
    EXPECT_EQ(desktop.tray()->icon()->toolTip(), u"Dialtaly: no call running");
}

// With no notification service, an alert has nowhere to go until the tray comes, which then
// takes it in its balloon, the notifier made before it as well.
TEST_F(DesktopIntegrationTest, AlertsFallBackToTheBalloonOfATrayThatComesLater)
{
    desktop.withdrawAlert(); // nothing to withdraw yet
    EXPECT_EQ(alert(), DesktopNotifier::Route::Nowhere);
    desktop.useTray();
    EXPECT_EQ(alert(), DesktopNotifier::Route::TrayBalloon);
    desktop.withdrawAlert();
}

struct ItemCase {
    const char* name;
    void (DesktopIntegration::*signal)();
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class TrayItem : public DesktopIntegrationTest, public ::testing::WithParamInterface<ItemCase> {};

// Each item reaches the window as one signal, and only as that one.
TEST_P(TrayItem, IsPassedOnAsItsOwnSignal)
{
    desktop.useTray();
    desktop.showCall(GetParam().signal == &DesktopIntegration::stopRequested, QString());
    QSignalSpy start(&desktop, &DesktopIntegration::startRequested);
    QSignalSpy stop(&desktop, &DesktopIntegration::stopRequested);
    QSignalSpy show(&desktop, &DesktopIntegration::showRequested);
    QSignalSpy exit(&desktop, &DesktopIntegration::exitRequested);
    QSignalSpy toggle(&desktop, &DesktopIntegration::toggleRequested);
    QSignalSpy wanted(&desktop, GetParam().signal);
    if (QAction* item = desktop.tray()->menu()->findChild<QAction*>(GetParam().name))
        item->trigger();
    else
        emit desktop.tray()->icon()->activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(wanted.size(), 1);
    EXPECT_EQ(start.size() + stop.size() + show.size() + exit.size() + toggle.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TrayItem,
    ::testing::Values(ItemCase{"TrayStart", &DesktopIntegration::startRequested},
                      ItemCase{"TrayStop", &DesktopIntegration::stopRequested},
                      ItemCase{"TrayShow", &DesktopIntegration::showRequested},
                      ItemCase{"TrayExit", &DesktopIntegration::exitRequested},
                      ItemCase{"AClickOnTheIcon", &DesktopIntegration::toggleRequested}),
    test::caseNames);

} // namespace
