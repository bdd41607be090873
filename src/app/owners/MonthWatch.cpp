// SPDX-License-Identifier: GPL-3.0-or-later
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

// Keeps one month's figures and turns them into signals and the words on display. A full refresh
// reads the log into m_figures, while a call just recorded can be added to those sums without
// another reading; both ways then show the pace and bring the total up to date. The total is
// worked out from the stored sums plus the running call, and updateTotal holds it against the
// budget. The heartbeat compares the clock's month with m_month and refreshes when they differ, so
// a turn of the month needs no other trigger.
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

void MonthWatch::setDataTariff(const std::optional<DataTariff>& tariff)
{
    // m_dataPrice goes on pricing by the old tariff until refresh rebuilds it, while dataCharged
    // and dataAllowanceBytes answer by the new one at once.
    m_dataTariff = tariff;
}

QDate MonthWatch::today() const
{
    return m_clock.now().date();
}

QString MonthWatch::budgetCaption() const
{
    // The namespace is written out because the member of the same name hides the free function;
    // without it the call would look for a member taking two arguments.
    return dialtaly::budgetCaption(m_budget, m_regional);
}

void MonthWatch::readBudget()
{
    // The new budget is not held against the total here; the next updateTotal does that.
    m_budget = dialtaly::readBudget(m_dir, m_questions);
    emit budgetChanged();
}

void MonthWatch::refresh()
{
    const QDate today = m_clock.now().date();
    tellDay(today);
    m_month = firstOfMonth(today);
    // Every reading starts with a new DataPrice. The old one holds what the recorded calls took of
    // the allowance, and reading the same calls into it again would take their share twice.
    m_dataPrice.reset();
    if (m_dataTariff) {
        m_dataPrice.emplace(*m_dataTariff);
        m_figures = MonthCost(m_dir, today, m_tariffs.plan(), m_budget, m_regional, &*m_dataPrice);
    } else {
        m_figures = MonthCost(m_dir, today, m_tariffs.plan(), m_budget, m_regional);
    }
    // A problem does not stop the refresh: the figures that came back are still shown. The text
    // stays in m_figures, where it makes callRecorded read the log again and year hold back the
    // sums.
    if (!m_figures.problem.isEmpty())
        m_questions.tell(QStringLiteral("Dialtaly"), m_figures.problem);
    emit figuresChanged(m_figures);
    // The pace goes before the total because it sets m_estimateWords, which trayText uses and
    // totalChanged announces.
    showPace();
    updateTotal();
}

void MonthWatch::callRecorded(const LogFields& call)
{
    // Only the call's own line was added when the log has grown by just that line since it
    // was read; anything else (the month turned, a line finished from an earlier run, a log
    // that could not be read) is read again.
    const QDate today = m_clock.now().date();
    const QByteArray record = logRecordBytes(call);
    const LogSums& sums = m_figures.sums;
    // The size is compared after the call's line was written: with 1000 bytes at the last reading
    // and a record of 60, the file must now hold exactly 1060. A second line from elsewhere makes
    // it longer and leads to a refresh.
    const bool justThisLine =
        m_month == firstOfMonth(today) && m_figures.problem.isEmpty() && !sums.openLastLine &&
        QFileInfo(m_dir.filePath(LogFileName(today.month()))).size() == sums.bytes + record.size();
    if (!justThisLine) {
        refresh();
        return;
    }
    // A copy, since sums refers into m_figures, which is replaced as a whole below.
    LogSums added = sums;
    addAppendedLine(&added, record, CountedCalls(today.year(), today.month(), m_regional.locale()));
    // The call's data is priced on m_dataPrice itself, so the allowance it takes stays taken for
    // the calls after it.
    if (m_dataPrice && added.dataPence && m_runningData) {
        if (const std::optional<DataUse> use = m_runningData()) {
            *added.dataPence += recordedCallDataPence(&*m_dataPrice, *use);
            added.dataBytes += use->total();
        }
    }
    m_figures = monthFigures(added, m_tariffs.plan(), m_budget, m_regional);
    emit figuresChanged(m_figures);
    showPace();
    updateTotal();
}

void MonthWatch::callDropped()
{
    // With the call gone the total can fall below the level last told, and the alert is then
    // cleared.
    updateTotal();
}

void MonthWatch::callRunningChanged()
{
    // Set without asking m_alerts, so a stopped call still waiting to be recorded or dropped
    // neither raises an alert nor clears one.
    m_total = computeTotal();
    emit totalChanged();
}

void MonthWatch::Tick()
{
    const QDateTime now = m_clock.now();
    // m_month is invalid until the first refresh, so a tick before that refreshes too. The day is
    // told in the other branch only because refresh tells it itself.
    if (firstOfMonth(now.date()) != m_month)
        refresh();
    else
        tellDay(now.date());
    // The mark moves by a pixel in hours and the estimate as slowly: once a minute will do.
    const qint64 sincePace = m_paceShownAt.secsTo(now);
    // A negative span means the clock was set back. Shown at 12:00 and now 11:00 gives -3600, due
    // at once; without that test the pace would stand still for over an hour.
    const bool paceDue = !m_paceShownAt.isValid() || sincePace >= 60 || sincePace < 0;
    if (paceDue)
        showPace();
    // updateTotal emits totalChanged itself. With no call running the total stands still, and only
    // new estimate words are worth telling.
    if (m_meter.online())
        updateTotal();
    else if (paceDue)
        emit totalChanged();
}

