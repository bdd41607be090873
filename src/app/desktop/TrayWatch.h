// SPDX-License-Identifier: GPL-3.0-or-later
// Says when the desktop's system tray is there: at start-up, or later, when the tray's host
// starts after Dialtaly, as it may while a session logs in. It looks every few seconds until
// it finds one. A while after the start it also listens on the session bus and looks at once
// when a StatusNotifierItem watcher appears there; the bus is not connected to at start for a
// tray that is usually there already or comes within the first looks.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

class QDBusServiceWatcher;

namespace dialtaly {

class TrayWatch : public QObject {
    Q_OBJECT

public:
    using Probe = std::function<bool()>;
    using Bus = std::function<QDBusConnection()>;

    // QSystemTrayIcon::isSystemTrayAvailable every five seconds, and the session bus from
    // the first of those looks on.
    explicit TrayWatch(QObject* parent = nullptr);
    // probe: whether there is a tray now; bus: the bus to listen on, asked for listenAfter
    // after start() if no tray has been found by then.
    TrayWatch(Probe probe, Bus bus, std::chrono::milliseconds interval,
              std::chrono::milliseconds listenAfter, QObject* parent);

    // Looks now, and keeps looking until the tray is found.
    void start();
    bool found() const { return m_found; }
    // Whether it listens on the bus now.
    bool listening() const { return m_watcher != nullptr; }

signals:
    // Once, when the tray is found.
    void trayAvailable();

private:
    void look();
    void listen();

    Probe m_probe;
    Bus m_bus;
    QTimer m_timer;
    QTimer m_listenTimer;
    QDBusServiceWatcher* m_watcher = nullptr;
    bool m_found = false;
};

} // namespace dialtaly
