// The module's one object: the charts and printing behind the Extras interface.
#pragma once

#include "Extras.h"

#include <QObject>

namespace dialtaly {

// Gives a program that loads the module one object for the charts and printing. Q_INTERFACES lets
// qobject_cast find Extras in it by the interface's ID, and QObject has to stay the first base, as
// moc requires. With no fields here, the widget a New method returns is what ties the later Show
// and Set calls together.
class ExtrasPlugin : public QObject, public Extras {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID DialtalyExtras_iid FILE "ExtrasBuild.json")
    Q_INTERFACES(dialtaly::Extras)

public:
    QWidget* NewYearOverview(Questions& questions, QWidget* parent) override;
    void ShowYearFigures(QWidget& overview, const YearFigures& figures, double budget,
                         const Regional& regional) override;
    void SetYearFileChooser(QWidget& overview, SaveFileChooser choose) override;
    QWidget* NewTariffComparison(const DataDir& dir, const TariffStore& current,
                                 const Regional& regional, Questions& questions,
                                 QWidget* parent) override;
    void SetComparisonFileChoosers(QWidget& comparison, OpenFileChooser open,
                                   SaveFileChooser save) override;
    void ShowComparison(QWidget& comparison, const QDate& today) override;
    void PrintLog(LogPanel& panel, const DataDir& dir, Questions& questions) override;
};

} // namespace dialtaly
