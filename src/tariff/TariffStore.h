// SPDX-License-Identifier: GPL-3.0-or-later
// The telephone tariff, the minimum charge of a call and the ISP plan, in pounds, for the
// whole program; loaded from "TelCost.txt" and "ISPcost.txt".
#pragma once

#include "TariffFormats.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace dialtaly {

class DataDir;

// 999 hours of included time stand for unlimited access.
constexpr double UNLIMITED_MINUTES = 59940;

struct RateBand {
    qint16 start = -1; // hhmm number, -1 = unused
    double rate = 0;   // pounds per minute
};

struct IspPlanRowMinutes {
    double money = 0;   // pounds
    double minutes = 0; // file hours * 60
};

struct IspPlan {
    // Row 0: monthly fee and included minutes; row 1: hourly rate beyond them.
    std::array<IspPlanRowMinutes, 2> rows{};
    double fee() const { return rows[0].money; }
    double includedMinutes() const { return rows[0].minutes; }
    double hourlyRate() const { return rows[1].money; }
};

struct TariffLoadError {
    QString fileName;
    QString reason;
};

class TariffStore {
public:
    // Starts with the default tariff and plan, so the program can meter a call even when a
    // file cannot be read.
    TariffStore();

    // Reads both files; a file that cannot be read leaves its part of the store as it was
    // and is named in the result.
    std::vector<TariffLoadError> LoadTariffs(const DataDir& dir);
    std::optional<TariffLoadError> loadTelephoneTariff(const DataDir& dir);
    std::optional<TariffLoadError> loadIspPlan(const DataDir& dir);

    void setTelephoneTariff(const TelephoneTariffFile& file);
    void setIspPlan(const IspPlanFile& file);

    // The rate of the last applying band of the moment's weekday, if any applies.
    std::optional<double> RateInForce(const QDateTime& now) const;

    double MinCallCost() const { return m_minCallCost; }
    const RateBand& band(int dayIndex, int row) const
    {
        return m_bands[static_cast<size_t>(dayIndex - 1)][static_cast<size_t>(row)];
    }
    const IspPlan& plan() const { return m_plan; }
    const std::array<std::array<RateBand, RowsPerDay>, DaysPerWeek>& bands() const
    {
        return m_bands;
    }

private:
    double m_minCallCost = 0;
    std::array<std::array<RateBand, RowsPerDay>, DaysPerWeek> m_bands{};
    IspPlan m_plan;
};

} // namespace dialtaly
