// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExtrasPlugin.h"

#include "LogPrinting.h"
#include "TariffComparisonWindow.h"
#include "YearOverviewWindow.h"

namespace dialtaly {

namespace {

// Hands out what the program asks for through the Extras interface: a new window on each call,
// given the caller's parent, and one shared printer that passes every job to
// printToDefaultPrinter.
class DefaultPrinter final : public LogPrinter {
public:
    void print(LogPanel& panel, const DataDir& dir, Questions& questions) override
    {
        printToDefaultPrinter(panel, dir, questions);
    }
};

} // namespace

YearOverviewView* ExtrasPlugin::newYearOverview(Questions& questions, QWidget* parent)
{
    return new YearOverviewWindow(questions, parent);
}

TariffComparisonView* ExtrasPlugin::newTariffComparison(const DataDir& dir,
                                                        const TariffStore& current,
                                                        const Regional& regional,
                                                        Questions& questions, QWidget* parent)
{
    return new TariffComparisonWindow(dir, current, regional, questions, parent);
}

LogPrinter& ExtrasPlugin::logPrinter()
{
    // Built at the first call and reused by later ones; it holds no state, so one object serves
    // every panel.
    static DefaultPrinter printer;
    return printer;
}

} // namespace dialtaly
