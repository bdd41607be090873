// SPDX-License-Identifier: GPL-3.0-or-later
// Budget alerts as desktop notifications. They go to the desktop's notification service
// (org.freedesktop.Notifications on the session bus) wherever one answers, tray or no tray,
// with the program's name, its icon and an urgency; only where none answers do they fall
// back to the tray icon's balloon. An alert whose level the month has fallen back below is
// withdrawn from the service.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QString>

namespace dialtaly {

class CallTray;

class DesktopNotifier : public QObject {
    Q_OBJECT

public:
    enum class Route { Service, TrayBalloon, Nowhere };
    Q_ENUM(Route)

    // The session bus.
    explicit DesktopNotifier(QObject* parent = nullptr);
    DesktopNotifier(const QDBusConnection& bus, QObject* parent);

    // Where a notification goes when no service takes it; none until there is a tray.
    void setTray(CallTray* tray);

    // critical: the budget is spent, which a service may keep on screen until dismissed;
    // otherwise a normal notification (the 80% alert).
    void notify(const QString& title, const QString& text, bool critical);
    // Takes the last alert off the desktop (a critical one may stay until dismissed), once
    // the service has said which it is. A tray balloon goes by itself.
    void withdraw();

    // The icon the notifications carry: the desktop entry's icon name. Where no installed
    // icon has that name (a built copy), the picture goes with them as well.
    static QString iconName();

signals:
    // Where an alert went, once that is known.
    void delivered(dialtaly::DesktopNotifier::Route route);

private:
    void showInTray(const QString& title, const QString& text);

    void close(uint id);

    QDBusConnection m_bus;
    QPointer<CallTray> m_tray;
    uint m_lastId = 0;           // the service's id of the last alert, which the next one replaces
    quint64 m_sent = 0;          // alerts sent to the service so far
    quint64 m_withdrawnUpTo = 0; // those sent up to here are withdrawn, answered or not
};

} // namespace dialtaly
