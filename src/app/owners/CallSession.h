// SPDX-License-Identifier: GPL-3.0-or-later
// One call from Start to its log line: the meter and the access log, the heartbeat that
// ticks the meter, the autosaves, the stop and the question "Record this call?", recovery at
// start-up and keeping the call when the program must end. Knows no window: the panels, the
// tray and the caption follow what it emits.
#pragma once

#include "app/owners/Preferences.h"
#include "log/AccessLog.h"
#include "log/RunningDataUse.h"
#include "meter/CallMeter.h"
#include "net/CallBytes.h"
#include "tariff/DataTariff.h"

#include <QObject>

class QTimer;

namespace dialtaly {

class TariffStore;

class CallSession : public QObject {
    Q_OBJECT

public:
    // The call's bytes are read from the kernel's counters unless a source is given.
    CallSession(const DataDir& dir, const Clock& clock, Questions& questions,
                const TariffStore& tariffs, const Regional& regional, QObject* parent = nullptr,
                std::unique_ptr<CounterSource> counters = nullptr);

    const CallMeter& meter() const { return m_meter; }
    // What the call moved so far, up to its stop; nothing when no interface was read.
    const CallBytes& bytes() const { return m_bytes; }
    // The same split into parts by the time they were moved, up to the stop; nothing when no
    // interface was read.
    std::optional<DataUse> dataUse() const { return m_dataUse.use(); }
    // Where a part must start besides the call's start and each full hour (the data tariff's
    // rate changes); by default nowhere else.
    void setDataBoundaries(RunningDataUse::NextBoundary next)
    {
        m_dataUse.setExtraBoundaries(std::move(next));
    }
    // The parts start where the data tariff's rate changes; nothing: at the hours alone.
    void setDataTariff(const std::optional<DataTariff>& tariff);
    bool online() const { return m_meter.online(); }
    // "Record this call?" is open: the stopped call is not answered for yet.
    bool askingToRecord() const { return m_askingToRecord; }
    // The heartbeat ("Timer1"), running from the start-up's end until the program ends.
    QTimer* timer() const { return m_timer; }
    bool ticking() const;

    const DisplayPreferences& preferences() const { return m_preferences; }
    void setTwentyFourHour(bool on);
    void setUpdateSeconds(int seconds);
    // "Dialtaly.ini", made with the defaults when missing; a failure is told.
    void readPreferences();
    // Quietly, at the session's end, when nobody can answer a message.
    void writePreferences(bool quietly);

    // The rate in force now, shown before any call.
    void lookUpRate() { m_meter.lookUpRate(); }

    // The start-up's last step: offers the calls a crash or a failed write left behind, then
    // starts the heartbeat.
    void recoverAndRun();
    // The session manager saves (a checkpoint, or a logout that may yet be cancelled): a
    // running call goes to "autosave.txt" quietly and runs on. Nothing else changes: an open
    // question counts as its answer says, and the next stop asks as ever.
    void keepForSessionSave();
    // Before something that might crash the program: a running call goes to "autosave.txt"
    // with its time up to now.
    void keepRunningCall();
    // The program ends now: a running call is stopped and kept for the next start, unasked,
    // as is a stopped call whose question is open.
    void endNow();

public slots:
    void start();
    void Tick();
    // Stops the call and asks whether to record it.
    void stop();

signals:
    void runningChanged(bool running);
    // After every tick, the call's figures brought up to date.
    void ticked();
    // The call's line is in the log of today's month.
    void recorded(const LogFields& call);
    // The stopped call was not recorded: declined, or kept for the next start.
    void notRecorded();
    // The question after a stop is answered.
    void answered();
    // A call from an earlier run reached a log, so the month figures must be read again.
    void logsChanged();
    void preferencesChanged(const DisplayPreferences& preferences);

private:
    // Reads the counters and brings the call's data use up to now.
    void readBytes();
    // The figures the access log keeps with the call's next write.
    void handDataToLog();

    DataDir m_dir;
    const Clock& m_clock;
    Questions& m_questions;
    CallMeter m_meter;
    AccessLog m_accessLog;
    CallBytes m_bytes;
    RunningDataUse m_dataUse;
    QTimer* m_timer = nullptr;
    DisplayPreferences m_preferences;
    bool m_askingToRecord = false;
    bool m_ending = false; // the program ends: a call is kept for the next start, whatever
                           // a question still open is answered
};

} // namespace dialtaly
