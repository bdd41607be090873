// SPDX-License-Identifier: GPL-3.0-or-later
#include "CallSession.h"

#include "common/Clock.h"
#include "common/Questions.h"
#include "tariff/DataPrice.h"

#include <QCoreApplication>
#include <QTimer>

namespace dialtaly {

// Ties one call together: the meter counts it, m_bytes and m_dataUse follow its traffic, and
// m_accessLog keeps it on disk. Each path that writes the call runs readBytes, then handDataToLog,
// then passes m_meter.callFields() to the log, so figures and data use are of the same moment. The
// timer drives Tick from recoverAndRun until endNow, with or without a call. start and stop check
// the meter's online state first, so a repeated call to either does nothing.
CallSession::CallSession(const DataDir& dir, const Clock& clock, Questions& questions,
                         const TariffStore& tariffs, const Regional& regional, QObject* parent,
                         std::unique_ptr<CounterSource> counters)
    : QObject(parent), m_dir(dir), m_clock(clock), m_questions(questions),
      m_meter(clock, tariffs, regional), m_accessLog(dir, questions, clock),
      m_bytes(std::move(counters))
{
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &CallSession::Tick);
}

bool CallSession::ticking() const
{
    return m_timer->isActive();
}

void CallSession::setTwentyFourHour(bool on)
{
    m_preferences.twentyFourHour = on;
    m_meter.setTwentyFourHour(on);
    emit preferencesChanged(m_preferences);
}

void CallSession::setUpdateSeconds(int seconds)
{
    m_preferences.updateSeconds = seconds;
    // Seconds become milliseconds, so 5 gives 5000; a running timer begins its wait anew.
    m_timer->setInterval(seconds * 1000);
    emit preferencesChanged(m_preferences);
}

void CallSession::readPreferences()
{
    IoResult problem;
    const DisplayPreferences preferences = Read_INI(m_dir, &problem);
    if (!problem.ok())
        m_questions.tell(QStringLiteral("Dialtaly"),
                         QCoreApplication::translate(
                             "CallSession", "The settings file \"%1\" could not be used: %2.")
                             .arg(m_dir.filePath(PreferencesFileName), problem.error));
    // Goes through the setters even after a problem, so that the meter, the timer and the
    // listeners all get what Read_INI returned.
    setTwentyFourHour(preferences.twentyFourHour);
    setUpdateSeconds(preferences.updateSeconds);
}

void CallSession::writePreferences(bool quietly)
{
    const IoResult result = Write_INI(m_dir, m_preferences);
    if (!result.ok() && !quietly)
        m_questions.tell(
            QStringLiteral("Dialtaly"),
            QCoreApplication::translate(
                "CallSession", "Your clock and update settings could not be saved to \"%1\": %2.")
                .arg(m_dir.filePath(PreferencesFileName), result.error));
}

void CallSession::recoverAndRun()
{
    const RecoveryOutcome recovery = m_accessLog.OfferRecovery();
    if (recovery == RecoveryOutcome::Recorded || recovery == RecoveryOutcome::AlreadyRecorded)
        emit logsChanged();
    // Started only once the recovery is dealt with: FollowGate takes ticking() as the sign that a
    // link may start a call.
    m_timer->start();
}

void CallSession::setDataTariff(const std::optional<DataTariff>& tariff)
{
    if (!tariff) {
        setDataBoundaries({});
        return;
    }
    // When no further rate change exists, the empty optional becomes an invalid QDateTime.
    setDataBoundaries([price = DataPrice(*tariff)](const QDateTime& after) {
        return price.nextRateChange(after).value_or(QDateTime());
    });
}

void CallSession::readBytes()
{
    // Passes on the totals m_bytes holds; Tick calls m_bytes.read() first to renew them.
    m_dataUse.update(m_clock.now(), m_bytes.received(), m_bytes.sent());
}

void CallSession::handDataToLog()
{
    m_accessLog.setCallData(m_dataUse.use());
}

void CallSession::start()
{
    if (m_meter.online())
        return;
    m_meter.StartCall();
    m_dataUse.start(m_clock.now());
    // Read afresh for each call: the dialog may have named another interface since.
    m_bytes.start(countedInterfaceName(m_dir));
    readBytes();
    handDataToLog();
    // Kept from its first second; Tick says when the next autosaves are due.
    m_accessLog.Autosave(m_meter.callFields());
    emit runningChanged(true);
}

void CallSession::Tick()
{
    m_bytes.read();
    readBytes();
    // The meter's Tick tells whether an autosave is due; on other ticks nothing is written.
    if (m_meter.Tick() && m_meter.online()) {
        handDataToLog();
        m_accessLog.Autosave(m_meter.callFields());
    }
    emit ticked();
}

void CallSession::stop()
{
    if (!m_meter.online())
        return;
    m_meter.StopCall();
    // The byte count ends before the last readBytes, and m_dataUse stops after it, so the final
    // bytes still land in the call's data use.
    m_bytes.stop();
    readBytes();
    m_dataUse.stop();
    handDataToLog();
    emit runningChanged(false);
    m_askingToRecord = true;
    // The lambda is asked while the question is open, as endNow can set m_ending meanwhile. The
    // local name hides the signal recorded, hence this-> below.
    const bool recorded =
        m_accessLog.offerToRecord(m_meter.callFields(), [this] { return m_ending; });
    // Cleared before the signals, so that their receivers no longer see an open question.
    m_askingToRecord = false;
    if (recorded)
        emit this->recorded(m_meter.callFields());
    else
        emit notRecorded();
    emit answered();
}

void CallSession::keepForSessionSave()
{
    if (m_meter.online()) {
        readBytes();
        handDataToLog();
        m_accessLog.keepQuietly(m_meter.callFields());
    }
}

void CallSession::keepRunningCall()
{
    if (!m_meter.online())
        return;
    // Brings the meter up to now between ticks; keepForSessionSave leaves this step out.
    m_meter.catchUp();
    readBytes();
    handDataToLog();
    m_accessLog.Autosave(m_meter.callFields());
}

void CallSession::endNow()
{
    // Set even with no call online: stop may be waiting in its question with the meter already
    // stopped.
    m_ending = true;
    m_timer->stop();
    if (m_meter.online()) {
        m_meter.StopCall();
        m_bytes.stop();
        readBytes();
        m_dataUse.stop();
        handDataToLog();
        m_accessLog.keepQuietly(m_meter.callFields());
    }
}

} // namespace dialtaly
