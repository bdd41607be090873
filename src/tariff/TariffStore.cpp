// SPDX-License-Identifier: GPL-3.0-or-later
#include "TariffStore.h"

#include "TariffFormats.h"
#include "common/Clock.h"
#include "common/DataDir.h"

namespace dialtaly {

TariffStore::TariffStore()
{
    // The defaults pass through the same setters as loaded files, so they get the same change of
    // units.
    setTelephoneTariff(TelephoneTariffFile::defaults());
    setIspPlan(IspPlanFile::defaults());
}

void TariffStore::setTelephoneTariff(const TelephoneTariffFile& file)
{
    // Pence become pounds here and for the bands: a minimum of 5 is kept as 0.05, a price of 3.95
    // as 0.0395. Starts are copied as they are, so -1 still marks an unused row.
    m_minCallCost = file.minimumPence / 100;
    for (int day = 1; day <= DaysPerWeek; ++day)
        for (int row = 0; row < RowsPerDay; ++row) {
            const BandEntry& entry = file.band(day, row);
            m_bands[static_cast<size_t>(day - 1)][static_cast<size_t>(row)] = {entry.start,
                                                                               entry.pence / 100};
        }
}

void TariffStore::setIspPlan(const IspPlanFile& file)
{
    // 5 hours become 300 minutes, and 999 become 59940, which equals UNLIMITED_MINUTES.
    for (size_t row = 0; row < 2; ++row)
        m_plan.rows[row] = {file.rows[row].pounds, file.rows[row].hours * 60};
}

std::optional<TariffLoadError> TariffStore::loadTelephoneTariff(const DataDir& dir)
{
    QString reason;
    const std::optional<TelephoneTariffFile> file = TelephoneTariffFile::read(dir, &reason);
    if (!file)
        return TariffLoadError{TelephoneTariffFileName, reason};
    // Reached only with a fully parsed file, so a failure leaves the tariff in force untouched.
    setTelephoneTariff(*file);
    return std::nullopt;
}

std::optional<TariffLoadError> TariffStore::loadIspPlan(const DataDir& dir)
{
    QString reason;
    const std::optional<IspPlanFile> file = IspPlanFile::read(dir, &reason);
    if (!file)
        return TariffLoadError{IspPlanFileName, reason};
    setIspPlan(*file);
    return std::nullopt;
}

std::vector<TariffLoadError> TariffStore::LoadTariffs(const DataDir& dir)
{
    std::vector<TariffLoadError> errors;
    if (auto error = loadTelephoneTariff(dir))
        errors.push_back(*error);
    // Tried even when the tariff failed, so one call can report both files.
    if (auto error = loadIspPlan(dir))
        errors.push_back(*error);
    return errors;
}

std::optional<double> TariffStore::RateInForce(const QDateTime& now) const
{
    const int day = DayIndex(now.date());
    const int time = hhmmNumber(now.time());
    std::optional<double> rate;
    // Later rows override earlier ones. On a default weekday at 0930, row 0 (start 0) and row 1
    // (800) apply and row 2 (1800) does not, giving 0.0395. Without the test for start >= 0, each
    // unused row would apply at any time. Before the day's first start there is no rate; the
    // previous day's last band is not carried over.
    for (const RateBand& row : m_bands[static_cast<size_t>(day - 1)])
        if (row.start >= 0 && time >= row.start)
            rate = row.rate;
    return rate;
}

} // namespace dialtaly
