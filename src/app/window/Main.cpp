// SPDX-License-Identifier: GPL-3.0-or-later
#include "Main.h"

#include "app/desktop/DesktopIntegration.h"
#include "app/owners/CallSession.h"
#include "app/owners/FollowGate.h"
#include "app/owners/GoMenuSites.h"
#include "app/owners/LeftoverFiles.h"
#include "app/owners/MonthWatch.h"
#include "app/window/BudgetAlertLine.h"
#include "app/window/Dialogs.h"
#include "app/window/MainMenus.h"
#include "app/window/PanelLook.h"
#include "app/window/ThisCallPanel.h"
#include "app/window/ThisMonthPanel.h"
#include "app/window/Views.h"
#include "app/window/WidgetModals.h"
#include "common/Clock.h"
#include "log/LogPanel.h"
#include "net/FollowSettings.h"
#include "tariff/TariffFiles.h"
#include "tariff/TariffStore.h"
#include "ui/AppIcon.h"
#include "ui/Look.h"
#include "ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QTimer>

namespace dialtaly {

namespace {

// Made when asked for, so that they are in the language chosen at start.
QString initialCaption()
{
    // Builds the main window with its owners, panels, dialogs and menus, joins them by signals,
    // and runs the start-up, the caption, the tray's requests and the end. Ticks go from the call
    // session to the month watch and the call panel; the month watch's new figures go on to the
    // panels, an open log and the open extra windows. The constructor must be followed by
    // startUp(), which reads the files in the order they depend on each other. A normal close goes
    // through closeEvent() and may ask about a running call, while endSession() ends quietly and
    // sets m_sessionEnded, which closeEvent() and the tray's requests then heed.
    return QCoreApplication::translate("Main", " This is Dialtaly v1.5 - v2.0 is now available!");
}

QString restoredCaption()
{
    // Differs from the first caption in the leading space and the exclamation mark. Once a resize
    // or a change of window state has put it in m_caption it stays, as the first one is set only
    // in the constructor.
    return QCoreApplication::translate("Main", "This is Dialtaly v1.5 - v2.0 is now available");
}

} // namespace

// What the window owns and wires; made in the order they depend on each other.
struct Main::Parts {
    // this->regional names the member, where the plain name would be the parameter. The session
    // and the month must be given the copy kept here, because the caller's object may be gone once
    // the window is made.
    Parts(const DataDir& dir, const Clock& clock, Questions& questions, const Regional& regional,
          Opener& opener)
        : dataDir(dir), clock(clock), questions(questions), regional(regional), opener(opener),
          tariffFiles(dataDir, questions),
          session(dataDir, clock, questions, tariffs, this->regional),
          month(dataDir, clock, questions, tariffs, this->regional, session.meter()),
          follow(session, questions, modals), sites(dataDir, questions, opener)
    {
    }

    // The fields are built in this order, whatever the initializer list says, and destroyed in
    // reverse. The session takes the tariffs, the month takes the session's meter, and the follow
    // gate takes the session and the modals, so each must stand below what it is given.
    DataDir dataDir;
    // Held by reference, like the questions and the opener: the caller must keep all three alive
    // as long as the window. The data folder and the regional settings are copies.
    const Clock& clock;
    Questions& questions;
    Regional regional;
    Opener& opener;
    TariffStore tariffs;
    TariffFiles tariffFiles;
    CallSession session;
    MonthWatch month;
    WidgetModals modals;
    FollowGate follow;
    GoMenuSites sites;