void MonthWatch::tellDay(const QDate& today)
{
    if (today == m_day)
        return;
    // Stored before the signal goes out, so a slot that leads back here finds the day already
    // told.
    m_day = today;
    emit dayChanged(today);
}

void MonthWatch::showPace()
{
    const QDateTime now = m_clock.now();
    // Only recorded calls are in these sums: a running call moves neither the mark nor the
    // estimate.
    const MonthPace pace = monthPace(m_figures.sums, m_tariffs.plan(), m_budget, now);
    m_estimateWords = estimateText(pace, m_regional);
    m_paceShownAt = now;
    emit paceChanged(pace, paceText(pace, m_budget, m_regional), m_estimateWords);
}

double MonthWatch::computeTotal() const
{
    const IspPlan& plan = m_tariffs.plan();
    if (!m_meter.online())
        return chargeAmounts(m_figures.sums, plan).total;
    LogSums sums = m_figures.sums;
    // runningDataPence gives a value only when the sums have a data cost, which is what makes the
    // dereference below valid.
    if (const std::optional<qint64> pence = runningDataPence())
        *sums.dataPence += *pence;
    return totalWithCall(sums, plan, m_meter.CallCost(), m_meter.callSeconds());
}

std::optional<qint64> MonthWatch::runningDataPence() const
{
    // Nothing differs from a cost of zero: it means there is no data cost to speak of, and
    // trayText then leaves the line out.
    if (!m_meter.online() || !m_dataPrice || !m_figures.sums.dataPence || !m_runningData)
        return std::nullopt;
    const std::optional<DataUse> use = m_runningData();
    if (!use)
        return std::nullopt;
    // Priced as if recorded now, on a copy: the allowance is taken when it is.
    DataPrice price = *m_dataPrice;
    return price.price(*use, m_clock.now()).pence;
}

void MonthWatch::updateTotal()
{
    m_total = computeTotal();
    const std::optional<BudgetLevel> crossed = m_alerts.update(m_total, m_budget);
    if (crossed) {
        m_toldLevel = crossed;
        QString text = alertText(*crossed, m_total, m_budget, m_regional);
        if (m_meter.online())
            text += QCoreApplication::translate("MonthWatch", ", the call so far included");
        emit alert(text, *crossed == BudgetLevel::Spent);
    } else if (m_toldLevel && budgetLevel(m_total, m_budget) < *m_toldLevel) {
        // With a budget of 10.00 and the 100% level told at 10.20, a dropped call that brings the
        // total to 9.50 clears the alert, though 80% is still passed. Resetting the level keeps
        // alertCleared from going out again on the next tick.
        m_toldLevel.reset();
        emit alertCleared();
    }
    emit totalChanged();
}

QString MonthWatch::trayText() const
{
    QStringList lines;
    if (m_meter.online()) {
        lines << QCoreApplication::translate("MonthWatch", "Dialtaly: a call is running")
              << QCoreApplication::translate("MonthWatch", "%1, %2 so far")
                     .arg(m_meter.durationText(), m_meter.costText());
        if (const std::optional<qint64> pence = runningDataPence()) {
            const std::optional<DataUse> use = m_runningData();
            lines << QCoreApplication::translate("MonthWatch",
                                                 "Data: %1 received, %2 sent, %3 so far")
                         .arg(m_regional.dataSize(use->received), m_regional.dataSize(use->sent),
                              m_regional.currencyText(static_cast<double>(*pence) / 100));
        }
    } else
        lines << QCoreApplication::translate("MonthWatch", "Dialtaly: no call running");
    lines << QCoreApplication::translate("MonthWatch", "This month: %1 of a %2 budget")
                 .arg(m_regional.currencyText(m_total), m_regional.currencyText(m_budget));
    // Recorded calls only, while m_total above includes the running one. The cast comes before the
    // division because pence are whole numbers: 125 gives 1.25, not 1.
    if (const std::optional<qint64> pence = m_figures.sums.dataPence)
        lines << QCoreApplication::translate("MonthWatch", "Data this month: %1, %2")
                     .arg(m_regional.dataSize(m_figures.sums.dataBytes),
                          m_regional.currencyText(static_cast<double>(*pence) / 100));
    lines << m_estimateWords;
    return lines.join(QLatin1Char('\n'));
}

YearFigures MonthWatch::year() const
{
    const QDate today = m_clock.now().date();
    // If the month has turned since the last refresh, the sums belong to another month and are not
    // handed over.
    const bool kept = m_month == firstOfMonth(today) && m_figures.problem.isEmpty();
    // The overview's months are all read alike: this one's data cost is not in its sums.
    LogSums sums = m_figures.sums;
    sums.dataPence.reset();
    sums.dataBytes = 0;
    return yearFigures(m_dir, today, m_tariffs.plan(), m_regional, kept ? &sums : nullptr);
}

} // namespace dialtaly
