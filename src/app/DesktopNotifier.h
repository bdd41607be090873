// Budget alerts as desktop notifications. They go to the desktop's notification service
// (org.freedesktop.Notifications on the session bus) wherever one answers, tray or no tray,
// with the program's name, its icon and an urgency; only where none answers do they fall
// back to the tray icon's balloon.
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

    // The icon the notifications carry: the desktop entry's icon name.
    static QString iconName();

signals:
    // Where an alert went, once that is known.
    void delivered(dialtaly::DesktopNotifier::Route route);

private:
    void showInTray(const QString& title, const QString& text);

    QDBusConnection m_bus;
    QPointer<CallTray> m_tray;
    uint m_lastId = 0; // the service's id of the last alert, which the next one replaces
};

} // namespace dialtaly