    // This and the pointers below are not owned here: they are children of the window or of its
    // area, and Qt deletes them with it.
    QWidget* area = nullptr;
    QFrame* topLines[2] = {nullptr, nullptr}; // Line1(0), Line1(1)
    ThisCallPanel* callPanel = nullptr;
    ThisMonthPanel* monthPanel = nullptr;
    LogPanel* logPanel = nullptr; // Frame3
    Dialogs* dialogs = nullptr;
    MainMenus* menus = nullptr;
};

Main::Main(const DataDir& dataDir, const Clock& clock, Questions& questions,
           const Regional& regional, Opener& opener, QWidget* parent)
    : QMainWindow(parent),
      m_parts(std::make_unique<Parts>(dataDir, clock, questions, regional, opener))
{
    setObjectName(QStringLiteral("Main"));
    m_caption = initialCaption();
    setWindowTitle(m_caption);
    setWindowIcon(appIcon());
    // The maximize button is left out of the hints.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Comes before the views, the dialogs and the menus, which take the area or the log panel by
    // reference; until this has run those pointers are null.
    buildArea();
    // The filter sits on the application object, since that is where the Quit event arrives that
    // eventFilter() looks for.
    QCoreApplication::instance()->installEventFilter(this);

    Parts& p = *m_parts;
    m_desktop = new DesktopIntegration(this);
    connectDesktop();
    // The views, the dialogs and the menus are made in this order because the dialogs take the
    // views, and the menus take both.
    m_views = new Views(*this, *p.area, *p.logPanel);
    p.dialogs = new Dialogs(
        *this, p.dataDir, p.questions, p.regional, p.opener,
        {p.tariffs, p.tariffFiles, p.session, p.month, p.follow, p.sites, *m_views, *p.logPanel});
    p.menus = new MainMenus(*this, *m_views, *p.dialogs, p.session, p.month, *p.logPanel, p.sites);

    connect(p.callPanel, &ThisCallPanel::startClicked, &p.session, &CallSession::start);
    connect(p.callPanel, &ThisCallPanel::stopClicked, &p.session, &CallSession::stop);
    connect(&p.session, &CallSession::runningChanged, this, &Main::showCallRunning);
    connect(&p.session, &CallSession::runningChanged, &p.month, &MonthWatch::callRunningChanged);
    // Connected before the lambda below: Qt calls slots in the order they were connected, so the
    // month has had the tick before its running data cost is asked for.
    connect(&p.session, &CallSession::ticked, &p.month, &MonthWatch::Tick);
    connect(&p.session, &CallSession::ticked, this, [this, &p] {
        const bool running = p.session.online();
        if (running)
            p.callPanel->showMeter(p.session.meter());
        else
            p.callPanel->showClock(p.session.meter());
        if (running) {
            if (p.month.dataCharged())
                p.callPanel->showData(true, p.session.dataUse(), p.month.runningDataPence());
            showCaption();
        }
    });
    // The month fetches the running call's data use through this function. It may hold p by
    // reference, as the session and the month both live in it.
    p.month.setRunningDataUse([&p] { return p.session.dataUse(); });
    connect(&p.session, &CallSession::recorded, &p.month, &MonthWatch::callRecorded);
    connect(&p.session, &CallSession::notRecorded, &p.month, &MonthWatch::callDropped);
    connect(&p.session, &CallSession::logsChanged, &p.month, &MonthWatch::refresh);

    connect(&p.month, &MonthWatch::dayChanged, p.monthPanel, &ThisMonthPanel::showDate);
    connect(&p.month, &MonthWatch::figuresChanged, p.monthPanel,
            [this, &p](const MonthFigures& figures) {
                p.monthPanel->showFigures(figures, p.month.Budget());
                const bool charged = p.month.dataCharged();
                p.monthPanel->showData(charged, figures, p.month.dataAllowanceBytes());
                p.callPanel->showData(charged, p.session.dataUse(), p.month.runningDataPence());
                // Told after both panels have been given their data figures, so that the rows the
                // views make room for are already filled.
                m_views->setDataRows(charged);
            });
    connect(&p.month, &MonthWatch::paceChanged, p.monthPanel,
            [&p](const MonthPace& pace, const QString& words, const QString& estimate) {
                // A budget of 0 counts as no budget set.
                p.monthPanel->showPace(pace, p.month.Budget() > 0, words, estimate);
            });
    connect(&p.month, &MonthWatch::totalChanged, this, &Main::showTrayState);
    m_alertLine = new BudgetAlertLine(*this);
    connect(&p.month, &MonthWatch::alert, this, &Main::showAlert);
    connect(&p.month, &MonthWatch::alertCleared, m_alertLine, &BudgetAlertLine::clear);
    connect(&p.month, &MonthWatch::alertCleared, m_desktop, &DesktopIntegration::withdrawAlert);
    connect(m_alertLine, &BudgetAlertLine::shownChanged, m_views, &Views::refit);

    connect(p.dialogs, &Dialogs::tariffsChanged, p.callPanel,
            [&p] { p.callPanel->showMinimumCharge(p.tariffs.MinCallCost()); });
    // The month figures are worked out anew after every change to a log, the tariffs, the plan
    // or the budget, and at the month's turn; whatever shows figures follows them. A call not
    // recorded may have left part of its line.
    const auto keepCurrent = [this, &p] {
        if (m_views->logOpen())
            p.logPanel->refresh();
        p.dialogs->refreshOpenWindows();
    };
    connect(&p.month, &MonthWatch::figuresChanged, this, keepCurrent);
    connect(&p.session, &CallSession::notRecorded, this, keepCurrent);
    // Deleting July's log in July changes the month's own figures, so they are worked out again
    // and the open windows follow through figuresChanged. Deleting March's in July leaves those
    // figures alone, and only the open windows, such as the year overview, have to be fed again.
    connect(p.logPanel, &LogPanel::logDeleted, &p.month, [&p](int deleted) {
        if (deleted == p.month.today().month())
            p.month.refresh();
        else
            p.dialogs->refreshOpenWindows();
    });

    m_views->showThisMonth();
}

// Defined here, where Parts is a complete type, as the unique_ptr needs to delete it. The parts go
// first and the child widgets only afterwards, in the base class, so a child's destructor must not
// reach for the owners.
Main::~Main() = default;

void Main::buildArea()
{
    Parts& p = *m_parts;
    p.area = new QWidget(this);
    p.area->setObjectName(QStringLiteral("MainArea"));
    setCentralWidget(p.area);
    // Both lines are one pixel wide for now; startUp() stretches them once the window has its
    // width.
    p.topLines[0] = placeBox(p.area, QStringLiteral("Line1(0)"), Role::EtchShadow,
                             QRect(0, twips(0), 1, 1), false);
    p.topLines[1] = placeBox(p.area, QStringLiteral("Line1(1)"), Role::EtchLight,
                             QRect(0, twips(20), 1, 1), false);
    p.callPanel = new ThisCallPanel(p.regional, p.area);
    p.monthPanel = new ThisMonthPanel(p.regional, p.area);
    p.logPanel = new LogPanel(p.dataDir, p.regional, p.tariffs, p.questions, p.area,
                              LogPanel::Controls::WhenShown);
}

CallSession& Main::session() const
{
    return m_parts->session;
}

MonthWatch& Main::month() const
{
    return m_parts->month;
}

const TariffStore& Main::tariffs() const
{
    return m_parts->tariffs;
}

QAction* Main::action(const QString& objectName) const
{
    // Searches all the window's descendants and gives null when none has that name.
    return findChild<QAction*>(objectName);
}

void Main::setExtrasFolder(const QString& folder)
{
    m_parts->dialogs->setExtrasFolder(folder);
}

void Main::setFileChooser(SaveFileChooser choose)
{
    m_parts->dialogs->setFileChooser(std::move(choose));
}

void Main::setOpenFileChooser(OpenFileChooser choose)
{
    m_parts->dialogs->setOpenFileChooser(std::move(choose));
}

void Main::followLinkWith(LinkWatcher& watcher)
{
    // startUp() applies the follow settings as its last step, and the link has to be in place by
    // then.
    m_parts->follow.followLinkWith(watcher);
}

void Main::startUp()
{
    Parts& p = *m_parts;
    removeOwnLeftovers(p.dataDir);
    // Before the tariffs are read below, so that a folder without tariff files has some to read.
    p.tariffFiles.writeMissingDefaults();
    p.dialogs->readWebsites();
    p.month.readBudget();
    p.dialogs->reloadTariffs();
    // The budget and the tariffs have to be in by now, as the month's figures rest on them.
    p.month.refresh();
    p.logPanel->fillMonths(p.month.today().month());
    // Needs the tariffs loaded above; the panel then shows the rate the meter has been given.
    p.session.lookUpRate();
    p.callPanel->showRate(p.session.meter());
    m_views->showThisMonth();
    // Centred first, so that a place restored further down has the last word.
    centreOnScreen(this);
    for (QFrame* line : p.topLines)
        line->setGeometry(0, line->y(), width(), 1);
    p.session.readPreferences();
    m_views->restorePlace(p.dataDir);
    // Runs with the tariffs and the preferences already in place, so that a recovered call meets
    // the same settings as a new one.
    p.session.recoverAndRun();
    // Last, because from here the link may start calls by itself, and the recovery must be done
    // with before that.
    p.follow.apply(readFollowSettings(p.dataDir, p.questions));
}

void Main::showCallRunning(bool running)
{
    m_parts->callPanel->setCallRunning(running);
    // Shown at once at both start and stop, without waiting for the next tick.
    m_parts->callPanel->showMeter(m_parts->session.meter());
}

void Main::showAlert(const QString& text, bool spent)
{
    m_alertLine->show(text);
    m_desktop->showAlert(text, spent);
    emit budgetAlert(text);
}

void Main::showCaption()
{
    // Both conditions are needed: a restored window gets its caption back even while the call runs
    // on, and a minimized one without a call shows no cost.
    if (isMinimized() && m_parts->session.online())
        setWindowTitle(QStringLiteral("Dialtaly ") + m_parts->session.meter().costText());
    else
        setWindowTitle(m_caption);
}

void Main::connectDesktop()
{
    CallSession& session = m_parts->session;
    // The captured local is itself a reference, so the lambda goes on referring to the session
    // after this method has returned.
    connect(m_desktop, &DesktopIntegration::startRequested, &session, [this, &session] {
        if (trayMayAct())
            session.start();
    });
    connect(m_desktop, &DesktopIntegration::stopRequested, &session, [this, &session] {
        if (trayMayAct())
            session.stop();
    });
    connect(m_desktop, &DesktopIntegration::showRequested, this, &Main::comeToFront);
    connect(m_desktop, &DesktopIntegration::toggleRequested, this, [this] {
        // While a question or an editor is open the window is brought forward and never hidden, so
        // that the user finds what is waiting for an answer.
        if (trayMayAct())
            m_views->toggleShown();
        else
            comeToFront();
    });
    connect(m_desktop, &DesktopIntegration::exitRequested, this, [this] {
        // Exit is not carried out over an open question: the window comes forward, and the user
        // can ask again once it is answered.
        if (!trayMayAct()) {
            comeToFront();
            return;
        }
        // A hidden window's close ends no event loop by itself.
        if (close())
            QCoreApplication::quit();
    });
    connect(m_desktop, &DesktopIntegration::trayAdded, this, &Main::showTrayState);
}

bool Main::trayMayAct() const
{
    // The second test keeps a tray click from starting a new call after endSession() has put the
    // last one away.
    return !QApplication::activeModalWidget() && !m_sessionEnded;
}

void Main::showTrayState()
{
    // Worked out only for a tray there to show it.
    if (m_desktop->tray())
        m_desktop->showCall(m_parts->session.online(), m_parts->month.trayText());
}

void Main::comeToFront()
{
    m_views->comeToFront();
}

void Main::closeEvent(QCloseEvent* event)
{
    // After endSession() the call and the settings are already stored, so the window closes at
    // once, with no question.
    if (m_sessionEnded) {
        endSession();
        event->accept();
        return;
    }
    CallSession& session = m_parts->session;
    // The call is stopped before the timer and before anything is written, so that what is saved
    // belongs to a session with no call running.
    if (session.online())
        session.stop();
    session.timer()->stop();
    // Here false, unlike in saveQuietly(): the user is still there to read of a failure.
    session.writePreferences(false);
    writeWindowPlace(m_parts->dataDir, m_views->place());
    event->accept();
}

bool Main::eventFilter(QObject* watched, QEvent* event)
{
    // The session's end (the session manager's Die) quits the application, which then closes
    // every window, an open question first. The program quits by itself only after its
    // window has closed, the call answered for.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit)
        endSession();
    // The Quit is only noted and then handed on, so the application still acts on it.
    return QMainWindow::eventFilter(watched, event);
}

void Main::saveForSessionManager()
{
    m_parts->session.keepForSessionSave();
    saveQuietly();
}

void Main::endSession()
{
    if (m_sessionEnded)
        return;
    // Set before the call is ended, so that a second request arriving meanwhile, such as the Quit
    // after a signal, returns at once and the tray is already barred.
    m_sessionEnded = true;
    m_parts->session.endNow();
    saveQuietly();
}

void Main::saveQuietly()
{
    // Nobody can answer a message at the session's end, so a failure goes untold.
    m_parts->session.writePreferences(true);
    writeWindowPlace(m_parts->dataDir, m_views->place());
}

void Main::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // A minimized window keeps its present caption, which may be the running cost.
    if (!isMinimized()) {
        m_caption = restoredCaption();
        showCaption();
    }
}

void Main::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Restoring a window need not change its size, so resizeEvent() alone could leave the cost in
    // the caption.
    if (event->type() == QEvent::WindowStateChange && !isMinimized()) {
        m_caption = restoredCaption();
        showCaption();
    }
}

} // namespace dialtaly
