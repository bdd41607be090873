// SPDX-License-Identifier: GPL-3.0-or-later
// The module's one object: the charts and printing behind the Extras interface.
#pragma once

#include "Extras.h"

#include <QObject>

namespace dialtaly {

class ExtrasPlugin : public QObject, public Extras {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID DialtalyExtras_iid FILE "ExtrasBuild.json")
    Q_INTERFACES(dialtaly::Extras)

public:
    YearOverviewView* newYearOverview(Questions& questions, QWidget* parent) override;
    TariffComparisonView* newTariffComparison(const DataDir& dir, const TariffStore& current,
                                              const Regional& regional, Questions& questions,
                                              QWidget* parent) override;
    LogPrinter& logPrinter() override;
};

} // namespace dialtaly
