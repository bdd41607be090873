// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"

#include "app/owners/CallSession.h"
#include "app/owners/DefaultsRestorer.h"
#include "app/owners/FollowGate.h"
#include "app/owners/GoMenuSites.h"
#include "app/owners/MonthWatch.h"
#include "app/owners/WindowPlace.h"
#include "app/window/Views.h"
#include "common/Clock.h"
#include "common/Questions.h"
#include "extras/Extras.h"
#include "extras/ExtrasLoader.h"
#include "log/LogExport.h"
#include "log/LogPanel.h"
#include "log/YearFigures.h"
#include "net/FollowConnectionDialog.h"
#include "tariff/Charges.h"
#include "tariff/DataCharges.h"
#include "tariff/DataTariff.h"
#include "tariff/GetBudget.h"
#include "tariff/Isp.h"
#include "tariff/TariffFiles.h"
#include "tariff/TariffStore.h"
#include "web/About.h"
#include "web/Manual.h"
#include "web/Opener.h"
#include "web/Upgrades.h"
#include "web/WebList.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QScreen>

namespace dialtaly {

// Opens the windows and pages the menus ask for, and brings the program's figures up to date
// afterwards. The editors run modally and live on the stack; after a tariff or budget editor,
// reload() passes the changed files on to the tariff store, the session and the month watch. The
// year overview and the tariff comparison instead stay open beside the main window, held in
// m_yearOverview and m_comparison, and refreshOpenWindows() feeds them again when figures change.
// Both come from the extras module, which loadExtras() loads at the first request and keeps.
Dialogs::Dialogs(QMainWindow& window, const DataDir& dir, Questions& questions,
                 const Regional& regional, Opener& opener, const Owners& owners)
    : QObject(&window), m_window(window), m_dir(dir), m_questions(questions), m_regional(regional),
      m_opener(opener), m_owners(owners),
      m_extrasFolder(extrasFolder(QCoreApplication::applicationDirPath()))
{
}

void Dialogs::setExtrasFolder(const QString& folder)
{
    m_extrasFolder = folder;
}

void Dialogs::setFileChooser(SaveFileChooser choose)
{
    m_fileChooser = std::move(choose);
    // An overview already open was given the earlier chooser when it was made, so it is handed the
    // new one; one opened later gets it in showYearOverview().
    if (m_yearOverview)
        m_yearOverview->setFileChooser(m_fileChooser);
    // The comparison takes both choosers in one call, so the unchanged open chooser goes along
    // with the new one.
    if (m_comparison)
        m_comparison->setFileChoosers(m_openChooser, m_fileChooser);
}

Extras* Dialogs::loadExtras(const QString& what)
{
    QString error;
    // Only success is remembered: after a failed load m_extras is still null, so the next request
    // tries again and, failing again, tells the user again.
    if (!m_extras) {
        // A module that crashes as it is loaded must not cost a running call its time.
        m_owners.session.keepRunningCall();
        // Qualified, because inside the class the plain name finds this member and not the free
        // function.
        m_extras = dialtaly::loadExtras(&error, m_extrasFolder);
    }
    if (!m_extras)
        m_questions.tell(QStringLiteral("Dialtaly"),
                         QCoreApplication::translate("Dialogs",
                                                     "%1: the part of Dialtaly that draws charts "
                                                     "and prints could not be loaded.\n\n%2")
                             .arg(what, error));
    return m_extras;
}

void Dialogs::reloadTariffs()
{
    m_owners.tariffFiles.loadWithRepair(m_owners.tariffs);
    const DataTariffLoad data = loadDataTariff(m_dir);
    // An unreadable file is told of but does not end the reload: the data tariff that came back is
    // still set below, replacing the earlier one.
    if (data.error)
        m_questions.tell(QStringLiteral("Dialtaly"),
                         QCoreApplication::translate(
                             "Dialogs", "The data charges file \"%1\" cannot be read: %2.\nData "
                                        "is not charged until it is mended.")
                             .arg(m_dir.filePath(data.error->fileName), data.error->reason));
    // The session and the month watch both get the same data tariff, so the running call and the
    // month are charged by one set of rules.
    m_owners.session.setDataTariff(data.tariff);
    m_owners.month.setDataTariff(data.tariff);
    // Sent last, so that a listener that reads the store, as the main window does for the minimum
    // charge, finds the new tariff there.
    emit tariffsChanged();
}

// changes is a sum of Change bits: 1 reads the tariffs, 2 the budget, 3 both. The month is
// refreshed whatever the value.
void Dialogs::reload(int changes)
{
    if (changes & Tariffs)
        reloadTariffs();
    if (changes & Budget)
        m_owners.month.readBudget();
    m_owners.month.refresh();
}

// False means that the editor could not load its files: it was not opened, the main window was not
// hidden, and the callers skip their reload. True says only that the editor ran, not that anything
// was saved, so the callers reload after a cancelled edit too.
template <typename Editor> bool Dialogs::runEditor(Editor& editor)
{
    if (!editor.load())
        return false;
    m_window.hide();
    editor.exec();
    m_window.show();
    return true;
}

void Dialogs::EditPhone()
{
    Charges editor(m_dir, m_questions, m_regional, &m_window);
    if (runEditor(editor))
        reload(Tariffs);
}

void Dialogs::EditISP()
{
    ISP editor(m_dir, m_questions, m_regional, &m_window);
    if (runEditor(editor))
        reload(Tariffs);
}

void Dialogs::editDataCharges()
{
    DataCharges editor(m_dir, m_questions, m_regional, &m_window);
    if (runEditor(editor))
        reload(Tariffs);
}

void Dialogs::EditBudget()
{
    {
        // The inner block destroys the dialog before the budget is read again. That reading
        // follows however the dialog was closed, and the main window stays in view meanwhile.
        GetBudget dialog(m_dir, m_questions, m_regional, &m_window);
        dialog.exec();
    }
    reload(Budget);
}

void Dialogs::editFollowConnection()
{
    FollowConnectionDialog dialog(m_dir, m_questions, m_owners.follow.settings(), &m_window);
    dialog.exec();
    // The dialog starts from the settings in force; unless it saved, the follow gate keeps them
    // untouched.
    if (dialog.saved())
        m_owners.follow.apply(dialog.settings());
}

void Dialogs::readWebsites()
{
    m_owners.sites.read();
}

void Dialogs::EditWebsites()
{
    {
        weblist editor(m_dir, m_questions, &m_window);
        m_window.hide();
        editor.exec();
        m_window.show();
    }
    readWebsites();
}

void Dialogs::restoreDefaults()
{
    DefaultsRestorer restorer(m_dir, m_questions, m_owners.session, m_owners.tariffFiles,
                              m_owners.sites);
    // Only the tariffs are read again here, and only when restore() returns true; the Go menu's
    // sites are handed to the restorer itself.
    if (restorer.restore())
        reload(Tariffs);
}

namespace {

// Moves a window not yet shown beside the main one, on the main window's screen. Its frame
// is taken to be as wide as the main window's: the window manager says how wide only once
// the window is shown.
void placeBesideMain(QWidget& window, const QWidget& main)
{
    // Gives the window its size now, since the place is worked out from it before the window is
    // shown.
    window.adjustSize();
    const QRect mainFrame = main.frameGeometry();
    const QRect inside = main.geometry();
    // With the main frame at (100, 100), 408 by 330, and its inside at (104, 126), 400 by 300, the
    // margins are 4 left, 26 top, 4 right and 4 bottom. A new window of 300 by 200 is then placed
    // as one of 308 by 230.
    const QMargins frame(inside.left() - mainFrame.left(), inside.top() - mainFrame.top(),
                         mainFrame.right() - inside.right(), mainFrame.bottom() - inside.bottom());
    window.move(
        placeBeside(mainFrame, window.size().grownBy(frame), main.screen()->availableGeometry()));
}

} // namespace

void Dialogs::showYearOverview()
{
    Extras* extras =
        loadExtras(QCoreApplication::translate("Dialogs", "The year overview cannot be opened"));
    if (!extras)
        return;
    const bool made = !m_yearOverview;
    if (made) {
        m_yearOverview =
            OpenView<YearOverviewView>(extras->newYearOverview(m_questions, &m_window));
        // The window deletes itself when closed, and the test of m_yearOverview above counts on
        // the view turning false with it, so that the next request makes a new one.
        m_yearOverview->widget().setAttribute(Qt::WA_DeleteOnClose);
        m_yearOverview->setFileChooser(m_fileChooser);
    }
    // Done before the window is measured and shown, so that it opens with its figures in it.
    m_yearOverview->showFigures(m_owners.month.year(), m_owners.month.Budget(), m_regional);
    QWidget& overview = m_yearOverview->widget();
    // Asked for again, it stays where the user may have moved it.
    if (made)
        placeBesideMain(overview, m_window);
    overview.show();
    // show() changes nothing for a window already open behind others; these two bring it forward.
    overview.raise();
    overview.activateWindow();
}

void Dialogs::refreshOpenWindows()
{
    if (m_yearOverview)
        m_yearOverview->showFigures(m_owners.month.year(), m_owners.month.Budget(), m_regional);
    if (m_comparison)
        m_comparison->compareTo(m_owners.month.today());
}

void Dialogs::setOpenFileChooser(OpenFileChooser choose)
{
    m_openChooser = std::move(choose);
    if (m_comparison)
        m_comparison->setFileChoosers(m_openChooser, m_fileChooser);
}

void Dialogs::showTariffComparison()
{
    Extras* extras =
        loadExtras(QCoreApplication::translate("Dialogs", "The tariffs cannot be compared"));
    if (!extras)
        return;
    const bool made = !m_comparison;
    if (made) {
        m_comparison = OpenView<TariffComparisonView>(extras->newTariffComparison(
            m_dir, m_owners.tariffs, m_regional, m_questions, &m_window));
        m_comparison->widget().setAttribute(Qt::WA_DeleteOnClose);
        m_comparison->setFileChoosers(m_openChooser, m_fileChooser);
    }
    // Asked for on every request, so a window already open is compared afresh as of today.
    m_comparison->compareTo(m_owners.month.today());
    QWidget& comparison = m_comparison->widget();
    if (made)
        placeBesideMain(comparison, m_window);
    comparison.show();
    comparison.raise();
    comparison.activateWindow();
}

void Dialogs::exportAccessLog()
{
    const QDate today = m_owners.month.today();
    int month = today.month();
    if (m_owners.views.logOpen()) {
        m_owners.logPanel.refresh();
        // The index counts from 0 and the month from 1: index 2 exports March, month 3. A negative
        // index, with no month listed, leaves the current month.
        const int index = m_owners.logPanel.listedMonthIndex();
        if (index >= 0)
            month = index + 1;
    }
    exportMonthLog(&m_window, m_dir, month, today, m_regional, m_questions, m_fileChooser);
}

void Dialogs::printLog()
{
    if (Extras* extras =
            loadExtras(QCoreApplication::translate("Dialogs", "The log cannot be printed"))) {
        m_owners.logPanel.refresh();
        extras->logPrinter().print(m_owners.logPanel, m_dir, m_questions);
    }
}

void Dialogs::openDataFolder()
{
    // Qualified for the free function; the plain name would be this slot itself.
    dialtaly::openDataFolder(m_opener, m_questions, m_dir);
}

void Dialogs::readTheManual()
{
    showManual(m_opener, &m_window);
}

void Dialogs::showUpgrades()
{
    Upgrades dialog(m_opener, m_questions, &m_window);
    dialog.exec();
}

void Dialogs::goToProductSite()
{
    openAddressOrTell(m_opener, m_questions, ProductWebAddress);
}

void Dialogs::showAbout()
{
    About dialog(&m_window);
    dialog.exec();
}

} // namespace dialtaly
