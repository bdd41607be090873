// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar: every item made here with its caption, object name and key,
// connected straight to the object that does its work, and checked or greyed as the views,
// the call, the settings, the budget and the web sites change.
#pragma once

#include "app/window/Views.h"

#include <QObject>

#include <array>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QStyle;

namespace dialtaly {

class CallSession;
class Dialogs;
class GoMenuSites;
class LogPanel;
class MonthWatch;
struct DisplayPreferences;

class MainMenus : public QObject {
    Q_OBJECT

public:
    MainMenus(QMainWindow& window, Views& views, Dialogs& dialogs, CallSession& session,
              MonthWatch& month, LogPanel& logPanel, GoMenuSites& sites);

    // An item by its object name ("EditUpdate5", "GoWeb3").
    QAction* item(const QString& objectName) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitTitles(QMenuBar& bar);
    void buildFileMenu(Views& views, Dialogs& dialogs, LogPanel& logPanel);
    void buildEditMenu(Dialogs& dialogs, CallSession& session);
    void buildGoMenu(GoMenuSites& sites);
    void buildWindowMenu(Views& views);
    void buildHelpMenu(Dialogs& dialogs);
    QMenu* addMenu(const QString& objectName, const QString& caption);
    QAction* addItem(QMenu* menu, const QString& objectName, const QString& caption);
    void setShortcut(QAction* item, const QKeySequence& key);

    void showView(Views::View view);
    void showCallRunning(bool running);
    void showPreferences(const DisplayPreferences& preferences);
    void showWebsites(const GoMenuSites& sites);

    QMainWindow& m_window;
    QAction* m_fileLoad = nullptr;
    QAction* m_fileClose = nullptr;
    QAction* m_fileDelete = nullptr;
    QAction* m_filePrint = nullptr;
    // The tariff, plan, data charges, budget and defaults.
    std::array<QAction*, 5> m_closedDuringCall{};
    QAction* m_editBudget = nullptr;
    QAction* m_clock24 = nullptr;
    QAction* m_clock12 = nullptr;
    std::array<QAction*, 4> m_updateItems{}; // EditUpdate1, 2, 5, 10
    std::array<QAction*, 5> m_goItems{};     // GoWeb1 .. GoWeb5
    QAction* m_windowBig = nullptr;
    QAction* m_windowSmall = nullptr;
    QStyle* m_tightStyle = nullptr; // the bar's look while its titles need the room
    int m_roomyWidth = 0;           // what the titles take at their usual spacing
};

} // namespace dialtaly
