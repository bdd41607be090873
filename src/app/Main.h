// The program's main window: the "This call" and "This month" panels, the menus, the
// views, start-up and shut-down. The one place where the parts are wired together.
#pragma once

#include "Preferences.h"
#include "WindowPlace.h"
#include "common/DataDir.h"
#include "common/Regional.h"
#include "log/AccessLog.h"
#include "log/MonthPace.h"
#include "log/MonthSummary.h"
#include "meter/CallMeter.h"
#include "net/ConnectionFollower.h"
#include "tariff/TariffFiles.h"
#include "tariff/TariffStore.h"
#include "ui/SaveFileChooser.h"

#include <QDate>
#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>
#include <QSize>

#include <array>
#include <utility>
#include <vector>

class QAction;
class QFrame;
class QMenu;
class QTimer;

namespace dialtaly {

class CallTray;
class Clock;
class LinkWatcher;
class LogPanel;
class Opener;
class Questions;
class ThisCallPanel;
class ThisMonthPanel;
class YearOverview;

class Main : public QMainWindow {
    Q_OBJECT

public:
    Main(const DataDir& dataDir, const Clock& clock, Questions& questions, const Regional& regional,
         Opener& opener, QWidget* parent = nullptr);
    ~Main() override;

    // Runs the start-up sequence; the caller shows the window afterwards.
    void StartUp();

    // The desktop session is about to end (logout, shutdown): a running call goes to
    // "autosave.txt" and the settings are written, with no question; the call runs on in
    // case the logout is cancelled, and closing the window then keeps it without asking.
    void PrepareForSessionEnd();
    // The program must end now (a signal, or the session's end): a running call is stopped
    // and kept in "autosave.txt" for the next start, the settings and the window's place are
    // written, and nothing is asked. Afterwards the window closes without a question.
    void EndSession();
    // Another copy was started on the same folder: show this one.
    void ComeToFront();
    // Puts an icon in the desktop's system tray; for a desktop that has one.
    void UseTray();
    CallTray* Tray() const { return m_tray; }
    // The link that Edit > Follow connection may start and stop calls with; before StartUp.
    void FollowLinkWith(LinkWatcher& watcher);

    enum class View { ThisMonth, ThisCall, Log };
    View CurrentView() const { return m_view; }
    // The window's designed outer size for the current view, in twips.
    QSize ViewSizeTwips() const { return m_viewTwips; }
    // The Qt size (menu bar included) that a designed outer size becomes.
    QSize WindowSizeFor(const QSize& outerTwips) const;

    const CallMeter& Meter() const { return m_meter; }
    const TariffStore& Tariffs() const { return m_tariffs; }
    double Budget() const { return m_budget; }
    QTimer* Timer() const { return m_timer; }
    // A menu item by its object name ("EditUpdate5", "GoWeb3"), for tests.
    QAction* Action(const QString& objectName) const;
    // Where the year overview's picture and the exported log are saved: the save dialog
    // unless a test sets another.
    void SetFileChooser(SaveFileChooser choose);

signals:
    // The month's total has just crossed 80% or 100% of the budget; text says so.
    void BudgetAlert(const QString& text);

public slots:
    void Tick();
    void StartCall();
    void StopCall();
    void ShowThisMonth();
    void ShowThisCall();
    void EditPhone();
    void EditISP();
    void EditBudget();
    void EditFollowConnection();
    void OpenLogView();
    void CloseLogView();
    void EditWebsites();
    void RestoreDefaults();
    void GoWeb(int number);
    void ReadTheManual();
    void ShowYearOverview();
    // The month selected in the open log viewer, else this month, as a CSV file.
    void ExportAccessLog();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildGoMenu();
    void BuildWindowMenu();
    void BuildHelpMenu();
    QAction* AddItem(QMenu* menu, const QString& objectName, const QString& caption);
    void SetShortcut(QAction* item, const QKeySequence& key);
    void ApplyViewSize(const QSize& outerTwips);
    bool LogPanelOpen() const { return m_view == View::Log; }
    void CheckViewItems();
    void SetCallRunning(bool running);
    void ShowMinimumCharge();
    void GetWebsites();
    void Read_INI();
    void Write_INI();
    // Puts the window where and in the view it was left, when that can be seen.
    void RestorePlace();
    WindowPlace Place() const;
    // The settings and the window's place, with no message on failure.
    void SaveQuietly();
    // The 12- or 24-hour clock and the update interval, each with its menu item checked.
    void SetTwentyFourHour(bool on);
    void SetUpdateSeconds(int seconds);
    void RefreshMonthFigures();
    // The even-pace mark and the month-end estimate for the month's recorded calls.
    void ShowPace();
    // Tells of a newly crossed 80% or 100% of the budget, a running call's cost included,
    // without a box in the way of the call.
    void CheckBudget();
    // The designed caption, unless an alert or a minimized running call takes its place.
    void ShowCaption();
    // The month's total so far, a running call's cost included.
    double MonthTotalNow() const;
    // The tray icon's state and tooltip: the running call and the month against the budget.
    void ShowTrayState();
    // The tray's items act only when no question or editor is open, as the window's do.
    bool TrayMayAct() const;
    void ToggleShown();
    void SetBudget();
    void SetLogMenuStates(bool panelOpen);
    // While the log panel is open, the controls it lies over take no focus: Space would
    // press a button nobody can see.
    void KeepFocusOffCoveredControls();
    void GiveCoveredControlsFocusBack();
    // Hides the main window while an editor is open, as the editors stand in for it.
    template <typename Editor> bool RunEditor(Editor& editor);
    // The followed link: a start waits while a window is modal or "Record this call?" is
    // open, so no call starts under an editor or over the call being answered for.
    void ApplyFollowSettings(const FollowSettings& settings);
    void FollowLinkUp();
    void FollowLinkDown();
    void RetryFollowStart();

