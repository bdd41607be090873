// SPDX-License-Identifier: GPL-3.0-or-later
// Times the current call and works out its running cost by the tariff in force, switching
// rate at band boundaries and never showing less than the minimum charge. Holds the texts
// the "This call" panel shows and the call's log line as it would be recorded now.
//
// What the call has lasted is measured on the clock's elapsed count, so that it never goes
// back when the wall clock is set back; the band in force is looked up by the wall clock.
#pragma once

#include "common/LogFields.h"

#include <QDateTime>
#include <QString>

namespace dialtaly {

class Clock;
class Regional;
class TariffStore;

class CallMeter {
public:
    CallMeter(const Clock& clock, const TariffStore& tariffs, const Regional& regional);

    // "Call costs" + rate in pence + "p a minute", the rate as basic number text where the
    // locale writes a point before the decimals and in the locale's form elsewhere.
    static QString RateLabel(double rate, const Regional& regional);

    void setTwentyFourHour(bool on) { m_twentyFourHour = on; }
    bool twentyFourHour() const { return m_twentyFourHour; }

    // Takes the rate in force now, if a band applies (start-up).
    void lookUpRate();
    // Fills the call's line at once (no time, the minimum charge), for the autosave that
    // starts the call.
    void StartCall();
    // One timer tick. True when the call's line is due to be autosaved: at the last tick
    // before a minute of the call would pass since the start or the last autosave, whatever
    // the update interval.
    bool Tick();
    // Brings cost and duration up to this moment, the call running on.
    void catchUp();
    // Brings cost and duration up to this moment, then ends the call.
    void StopCall();

    bool online() const { return m_online; }
    int TickCounter() const { return m_tickCounter; }
    double CurrentRate() const { return m_currentRate; }
    double CallCost() const { return m_callCost; }
    // Whole seconds the call had lasted when its cost was last brought up to date.
    qint64 callSeconds() const { return m_callSeconds; }
    qint64 SecondsAtChange() const { return m_secondsAtChange; }
    double CostBeforeChange() const { return m_costBeforeChange; }

    const QString& clockText() const { return m_clockText; }
    const QString& startText() const { return m_startText; }
    const QString& stopText() const { return m_stopText; }
    const QString& durationText() const { return m_durationText; }
    const QString& costText() const { return m_costText; }
    const QString& rateText() const { return m_rateText; }
    // Start time and date are filled at Start; cost and duration each time they are brought
    // up to date (Tick, StopCall), so the line always holds the cost and duration shown.
    const LogFields& callFields() const { return m_logFields; }

private:
    void update(const QDateTime& now);
    // Books the running segment up to elapsed seconds at the old rate when rate differs.
    void changeRate(double rate, qint64 elapsed);
    // Whole seconds since the start, on the elapsed count.
    qint64 elapsedSeconds() const;
    QString timeText(const QDateTime& moment) const;

    const Clock& m_clock;
    const TariffStore& m_tariffs;
    const Regional& m_regional;

    bool m_online = false;
    bool m_twentyFourHour = false;
    QDateTime m_startMoment;
    qint64 m_startElapsed = 0; // the clock's elapsed count at the start, milliseconds
    qint64 m_lastTickElapsed = 0;
    // Where the cost was last brought up to date: seconds of the call, and the wall clock.
    qint64 m_updatedSeconds = 0;
    QDateTime m_updatedAt;
    qint64 m_savedElapsed = 0; // at the start or the last autosave
    double m_currentRate = 0;
    qint64 m_secondsAtChange = 0;
    double m_costBeforeChange = 0;
    double m_callCost = 0;
    qint64 m_callSeconds = 0;
    int m_tickCounter = 0;

    QString m_clockText;
    QString m_startText;
    QString m_stopText;
    QString m_durationText;
    QString m_costText;
    QString m_rateText;
    LogFields m_logFields;
};

} // namespace dialtaly
