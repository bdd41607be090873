// SPDX-License-Identifier: GPL-3.0-or-later
// The program's main window: the two panels and the log panel in its central area, the
// start-up order, closing, and the caption. It only wires: the call session, the month watch,
// the follow gate, the Go menu's sites, the desktop, the views, the dialogs and the menus each
// do their own work.
#pragma once

#include "ui/SaveFileChooser.h"

#include <QMainWindow>

#include <memory>

class QAction;

namespace dialtaly {

class BudgetAlertLine;
class CallSession;
class Clock;
class DataDir;
class DesktopIntegration;
class LinkWatcher;
class MonthWatch;
class Opener;
class Questions;
class Regional;
class TariffStore;
class Views;

class Main : public QMainWindow {
    Q_OBJECT

public:
    Main(const DataDir& dataDir, const Clock& clock, Questions& questions, const Regional& regional,
         Opener& opener, QWidget* parent = nullptr);
    ~Main() override;

    // Runs the start-up sequence; the caller shows the window afterwards.
    void startUp();
    // The session manager saves the session (a checkpoint, or a logout that may yet be
    // cancelled): a running call goes to "autosave.txt" and the settings are written, with no
    // question. Nothing ends: the call runs on and the next stop or exit asks as ever.
    void saveForSessionManager();
    // The program must end now (a signal, or the session's end, which reaches the program as
    // the application's Quit): a running call is stopped and kept in "autosave.txt" for the
    // next start, the settings and the window's place are written, and nothing is asked; an
    // open "Record this call?" counts for nothing. Afterwards the window closes without a
    // question.
    void endSession();
    // Another copy was started on the same folder: show this one.
    void comeToFront();
    // The tray and the notifications, which the window tells what to show and follows.
    DesktopIntegration& desktop() const { return *m_desktop; }
    // The link that Edit > Follow connection may start and stop calls with; before StartUp.
    void followLinkWith(LinkWatcher& watcher);
    // Where the charts and printing's module is taken from (see ExtrasLoader).
    void setExtrasFolder(const QString& folder);
    // Where the year overview's picture and the exported log are saved.
    void setFileChooser(SaveFileChooser choose);
    // Where the tariff comparison reads another offer's files.
    void setOpenFileChooser(OpenFileChooser choose);

    CallSession& session() const;
    MonthWatch& month() const;
    Views& windowViews() const { return *m_views; }
    const TariffStore& tariffs() const;
    // A menu item by its object name ("EditUpdate5", "GoWeb3").
    QAction* action(const QString& objectName) const;

signals:
    // The month's total has just crossed 80% or 100% of the budget; text says so.
    void budgetAlert(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Parts;
    void buildArea();
    void showCallRunning(bool running);
    void connectDesktop();
    void showTrayState();
    void showAlert(const QString& text, bool spent);
    // The designed caption, unless a minimized running call shows its cost in its place.
    void showCaption();
    // The tray's items act only when no question or editor is open, as the window's do.
    bool trayMayAct() const;
    // The settings and the window's place, with no message on failure.
    void saveQuietly();

    std::unique_ptr<Parts> m_parts;
    Views* m_views = nullptr;
    DesktopIntegration* m_desktop = nullptr;
    BudgetAlertLine* m_alertLine = nullptr;
    QString m_caption; // the designed caption
    bool m_sessionEnded = false;
};

} // namespace dialtaly
