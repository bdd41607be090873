// SPDX-License-Identifier: GPL-3.0-or-later
// The one source of the current date and time, and of how long things last, so that tests
// can set both.
#pragma once

#include <QDate>
#include <QDateTime>

namespace dialtaly {

class Clock {
public:
    virtual ~Clock() = default;
    // Local date and time, to the whole second. The moment carries its own offset from UTC,
    // so that two moments subtract to the seconds that really passed, even in the hour that
    // a daylight-saving change repeats.
    virtual QDateTime now() const = 0;
    // Milliseconds from some fixed moment, on a count that only goes forward, whatever is
    // done to the wall clock: what a call has lasted is measured on it, so that setting the
    // clock back during a call cannot take time off it.
    virtual qint64 elapsedMsecs() const = 0;
};

class SystemClock final : public Clock {
public:
    // Milliseconds: since the epoch for the wall clock, from boot for the elapsed count; the
    // system's own unless a test hands in other sources.
    using Source = qint64 (*)();
    explicit SystemClock(Source wall = &QDateTime::currentMSecsSinceEpoch,
                         Source elapsed = &systemElapsedMsecs)
        : m_wall(wall), m_elapsed(elapsed)
    {
    }
    QDateTime now() const override;
    qint64 elapsedMsecs() const override { return m_elapsed(); }

    // The system's count since boot, time asleep included (a call goes on costing while the
    // machine sleeps, as it did when calls were timed by the wall clock); never set back.
    static qint64 systemElapsedMsecs();

private:
    Source m_wall;
    Source m_elapsed;
};

// The local moment of the whole second that holds msecsSinceEpoch. Built from the count
// itself, never from wall-clock fields, which name two moments in the repeated autumn hour.
QDateTime wholeSecondAt(qint64 msecsSinceEpoch);

// Seconds that really passed from one moment to the other (taken in UTC, so a
// daylight-saving change neither adds nor loses an hour), each moment to the second.
qint64 wholeSecondsBetween(const QDateTime& from, const QDateTime& to);

// 1 = Sunday, 2 = Monday, ..., 7 = Saturday.
int DayIndex(const QDate& date);

// hours * 100 + minutes: 07:59 gives 759.
int hhmmNumber(const QTime& time);

} // namespace dialtaly
