// SPDX-License-Identifier: GPL-3.0-or-later
// The data tariff: what the bytes of a call cost, by weekday and time-of-day bands as the
// telephone tariff has them, per unit (MB of 1,000,000 bytes, or MiB of 1,048,576), with the
// call rounded up to a block, and an allowance the ISP plan includes each month and a price
// beyond it. Kept in "DataCost.txt"; with no such file, or one switched off, data is not
// charged and nothing shows it.
#pragma once

#include "TariffFormats.h"
#include "TariffStore.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace dialtaly {

class DataDir;

inline const QString DataTariffFileName = QStringLiteral("DataCost.txt");
constexpr qint64 MaxDataTariffFileBytes = 16 * 1024;

constexpr quint64 BytesPerMegabyte = 1000000;
constexpr quint64 BytesPerMebibyte = 1048576;
// Beyond these a value was not typed into the editor: a pound a kilobyte, a block of more
// than a gigabyte, an allowance of more than ten terabytes.
constexpr double MaxDataPencePerUnit = 100000;
constexpr double MaxDataBlockBytes = 1e9;
constexpr double MaxDataAllowanceUnits = 1e7;
constexpr int DataTariffNumbers = 89;

// In the units of the file: pence per unit and hhmm starts.
struct DataTariffFile {
    bool on = false;
    quint64 unitBytes = BytesPerMegabyte;
    quint64 blockBytes = 1000;
    double allowanceUnits = 0; // none
    double overPence = 0;      // per unit beyond the allowance
    std::array<std::array<BandEntry, RowsPerDay>, DaysPerWeek> days{};

    BandEntry& band(int dayIndex, int row)
    {
        return days[static_cast<size_t>(dayIndex - 1)][static_cast<size_t>(row)];
    }
    const BandEntry& band(int dayIndex, int row) const
    {
        return days[static_cast<size_t>(dayIndex - 1)][static_cast<size_t>(row)];
    }

    // Switched off, a penny a megabyte at all hours, a block of 1 kB, no allowance.
    static DataTariffFile defaults();
    // Nothing and a reason when the text is cut short, holds a field that is not a number, or
    // a value the editor does not take.
    static std::optional<DataTariffFile> parse(const QByteArray& contents,
                                               QString* reason = nullptr);
    static std::optional<DataTariffFile> read(const DataDir& dir, QString* reason);
    QByteArray serialize(NumberStyle style) const;
    bool operator==(const DataTariffFile& other) const
    {
        return serialize(NumberStyle::Compact) == other.serialize(NumberStyle::Compact);
    }
};

// The tariff as priced: rates in millionths of a penny per unit, so that a call's cost is a
// whole-number sum and its rounding to the penny is exact.
struct DataTariff {
    quint64 unitBytes = BytesPerMegabyte;
    quint64 blockBytes = 1;
    quint64 allowanceBytes = 0;
    qint64 overRate = 0;
    std::array<std::array<RateBand, RowsPerDay>, DaysPerWeek> bands{}; // rate: per unit

    static DataTariff fromFile(const DataTariffFile& file);
};

// Rates to the millionth of a penny.
constexpr double DataRateScale = 1e6;

struct DataTariffLoad {
    std::optional<DataTariff> tariff; // nothing: data is not charged
    std::optional<TariffLoadError> error;
};

// No file, or one switched off: not charged, no error. A damaged file: not charged, and the
// error names the file.
DataTariffLoad loadDataTariff(const DataDir& dir);

} // namespace dialtaly
