// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainMenus.h"

#include "app/owners/CallSession.h"
#include "app/owners/GoMenuSites.h"
#include "app/owners/MonthWatch.h"
#include "app/window/Dialogs.h"
#include "log/LogPanel.h"
#include "ui/Mnemonics.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>

#include <algorithm>

namespace dialtaly {

namespace {

// Builds the menu bar once, in the constructor, and from then on only keeps its ticks, greyed
// items, captions and spacing in step with the program. A chosen item goes straight to a slot of
// the views, the dialogs, the session, the log panel, the sites or the window. What has changed
// comes back by signal to showView(), showCallRunning(), showPreferences() and showWebsites(),
// which set the items without setting off their actions. An event filter on the bar calls
// fitTitles() at each resize to choose between the usual and the tight style.
constexpr std::array<int, 4> UpdateSeconds{1, 2, 5, 10};

// The bar's titles closer together: the narrow view's bar is too short for some languages'
// titles at the usual spacing, and a title behind the "»" button is one a user never finds.
class TightMenuBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // Narrows only the bar's titles and never widens one: text 30 wide with a usual width of 46
    // gets 34, while a style whose usual width is 32 keeps 32. The height stays as the style has
    // it, so the bar is as tall in both styles.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        const QSize usual = QProxyStyle::sizeFromContents(type, option, size, widget);
        // Other contents keep their usual size, and so does a title with an empty size, which
        // would otherwise get the padding as a width of its own.
        if (type != CT_MenuBarItem || size.isEmpty())
            return usual;
        return QSize(std::min(usual.width(), size.width() + TitlePadding), usual.height());
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        // Both belong to the menu bar alone, so the menus that drop from it keep their own
        // spacing.
        if (metric == PM_MenuBarItemSpacing || metric == PM_MenuBarHMargin)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    // The whole addition to a title's width, not the padding on each side.
    static constexpr int TitlePadding = 4;
};

} // namespace

MainMenus::MainMenus(QMainWindow& window, Views& views, Dialogs& dialogs, CallSession& session,
                     MonthWatch& month, LogPanel& logPanel, GoMenuSites& sites)
    : QObject(&window), m_window(window)
{
    // The order of these calls is the order of the titles on the bar.
    buildFileMenu(views, dialogs, logPanel);
    buildEditMenu(dialogs, session);
    buildGoMenu(sites);
    buildWindowMenu(views);
    buildHelpMenu(dialogs);

    // Connected only now that all the menus are built, because these slots use the items without
    // testing that they exist.
    connect(&views, &Views::changed, this, &MainMenus::showView);
    connect(&session, &CallSession::runningChanged, this, &MainMenus::showCallRunning);
    connect(&session, &CallSession::preferencesChanged, this, &MainMenus::showPreferences);
    connect(&month, &MonthWatch::budgetChanged, this,
            [this, &month] { setCaption(m_editBudget, month.budgetCaption()); });
    connect(&sites, &GoMenuSites::changed, this, [this, &sites] { showWebsites(sites); });
    m_window.menuBar()->installEventFilter(this);
}

bool MainMenus::eventFilter(QObject* watched, QEvent* event)
{
    // Only the bar is watched; the window may be going away, so it is not asked for it.
    if (event->type() == QEvent::Resize)
        if (auto* bar = qobject_cast<QMenuBar*>(watched))
            fitTitles(*bar);
    // The resize is only observed; the bar still handles it itself.
    return QObject::eventFilter(watched, event);
}

void MainMenus::fitTitles(QMenuBar& bar)
{
    // False as well before the tight style has been made, when m_tightStyle is null.
    const bool isTight = m_tightStyle && bar.style() == m_tightStyle;
    // The usual width can be measured only while the usual style is on, so it is remembered for
    // the time the tight one is. Say the titles need 260 as usual and 210 tight, on a bar of 230:
    // 260 is too wide, so the bar goes tight. Measured again at the next resize, 210 would seem to
    // fit and the bar would flip back; the remembered 260 keeps it tight until the bar is at least
    // 260 wide.
    if (!isTight)
        m_roomyWidth = bar.sizeHint().width();
    const bool tight = m_roomyWidth > bar.width();
    // Most resizes end here, without the cost of giving the bar a style again.
    if (tight == isTight)
        return;
    if (tight) {
        if (!m_tightStyle) {
            // A proxy style takes ownership of the style it wraps, so it gets a fresh one of the
            // same name; wrapping the application's own would take that away from the application.
            m_tightStyle = new TightMenuBarStyle(QStyleFactory::create(qApp->style()->name()));
            // setStyle() does not take ownership, so the bar is made the parent. The style is made
            // once and used again each time the bar grows narrow.
            m_tightStyle->setParent(&bar);
        }
        bar.setStyle(m_tightStyle);
    } else {
        // With no style of its own the bar follows the application's again. The tight style stays
        // in m_tightStyle for the next time.
        bar.setStyle(nullptr);
    }
}

