// SPDX-License-Identifier: GPL-3.0-or-later
#include "YearFigures.h"

#include "LogRecord.h"
#include "common/DataDir.h"
#include "common/Regional.h"
#include "tariff/TariffStore.h"

#include <QCoreApplication>

namespace dialtaly {

YearFigures yearFigures(const DataDir& dir, const QDate& today, const IspPlan& plan,
                        const Regional& regional, const LogSums* thisMonthSums)
{
    YearFigures figures;
    figures.folder = dir.path();
    const QDate thisMonth(today.year(), today.month(), 1);
    std::array<LogSums, 12> sums{};
    size_t firstInUse = figures.months.size() - 1;
    for (size_t i = 0; i < figures.months.size(); ++i) {
        YearMonth& month = figures.months[i];
        month.month = thisMonth.addMonths(static_cast<int>(i) - 11);
        month.label = regional.locale().toString(month.month, QStringLiteral("MMM yyyy"));
        const QString name = LogFileName(month.month.month());
        if (thisMonthSums && month.month == thisMonth) {
            sums[i] = *thisMonthSums;
        } else if (dir.exists(name)) {
            const IoResult read = sumLogFile(
                dir.filePath(name), &sums[i],
                CountedCalls(month.month.year(), month.month.month(), regional.locale()));
            if (!read.ok()) {
                sums[i] = LogSums{};
                figures.problems << QCoreApplication::translate(
                                        "YearFigures",
                                        "The access log \"%1\" could not be read: %2")
                                        .arg(dir.filePath(name), read.error);
            }
        }
        if (sums[i].calls > 0 && i < firstInUse)
            firstInUse = i;
    }
    for (size_t i = firstInUse; i < figures.months.size(); ++i) {
        figures.months[i].shown = true;
        figures.months[i].charges = monthCharges(sums[i], plan, regional);
    }
    return figures;
}

} // namespace dialtaly
