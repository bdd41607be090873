// "TelCost.txt" and "ISPcost.txt" in the units of the files: the tariff in pence with
// hhmm start times, the plan in pounds and hours. The editors work on these copies; the
// tariff store loads from them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace dialtaly {

class DataDir;

inline const QString TelephoneTariffFileName = QStringLiteral("TelCost.txt");
inline const QString IspPlanFileName = QStringLiteral("ISPcost.txt");

constexpr int RowsPerDay = 6;
constexpr int DaysPerWeek = 7;

enum class NumberStyle { Compact, Spaced };

struct BandEntry {
    double pence = 0;  // price per minute
    qint16 start = -1; // hhmm number, -1 = unused
};

struct TelephoneTariffFile {
    double minimumPence = 0;
    // days[DayIndex - 1][row]
    std::array<std::array<BandEntry, RowsPerDay>, DaysPerWeek> days{};

    BandEntry& band(int dayIndex, int row)
    {
        return days[static_cast<size_t>(dayIndex - 1)][static_cast<size_t>(row)];
    }
    const BandEntry& band(int dayIndex, int row) const
    {
        return days[static_cast<size_t>(dayIndex - 1)][static_cast<size_t>(row)];
    }

    static TelephoneTariffFile defaults();
    // Nothing and a reason when the text is cut short or holds a field that is not a number.
    static std::optional<TelephoneTariffFile> parse(const QByteArray& contents,
                                                    QString* reason = nullptr);
    // Reads and parses "TelCost.txt"; nothing and a reason when it cannot be read or parsed.
    static std::optional<TelephoneTariffFile> read(const DataDir& dir, QString* reason);
    QByteArray serialize(NumberStyle style) const;
};

struct IspPlanRow {
    double pounds = 0;
    double hours = 0;
};

struct IspPlanFile {
    std::array<IspPlanRow, 2> rows{};

    static IspPlanFile defaults();
    static std::optional<IspPlanFile> parse(const QByteArray& contents, QString* reason = nullptr);
    static std::optional<IspPlanFile> read(const DataDir& dir, QString* reason);
    QByteArray serialize(NumberStyle style) const;
};

// A start time as the 16-bit whole number the files hold (halves to even); nothing when
// it does not fit.
std::optional<qint16> startFromNumber(double value);

} // namespace dialtaly
