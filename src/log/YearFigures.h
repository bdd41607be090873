// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the last twelve months for the year overview: each month's calls, priced
// by monthCharges under the plan in force now.
#pragma once

#include "MonthFigures.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace dialtaly {

class DataDir;
class Regional;
struct IspPlan;

struct YearMonth {
    QDate month;   // its first day
    QString label; // short month name and year, in the user's language
    // False for a month before the first one with a call: the program was not in use yet,
    // so it shows nothing rather than the ISP's fee. Today's month is always shown.
    bool shown = false;
    MonthCharges charges; // all zero when not shown
    // With a data tariff on: what the month's calls moved and what that cost, each call priced
    // in the order made; nothing when no call of the month has a byte figure.
    std::optional<quint64> dataBytes;
    std::optional<qint64> dataPence;
    double hours() const { return static_cast<double>(charges.minutes) / 60; }
    double data() const { return dataPence ? static_cast<double>(*dataPence) / 100 : 0; }
    // The telephone's, the ISP's and the data's.
    double total() const { return charges.total + data(); }
};

struct YearFigures {
    std::array<YearMonth, 12> months; // oldest first, today's month last
    // Logs that are there but could not be read, with the reason, fit to tell the user;
    // their months count as months without calls.
    QStringList problems;
    // The data folder the logs were read from.
    QString folder;
    // A data tariff is on: the months carry their data figures.
    bool dataCharged = false;
};

// A month's log holds that month of every year: each month counts the calls of its log that
// CountedCalls takes in, as "This month" counts them.
// thisMonth, when given, holds today's month's sums already, and its log is not read again
// unless the data tariff in the folder (DataCost.txt) is on: its data is priced under it.
YearFigures yearFigures(const DataDir& dir, const QDate& today, const IspPlan& plan,
                        const Regional& regional, const LogSums* thisMonth = nullptr);

} // namespace dialtaly
