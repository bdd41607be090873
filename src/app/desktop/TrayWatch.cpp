// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrayWatch.h"

#include <QDBusServiceWatcher>
#include <QSystemTrayIcon>

namespace dialtaly {

// Finds the tray by polling and, if none has turned up after a delay, by a bus watcher as well.
// Both paths end in look(), which stops the timers and emits trayAvailable once, with m_found as
// the shared mark that the search is over. The bus comes as a function, so nothing connects until
// listen() calls it.
TrayWatch::TrayWatch(QObject* parent)
    : TrayWatch([] { return QSystemTrayIcon::isSystemTrayAvailable(); },
                [] { return QDBusConnection::sessionBus(); }, std::chrono::seconds(5),
                std::chrono::seconds(5), parent)
{
}

TrayWatch::TrayWatch(Probe probe, Bus bus, std::chrono::milliseconds interval,
                     std::chrono::milliseconds listenAfter, QObject* parent)
    : QObject(parent), m_probe(std::move(probe)), m_bus(std::move(bus))
{
    m_timer.setInterval(interval);
    connect(&m_timer, &QTimer::timeout, this, &TrayWatch::look);
    m_listenTimer.setSingleShot(true);
    m_listenTimer.setInterval(listenAfter);
    connect(&m_listenTimer, &QTimer::timeout, this, &TrayWatch::listen);
}

void TrayWatch::start()
{
    look();
    if (m_found)
        return;
    m_timer.start();
    m_listenTimer.start();
}

void TrayWatch::listen()
{
    if (m_found || m_watcher)
        return;
    const QDBusConnection bus = m_bus();
    // The listen timer fires once, so without a bus the polling alone goes on.
    if (!bus.isConnected())
        return;
    // The host of StatusNotifierItem icons registers itself with this watcher.
    m_watcher = new QDBusServiceWatcher(QStringLiteral("org.kde.StatusNotifierWatcher"), bus,
                                        QDBusServiceWatcher::WatchForRegistration, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this, &TrayWatch::look);
    // A host that came while the bus was being connected to.
    look();
}

void TrayWatch::look()
{
    if (m_found || !m_probe())
        return;
    m_found = true;
    m_timer.stop();
    m_listenTimer.stop();
    // Emptied, not deleted: this call may come from the watcher's own serviceRegistered.
    if (m_watcher)
        m_watcher->setWatchedServices({});
    // Emitted last, so slots already see found() as true.
    emit trayAvailable();
}

} // namespace dialtaly
