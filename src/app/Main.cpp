/*
 * Runs the main window: a call meter driven by a timer, the month's figures, the budget alert and
 * three views. StartUp loads the files and starts the timer; from then on Tick passes the meter's
 * readings to the call panel, the tray and the caption. The panel's buttons, the tray and the
 * followed connection share StartCall and StopCall. Edits to tariffs or budget and newly recorded
 * calls end in RefreshMonthFigures, which renews the sums that the pace, the budget check and the
 * tray text read. Closing goes through closeEvent, which has a quiet route for the session's end.
 */
#include "Main.h"

#include "CallTray.h"
#include "PanelLook.h"
#include "RestoreDefaults.h"
#include "ThisCallPanel.h"
#include "ThisMonthPanel.h"
#include "common/Clock.h"
#include "common/Questions.h"
#include "log/LogExport.h"
#include "log/LogPanel.h"
#include "log/LogPrinting.h"
#include "log/MonthSummary.h"
#include "log/YearFigures.h"
#include "log/YearOverview.h"
#include "net/FollowConnectionDialog.h"
#include "net/LinkWatcher.h"
#include "tariff/Budget.h"
#include "tariff/Charges.h"
#include "tariff/GetBudget.h"
#include "tariff/Isp.h"
#include "tariff/TariffFiles.h"
#include "ui/AppIcon.h"
#include "ui/DialogFrame.h"
#include "ui/Look.h"
#include "ui/Mnemonics.h"
#include "ui/Twips.h"
#include "web/About.h"
#include "web/Manual.h"
#include "web/Opener.h"
#include "web/Upgrades.h"
#include "web/WebList.h"
#include "web/WebShortcuts.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <functional>

