// SPDX-License-Identifier: GPL-3.0-or-later
// Where the month is heading: how much of it has passed, what an even pace would have spent
// of the budget by now, what the month will come to at the pace so far, and when the total
// crosses 80% and 100% of the budget.
#pragma once

#include "MonthFigures.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace dialtaly {

class Regional;
struct IspPlan;

// The share of now's month that has passed, 0 at its first local midnight, 1 at the next
// month's. Counted in real seconds, so a month with a daylight-saving change is an hour
// shorter or longer, as the bill's month is.
double monthShare(const QDateTime& now);

struct MonthPace {
    double share = 0;       // of the month passed
    double evenSpend = 0;   // pounds an even pace would have spent of the budget by now
    int markTwips = 0;      // where the budget bar's green edge would stand at an even pace
    bool estimated = false; // false on the month's first day, too early to tell
    bool hasCalls = false;  // without calls the estimate is the ISP's fee
    double estimateTel = 0;
    double estimateIsp = 0;
    std::optional<double> estimateData; // only when data is charged
    double estimateTotal = 0;
};

// The pace and the month-end estimate for the month's sums so far: telephone cost and online
// time scaled up by the month's length, the ISP charging the projected minutes by its plan.
MonthPace monthPace(const LogSums& sums, const IspPlan& plan, double budget, const QDateTime& now);

// "By today an even pace would have spent £8.39 of £20.00"
QString paceText(const MonthPace& pace, double budget, const Regional& regional);
// "Month-end estimate at this pace: £23.10 (telephone £13.11, ISP £9.99)", or why there is none.
QString estimateText(const MonthPace& pace, const Regional& regional);

// The month's total with a running call added to the recorded calls: its cost, and its
// seconds added to the online time the ISP charges for.
double totalWithCall(const LogSums& sums, const IspPlan& plan, double callCost, qint64 callSeconds);

// How far into the budget a month's total is.
enum class BudgetLevel { Below, Near, Spent }; // Near: at least 80%; Spent: at least 100%

BudgetLevel budgetLevel(double total, double budget);

// Tells when the month's total first crosses 80% and then 100% of the budget: once per
// crossing, and again only after the figures have fallen below and crossed again. Worked out
// from the figures alone, so the first figures it sees set where it stands without a word:
// a crossing told in an earlier run is not told again at start-up.
class BudgetAlerts {
public:
    // The level newly reached, when the total has just risen into a higher one.
    std::optional<BudgetLevel> update(double total, double budget);
    void forget() { m_level.reset(); }

private:
    std::optional<BudgetLevel> m_level;
};

// "80% of this month's budget is spent: £16.40 of £20.00" and the like.
QString alertText(BudgetLevel level, double total, double budget, const Regional& regional);

} // namespace dialtaly
