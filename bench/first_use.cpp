// SPDX-License-Identifier: GPL-3.0-or-later
// How long the first opening of the year overview takes, from the menu's request to the
// window drawn, in a process that has just started: with the charts loaded from the module
// as the program does, or (built with EXTRAS_LINKED) linked in as they were before. Prints
// the milliseconds; bench_process runs it. The module is taken from the build's folder.
#include "common/Regional.h"
#include "extras/Extras.h"
#include "extras/ExtrasLoader.h"
#include "log/YearFigures.h"

#include "Locales.h"
#include "common/Questions.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QWidget>

#include <cstdio>

#ifdef EXTRAS_LINKED
#include <QtPlugin>
Q_IMPORT_PLUGIN(ExtrasPlugin)
#endif

namespace {

// Nothing is asked or told while the window opens.
class Silent final : public dialtaly::Questions {
public:
    bool askYesNo(const QString&, const QString&, dialtaly::QuestionDefault) override
    {
        return false;
    }
    void tell(const QString&, const QString&) override {}
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
    QWidget main;
    main.show();
    QApplication::processEvents();

    Silent questions;
    dialtaly::YearFigures figures;
    for (int i = 0; i < 12; ++i) {
        dialtaly::YearMonth& month = figures.months[static_cast<size_t>(i)];
        month.month = QDate(2026, i + 1, 1);
        month.label = QLocale::c().toString(month.month, QStringLiteral("MMM yyyy"));
        month.shown = true;
        month.charges.minutes = 600 + 45 * i;
        month.charges.tel = 9.5 + 0.4 * i;
        month.charges.isp = 5;
        month.charges.total = month.charges.tel + month.charges.isp;
    }
    const dialtaly::Regional regional = dialtaly::test::british();
    QElapsedTimer timer;
    timer.start();
    QString error;
    dialtaly::Extras* extras = dialtaly::loadExtras(&error, QStringLiteral(EXTRAS_FOLDER));
    if (!extras) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    dialtaly::YearOverviewView* overview = extras->newYearOverview(questions, &main);
    overview->showFigures(figures, 40, regional);
    overview->widget().show();
    overview->widget().grab();
    std::printf("%.2f\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
    return 0;
}