    DataDir m_dataDir;
    const Clock& m_clock;
    Questions& m_questions;
    Regional m_regional;
    Opener& m_opener;
    TariffStore m_tariffs;
    TariffFiles m_tariffFiles;
    CallMeter m_meter;
    AccessLog m_accessLog;
    double m_budget = 0;
    DisplayPreferences m_preferences; // as the menu shows them; written at close
    QDate m_figuresMonth;             // first day of the month the panel shows
    LogSums m_monthSums;              // the recorded calls the panel shows
    QDateTime m_paceShownAt;          // when the pace mark was last placed
    QString m_estimateWords;          // the month-end estimate then, for the tray
    BudgetAlerts m_budgetAlerts;
    QString m_caption;      // the designed caption
    QString m_alertCaption; // shown in its place until m_alertUntil, elapsed msecs
    qint64 m_alertUntil = 0;
    bool m_sessionEnding = false; // closing now keeps a running call, asks nothing
    bool m_sessionEnded = false;
    ConnectionFollower m_follower;
    bool m_askingToRecord = false;     // "Record this call?" is open
    bool m_followStartPending = false; // the link came up while a start had to wait

    View m_view = View::ThisMonth; // Log while the log panel is open
    QSize m_viewTwips;
    QTimer* m_timer = nullptr;
    QWidget* m_area = nullptr;
    QFrame* m_topLines[2] = {nullptr, nullptr}; // Line1(0), Line1(1)
    ThisCallPanel* m_callPanel = nullptr;
    ThisMonthPanel* m_monthPanel = nullptr;
    LogPanel* m_logPanel = nullptr; // Frame3
    CallTray* m_tray = nullptr;     // where the desktop has a tray
    std::array<QString, 5> m_webAddresses;
    std::vector<std::pair<QWidget*, Qt::FocusPolicy>> m_coveredControls;
    QPointer<YearOverview> m_yearOverview; // made when first asked for
    SaveFileChooser m_fileChooser = saveFileDialog();

    QAction* m_fileLoad = nullptr;
    QAction* m_fileClose = nullptr;
    QAction* m_fileDelete = nullptr;
    QAction* m_filePrint = nullptr;
    QAction* m_editPhone = nullptr;
    QAction* m_editIsp = nullptr;
    QAction* m_editBudget = nullptr;
    QAction* m_editDefaults = nullptr;       // EditDefaultTel
    QAction* m_clock24 = nullptr;            // Edit24Hour
    QAction* m_clock12 = nullptr;            // Edit12Hour
    std::array<QAction*, 4> m_updateItems{}; // EditUpdate1, 2, 5, 10
    std::array<QAction*, 5> m_goItems{};     // GoWeb1 .. GoWeb5
    QAction* m_windowBig = nullptr;
    QAction* m_windowSmall = nullptr;
};

} // namespace dialtaly