namespace dialtaly {

namespace {

const QString InitialCaption = QStringLiteral(" This is Dialtaly v1.5 - v2.0 is now available!");
const QString RestoredCaption = QStringLiteral("This is Dialtaly v1.5 - v2.0 is now available");

const QSize ThisMonthSize(6340, 3200);
const QSize ThisCallSize(3050, 2800);
constexpr int LogViewHeight = 5000;
constexpr std::array<int, 4> UpdateSeconds{1, 2, 5, 10};
// How long a budget alert stands in the caption.
constexpr qint64 AlertCaptionMsecs = 60 * 1000;

// Runs then once, when the window it is given to hides: a modal window closing.
class WhenHidden final : public QObject {
public:
    // FollowLinkUp looks for a child of this name before adding another, so several link-ups under
    // one modal window lead to one retry.
    static inline const QString Name = QStringLiteral("WhenHidden");
    WhenHidden(QWidget* window, std::function<void()> then)
        : QObject(window), m_then(std::move(then))
    {
        setObjectName(Name);
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Hide && m_then) {
            // Moved out before the call, which leaves m_then empty: a second Hide before the
            // deferred delete does nothing.
            const std::function<void()> then = std::move(m_then);
            m_then = nullptr;
            // Deferred, because this object is still inside its own eventFilter.
            deleteLater();
            then();
        }
        // The window still gets the event; this only listens in.
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

// The timer made here stays stopped until StartUp has loaded the files. FollowLinkUp relies on
// that: it takes a stopped timer to mean that no call may begin.
Main::Main(const DataDir& dataDir, const Clock& clock, Questions& questions,
           const Regional& regional, Opener& opener, QWidget* parent)
    : QMainWindow(parent), m_dataDir(dataDir), m_clock(clock), m_questions(questions),
      m_regional(regional), m_opener(opener), m_tariffFiles(m_dataDir, m_questions),
      m_meter(m_clock, m_tariffs, m_regional), m_accessLog(m_dataDir, m_questions, m_clock)
{
    setObjectName(QStringLiteral("Main"));
    m_caption = InitialCaption;
    setWindowTitle(m_caption);
    setWindowIcon(appIcon());
    // No maximize button is asked for, in keeping with the fixed size that ApplyViewSize gives
    // each view.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &Main::Tick);

    m_area = new QWidget(this);
    m_area->setObjectName(QStringLiteral("MainArea"));
    setCentralWidget(m_area);

    m_topLines[0] = placeBox(m_area, QStringLiteral("Line1(0)"), colours::darkGrey,
                             QRect(0, twips(0), 1, 1), false);
    m_topLines[1] = placeBox(m_area, QStringLiteral("Line1(1)"), colours::white,
                             QRect(0, twips(20), 1, 1), false);
    m_callPanel = new ThisCallPanel(m_regional, m_area);
    connect(m_callPanel, &ThisCallPanel::startClicked, this, &Main::StartCall);
    connect(m_callPanel, &ThisCallPanel::stopClicked, this, &Main::StopCall);
    m_monthPanel = new ThisMonthPanel(m_regional, m_area);
    m_logPanel = new LogPanel(m_dataDir, m_regional, m_tariffs, m_questions, m_area);
    // The month is compared as a number from 1 to 12. Deleting another month's log does not touch
    // the figures shown, so they are not read again.
    connect(m_logPanel, &LogPanel::LogDeleted, this, [this](int month) {
        if (month == m_clock.now().date().month())
            RefreshMonthFigures();
    });

    // The menus come after the panels, as BuildFileMenu connects an item to m_logPanel.
    BuildFileMenu();
    BuildEditMenu();
    BuildGoMenu();
    BuildWindowMenu();
    BuildHelpMenu();

    ApplyViewSize(twipsSize(6240, 4290));
}

Main::~Main() = default;

// Action() finds items by this object name, so a name used twice would leave the second item out
// of its reach.
QAction* Main::AddItem(QMenu* menu, const QString& objectName, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(objectName);
    return item;
}

void Main::SetShortcut(QAction* item, const QKeySequence& key)
{
    // Named keys rather than the platform's standard ones: those differ between platform
    // themes (no Quit key at all on some), and a Linux desktop user expects these.
    item->setShortcut(key);
    // Held by the window as well, so the key works with every menu closed.
    addAction(item);
}

void Main::BuildFileMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File"));
    m_fileLoad = AddItem(file, QStringLiteral("FileLoad"), QStringLiteral("Load access log"));
    connect(m_fileLoad, &QAction::triggered, this, &Main::OpenLogView);
    m_fileClose = AddItem(file, QStringLiteral("FileClose"), QStringLiteral("Close access log"));
    connect(m_fileClose, &QAction::triggered, this, &Main::CloseLogView);
    m_fileDelete = AddItem(file, QStringLiteral("FileDelete"), QStringLiteral("Delete Access log"));
    connect(m_fileDelete, &QAction::triggered, m_logPanel, &LogPanel::DeleteSelectedMonth);
    file->addSeparator();
    m_filePrint = AddItem(file, QStringLiteral("FilePrint"), QStringLiteral("Print log file"));
    connect(m_filePrint, &QAction::triggered, this,
            [this] { printToDefaultPrinter(*m_logPanel, m_dataDir, m_questions); });
    // Comes after the load, close, delete and print items are made, since it sets all four.
    SetLogMenuStates(false);
    connect(AddItem(file, QStringLiteral("FileYearOverview"), QStringLiteral("Year overview")),
            &QAction::triggered, this, &Main::ShowYearOverview);
    connect(AddItem(file, QStringLiteral("FileExport"), QStringLiteral("Export access log...")),
            &QAction::triggered, this, &Main::ExportAccessLog);
    connect(AddItem(file, QStringLiteral("FileOpenDataFolder"), QStringLiteral("Open data folder")),
            &QAction::triggered, this,
            [this] { openDataFolder(m_opener, m_questions, m_dataDir); });
    file->addSeparator();
    QAction* exit = AddItem(file, QStringLiteral("FileExit"), QStringLiteral("Exit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    SetShortcut(m_fileLoad, QKeySequence(Qt::CTRL | Qt::Key_O));
    SetShortcut(m_fileClose, QKeySequence(Qt::CTRL | Qt::Key_W));
    SetShortcut(m_filePrint, QKeySequence(Qt::CTRL | Qt::Key_P));
    SetShortcut(exit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    giveMnemonics(file);
}

void Main::BuildEditMenu()
{
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("Edit"));
    m_editPhone = AddItem(edit, QStringLiteral("EditPhone"), QStringLiteral("Telephone charges  "));
    connect(m_editPhone, &QAction::triggered, this, &Main::EditPhone);
    m_editIsp = AddItem(edit, QStringLiteral("EditISP"), QStringLiteral("ISP charges  "));
    connect(m_editIsp, &QAction::triggered, this, &Main::EditISP);
    m_editBudget = AddItem(edit, QStringLiteral("EditBudget"), QStringLiteral("Budget"));
    connect(m_editBudget, &QAction::triggered, this, &Main::EditBudget);
    connect(AddItem(edit, QStringLiteral("EditFollowConnection"),
                    QStringLiteral("Follow connection...")),
            &QAction::triggered, this, &Main::EditFollowConnection);
    connect(AddItem(edit, QStringLiteral("EditWebsites"), QStringLiteral("Go website list")),
            &QAction::triggered, this, &Main::EditWebsites);
    edit->addSeparator();
    m_editDefaults =
        AddItem(edit, QStringLiteral("EditDefaultTel"), QStringLiteral("Restore defaults"));
    connect(m_editDefaults, &QAction::triggered, this, &Main::RestoreDefaults);
    edit->addSeparator();
    m_clock24 = AddItem(edit, QStringLiteral("Edit24Hour"), QStringLiteral("24-hour clock"));
    m_clock12 = AddItem(edit, QStringLiteral("Edit12Hour"), QStringLiteral("12-hour clock"));
    // The group is exclusive, so checking one item unchecks the other. setChecked does not emit
    // triggered, which lets SetTwentyFourHour set the mark without being called again.
    auto* clockGroup = new QActionGroup(this);
    for (QAction* item : {m_clock24, m_clock12}) {
        item->setCheckable(true);
        clockGroup->addAction(item);
    }
    // Stands until Read_INI applies the saved choice during StartUp.
    m_clock12->setChecked(true);
    connect(m_clock24, &QAction::triggered, this, [this] { SetTwentyFourHour(true); });
    connect(m_clock12, &QAction::triggered, this, [this] { SetTwentyFourHour(false); });
    edit->addSeparator();
    auto* updateGroup = new QActionGroup(this);
    for (size_t n = 0; n < UpdateSeconds.size(); ++n) {
        // Each handler captures its own number. For n = 2 that is 5, giving the name "EditUpdate5"
        // and the caption "Update every 5secs".
        const int seconds = UpdateSeconds[n];
        QAction* item = AddItem(edit, QStringLiteral("EditUpdate%1").arg(seconds),
                                seconds == 1 ? QStringLiteral("Update every 1sec")
                                             : QStringLiteral("Update every %1secs").arg(seconds));
        item->setCheckable(true);
        item->setChecked(seconds == 1);
        updateGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, seconds] { SetUpdateSeconds(seconds); });
        m_updateItems[n] = item;
    }
    giveMnemonics(edit);
}

void Main::BuildGoMenu()
{
    QMenu* go = menuBar()->addMenu(QStringLiteral("&Go"));
    go->setObjectName(QStringLiteral("Go"));
    for (size_t n = 0; n < m_goItems.size(); ++n) {
        // Items count from 1 and the arrays from 0: the first item is GoWeb1, and GoWeb(1) opens
        // m_webAddresses[0]. The captions here are replaced by GetWebsites.
        const int number = static_cast<int>(n) + 1;
        m_goItems[n] = AddItem(go, QStringLiteral("GoWeb%1").arg(number),
                               QStringLiteral("Website %1").arg(number));
        connect(m_goItems[n], &QAction::triggered, this, [this, number] { GoWeb(number); });
    }
    giveMnemonics(go);
}

void Main::BuildWindowMenu()
{
    QMenu* window = menuBar()->addMenu(QStringLiteral("&Window"));
    window->setObjectName(QStringLiteral("Window"));
    m_windowBig = AddItem(window, QStringLiteral("WindowBig"), QStringLiteral("This month"));
    m_windowSmall = AddItem(window, QStringLiteral("WindowSmall"), QStringLiteral("This call"));
    // The two items are in no group, so a click flips just the one clicked; CheckViewItems then
    // sets both marks from m_view.
    m_windowBig->setCheckable(true);
    m_windowSmall->setCheckable(true);
    m_windowBig->setChecked(true);
    connect(m_windowBig, &QAction::triggered, this, &Main::ShowThisMonth);
    connect(m_windowSmall, &QAction::triggered, this, &Main::ShowThisCall);
    giveMnemonics(window);
}

void Main::BuildHelpMenu()
{
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help"));
    QAction* manual = AddItem(help, QStringLiteral("HelpHelp"), QStringLiteral("Read the manual"));
    connect(manual, &QAction::triggered, this, &Main::ReadTheManual);
    SetShortcut(manual, QKeySequence(Qt::Key_F1));
    connect(AddItem(help, QStringLiteral("HelpUpgrade"), QStringLiteral("Upgrades + Contacts  ")),
            &QAction::triggered, this, [this] {
                Upgrades dialog(m_opener, m_questions, this);
                dialog.exec();
            });
    connect(AddItem(help, QStringLiteral("HelpQuorrel"), QStringLiteral("Go to Dialtaly website")),
            &QAction::triggered, this,
            [this] { openAddressOrTell(m_opener, m_questions, ProductWebAddress); });
    help->addSeparator();
    connect(AddItem(help, QStringLiteral("HelpAbout"), QStringLiteral("About Dialtaly...  ")),
            &QAction::triggered, this, [this] {
                About dialog(this);
                dialog.exec();
            });
    giveMnemonics(help);
}

// Returns null when no action has this name.
QAction* Main::Action(const QString& objectName) const
{
    return findChild<QAction*>(objectName);
}

// Kept for exports and for overviews opened later, and passed on at once to an overview that is
// already open.
void Main::SetFileChooser(SaveFileChooser choose)
{
    m_fileChooser = std::move(choose);
    if (m_yearOverview)
        m_yearOverview->SetFileChooser(m_fileChooser);
}

// An overview already open is reused and brought to the front. The figures are worked out afresh
// on each call, so asking again also updates it.
void Main::ShowYearOverview()
{
    if (!m_yearOverview) {
        m_yearOverview = new YearOverview(m_questions, this);
        m_yearOverview->setAttribute(Qt::WA_DeleteOnClose);
        m_yearOverview->SetFileChooser(m_fileChooser);
    }
    const YearFigures figures =
        yearFigures(m_dataDir, m_clock.now().date(), m_tariffs.Plan(), m_regional);
    m_yearOverview->ShowFigures(figures, m_budget, m_regional);
    m_yearOverview->show();
    m_yearOverview->raise();
    m_yearOverview->activateWindow();
}

void Main::ExportAccessLog()
{
    const QDate today = m_clock.now().date();
    int month = today.month();
    if (LogPanelOpen()) {
        // Both indexes count from 0 and are negative when there is no such month. The selected
        // month wins over the listed one: a selected index of 2 exports month 3, March. With
        // neither, or with the panel closed, the current month is exported.
        const int index = m_logPanel->SelectedMonthIndex() >= 0 ? m_logPanel->SelectedMonthIndex()
                                                                : m_logPanel->ListedMonthIndex();
        if (index >= 0)
            month = index + 1;
    }
    exportMonthLog(this, m_dataDir, month, today, m_regional, m_questions, m_fileChooser);
}

// Takes the frame's share off the designed size, then adds the menu bar's height, as the menu bar
// lies inside this window and would otherwise eat into the central area.
QSize Main::WindowSizeFor(const QSize& outerTwips) const
{
    // The designed size includes the border and caption the window manager draws here.
    const QSize area = twipsSize(outerTwips.width() - DialogFrameWidthTwips,
                                 outerTwips.height() - DialogFrameHeightTwips);
    return QSize(area.width(), area.height() + menuBar()->sizeHint().height());
}

// The size is fixed, so the user cannot drag the window larger and a change of view has to come
// through here.
void Main::ApplyViewSize(const QSize& outerTwips)
{
    m_viewTwips = outerTwips;
    setFixedSize(WindowSizeFor(outerTwips));
}

void Main::ShowMinimumCharge()
{
    m_callPanel->showMinimumCharge(m_tariffs.MinCallCost());
}

// The order matters. Missing files are written before anything reads them; budget and tariffs are
// loaded before RefreshMonthFigures, which uses both; the rate is looked up before it is shown.
void Main::StartUp()
{
    m_tariffFiles.WriteMissingDefaults();
    GetWebsites();
    SetBudget();
    m_tariffFiles.LoadWithRepair(m_tariffs);
    ShowMinimumCharge();
    RefreshMonthFigures();
    m_logPanel->FillMonths(m_clock.now().date().month());
    m_meter.LookUpRate();
    m_callPanel->showRate(m_meter);
    ShowThisMonth();
    centreOnScreen(this);
    // Read after ShowThisMonth has set the view's size. The log view has the same width and the
    // call view is narrower, so the lines need no later change.
    const int width = this->width();
    for (QFrame* line : m_topLines)
        line->setGeometry(0, line->y(), width, 1);
    m_monthPanel->showDate(m_clock.now().date());
    Read_INI();
    // Comes after the default view and centring above, which stand when no place was saved.
    RestorePlace();
    // Settled before the timer starts, so no tick has run yet. When the recovered call is in the
    // log, the figures are read again to include it.
    const RecoveryOutcome recovery = m_accessLog.OfferRecovery();
    if (recovery == RecoveryOutcome::Recorded || recovery == RecoveryOutcome::AlreadyRecorded)
        RefreshMonthFigures();
    m_timer->start();
    // Last, because FollowLinkUp ignores a link that comes up while the timer is stopped.
    ApplyFollowSettings(readFollowSettings(m_dataDir, m_questions));
}

void Main::GetWebsites()
{
    // The qualifier is needed: inside the class, the plain name means this method and not the free
    // function. Read_INI and Write_INI need it for the same reason.
    const WebShortcuts shortcuts = dialtaly::GetWebsites(m_dataDir, m_questions);
    for (size_t n = 0; n < m_webAddresses.size(); ++n) {
        setCaption(m_goItems[n], shortcuts.entries[n].menuText);
        m_webAddresses[n] = shortcuts.entries[n].address;
    }
}

void Main::GoWeb(int number)
{
    openAddressOrTell(m_opener, m_questions, m_webAddresses[static_cast<size_t>(number - 1)]);
}

void Main::ReadTheManual()
{
    showManual(m_opener, this);
}

void Main::Read_INI()
{
    IoResult problem;
    const DisplayPreferences preferences = dialtaly::Read_INI(m_dataDir, &problem);
    // A problem is told but does not stop the start: the preferences that came back are applied
    // either way.
    if (!problem.ok())
        m_questions.tell(QStringLiteral("Dialtaly"),
                         QStringLiteral("The settings file \"%1\" could not be used: %2.")
                             .arg(m_dataDir.filePath(PreferencesFileName), problem.error));
    SetTwentyFourHour(preferences.twentyFourHour);
    SetUpdateSeconds(preferences.updateSeconds);
}

// A failure is told but not returned, so closeEvent goes on to save the window's place and close.
void Main::Write_INI()
{
    const IoResult result = dialtaly::Write_INI(m_dataDir, m_preferences);
    if (!result.ok())
        m_questions.tell(
            QStringLiteral("Dialtaly"),
            QStringLiteral("Your clock and update settings could not be saved to \"%1\": %2.")
                .arg(m_dataDir.filePath(PreferencesFileName), result.error));
}

// Changes the preference in memory, the meter and the menu mark together. The file is written when
// the window closes or the session ends.
void Main::SetTwentyFourHour(bool on)
{
    m_preferences.twentyFourHour = on;
    m_meter.SetTwentyFourHour(on);
    (on ? m_clock24 : m_clock12)->setChecked(true);
}

// Changing the interval of a running timer starts its wait again. A number that is not in
// UpdateSeconds would still set the timer but move no check mark.
void Main::SetUpdateSeconds(int seconds)
{
    m_preferences.updateSeconds = seconds;
    m_timer->setInterval(seconds * 1000);
    for (size_t n = 0; n < UpdateSeconds.size(); ++n)
        if (UpdateSeconds[n] == seconds)
            m_updateItems[n]->setChecked(true);
}

void Main::SetBudget()
{
    m_budget = readBudget(m_dataDir, m_questions);
    setCaption(m_editBudget, budgetCaption(m_budget, m_regional));
}

// Does nothing during a call, even if reached other than through the disabled menu item.
void Main::EditBudget()
{
    if (m_meter.Online())
        return;
    {
        GetBudget dialog(m_dataDir, m_questions, m_regional, this);
        dialog.exec();
    }
    // The budget is read back from its file however the dialog ended; the figures follow, as they
    // depend on it.
    SetBudget();
    RefreshMonthFigures();
}

void Main::RefreshMonthFigures()
{
    const QDate today = m_clock.now().date();
    // Holds the first of the month, so 15 March is stored as 1 March and Tick can spot a new month
    // by comparing dates. It is set before a problem is told, so ticks in the meantime do not ask
    // for the same refresh again.
    m_figuresMonth = QDate(today.year(), today.month(), 1);
    const MonthFigures figures =
        MonthCost(m_dataDir, today, m_tariffs.Plan(), m_budget, m_regional);
    if (!figures.problem.isEmpty())
        m_questions.tell(QStringLiteral("Dialtaly"), figures.problem);
    m_monthPanel->showFigures(figures);
    // Stored before the three calls below, which work from these sums. ShowPace goes first of
    // them, as it makes the estimate that ShowTrayState prints.
    m_monthSums = figures.sums;
    ShowPace();
    CheckBudget();
    ShowTrayState();
}

// Also notes when it ran, which Tick uses to space out further updates; a refresh of the month's
// figures therefore restarts that minute.
void Main::ShowPace()
{
    const QDateTime now = m_clock.now();
    const MonthPace pace = monthPace(m_monthSums, m_tariffs.Plan(), m_budget, now);
    m_monthPanel->showPace(pace, m_budget);
    m_estimateWords = estimateText(pace, m_regional);
    m_paceShownAt = now;
}

// The recorded calls' total, with the running call added as if it ended now. Once a call has
// stopped it no longer counts here until it is recorded and the sums are read again.
double Main::MonthTotalNow() const
{
    const IspPlan& plan = m_tariffs.Plan();
    return m_meter.Online()
               ? totalWithCall(m_monthSums, plan, m_meter.CallCost(), m_meter.CallSeconds())
               : chargeAmounts(m_monthSums, plan).total;
}

// Called on each tick of a running call, so it must stay quiet unless update() reports a level as
// crossed.
void Main::CheckBudget()
{
    const double total = MonthTotalNow();
    const std::optional<BudgetLevel> crossed = m_budgetAlerts.update(total, m_budget);
    if (!crossed)
        return;
    const QString text = alertText(*crossed, total, m_budget, m_regional);
    m_alertCaption = QStringLiteral("Dialtaly: ") + text;
    // An alert raised at 5,000 ms stands until 65,000. ShowCaption clears it at the first call
    // from that moment on, so it may stay a little longer.
    m_alertUntil = m_clock.elapsedMsecs() + AlertCaptionMsecs;
    ShowCaption();
    if (m_tray)
        m_tray->notify(QStringLiteral("Dialtaly"), text);
    emit BudgetAlert(text);
}

// Further calls do nothing, so there is one tray icon and each request is connected once.
void Main::UseTray()
{
    if (m_tray)
        return;
    m_tray = new CallTray(this);
    // Whether the request may act is asked when it arrives and not when it is connected.
    connect(m_tray, &CallTray::startRequested, this, [this] {
        if (TrayMayAct())
            StartCall();
    });
    connect(m_tray, &CallTray::stopRequested, this, [this] {
        if (TrayMayAct())
            StopCall();
    });
    connect(m_tray, &CallTray::showRequested, this, &Main::ComeToFront);
    connect(m_tray, &CallTray::toggleRequested, this, &Main::ToggleShown);
    connect(m_tray, &CallTray::exitRequested, this, [this] {
        // With a dialog open, quitting would pull the window out from under it, so the dialog is
        // brought forward for the user to finish first.
        if (!TrayMayAct()) {
            ComeToFront();
            return;
        }
        // A hidden window's close ends no event loop by itself.
        if (close())
            QCoreApplication::quit();
    });
    ShowTrayState();
}

// Holds the tray back while a modal window waits for an answer and after the session's end has
// been dealt with.
bool Main::TrayMayAct() const
{
    return !QApplication::activeModalWidget() && !m_sessionEnded;
}

// A minimized window counts as not showing, so the click restores it. With a dialog open the click
// brings that forward and hides nothing.
void Main::ToggleShown()
{
    if (TrayMayAct() && isVisible() && !isMinimized())
        hide();
    else
        ComeToFront();
}

// Does nothing without a tray, so callers need not check. The text has four lines during a call
// and three otherwise.
void Main::ShowTrayState()
{
    if (!m_tray)
        return;
    const bool running = m_meter.Online();
    QStringList lines;
    if (running) {
        lines << QStringLiteral("Dialtaly: a call is running")
              << QStringLiteral("%1, %2 so far").arg(m_meter.DurationText(), m_meter.CostText());
    } else {
        lines << QStringLiteral("Dialtaly: no call running");
    }
    lines << QStringLiteral("This month: %1 of a %2 budget")
                 .arg(m_regional.currencyText(MonthTotalNow()), m_regional.currencyText(m_budget))
          << m_estimateWords;
    m_tray->showState(running, lines.join(QLatin1Char('\n')));
}

// Picks the title by rank: a budget alert that has not run out, then the running call's cost while
// minimized, then the ordinary caption. An expired alert is cleared first, so the next in rank
// takes over in the same call.
void Main::ShowCaption()
{
    if (!m_alertCaption.isEmpty() && m_clock.elapsedMsecs() >= m_alertUntil)
        m_alertCaption.clear();
    if (!m_alertCaption.isEmpty())
        setWindowTitle(m_alertCaption);
    else if (isMinimized() && m_meter.Online())
        setWindowTitle(QStringLiteral("Dialtaly ") + m_meter.CostText());
    else
        setWindowTitle(m_caption);
}

void Main::SetLogMenuStates(bool panelOpen)
{
    m_fileLoad->setEnabled(!panelOpen);
    for (QAction* item : {m_fileClose, m_filePrint, m_fileDelete})
        item->setEnabled(panelOpen);
}

// The log panel lies over other controls that Tab could still reach unseen. Those it overlaps lose
// their focus policy, which is remembered until GiveCoveredControlsFocusBack.
void Main::KeepFocusOffCoveredControls()
{
    // Policies held from an earlier call go back first, so the list is built again from where the
    // panel is now.
    GiveCoveredControlsFocusBack();
    const QRect panel = m_logPanel->geometry();
    bool focusCovered = false;
    for (QWidget* control : m_area->findChildren<QWidget*>()) {
        if (control == m_logPanel || m_logPanel->isAncestorOf(control) ||
            control->focusPolicy() == Qt::NoFocus)
            continue;
        // A control's position is relative to its own parent, so it is mapped to m_area, in which
        // the panel's rectangle is measured.
        if (!panel.intersects(QRect(control->mapTo(m_area, QPoint(0, 0)), control->size())))
            continue;
        m_coveredControls.emplace_back(control, control->focusPolicy());
        control->setFocusPolicy(Qt::NoFocus);
        // Once true it stays true, whichever controls come after the focused one.
        focusCovered = focusCovered || control == focusWidget();
    }
    // Focus under the panel moves on to the panel's first control, as Tab would move it.
    if (focusCovered) {
        focusWidget()->clearFocus();
        focusNextChild();
    }
}

void Main::GiveCoveredControlsFocusBack()
{
    for (const auto& [control, policy] : m_coveredControls)
        control->setFocusPolicy(policy);
    // Emptied so that a second call cannot put an old policy over a newer one.
    m_coveredControls.clear();
}

void Main::OpenLogView()
{
    // Sets the month view first, as the log panel opens over it and closing the panel returns
    // there.
    ShowThisMonth();
    m_view = View::Log;
    ApplyViewSize(QSize(ThisMonthSize.width(), LogViewHeight));
    m_logPanel->show();
    m_logPanel->raise();
    // Needs the panel in place and the window at its new size, as it goes by the panel's
    // rectangle.
    KeepFocusOffCoveredControls();
    SetLogMenuStates(true);
    m_logPanel->LoadAccessLog();
}

void Main::CloseLogView()
{
    // The panel is hidden and m_view reset before ShowThisMonth, which changes the size only when
    // the log panel no longer counts as open.
    m_logPanel->hide();
    GiveCoveredControlsFocusBack();
    SetLogMenuStates(false);
    m_view = View::ThisMonth; // the view the panel was opened over
    ShowThisMonth();
}

// Shows an editor in place of the main window. False means its data could not be loaded and
// nothing was shown. True means it ran, whether or not anything was saved, so callers read the
// files again.
template <typename Editor> bool Main::RunEditor(Editor& editor)
{
    if (!editor.load())
        return false;
    hide();
    editor.exec();
    show();
    return true;
}

void Main::EditPhone()
{
    if (m_meter.Online())
        return;
    Charges editor(m_dataDir, m_questions, this);
    if (!RunEditor(editor))
        return;
    // The figures come after the reload, since both they and the minimum charge are worked out
    // from m_tariffs.
    m_tariffFiles.LoadWithRepair(m_tariffs);
    ShowMinimumCharge();
    RefreshMonthFigures();
}

void Main::EditISP()
{
    if (m_meter.Online())
        return;
    ISP editor(m_dataDir, m_questions, m_regional, this);
    if (!RunEditor(editor))
        return;
    m_tariffFiles.LoadWithRepair(m_tariffs);
    RefreshMonthFigures();
}

// Allowed during a call, unlike the tariff editors, as web addresses have no part in the metering.
void Main::EditWebsites()
{
    {
        weblist editor(m_dataDir, m_questions, this);
        hide();
        editor.exec();
        show();
    }
    // Read after the editor's scope has ended, so the menu shows what is now in the file.
    GetWebsites();
}

// Works in this order: find what differs, ask, keep copies, then replace. A file whose copy fails
// goes into leftAlone and keeps its contents, while the others are still restored.
void Main::RestoreDefaults()
{
    if (m_meter.Online())
        return;
    std::vector<const DefaultedFile*> changed;
    for (const DefaultedFile& file : defaultedFiles())
        if (differsFromDefaults(m_dataDir, file))
            changed.push_back(&file);
    const DisplayPreferences defaultPreferences;
    const bool preferencesChanged = !(m_preferences == defaultPreferences);
    // Asks only if something would be lost. When nothing differs from the defaults the work below
    // runs without a question.
    if ((!changed.empty() || preferencesChanged) &&
        !m_questions.askYesNo(QStringLiteral("Restore defaults"),
                              restoreDefaultsQuestion(m_dataDir, changed, preferencesChanged),
                              QuestionDefault::No))
        return;
    // A file whose copy could not be kept is not replaced.
    QStringList leftAlone;
    for (const DefaultedFile* file : changed) {
        const IoResult kept = keepBeforeDefaults(m_dataDir, file->name);
        if (kept.ok())
            continue;
        leftAlone << file->name;
        m_questions.tell(QStringLiteral("Restore defaults"),
                         QStringLiteral("\"%1\" was not replaced with the defaults, as a copy of "
                                        "it could not be kept as \"%2\": %3.")
                             .arg(m_dataDir.filePath(file->name),
                                  m_dataDir.filePath(file->name + BeforeDefaultsSuffix),
                                  kept.error));
    }

    // The website list goes back to its defaults by having its file removed, after which
    // GetWebsites fills the menu again. If its copy failed, both file and menu stay as they are.
    if (!leftAlone.contains(WebSitesFileName)) {
        const IoResult removed = removeFile(m_dataDir.filePath(WebSitesFileName));
        if (!removed.ok())
            m_questions.tell(QStringLiteral("Dialtaly"),
                             QStringLiteral("\"%1\" could not be removed: %2.")
                                 .arg(m_dataDir.filePath(WebSitesFileName), removed.error));
        GetWebsites();
    }
    // Changes the running settings; their file follows at the next save, when the window closes or
    // the session ends.
    SetTwentyFourHour(defaultPreferences.twentyFourHour);
    SetUpdateSeconds(defaultPreferences.updateSeconds);
    m_tariffFiles.WriteDefaults(leftAlone);
    m_tariffFiles.LoadWithRepair(m_tariffs);
    ShowMinimumCharge();
    RefreshMonthFigures();
}

void Main::ShowThisMonth()
{
    // Over the open log panel nothing changes, but the check mark the click took away.
    if (!LogPanelOpen()) {
        m_view = View::ThisMonth;
        ApplyViewSize(ThisMonthSize);
    }
    CheckViewItems();
}

void Main::ShowThisCall()
{
    // Closing the panel gives the covered controls their focus back and resets the File menu. It
    // also sets the month view's size, so the smaller size has to be applied afterwards.
    if (LogPanelOpen())
        CloseLogView();
    m_view = View::ThisCall;
    CheckViewItems();
    ApplyViewSize(ThisCallSize);
}

// The log view counts as "This month", being opened over it, so exactly one of the two items is
// checked.
void Main::CheckViewItems()
{
    m_windowBig->setChecked(m_view != View::ThisCall);
    m_windowSmall->setChecked(m_view == View::ThisCall);
}

// Locks the editors and "Restore defaults" while a call runs, so the tariffs and budget it is
// metered with cannot change under it.
void Main::SetCallRunning(bool running)
{
    m_callPanel->setCallRunning(running);
    for (QAction* item : {m_editPhone, m_editIsp, m_editBudget, m_editDefaults})
        item->setEnabled(!running);
    ShowTrayState();
}

void Main::StartCall()
{
    // The button, the tray and the followed connection can all ask for a start, so a second
    // request must leave the running call alone.
    if (m_meter.Online())
        return;
    SetCallRunning(true);
    m_meter.StartCall();
    m_callPanel->showMeter(m_meter);
    // Kept from its first second; Tick says when the next autosaves are due.
    m_accessLog.Autosave(m_meter.CallFields());
    // Needed again: SetCallRunning refreshed the tray before the meter had started, when it still
    // read as no call.
    ShowTrayState();
}

void Main::Tick()
{
    // The meter goes first, so all that is shown below is from this tick. Its answer about the
    // autosave is kept for the end.
    const bool autosaveDue = m_meter.Tick();
    // The first tick of a new month shows that month's figures.
    const QDateTime now = m_clock.now();
    const QDate today = now.date();
    if (QDate(today.year(), today.month(), 1) != m_figuresMonth)
        RefreshMonthFigures();
    // The mark moves by a pixel in hours and the estimate as slowly: once a minute will do.
    const qint64 sincePace = m_paceShownAt.secsTo(now);
    // Shown at 10:00:00, the pace is due again at 10:01:00. A clock set back gives a negative
    // difference and counts as due, as otherwise the pace would stand still until the old time
    // came round again.
    const bool paceDue = !m_paceShownAt.isValid() || sincePace >= 60 || sincePace < 0;
    if (paceDue)
        ShowPace();
    if (paceDue || m_meter.Online())
        ShowTrayState();
    if (!m_meter.Online()) {
        m_callPanel->showClock(m_meter);
        // Without a call the caption changes only when an alert runs out, so it is left alone
        // unless one is standing.
        if (!m_alertCaption.isEmpty())
            ShowCaption();
        return;
    }
    m_callPanel->showMeter(m_meter);
    CheckBudget();
    ShowCaption();
    if (autosaveDue)
        m_accessLog.Autosave(m_meter.CallFields());
}

void Main::StopCall()
{
    // Lets a link that goes down, or a second click, pass without asking about a call that has
    // already ended.
    if (!m_meter.Online())
        return;
    m_meter.StopCall();
    m_callPanel->showMeter(m_meter);
    SetCallRunning(false);
    // While the answer is awaited, FollowLinkUp holds back a new start, which would otherwise
    // begin a call before this one's fields are dealt with.
    m_askingToRecord = true;
    const bool recorded = m_accessLog.OfferToRecord(m_meter.CallFields());
    m_askingToRecord = false;
    if (recorded)
        RefreshMonthFigures();
    else
        CheckBudget(); // the call's cost no longer counts
    // A link that came up during the question gets its start now, from the event loop, once this
    // method and its caller have returned.
    if (m_followStartPending)
        QTimer::singleShot(0, this, &Main::RetryFollowStart);
}

// An ordinary close ends a running call and asks whether to record it, then saves. With the
// session ending, EndSession does the saving without questions. Both routes accept the event.
void Main::closeEvent(QCloseEvent* event)
{
    if (m_sessionEnding || m_sessionEnded) {
        EndSession();
        event->accept();
        return;
    }
    if (m_meter.Online())
        StopCall();
    m_timer->stop();
    Write_INI();
    writeWindowPlace(m_dataDir, Place());
    event->accept();
}

// Keeps the call as it stands but leaves it running; EndSession stops it and keeps it again with
// its final figures. From here on closeEvent takes the quiet route.
void Main::PrepareForSessionEnd()
{
    m_sessionEnding = true;
    if (m_meter.Online())
        m_accessLog.KeepQuietly(m_meter.CallFields());
    SaveQuietly();
}

void Main::EndSession()
{
    // Can be reached both directly and through closeEvent, so the work is done once.
    if (m_sessionEnded)
        return;
    m_sessionEnded = true;
    m_timer->stop();
    if (m_meter.Online()) {
        m_meter.StopCall();
        m_accessLog.KeepQuietly(m_meter.CallFields());
    }
    SaveQuietly();
}

// Brings up the window the user can act on: an open modal one if there is one, otherwise this
// window, restored from minimized or hidden.
void Main::ComeToFront()
{
    // While an editor is open the main window is hidden and the editor stands in for it.
    QWidget* front = QApplication::activeModalWidget();
    if (!front) {
        front = this;
        if (isMinimized())
            showNormal();
        show();
    }
    front->raise();
    front->activateWindow();
}

void Main::SaveQuietly()
{
    // Nobody can answer a message at the session's end, so a failure goes untold.
    dialtaly::Write_INI(m_dataDir, m_preferences);
    writeWindowPlace(m_dataDir, Place());
}

WindowPlace Main::Place() const
{
    // Stores the position with the frame included, which is what move() takes back in
    // RestorePlace.
    WindowPlace place;
    place.topLeft = pos();
    place.view = m_view == View::ThisCall ? WindowPlace::View::ThisCall
                 : m_view == View::Log    ? WindowPlace::View::Log
                                          : WindowPlace::View::ThisMonth;
    return place;
}

void Main::RestorePlace()
{
    const std::optional<WindowPlace> place = readWindowPlace(m_dataDir);
    if (!place)
        return;
    // The view comes before the position, because the check below needs the size the window will
    // have. The month view needs no call, as StartUp has already set it.
    if (place->view == WindowPlace::View::ThisCall)
        ShowThisCall();
    else if (place->view == WindowPlace::View::Log)
        OpenLogView();
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QRect frame(place->topLeft, frameGeometry().size());
    // Screens may have changed since the place was saved; a window that would open out of reach is
    // centred instead.
    if (placeIsOnScreen(frame, screens))
        move(place->topLeft);
    else
        centreOnScreen(this);
}

// The first resize while not minimized retires InitialCaption for good. ShowCaption decides what
// is shown, so a standing alert is not overwritten.
void Main::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (!isMinimized()) {
        m_caption = RestoredCaption;
        ShowCaption();
    }
}

void Main::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Acts on restoring, which puts the ordinary caption back in place of the call's cost. After
    // minimizing, the cost appears with the next tick of a running call.
    if (event->type() == QEvent::WindowStateChange && !isMinimized()) {
        m_caption = RestoredCaption;
        ShowCaption();
    }
}

