// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonthPace.h"

#include "LogRecord.h"
#include "common/Regional.h"
#include "tariff/IspCharge.h"
#include "tariff/TariffStore.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cmath>
#include <limits>

namespace dialtaly {

namespace {

// Sets a month's spending against its budget while the month is still running. monthPace takes the
// part of the month gone by from monthShare, scales the sums up to a whole month and prices them
// with chargeAmounts, as the month's own figures are; paceText and estimateText put the result
// into words. totalWithCall adds a further call to the sums, and budgetLevel sorts a total into a
// level. BudgetAlerts alone keeps state, the last level, so that update reports only a rise.
constexpr qint64 Largest = std::numeric_limits<qint64>::max();

// Beyond what qint64 holds a figure stays at its end rather than wrap: a damaged log can add
// up to far more than any bill.
qint64 saturated(double value)
{
    // NaN fails both comparisons below and has no integer value, so it must be dealt with first.
    if (std::isnan(value))
        return 0;
    // Slightly under the largest qint64, about 9.22e18, so that whatever reaches qRound64 still
    // fits after rounding.
    constexpr double limit = 9.2e18;
    if (value >= limit)
        return Largest;
    if (value <= -limit)
        return -Largest;
    return qRound64(value);
}

// The room left is tested before adding, because an overflow of signed integers is undefined and
// couldn't be detected afterwards.
qint64 saturatedSum(qint64 a, qint64 b)
{
    if (b > 0 && a > Largest - b)
        return Largest;
    if (b < 0 && a < -Largest - b)
        return -Largest;
    return a + b;
}

} // namespace

double monthShare(const QDateTime& now)
{
    const QDate day = now.date();
    const QDate first(day.year(), day.month(), 1);
    // The bounds are local midnights, so now should be a local time too. Measuring between
    // instants gives a month with a clock change its true length.
    const qint64 start = QDateTime(first, QTime(0, 0)).toMSecsSinceEpoch();
    const qint64 end = QDateTime(first.addMonths(1), QTime(0, 0)).toMSecsSinceEpoch();
    if (end <= start)
        return 0;
    // At midnight starting 16 April, 15 of 30 days are gone and the share is 0.5.
    return qBound(0.0, static_cast<double>(now.toMSecsSinceEpoch() - start) / (end - start), 1.0);
}

MonthPace monthPace(const LogSums& sums, const IspPlan& plan, double budget, const QDateTime& now)
{
    MonthPace pace;
    pace.share = monthShare(now);
    pace.evenSpend = budget > 0 ? budget * pace.share : 0;
    // The mark uses the budget bar's own scale, so the two can be compared: halfway through a £20
    // month the even spend is £10 and the mark stands at 2175 - 1080 = 1095.
    pace.markTwips = budgetBarWidth(pace.evenSpend, budget);
    pace.hasCalls = sums.calls > 0;
    // On the first day the share is too small to divide by sensibly: £1 spent by one o'clock would
    // project to about £720 in a month of 30 days. A share above 0 also protects the divisions
    // below.
    pace.estimated = now.date().day() > 1 && pace.share > 0;
    if (!pace.estimated)
        return pace;
    // Only the telephone cost, time and data cost are scaled. The ISP's charge is worked out
    // afresh from the projected time: £6 and 36,000 seconds at half the month become £12 and 1,200
    // minutes.
    LogSums projected = sums;
    if (pace.hasCalls) {
        projected.tel = sums.tel / pace.share;
        projected.seconds = saturated(std::ceil(static_cast<double>(sums.seconds) / pace.share));
        if (sums.dataPence)
            projected.dataPence =
                saturated(std::round(static_cast<double>(*sums.dataPence) / pace.share));
    }
    const MonthCharges charges = chargeAmounts(projected, plan);
    pace.estimateTel = charges.tel;
    pace.estimateIsp = charges.isp;
    // Left unset when data isn't charged; estimateText chooses its wording by this.
    if (sums.dataPence)
        pace.estimateData = charges.data;
    pace.estimateTotal = charges.total;
    return pace;
}

QString paceText(const MonthPace& pace, double budget, const Regional& regional)
{
    return QCoreApplication::translate("MonthPace",
                                       "By today an even pace would have spent %1 of %2")
        .arg(regional.currencyText(pace.evenSpend), regional.currencyText(budget));
}

QString estimateText(const MonthPace& pace, const Regional& regional)
{
    // Must come first, as monthPace fills in the amounts only when estimated is true.
    if (!pace.estimated)
        return QCoreApplication::translate("MonthPace", "Month-end estimate: too early to tell");
    if (!pace.hasCalls)
        return QCoreApplication::translate(
                   "MonthPace", "Month-end estimate: %1, the ISP's fee, as there are no calls yet")
            .arg(regional.currencyText(pace.estimateTotal));
    if (pace.estimateData)
        return QCoreApplication::translate(
                   "MonthPace",
                   "Month-end estimate at this pace: %1 (telephone %2, ISP %3, data %4)")
            .arg(regional.currencyText(pace.estimateTotal), regional.currencyText(pace.estimateTel),
                 regional.currencyText(pace.estimateIsp),
                 regional.currencyText(*pace.estimateData));
    return QCoreApplication::translate("MonthPace",
                                       "Month-end estimate at this pace: %1 (telephone %2, ISP %3)")
        .arg(regional.currencyText(pace.estimateTotal), regional.currencyText(pace.estimateTel),
             regional.currencyText(pace.estimateIsp));
}

double totalWithCall(const LogSums& sums, const IspPlan& plan, double callCost, qint64 callSeconds)
{
    // Works on a copy, so it can be repeated while a call runs. The seconds join the month's
    // before rounding up: 30 seconds on top of 30 make one minute, not two. Data cost comes only
    // from the sums given.
    LogSums withCall = sums;
    withCall.tel += callCost;
    withCall.seconds = saturatedSum(withCall.seconds, callSeconds);
    ++withCall.calls;
    return chargeAmounts(withCall, plan).total;
}

BudgetLevel budgetLevel(double total, double budget)
{
    // In whole pence, so that £16.00 of £20.00 is 80% whatever the doubles' last bits.
    const qint64 totalPence = saturated(total * 100);
    const qint64 budgetPence = saturated(budget * 100);
    // No budget, or one that rounds to 0 pence, has no level to reach.
    if (budgetPence <= 0)
        return BudgetLevel::Below;
    // Tested before Near, which a spent budget would also satisfy. Near starts at the budget less
    // a fifth of it, rounded down: 1,600 pence of 2,000, and also 1,600 of 1,999.
    if (totalPence >= budgetPence)
        return BudgetLevel::Spent;
    // total * 5 >= budget * 4, without a product that could overflow.
    if (totalPence >= budgetPence - budgetPence / 5)
        return BudgetLevel::Near;
    return BudgetLevel::Below;
}

// The first call only records the level, so a month already over its budget raises no alert at the
// start. A fall is stored as well, so a later rise is reported again; a jump straight from Below
// to Spent gives Spent alone. The comparison relies on the levels being declared in rising order.
std::optional<BudgetLevel> BudgetAlerts::update(double total, double budget)
{
    const BudgetLevel level = budgetLevel(total, budget);
    const std::optional<BudgetLevel> before = m_level;
    m_level = level;
    if (before && level > *before)
        return level;
    return std::nullopt;
}

// Every level but Spent gets the 80% wording, so it is meant for a level that update has returned.
QString alertText(BudgetLevel level, double total, double budget, const Regional& regional)
{
    const QString figures = QCoreApplication::translate("MonthPace", "%1 of %2")
                                .arg(regional.currencyText(total), regional.currencyText(budget));
    if (level == BudgetLevel::Spent)
        return QCoreApplication::translate("MonthPace", "This month's budget is spent: %1")
            .arg(figures);
    return QCoreApplication::translate("MonthPace", "80% of this month's budget is spent: %1")
        .arg(figures);
}

} // namespace dialtaly