QMenu* MainMenus::addMenu(const QString& objectName, const QString& caption)
{
    QMenu* menu = m_window.menuBar()->addMenu(caption);
    menu->setObjectName(objectName);
    return menu;
}

// The object name is the key by which Main::action() and item() find the entry, so it stays the
// same in every language while the caption is translated.
QAction* MainMenus::addItem(QMenu* menu, const QString& objectName, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(objectName);
    return item;
}

void MainMenus::setShortcut(QAction* item, const QKeySequence& key)
{
    // Named keys rather than the platform's standard ones: those differ between platform
    // themes (no Quit key at all on some), and a Linux desktop user expects these.
    item->setShortcut(key);
    // Held by the window as well, so the key works with every menu closed.
    m_window.addAction(item);
}

// Finds items at any depth, since the menus are children of the bar and the items children of
// their menus. Null when there is no such name.
QAction* MainMenus::item(const QString& objectName) const
{
    return m_window.menuBar()->findChild<QAction*>(objectName);
}

void MainMenus::buildFileMenu(Views& views, Dialogs& dialogs, LogPanel& logPanel)
{
    QMenu* file =
        addMenu(QStringLiteral("File"), QCoreApplication::translate("MainMenus", "&File"));
    m_fileLoad = addItem(file, QStringLiteral("FileLoad"),
                         QCoreApplication::translate("MainMenus", "Load access log"));
    connect(m_fileLoad, &QAction::triggered, &views, &Views::openLog);
    m_fileClose = addItem(file, QStringLiteral("FileClose"),
                          QCoreApplication::translate("MainMenus", "Close access log"));
    connect(m_fileClose, &QAction::triggered, &views, &Views::closeLog);
    m_fileDelete = addItem(file, QStringLiteral("FileDelete"),
                           QCoreApplication::translate("MainMenus", "Delete Access log"));
    connect(m_fileDelete, &QAction::triggered, &logPanel, &LogPanel::deleteListedMonth);
    file->addSeparator();
    m_filePrint = addItem(file, QStringLiteral("FilePrint"),
                          QCoreApplication::translate("MainMenus", "Print log file"));
    connect(m_filePrint, &QAction::triggered, &dialogs, &Dialogs::printLog);
    // Sets which File items are enabled at the start. It has to follow the print item, the last of
    // the four that showView() uses here, and it runs before the Window menu is built, which is
    // why showView() tests m_windowBig.
    showView(Views::View::ThisMonth);
    connect(addItem(file, QStringLiteral("FileYearOverview"),
                    QCoreApplication::translate("MainMenus", "Year overview")),
            &QAction::triggered, &dialogs, &Dialogs::showYearOverview);
    connect(addItem(file, QStringLiteral("FileCompareTariffs"),
                    QCoreApplication::translate("MainMenus", "Compare tariffs...")),
            &QAction::triggered, &dialogs, &Dialogs::showTariffComparison);
    connect(addItem(file, QStringLiteral("FileExport"),
                    QCoreApplication::translate("MainMenus", "Export access log...")),
            &QAction::triggered, &dialogs, &Dialogs::exportAccessLog);
    connect(addItem(file, QStringLiteral("FileOpenDataFolder"),
                    QCoreApplication::translate("MainMenus", "Open data folder")),
            &QAction::triggered, &dialogs, &Dialogs::openDataFolder);
    file->addSeparator();
    QAction* exit =
        addItem(file, QStringLiteral("FileExit"), QCoreApplication::translate("MainMenus", "Exit"));
    // Exit takes the same way as the title bar's close button, so the window's closeEvent() stops
    // a running call and writes the settings.
    connect(exit, &QAction::triggered, &m_window, &QWidget::close);
    setShortcut(m_fileLoad, QKeySequence(Qt::CTRL | Qt::Key_O));
    setShortcut(m_fileClose, QKeySequence(Qt::CTRL | Qt::Key_W));
    setShortcut(m_filePrint, QKeySequence(Qt::CTRL | Qt::Key_P));
    setShortcut(exit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Comes last, when the menu holds all its items, as the letters have to be shared out among
    // them.
    giveMnemonics(file);
}

void MainMenus::buildEditMenu(Dialogs& dialogs, CallSession& session)
{
    QMenu* edit =
        addMenu(QStringLiteral("Edit"), QCoreApplication::translate("MainMenus", "&Edit"));
    QAction* phone = addItem(edit, QStringLiteral("EditPhone"),
                             QCoreApplication::translate("MainMenus", "Telephone charges  "));
    connect(phone, &QAction::triggered, &dialogs, &Dialogs::EditPhone);
    QAction* isp = addItem(edit, QStringLiteral("EditISP"),
                           QCoreApplication::translate("MainMenus", "ISP charges  "));
    connect(isp, &QAction::triggered, &dialogs, &Dialogs::EditISP);
    QAction* dataCharges = addItem(edit, QStringLiteral("EditData"),
                                   QCoreApplication::translate("MainMenus", "Data charges..."));
    connect(dataCharges, &QAction::triggered, &dialogs, &Dialogs::editDataCharges);
    m_editBudget = addItem(edit, QStringLiteral("EditBudget"),
                           QCoreApplication::translate("MainMenus", "Budget"));
    connect(m_editBudget, &QAction::triggered, &dialogs, &Dialogs::EditBudget);
    connect(addItem(edit, QStringLiteral("EditFollowConnection"),
                    QCoreApplication::translate("MainMenus", "Follow connection...")),
            &QAction::triggered, &dialogs, &Dialogs::editFollowConnection);
    connect(addItem(edit, QStringLiteral("EditWebsites"),
                    QCoreApplication::translate("MainMenus", "Go website list")),
            &QAction::triggered, &dialogs, &Dialogs::EditWebsites);
    edit->addSeparator();
    QAction* defaults = addItem(edit, QStringLiteral("EditDefaultTel"),
                                QCoreApplication::translate("MainMenus", "Restore defaults"));
    connect(defaults, &QAction::triggered, &dialogs, &Dialogs::restoreDefaults);
    // What a running call is metered with stays as it is until the call ends.
    m_closedDuringCall = {phone, isp, dataCharges, m_editBudget, defaults};
    edit->addSeparator();
    m_clock24 = addItem(edit, QStringLiteral("Edit24Hour"),
                        QCoreApplication::translate("MainMenus", "24-hour clock"));
    m_clock12 = addItem(edit, QStringLiteral("Edit12Hour"),
                        QCoreApplication::translate("MainMenus", "12-hour clock"));
    // The group is exclusive, so ticking one clock unticks the other, and showPreferences() need
    // set only the one that applies.
    auto* clockGroup = new QActionGroup(this);
    for (QAction* item : {m_clock24, m_clock12}) {
        item->setCheckable(true);
        clockGroup->addAction(item);
    }
    // Only the tick to begin with: the session is not told, and its preferencesChanged moves the
    // tick to the setting in force.
    m_clock12->setChecked(true);
    connect(m_clock24, &QAction::triggered, &session,
            [&session] { session.setTwentyFourHour(true); });
    connect(m_clock12, &QAction::triggered, &session,
            [&session] { session.setTwentyFourHour(false); });
    edit->addSeparator();
    auto* updateGroup = new QActionGroup(this);
    // Items and seconds share an index, which showPreferences() relies on: n = 2 is 5 seconds,
    // named EditUpdate5 and kept in m_updateItems[2]. A further interval in UpdateSeconds needs a
    // place in m_updateItems as well.
    for (size_t n = 0; n < UpdateSeconds.size(); ++n) {
        const int seconds = UpdateSeconds[n];
        QAction* item = addItem(
            edit, QStringLiteral("EditUpdate%1").arg(seconds),
            seconds == 1
                ? QCoreApplication::translate("MainMenus", "Update every 1sec")
                : QCoreApplication::translate("MainMenus", "Update every %1secs").arg(seconds));
        item->setCheckable(true);
        item->setChecked(seconds == 1);
        updateGroup->addAction(item);
        // The seconds are captured by value, as the loop's variable is gone by the time the item
        // is chosen.
        connect(item, &QAction::triggered, &session,
                [&session, seconds] { session.setUpdateSeconds(seconds); });
        m_updateItems[n] = item;
    }
    giveMnemonics(edit);
}

void MainMenus::buildGoMenu(GoMenuSites& sites)
{
    QMenu* go = addMenu(QStringLiteral("Go"), QCoreApplication::translate("MainMenus", "&Go"));
    for (size_t n = 0; n < m_goItems.size(); ++n) {
        // Sites are numbered from 1 and the array from 0, so m_goItems[0] is GoWeb1 and opens site
        // 1. The caption given here stands only until the sites report their own through
        // showWebsites().
        const int number = static_cast<int>(n) + 1;
        m_goItems[n] = addItem(go, QStringLiteral("GoWeb%1").arg(number),
                               QCoreApplication::translate("MainMenus", "Website %1").arg(number));
        connect(m_goItems[n], &QAction::triggered, &sites, [&sites, number] { sites.go(number); });
    }
    giveMnemonics(go);
}

void MainMenus::buildWindowMenu(Views& views)
{
    QMenu* window =
        addMenu(QStringLiteral("Window"), QCoreApplication::translate("MainMenus", "&Window"));
    m_windowBig = addItem(window, QStringLiteral("WindowBig"),
                          QCoreApplication::translate("MainMenus", "This month"));
    m_windowSmall = addItem(window, QStringLiteral("WindowSmall"),
                            QCoreApplication::translate("MainMenus", "This call"));
    // No exclusive group joins these two, so showView() sets both ticks, each from the view now
    // shown.
    m_windowBig->setCheckable(true);
    m_windowSmall->setCheckable(true);
    m_windowBig->setChecked(true);
    connect(m_windowBig, &QAction::triggered, &views, &Views::showThisMonth);
    connect(m_windowSmall, &QAction::triggered, &views, &Views::showThisCall);
    giveMnemonics(window);
}

void MainMenus::buildHelpMenu(Dialogs& dialogs)
{
    QMenu* help =
        addMenu(QStringLiteral("Help"), QCoreApplication::translate("MainMenus", "&Help"));
    QAction* manual = addItem(help, QStringLiteral("HelpHelp"),
                              QCoreApplication::translate("MainMenus", "Read the manual"));
    connect(manual, &QAction::triggered, &dialogs, &Dialogs::readTheManual);
    setShortcut(manual, QKeySequence(Qt::Key_F1));
    connect(addItem(help, QStringLiteral("HelpUpgrade"),
                    QCoreApplication::translate("MainMenus", "Upgrades + Contacts  ")),
            &QAction::triggered, &dialogs, &Dialogs::showUpgrades);
    connect(addItem(help, QStringLiteral("HelpQuorrel"),
                    QCoreApplication::translate("MainMenus", "Go to Dialtaly website")),
            &QAction::triggered, &dialogs, &Dialogs::goToProductSite);
    help->addSeparator();
    connect(addItem(help, QStringLiteral("HelpAbout"),
                    QCoreApplication::translate("MainMenus", "About Dialtaly...  ")),
            &QAction::triggered, &dialogs, &Dialogs::showAbout);
    giveMnemonics(help);
}

// Called with each change of view, and once while the menus are being built. Opening the log and
// the three items that work on an open log are enabled in turn, never together.
void MainMenus::showView(Views::View view)
{
    const bool logOpen = view == Views::View::Log;
    m_fileLoad->setEnabled(!logOpen);
    // A disabled item's shortcut is dead too, so Ctrl+W and Ctrl+P do nothing while no log is
    // open.
    for (QAction* item : {m_fileClose, m_filePrint, m_fileDelete})
        item->setEnabled(logOpen);
    if (m_windowBig) {
        // The log view counts with the month view: "This month" stays ticked while the log is
        // open, and only the call view moves the tick.
        m_windowBig->setChecked(view != Views::View::ThisCall);
        m_windowSmall->setChecked(view == Views::View::ThisCall);
    }
}

// Greys the items in m_closedDuringCall when a call starts and enables them all when it ends. The
// rest of the Edit menu, such as the clock and the update interval, can be used during a call.
void MainMenus::showCallRunning(bool running)
{
    for (QAction* item : m_closedDuringCall)
        item->setEnabled(!running);
}

// setChecked() does not emit triggered, which is what the items are connected by, so showing the
// preferences does not send them back to the session as if the user had chosen them.
void MainMenus::showPreferences(const DisplayPreferences& preferences)
{
    (preferences.twentyFourHour ? m_clock24 : m_clock12)->setChecked(true);
    // A setting of 10 ticks the item at index 3. An interval that is not in the list, such as 3,
    // matches nothing and leaves the tick where it was.
    for (size_t n = 0; n < UpdateSeconds.size(); ++n)
        if (UpdateSeconds[n] == preferences.updateSeconds)
            m_updateItems[n]->setChecked(true);
}

void MainMenus::showWebsites(const GoMenuSites& sites)
{
    // Each caption is asked for by the site's number, one more than the index, as when the items
    // were made.
    for (size_t n = 0; n < m_goItems.size(); ++n)
        setCaption(m_goItems[n], sites.caption(static_cast<int>(n) + 1));
}

} // namespace dialtaly
