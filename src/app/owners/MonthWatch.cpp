#include "MonthWatch.h"

#include "common/Clock.h"
#include "common/Questions.h"
#include "log/LogRecord.h"
#include "log/YearFigures.h"
#include "meter/CallMeter.h"
#include "tariff/Budget.h"
#include "tariff/TariffStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace dialtaly {

namespace {

QDate firstOfMonth(const QDate& day)
{
    return QDate(day.year(), day.month(), 1);
}

} // namespace

MonthWatch::MonthWatch(const DataDir& dir, const Clock& clock, Questions& questions,
                       const TariffStore& tariffs, const Regional& regional, const CallMeter& meter,
                       QObject* parent)
    : QObject(parent), m_dir(dir), m_clock(clock), m_questions(questions), m_tariffs(tariffs),
      m_regional(regional), m_meter(meter)
{
}

QDate MonthWatch::Today() const
{
    return m_clock.now().date();
}

QString MonthWatch::BudgetCaption() const
{
    return budgetCaption(m_budget, m_regional);
}

void MonthWatch::ReadBudget()
{
    m_budget = readBudget(m_dir, m_questions);
    emit budgetChanged();
}

void MonthWatch::Refresh()
{
    const QDate today = m_clock.now().date();
    TellDay(today);
    m_month = firstOfMonth(today);
    m_figures = MonthCost(m_dir, today, m_tariffs.Plan(), m_budget, m_regional);
    if (!m_figures.problem.isEmpty())
        m_questions.tell(QStringLiteral("Dialtaly"), m_figures.problem);
    emit figuresChanged(m_figures);
    ShowPace();
    UpdateTotal();
}

void MonthWatch::CallRecorded(const LogFields& call)
{
    // Only the call's own line was added when the log has grown by just that line since it
    // was read; anything else (the month turned, a line finished from an earlier run, a log
    // that could not be read) is read again.
    const QDate today = m_clock.now().date();
    const QByteArray record = LogRecordBytes(call);
    const LogSums& sums = m_figures.sums;
    const bool justThisLine =
        m_month == firstOfMonth(today) && m_figures.problem.isEmpty() && !sums.openLastLine &&
        QFileInfo(m_dir.filePath(LogFileName(today.month()))).size() == sums.bytes + record.size();
    if (!justThisLine) {
        Refresh();
        return;
    }
    LogSums added = sums;
    addAppendedLine(&added, record, CountedCalls(today.year(), today.month(), m_regional.locale()));
    m_figures = monthFigures(added, m_tariffs.Plan(), m_budget, m_regional);
    emit figuresChanged(m_figures);
    ShowPace();
    UpdateTotal();
}

void MonthWatch::CallDropped()
{
    UpdateTotal();
}

void MonthWatch::CallRunningChanged()
{
    m_total = ComputeTotal();
    emit totalChanged();
}

void MonthWatch::Tick()
{
    const QDateTime now = m_clock.now();
    if (firstOfMonth(now.date()) != m_month)
        Refresh();
    else
        TellDay(now.date());
    // The mark moves by a pixel in hours and the estimate as slowly: once a minute will do.
    const qint64 sincePace = m_paceShownAt.secsTo(now);
    const bool paceDue = !m_paceShownAt.isValid() || sincePace >= 60 || sincePace < 0;
    if (paceDue)
        ShowPace();
    if (m_meter.Online())
        UpdateTotal();
    else if (paceDue)
        emit totalChanged();
}

void MonthWatch::TellDay(const QDate& today)
{
    if (today == m_day)
        return;
    m_day = today;
    emit dayChanged(today);
}

void MonthWatch::ShowPace()
{
    const QDateTime now = m_clock.now();
    const MonthPace pace = monthPace(m_figures.sums, m_tariffs.Plan(), m_budget, now);
    m_estimateWords = estimateText(pace, m_regional);
    m_paceShownAt = now;
    emit paceChanged(pace, paceText(pace, m_budget, m_regional), m_estimateWords);
}

double MonthWatch::ComputeTotal() const
{
    const IspPlan& plan = m_tariffs.Plan();
    return m_meter.Online()
               ? totalWithCall(m_figures.sums, plan, m_meter.CallCost(), m_meter.CallSeconds())
               : chargeAmounts(m_figures.sums, plan).total;
}

void MonthWatch::UpdateTotal()
{
    m_total = ComputeTotal();
    const std::optional<BudgetLevel> crossed = m_alerts.update(m_total, m_budget);
    if (crossed) {
        m_toldLevel = crossed;
        QString text = alertText(*crossed, m_total, m_budget, m_regional);
        if (m_meter.Online())
            text += QCoreApplication::translate("MonthWatch", ", the call so far included");
        emit alert(text, *crossed == BudgetLevel::Spent);
    } else if (m_toldLevel && budgetLevel(m_total, m_budget) < *m_toldLevel) {
        m_toldLevel.reset();
        emit alertCleared();
    }
    emit totalChanged();
}

QString MonthWatch::TrayText() const
{
    QStringList lines;
    if (m_meter.Online())
        lines << QCoreApplication::translate("MonthWatch", "Dialtaly: a call is running")
              << QCoreApplication::translate("MonthWatch", "%1, %2 so far")
                     .arg(m_meter.DurationText(), m_meter.CostText());
    else
        lines << QCoreApplication::translate("MonthWatch", "Dialtaly: no call running");
    lines << QCoreApplication::translate("MonthWatch", "This month: %1 of a %2 budget")
                 .arg(m_regional.currencyText(m_total), m_regional.currencyText(m_budget))
          << m_estimateWords;
    return lines.join(QLatin1Char('\n'));
}

YearFigures MonthWatch::Year() const
{
    const QDate today = m_clock.now().date();
    const bool kept = m_month == firstOfMonth(today) && m_figures.problem.isEmpty();
    return yearFigures(m_dir, today, m_tariffs.Plan(), m_regional,
                       kept ? &m_figures.sums : nullptr);
}

} // namespace dialtaly
