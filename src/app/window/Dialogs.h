// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the menus open: the tariff, plan, budget, web site and connection editors,
// Restore defaults, the year overview, the export, the web sites, the manual and the help
// windows. After an editor the files it changed are read again here, in one order: the
// tariffs (then the minimum charge), the budget, then the month figures.
#pragma once

#include "common/DataDir.h"
#include "common/Regional.h"
#include "extras/Extras.h"
#include "ui/SaveFileChooser.h"

#include <QObject>

class QMainWindow;

namespace dialtaly {

class CallSession;
class FollowGate;
class GoMenuSites;
class LogPanel;
class MonthWatch;
class Opener;
class Questions;
class TariffFiles;
class TariffStore;
class Views;

class Dialogs : public QObject {
    Q_OBJECT

public:
    struct Owners {
        TariffStore& tariffs;
        TariffFiles& tariffFiles;
        CallSession& session;
        MonthWatch& month;
        FollowGate& follow;
        GoMenuSites& sites;
        const Views& views;
        LogPanel& logPanel;
    };
    Dialogs(QMainWindow& window, const DataDir& dir, Questions& questions, const Regional& regional,
            Opener& opener, const Owners& owners);

    // Where the charts and printing's module is taken from, when first asked for: the
    // program's own place (extrasFolder) unless a test sets another.
    void setExtrasFolder(const QString& folder);
    // Where the year overview's picture and the exported log are saved: the save dialog
    // unless a test sets another.
    void setFileChooser(SaveFileChooser choose);
    // Where the tariff comparison reads another offer's files: the open dialog unless a test
    // sets another.
    void setOpenFileChooser(OpenFileChooser choose);

    // Reads the tariff and the plan again, repairing a damaged file, and the data tariff.
    void reloadTariffs();
    // The year overview and the tariff comparison, where open, show the figures as they are
    // now: the logs, the tariff, the plan and the budget.
    void refreshOpenWindows();

public slots:
    void readWebsites();
    void EditPhone();
    void EditISP();
    void editDataCharges();
    void EditBudget();
    void editFollowConnection();
    void EditWebsites();
    void restoreDefaults();
    void showYearOverview();
    void showTariffComparison();
    // The month listed in the open log viewer, else this month, as a CSV file; the listing is
    // first brought up to date, so that it shows what is written.
    void exportAccessLog();
    // The log listed in the viewer, on the default printer, as the file holds it now.
    void printLog();
    void openDataFolder();
    void readTheManual();
    void showUpgrades();
    void goToProductSite();
    void showAbout();

signals:
    void tariffsChanged();

private:
    enum Change { Tariffs = 1, Budget = 2 };
    // The charts and printing, loaded when first asked for; null, once told why, when they
    // cannot be. what: what the user asked for cannot be done.
    Extras* loadExtras(const QString& what);
    void reload(int changes);
    // Hides the main window while an editor is open, as the editors stand in for it.
    template <typename Editor> bool runEditor(Editor& editor);

    QMainWindow& m_window;
    DataDir m_dir;
    Questions& m_questions;
    Regional m_regional;
    Opener& m_opener;
    Owners m_owners;
    Extras* m_extras = nullptr;
    QString m_extrasFolder;
    OpenView<YearOverviewView> m_yearOverview; // made when first asked for
    SaveFileChooser m_fileChooser = saveFileDialog();
    OpenView<TariffComparisonView> m_comparison; // made when first asked for
    OpenFileChooser m_openChooser = openFileDialog();
};

} // namespace dialtaly
