// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopIntegration.h"

#include "app/desktop/CallTray.h"
#include "app/desktop/DesktopNotifier.h"
#include "app/desktop/TrayWatch.h"

#include <QSystemTrayIcon>

namespace dialtaly {

// Passes call state and alerts on to a tray icon and a notifier, each made only when first needed,
// and relays the tray's signals outward. State that arrives before there is a tray is kept in
// m_running and m_toolTip, and useTray replays it once the icon exists. Tray and notifier may come
// in either order, since whichever is made second is linked to the other.
DesktopIntegration::DesktopIntegration(QObject* parent) : QObject(parent) {}

DesktopIntegration::~DesktopIntegration() = default;

void DesktopIntegration::useTray()
{
    // A repeated call, direct or through the watch's signal, changes nothing, so one icon and one
    // set of connections exist.
    if (m_tray)
        return;
    m_tray = new CallTray(this);
    connect(m_tray, &CallTray::startRequested, this, &DesktopIntegration::startRequested);
    connect(m_tray, &CallTray::stopRequested, this, &DesktopIntegration::stopRequested);
    connect(m_tray, &CallTray::showRequested, this, &DesktopIntegration::showRequested);
    connect(m_tray, &CallTray::toggleRequested, this, &DesktopIntegration::toggleRequested);
    connect(m_tray, &CallTray::exitRequested, this, &DesktopIntegration::exitRequested);
    m_tray->showState(m_running, m_toolTip);
    if (m_notifier)
        m_notifier->setTray(m_tray);
    // Comes last, so that a slot finds tray() set and the icon already showing the kept state.
    emit trayAdded();
}

void DesktopIntegration::useTrayWhenThere()
{
    // A watch already started counts as well, so calling again while waiting starts no second one.
    if (m_tray || m_trayWatch)
        return;
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        useTray();
        return;
    }
    m_trayWatch = std::make_unique<TrayWatch>();
    connect(m_trayWatch.get(), &TrayWatch::trayAvailable, this, &DesktopIntegration::useTray);
    m_trayWatch->start();
}

void DesktopIntegration::setNotificationBus(std::function<QDBusConnection()> bus)
{
    m_notificationBus = std::move(bus);
}

void DesktopIntegration::showCall(bool running, const QString& toolTip)
{
    m_running = running;
    m_toolTip = toolTip;
    if (m_tray)
        m_tray->showState(running, toolTip);
}

void DesktopIntegration::showAlert(const QString& text, bool spent)
{
    // The session bus is looked for when there is first something to tell, not at start.
    if (!m_notifier) {
        m_notifier = m_notificationBus ? new DesktopNotifier(m_notificationBus(), this)
                                       : new DesktopNotifier(this);
        m_notifier->setTray(m_tray);
    }
    m_notifier->notify(QStringLiteral("Dialtaly"), text, spent);
}

void DesktopIntegration::withdrawAlert()
{
    if (m_notifier)
        m_notifier->withdraw();
}

} // namespace dialtaly
