#include "CallSession.h"

#include "common/Questions.h"

#include <QCoreApplication>
#include <QTimer>

namespace dialtaly {

CallSession::CallSession(const DataDir& dir, const Clock& clock, Questions& questions,
                         const TariffStore& tariffs, const Regional& regional, QObject* parent)
    : QObject(parent), m_dir(dir), m_questions(questions), m_meter(clock, tariffs, regional),
      m_accessLog(dir, questions, clock)
{
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &CallSession::Tick);
}

bool CallSession::Ticking() const
{
    return m_timer->isActive();
}

void CallSession::SetTwentyFourHour(bool on)
{
    m_preferences.twentyFourHour = on;
    m_meter.SetTwentyFourHour(on);
    emit preferencesChanged(m_preferences);
}

void CallSession::SetUpdateSeconds(int seconds)
{
    m_preferences.updateSeconds = seconds;
    m_timer->setInterval(seconds * 1000);
    emit preferencesChanged(m_preferences);
}

void CallSession::ReadPreferences()
{
    IoResult problem;
    const DisplayPreferences preferences = Read_INI(m_dir, &problem);
    if (!problem.ok())
        m_questions.tell(QStringLiteral("Dialtaly"),
                         QCoreApplication::translate(
                             "CallSession", "The settings file \"%1\" could not be used: %2.")
                             .arg(m_dir.filePath(PreferencesFileName), problem.error));
    SetTwentyFourHour(preferences.twentyFourHour);
    SetUpdateSeconds(preferences.updateSeconds);
}

void CallSession::WritePreferences(bool quietly)
{
    const IoResult result = Write_INI(m_dir, m_preferences);
    if (!result.ok() && !quietly)
        m_questions.tell(
            QStringLiteral("Dialtaly"),
            QCoreApplication::translate(
                "CallSession", "Your clock and update settings could not be saved to \"%1\": %2.")
                .arg(m_dir.filePath(PreferencesFileName), result.error));
}

void CallSession::RecoverAndRun()
{
    const RecoveryOutcome recovery = m_accessLog.OfferRecovery();
    if (recovery == RecoveryOutcome::Recorded || recovery == RecoveryOutcome::AlreadyRecorded)
        emit logsChanged();
    m_timer->start();
}

void CallSession::Start()
{
    if (m_meter.Online())
        return;
    m_meter.StartCall();
    // Kept from its first second; Tick says when the next autosaves are due.
    m_accessLog.Autosave(m_meter.CallFields());
    emit runningChanged(true);
}

void CallSession::Tick()
{
    if (m_meter.Tick() && m_meter.Online())
        m_accessLog.Autosave(m_meter.CallFields());
    emit ticked();
}

void CallSession::Stop()
{
    if (!m_meter.Online())
        return;
    m_meter.StopCall();
    emit runningChanged(false);
    m_askingToRecord = true;
    const bool recorded =
        m_accessLog.OfferToRecord(m_meter.CallFields(), [this] { return m_ending; });
    m_askingToRecord = false;
    if (recorded)
        emit this->recorded(m_meter.CallFields());
    else
        emit notRecorded();
    emit answered();
}

void CallSession::KeepForSessionSave()
{
    if (m_meter.Online())
        m_accessLog.KeepQuietly(m_meter.CallFields());
}

void CallSession::KeepRunningCall()
{
    if (!m_meter.Online())
        return;
    m_meter.CatchUp();
    m_accessLog.Autosave(m_meter.CallFields());
}

void CallSession::EndNow()
{
    m_ending = true;
    m_timer->stop();
    if (m_meter.Online()) {
        m_meter.StopCall();
        m_accessLog.KeepQuietly(m_meter.CallFields());
    }
}

} // namespace dialtaly
