// SPDX-License-Identifier: GPL-3.0-or-later
// This month as the window, the tray and the caption show it: the recorded calls' sums (a
// call recorded now adds its own line; the log is read again only when something else may
// have changed it), the turn of the month, the total with a running call, the even pace and
// the month-end estimate once a minute, the budget and its 80% and 100% alerts, and the
// words for all of them. Knows no window.
#pragma once

#include "common/DataDir.h"
#include "common/LogFields.h"
#include "common/Regional.h"
#include "log/MonthFigures.h"
#include "log/MonthPace.h"
#include "tariff/DataPrice.h"

#include <QDate>
#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

namespace dialtaly {

class CallMeter;
class Clock;
class Questions;
class TariffStore;
struct YearFigures;

class MonthWatch : public QObject {
    Q_OBJECT

public:
    // meter: the running call, whose cost counts towards the budget while it runs.
    MonthWatch(const DataDir& dir, const Clock& clock, Questions& questions,
               const TariffStore& tariffs, const Regional& regional, const CallMeter& meter,
               QObject* parent = nullptr);

    // Data charged from the next refresh on; nothing: not charged.
    void setDataTariff(const std::optional<DataTariff>& tariff);
    // What the running call has moved so far, and a stopped call up to its stop.
    void setRunningDataUse(std::function<std::optional<DataUse>()> use)
    {
        m_runningData = std::move(use);
    }

    bool dataCharged() const { return m_dataTariff.has_value(); }
    quint64 dataAllowanceBytes() const { return m_dataTariff ? m_dataTariff->allowanceBytes : 0; }
    // The running call's data cost so far, when data is charged and it has a figure.
    std::optional<qint64> runningDataPence() const;

    QDate today() const;
    double Budget() const { return m_budget; }
    // "Budget" with the amount, as the Edit menu names it.
    QString budgetCaption() const;
    const MonthFigures& figures() const { return m_figures; }
    // The month's total so far, a running call's cost included.
    double totalNow() const { return m_total; }
    // The tray icon's tooltip: the running call and the month against the budget.
    QString trayText() const;
    // The last twelve months for the year overview, this one from the sums kept here.
    YearFigures year() const;

public slots:
    // Reads "Budget.txt" (telling of a damaged one).
    void readBudget();
    // Reads this month's log again and shows everything anew.
    void refresh();
    // After each tick of the heartbeat: the month's turn, the pace once a minute, a running
    // call's cost against the budget.
    void Tick();
    // The call is in the log of today's month.
    void callRecorded(const LogFields& call);
    // A stopped call that was not recorded no longer counts.
    void callDropped();
    // A call started or stopped: the total and the tray's words change, unchecked against the
    // budget until the call's next tick or its answer.
    void callRunningChanged();

signals:
    // Today's date, at the start and at the first tick of each new day.
    void dayChanged(const QDate& today);
    void budgetChanged();
    void figuresChanged(const MonthFigures& figures);
    // Where the even-pace mark stands, and the pace and estimate in words.
    void paceChanged(const MonthPace& pace, const QString& paceWords, const QString& estimate);
    // The total or the words the tray shows changed.
    void totalChanged();
    // The total has just risen past 80% or 100% of the budget; text says so, and says when
    // the total holds a running call's cost so far (the panel shows recorded calls only).
    void alert(const QString& text, bool spent);
    // The total has fallen back below the level the last alert told of.
    void alertCleared();

private:
    void showPace();
    void tellDay(const QDate& today);
    double computeTotal() const;
    // The total anew, told when it crosses a budget level.
    void updateTotal();

    DataDir m_dir;
    const Clock& m_clock;
    Questions& m_questions;
    const TariffStore& m_tariffs;
    Regional m_regional;
    const CallMeter& m_meter;

    double m_budget = 0;
    QDate m_day;            // the date last told
    QDate m_month;          // first day of the month the figures are for
    MonthFigures m_figures; // its recorded calls
    double m_total = 0;
    QDateTime m_paceShownAt;
    QString m_estimateWords;
    BudgetAlerts m_alerts;
    std::optional<BudgetLevel> m_toldLevel; // the last alert's, until the total falls below
    std::optional<DataTariff> m_dataTariff;
    std::optional<DataPrice> m_dataPrice; // with what the recorded calls took of the allowance
    std::function<std::optional<DataUse>()> m_runningData;
};

} // namespace dialtaly
