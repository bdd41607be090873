/*
 * Probes for a system tray on a timer, and on a D-Bus registration if the bus is connected, until
 * one is found, then emits trayAvailable once and stops watching.
 */
#include "TrayWatch.h"

#include <QDBusServiceWatcher>
#include <QSystemTrayIcon>

namespace dialtaly {

TrayWatch::TrayWatch(QObject* parent)
    : TrayWatch([] { return QSystemTrayIcon::isSystemTrayAvailable(); },
                QDBusConnection::sessionBus(), std::chrono::seconds(5), parent)
{
}

TrayWatch::TrayWatch(Probe probe, const QDBusConnection& bus, std::chrono::milliseconds interval,
                     QObject* parent)
    : QObject(parent), m_probe(std::move(probe))
{
    m_timer.setInterval(interval);
    connect(&m_timer, &QTimer::timeout, this, &TrayWatch::look);
    if (bus.isConnected()) {
        // The host of StatusNotifierItem icons registers itself with this watcher.
        m_watcher = new QDBusServiceWatcher(QStringLiteral("org.kde.StatusNotifierWatcher"), bus,
                                            QDBusServiceWatcher::WatchForRegistration, this);
        connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this, &TrayWatch::look);
    }
}

void TrayWatch::start()
{
    // With a tray already there, trayAvailable is emitted before start() returns, so receivers
    // must be connected first.
    look();
    if (!m_found)
        m_timer.start();
}

void TrayWatch::look()
{
    // A registration only prompts a look; the probe decides, and the running timer retries after a
    // failure.
    if (m_found || !m_probe())
        return;
    m_found = true;
    m_timer.stop();
    // Null when the bus was not connected.
    if (m_watcher)
        m_watcher->setWatchedServices({});
    emit trayAvailable();
}

} // namespace dialtaly