// The unique connection type keeps a second call from connecting the same signals twice, which
// would run each start and stop twice.
void Main::FollowLinkWith(LinkWatcher& watcher)
{
    m_follower.setWatcher(&watcher);
    // Queued, so that a stop's question never opens within the watcher's reading.
    const auto queued =
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection);
    connect(&m_follower, &ConnectionFollower::startWanted, this, &Main::FollowLinkUp, queued);
    connect(&m_follower, &ConnectionFollower::stopWanted, this, &Main::FollowLinkDown, queued);
}

void Main::EditFollowConnection()
{
    FollowConnectionDialog dialog(m_dataDir, m_questions, m_follower.settings(), this);
    dialog.exec();
    // A dialog left without saving changes nothing, so a start that is waiting is kept too.
    if (dialog.saved())
        ApplyFollowSettings(dialog.settings());
}

// Used at start-up and after the dialog. A problem is told and the program goes on, with the timer
// still worked by hand.
void Main::ApplyFollowSettings(const FollowSettings& settings)
{
    // A start that waited was for the link followed before.
    if (settings != m_follower.settings())
        m_followStartPending = false;
    const QString problem = m_follower.apply(settings);
    if (!problem.isEmpty())
        m_questions.tell(QStringLiteral(" Dialtaly"),
                         QStringLiteral("The connection \"%1\" cannot be followed: %2.\n\n"
                                        "Start and stop the timer by hand meanwhile.")
                             .arg(settings.interfaceName, problem));
}

