// SPDX-License-Identifier: GPL-3.0-or-later
// The program on the desktop: the tray icon (where the desktop has a tray, or once one comes)
// and the budget alerts as notifications, which fall back to the tray's balloon. The window
// hands it what to show and follows its signals; it knows nothing of calls or months.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace dialtaly {

class CallTray;
class DesktopNotifier;
class TrayWatch;

class DesktopIntegration : public QObject {
    Q_OBJECT

public:
    explicit DesktopIntegration(QObject* parent = nullptr);
    ~DesktopIntegration() override;

    // Puts the icon in the tray now; for a desktop that has one.
    void useTray();
    // The tray now where there is one, else when it comes, as one may at login.
    void useTrayWhenThere();
    CallTray* tray() const { return m_tray; }
    // The bus the alerts go out on, asked for at the first alert: the session bus unless
    // another is given here before then.
    void setNotificationBus(std::function<QDBusConnection()> bus);
    // Made at the first alert.
    DesktopNotifier* notifier() const { return m_notifier; }

    // Whether a call runs, and the tooltip's words; kept for a tray that comes later.
    void showCall(bool running, const QString& toolTip);
    // spent: the budget is spent, which a notification service may keep on screen.
    void showAlert(const QString& text, bool spent);
    // The month has fallen back below the last alert's level.
    void withdrawAlert();

signals:
    void startRequested();
    void stopRequested();
    void showRequested();
    // A click on the tray icon itself.
    void toggleRequested();
    void exitRequested();
    // The icon is in the tray now: what it shows may be handed afresh.
    void trayAdded();

private:
    CallTray* m_tray = nullptr;
    std::unique_ptr<TrayWatch> m_trayWatch;
    DesktopNotifier* m_notifier = nullptr;
    std::function<QDBusConnection()> m_notificationBus;
    bool m_running = false;
    QString m_toolTip = QStringLiteral("Dialtaly");
};

} // namespace dialtaly
