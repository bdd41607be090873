// SPDX-License-Identifier: GPL-3.0-or-later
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

// The files hold a few hundred bytes; anything far larger is not one of them.
constexpr qint64 MaxTelephoneTariffFileBytes = 16 * 1024;
constexpr qint64 MaxIspPlanFileBytes = 4 * 1024;

constexpr int RowsPerDay = 6;
constexpr int DaysPerWeek = 7;

// What the editors take. A file holding a value beyond them is damaged: it was not written
// by them, and such a value (1e308, infinity) would upset the sums.
constexpr double MaxPencePerMinute = 100;
constexpr double MaxMinimumPence = 99999; // the most the five-character box holds as digits
constexpr double MaxIspPounds = 50;
constexpr double MaxIspHours = 999; // the most the three-character box holds
// Starts in the files: an hhmm number up to 2400, which earlier editors took, or -1 for an
// unused row.
constexpr qint16 LatestStartInFile = 2400;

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

// A start as typed into the editor: four digits hhmm of a time of day, 0000 to 2359, or
// nothing typed, which is 0. Nothing for any other text: "8:00" or "18.3" would otherwise be
// read as 8 and 18, eight and eighteen minutes past midnight.
std::optional<qint16> startFromEntry(const QString& text);

} // namespace dialtaly
