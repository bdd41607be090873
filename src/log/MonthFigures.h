// SPDX-License-Identifier: GPL-3.0-or-later
// The month figures, worked out from an access log, the ISP plan and the budget: one engine
// (monthCharges) for the "This month" panel and the log viewer's summary, so the two cannot
// disagree. Plain values: the main window and the viewer put them into their labels and list.
#pragma once

#include "LogDate.h"
#include "common/SafeFile.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace dialtaly {

class DataDir;
class DataPrice;
class Regional;
struct DataUse;
struct IspPlan;

// Design widths of the red bars, in twips.
constexpr int FreeTimeBarWidth = 2175; // Shape3
constexpr int BudgetBarWidth = 2175;   // Shape1

// Sums over the lines of one log file.
struct LogSums {
    double tel = 0;        // pounds
    qint64 seconds = 0;    // online time
    qint64 calls = 0;      // the calls added into tel and seconds
    qint64 lines = 0;      // every line, readable or not
    qint64 unreadable = 0; // lines that are not a call (LongestCallSeconds); they add nothing
    qint64 otherYears = 0; // calls of other months and years than those counted; they add nothing

    // What tel and seconds are made of, so that a line added later sums as a new read would:
    // the usual lines in exact hundredths, the others as they were read.
    qint64 usualHundredths = 0;
    qint64 usualSeconds = 0;
    double otherTel = 0;
    qint64 otherSeconds = 0;
    qint64 bytes = 0;          // the file's size when it was read
    bool openLastLine = false; // the file ended inside a line

    // The calls' data cost, each call's rounded to the penny and summed in call order; only
    // when data is charged, and then in the total.
    std::optional<qint64> dataPence;
    quint64 dataBytes = 0; // what those calls moved
};

// Reads the log file once, in large blocks; a line ends at CR LF, LF or a CR alone. A last line
// without its line end that is not whole (isWholeLastLine) counts as unreadable. A file that is not
// there is an error too; callers test for it first where that matters. Only the calls that
// counted takes in are added (CountedCalls: a month's log holds that month of every year);
// by default every call.
IoResult sumLogFile(const QString& path, LogSums* sums, const CountedCalls& counted = {});

// Adds a record (a whole line and its CR LF) appended to a log that the sums were read from
// and that ended on a line end, as reading the log again would add it: the same calls
// counted, the same exact sums. The data cost is left as it was: the caller adds the call's.
void addAppendedLine(LogSums* sums, QByteArrayView record, const CountedCalls& counted = {});

// What a log's sums come to under the ISP plan, with the texts every view shows for them.
struct MonthCharges {
    double tel = 0;     // pounds
    qint64 minutes = 0; // the summed seconds rounded up to whole minutes
    double isp = 0;     // IspCharge for those minutes
    double data = 0;    // pounds, 0 when data is not charged
    double total = 0;   // isp + tel + data
    qint64 calls = 0;
    QString timeText; // "HH:MM", hours of more than two digits as they are
    QString telText;  // currency texts
    QString ispText;
    QString totalText;
};

// The amounts alone, without their texts: for figures worked out at every tick.
MonthCharges chargeAmounts(const LogSums& sums, const IspPlan& plan);

// The one engine of the month figures: the "This month" panel (monthTotals) and the viewer's
// summary (LogSummary) take their numbers and texts from it.
MonthCharges monthCharges(const LogSums& sums, const IspPlan& plan, const Regional& regional);

// The figures of the panel but the free-time text.
struct MonthTotals {
    QString totalTimeText; // Label13: "Total time: HH:MM"
    QString telCostText;   // Label14: "Tel cost: £..."
    QString ispCostText;   // Label15: "ISP cost: £..."
    QString totalCostText; // Label17: "Total cost: £..."
    int freeTimeBar = 0;   // Shape4 width, twips
    int budgetBar = 0;     // Shape2 width, twips

    double tel = 0;
    qint64 minutes = 0;
    double isp = 0;
    double data = 0;
    double total = 0;
};

struct MonthFigures {
    QString freeTimeText; // Label16
    MonthTotals totals;
    LogSums sums; // what the totals were worked out from
    // Set when the log is there but cannot be read: which file and why, fit to tell the
    // user. The figures are then those of a month without a log.
    QString problem;
};

// The figures for the calls of today's month in its log (CountedCalls). A month without a log is
// an empty month: no time, no telephone cost, the ISP's fee.
MonthFigures MonthCost(const DataDir& dir, const QDate& today, const IspPlan& plan, double budget,
                       const Regional& regional);

// The same with data charged: the calls' data cost too, each call of the month priced in
// the log's order by price, which is left with what the month's calls took of the allowance.
MonthFigures MonthCost(const DataDir& dir, const QDate& today, const IspPlan& plan, double budget,
                       const Regional& regional, DataPrice* price);

// A recorded call's data cost, the next of the month, in pence.
qint64 recordedCallDataPence(DataPrice* price, const DataUse& use);

// The figures for sums already read: what MonthCost shows for a log that adds up to them.
MonthFigures monthFigures(const LogSums& sums, const IspPlan& plan, double budget,
                          const Regional& regional);

// The figures for given sums: what MonthCost shows for a month whose log adds up to them.
MonthTotals monthTotals(const LogSums& sums, const IspPlan& plan, double budget,
                        const Regional& regional);

// The five lines that follow a month's listing in the viewer: a rule, the time online, the
// telephone cost with the number of calls, the ISP's charge for that time and the total.
// The viewer sums every line of the file, whatever its year.
QStringList LogSummary(const LogSums& sums, const IspPlan& plan, const Regional& regional);

// Green width of the budget bar for a month's total. With a budget below one pound the
// pounds per twip are taken from the budget itself, as the whole part would be 0.
int budgetBarWidth(double total, double budget);

// Green width of the free-time bar; an included time of 0 gives an empty bar.
int freeTimeBarWidth(qint64 minutes, double includedMinutes);

} // namespace dialtaly
