// SPDX-License-Identifier: GPL-3.0-or-later
#include "CallTray.h"

#include "app/desktop/BlockedTrayClicks.h"
#include "ui/AppIcon.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

namespace dialtaly {

CallTray::CallTray(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("CallTray"));
    // A menu without a parent widget: the tray owns no window. It is deleted with the tray.
    m_menu = new QMenu;
    m_menu->setObjectName(QStringLiteral("TrayMenu"));
    const auto add = [this](const char* name, const QString& caption) {
        QAction* item = m_menu->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        return item;
    };
    m_start = add("TrayStart", QCoreApplication::translate("CallTray", "&Start timer"));
    connect(m_start, &QAction::triggered, this, &CallTray::startRequested);
    m_stop = add("TrayStop", QCoreApplication::translate("CallTray", "S&top timer"));
    connect(m_stop, &QAction::triggered, this, &CallTray::stopRequested);
    m_menu->addSeparator();
    connect(add("TrayShow", QCoreApplication::translate("CallTray", "S&how Dialtaly")),
            &QAction::triggered, this, &CallTray::showRequested);
    m_menu->addSeparator();
    connect(add("TrayExit", QCoreApplication::translate("CallTray", "E&xit")), &QAction::triggered,
            this, &CallTray::exitRequested);

    m_icon = new QSystemTrayIcon(this);
    m_icon->setObjectName(QStringLiteral("TrayIcon"));
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    emit toggleRequested();
            });
    // An XEmbed icon is blocked by a modal window like any of the program's windows; its
    // clicks still bring that window to the front, and its menu still opens.
    m_blockedClicks = std::make_unique<BlockedTrayClicks>(
        &BlockedTrayClicks::xembedIconWindow, [this](BlockedTrayClicks::Button button) {
            if (button == BlockedTrayClicks::Button::Left)
                emit toggleRequested();
            else
                m_menu->popup(QCursor::pos());
        });
    QCoreApplication::instance()->installNativeEventFilter(m_blockedClicks.get());
    m_running = true; // so that the first showState sets everything
    showState(false, QStringLiteral("Dialtaly"));
    m_icon->show();
}

CallTray::~CallTray()
{
    QCoreApplication::instance()->removeNativeEventFilter(m_blockedClicks.get());
    delete m_menu;
}

void CallTray::showState(bool callRunning, const QString& toolTip)
{
    if (callRunning != m_running) {
        m_running = callRunning;
        m_icon->setIcon(appIcon(callRunning));
        m_start->setEnabled(!callRunning);
        m_stop->setEnabled(callRunning);
    }
    if (m_icon->toolTip() != toolTip)
        m_icon->setToolTip(toolTip);
}

void CallTray::notify(const QString& title, const QString& text)
{
    // A StatusNotifierItem tray shows the message's icon in place of the tray's own for a
    // while: it keeps the running call's light.
    m_icon->showMessage(title, text, appIcon(m_running), 10 * 1000);
}

} // namespace dialtaly