// Starts a call for a link that came up, or puts the start off while a question or dialog is open.
// The waiting start is tried again by StopCall or, through WhenHidden, when the modal window
// closes.
void Main::FollowLinkUp()
{
    // Nothing is metered before the start-up's end or once the window has closed.
    if (!m_timer->isActive())
        return;
    QWidget* modal = QApplication::activeModalWidget();
    if (m_askingToRecord || modal) {
        m_followStartPending = true;
        // The retry is queued rather than run at once, so the closing window can finish first.
        if (modal && !modal->findChild<QObject*>(WhenHidden::Name, Qt::FindDirectChildrenOnly))
            new WhenHidden(modal, [this] { QTimer::singleShot(0, this, &Main::RetryFollowStart); });
        return;
    }
    m_followStartPending = false;
    StartCall();
}

// A start still waiting is dropped, as its link has gone; StopCall does nothing if no call runs.
void Main::FollowLinkDown()
{
    m_followStartPending = false;
    StopCall();
}

// More than one retry may be queued for the same start. The first clears the flag and the rest
// return; if another dialog is open by then, FollowLinkUp sets the flag again and waits for that
// one.
void Main::RetryFollowStart()
{
    if (!m_followStartPending)
        return;
    m_followStartPending = false;
    FollowLinkUp();
}

} // namespace dialtaly
