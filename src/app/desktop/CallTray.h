// SPDX-License-Identifier: GPL-3.0-or-later
// The icon in the desktop's system tray: whether a call runs, a tooltip with the call's and
// the month's figures, and a menu to start and stop the timer, show the window or exit.
// Only made where the desktop has a tray; without one the program is as it always was.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace dialtaly {

class BlockedTrayClicks;

class CallTray : public QObject {
    Q_OBJECT

public:
    explicit CallTray(QObject* parent);
    ~CallTray() override;

    // The icon and its menu's items for a call running or not, and the tooltip's words.
    void showState(bool callRunning, const QString& toolTip);
    // A balloon from the tray, which stands in for no window: for where no notification
    // service runs (DesktopNotifier).
    void notify(const QString& title, const QString& text);

    QSystemTrayIcon* icon() const { return m_icon; }
    // What takes an XEmbed icon's clicks while a modal window blocks it.
    BlockedTrayClicks& blockedClicks() const { return *m_blockedClicks; }
    QMenu* menu() const { return m_menu; }
    bool callRunning() const { return m_running; }

signals:
    void startRequested();
    void stopRequested();
    void showRequested();
    // A click on the icon itself.
    void toggleRequested();
    void exitRequested();

private:
    QSystemTrayIcon* m_icon = nullptr;
    std::unique_ptr<BlockedTrayClicks> m_blockedClicks;
    QMenu* m_menu = nullptr;
    QAction* m_start = nullptr;
    QAction* m_stop = nullptr;
    bool m_running = false;
};

} // namespace dialtaly
