// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatusReport.h"

#include "common/Clock.h"
#include "common/DataDir.h"
#include "common/Questions.h"
#include "common/Regional.h"
#include "tariff/Budget.h"
#include "tariff/TariffStore.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace dialtaly {

namespace {

// What reading the budget would tell the user, kept for the error output.
class KeptProblems final : public Questions {
public:
    // The list belongs to the caller and has to outlive this object.
    explicit KeptProblems(QStringList* problems) : m_problems(problems) {}
    // There is nobody to ask here, so the answer is no, whatever default the question has.
    bool askYesNo(const QString&, const QString&, QuestionDefault) override { return false; }
    void tell(const QString&, const QString& text) override { *m_problems << text; }

private:
    QStringList* m_problems;
};

// Money as a plain number: to the hundredth, as the panel shows it.
double money(double amount)
{
    // 12.346 becomes 1234.6, is rounded to 1235 and gives 12.35.
    return std::round(amount * 100) / 100;
}

// 3725 seconds give "01:02:05". The hours do not wrap at a day and grow past two digits when
// needed: 360000 seconds give "100:00:00".
QString clockText(qint64 seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// An ISO moment with its offset from UTC, so a script reads it the same in any zone.
QString withOffset(const QDateTime& moment)
{
    // A local time written as ISO carries no offset, so it is first turned into one with a fixed
    // offset, which ends in "+02:00" or the like.
    return moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODate);
}

} // namespace

StatusReport readStatus(const DataDir& dir, const Clock& clock, const Regional& regional,
                        const std::optional<RunningCall>& copyCall)
{
    StatusReport report;
    report.dataDir = dir.path();
    // The clock is read once, so the month chosen, the pace and the time printed agree even if
    // midnight passes meanwhile.
    report.now = clock.now();
    TariffStore tariffs;
    // Without its file the program's first start writes the default plan: no problem.
    if (const auto error = tariffs.loadIspPlan(dir); error && dir.exists(error->fileName))
        report.problems << QCoreApplication::translate("Status", "\"%1\" could not be read (%2); "
                                                                 "the default ISP plan is used.")
                               .arg(dir.filePath(error->fileName), error->reason);
    // Writes straight into the report's list, so what readBudget tells lands beside the plan's
    // problem, in the order found.
    KeptProblems told(&report.problems);
    report.budget = readBudget(dir, told);
    const IspPlan& plan = tariffs.plan();
    report.includedMinutes = plan.includedMinutes();
    // Needs the plan and the budget read above, and the pace and the total below are worked out
    // from its sums.
    report.figures = MonthCost(dir, report.now.date(), plan, report.budget, regional);
    if (!report.figures.problem.isEmpty())
        report.problems << report.figures.problem;
    report.pace = monthPace(report.figures.sums, plan, report.budget, report.now);
    // An empty copyCall means no copy answered; one that is set with running false means a copy
    // answered and has no call.
    report.copyAnswered = copyCall.has_value();
    if (copyCall)
        report.call = *copyCall;
    // The call is worked in from the month's sums together with the plan, not simply added to the
    // finished total. With no call this is the recorded total.
    report.totalNow = report.call.running ? totalWithCall(report.figures.sums, plan,
                                                          report.call.cost, report.call.seconds)
                                          : report.figures.totals.total;
    return report;
}

