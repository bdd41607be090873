// Says when the desktop's system tray is there: at start-up, or later, when the tray's host
// starts after Dialtaly, as it may while a session logs in. It looks every few seconds, and at
// once when a StatusNotifierItem watcher appears on the session bus, until it finds one.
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

    // QSystemTrayIcon::isSystemTrayAvailable, every five seconds, and the session bus.
    explicit TrayWatch(QObject* parent = nullptr);
    // probe: whether there is a tray now.
    TrayWatch(Probe probe, const QDBusConnection& bus, std::chrono::milliseconds interval,
              QObject* parent);

    // Looks now, and keeps looking until the tray is found.
    void start();
    bool found() const { return m_found; }

signals:
    // Once, when the tray is found.
    void trayAvailable();

private:
    void look();

    Probe m_probe;
    QTimer m_timer;
    QDBusServiceWatcher* m_watcher = nullptr;
    bool m_found = false;
};

} // namespace dialtaly
