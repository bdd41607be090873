#include "ExtrasPlugin.h"

#include "LogPrinting.h"
#include "TariffComparisonWindow.h"
#include "YearOverviewWindow.h"

namespace dialtaly {

namespace {

// Only windows this module made are handed back to it.
template <typename Window> Window& made(QWidget& widget)
{
    return *static_cast<Window*>(&widget);
}

} // namespace

QWidget* ExtrasPlugin::NewYearOverview(Questions& questions, QWidget* parent)
{
    return new YearOverviewWindow(questions, parent);
}

void ExtrasPlugin::ShowYearFigures(QWidget& overview, const YearFigures& figures, double budget,
                                   const Regional& regional)
{
    made<YearOverviewWindow>(overview).ShowFigures(figures, budget, regional);
}

void ExtrasPlugin::SetYearFileChooser(QWidget& overview, SaveFileChooser choose)
{
    made<YearOverviewWindow>(overview).SetFileChooser(std::move(choose));
}

QWidget* ExtrasPlugin::NewTariffComparison(const DataDir& dir, const TariffStore& current,
                                           const Regional& regional, Questions& questions,
                                           QWidget* parent)
{
    return new TariffComparisonWindow(dir, current, regional, questions, parent);
}

void ExtrasPlugin::SetComparisonFileChoosers(QWidget& comparison, OpenFileChooser open,
                                             SaveFileChooser save)
{
    auto& window = made<TariffComparisonWindow>(comparison);
    window.SetFileChooser(std::move(open));
    window.SetSaveFileChooser(std::move(save));
}

void ExtrasPlugin::ShowComparison(QWidget& comparison, const QDate& today)
{
    made<TariffComparisonWindow>(comparison).Compare(today);
}

void ExtrasPlugin::PrintLog(LogPanel& panel, const DataDir& dir, Questions& questions)
{
    printToDefaultPrinter(panel, dir, questions);
}

} // namespace dialtaly