QString statusText(const StatusReport& report, const Regional& regional)
{
    const MonthTotals& totals = report.figures.totals;
    QStringList lines;
    lines << regional.shownDate(report.now.date()) << totals.totalTimeText
          << report.figures.freeTimeText << totals.telCostText << totals.ispCostText
          << totals.totalCostText;
    // A budget of 0 means none is set; the test also keeps the share from dividing by zero.
    if (report.budget > 0) {
        // The running call counts in the share: 30 spent of 40 gives 75%, and an overspent budget
        // goes above 100%.
        const double share = report.totalNow / report.budget * 100;
        lines << QCoreApplication::translate("Status", "Budget: %1 (%2% spent)")
                     .arg(regional.currencyText(report.budget),
                          regional.locale().toString(qRound(share)));
        lines << paceText(report.pace, report.budget, regional);
    }
    lines << estimateText(report.pace, regional);
    // Has to be tested first: a silent copy has not answered either, and would otherwise be
    // reported as not running.
    if (report.copySilent)
        lines << QCoreApplication::translate("Status",
                                             "Dialtaly runs on these files but does not answer.");
    else if (!report.copyAnswered)
        lines << QCoreApplication::translate("Status", "Dialtaly is not running on these files.");
    else if (!report.call.running)
        lines << QCoreApplication::translate("Status", "No call is running.");
    else
        lines << QCoreApplication::translate("Status", "Call running: %1, %2 so far")
                     .arg(clockText(report.call.seconds), regional.currencyText(report.call.cost))
              << QCoreApplication::translate("Status", "Total with the running call: %1")
                     .arg(regional.currencyText(report.totalNow));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Every key is written in every case, with null where there is nothing to tell, so a script need
// not test whether a key exists.
QByteArray statusJson(const StatusReport& report, const Regional& regional)
{
    const MonthTotals& totals = report.figures.totals;
    QJsonObject month;
    month[QStringLiteral("month")] = report.now.date().toString(QStringLiteral("yyyy-MM"));
    month[QStringLiteral("calls")] = report.figures.sums.calls;
    month[QStringLiteral("seconds")] = report.figures.sums.seconds;
    month[QStringLiteral("chargedSeconds")] = totals.minutes * 60;
    // Unlimited minutes give null, as no number would be true. Otherwise 600 included and 590.5
    // used leave 9.5 minutes, or 570 seconds; 620 used would give -1200 and is held at 0.
    month[QStringLiteral("freeSecondsLeft")] =
        report.includedMinutes == UNLIMITED_MINUTES
            ? QJsonValue(QJsonValue::Null)
            : QJsonValue(static_cast<qint64>(
                  std::max(0.0, std::round((report.includedMinutes - totals.minutes) * 60))));
    month[QStringLiteral("telephone")] = money(totals.tel);
    month[QStringLiteral("isp")] = money(totals.isp);
    month[QStringLiteral("total")] = money(totals.total);
    // Without an estimate the key holds null and not zeros, which would read as a month that costs
    // nothing.
    if (report.pace.estimated) {
        QJsonObject estimate;
        estimate[QStringLiteral("telephone")] = money(report.pace.estimateTel);
        estimate[QStringLiteral("isp")] = money(report.pace.estimateIsp);
        estimate[QStringLiteral("total")] = money(report.pace.estimateTotal);
        month[QStringLiteral("estimate")] = estimate;
    } else {
        month[QStringLiteral("estimate")] = QJsonValue(QJsonValue::Null);
    }

    QJsonObject status;
    status[QStringLiteral("date")] = report.now.date().toString(Qt::ISODate);
    status[QStringLiteral("time")] = withOffset(report.now);
    status[QStringLiteral("dataDir")] = report.dataDir;
    status[QStringLiteral("currency")] = regional.locale().currencySymbol(QLocale::CurrencyIsoCode);
    status[QStringLiteral("month")] = month;
    status[QStringLiteral("budget")] =
        report.budget > 0 ? QJsonValue(money(report.budget)) : QJsonValue(QJsonValue::Null);
    // Tells of the copy, not of the call: a silent copy counts as running, while "call" below is
    // null unless a call is known.
    status[QStringLiteral("running")] = report.copyAnswered || report.copySilent;
    if (report.call.running) {
        QJsonObject call;
        call[QStringLiteral("seconds")] = report.call.seconds;
        call[QStringLiteral("cost")] = money(report.call.cost);
        // Counted back from the report's own moment: 90 seconds at 12:00:00 give 11:58:30.
        call[QStringLiteral("started")] = withOffset(report.now.addSecs(-report.call.seconds));
        status[QStringLiteral("call")] = call;
    } else {
        status[QStringLiteral("call")] = QJsonValue(QJsonValue::Null);
    }
    // The same as the month's "total" when no call runs.
    status[QStringLiteral("totalNow")] = money(report.totalNow);
    return QJsonDocument(status).toJson(QJsonDocument::Indented);
}

} // namespace dialtaly
