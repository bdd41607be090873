// The one source of the current date and time, so that tests can set it.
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
};

class SystemClock final : public Clock {
public:
    // Milliseconds since the epoch; the system's own unless a test hands in another source.
    using Source = qint64 (*)();
    explicit SystemClock(Source source = &QDateTime::currentMSecsSinceEpoch) : m_source(source) {}
    QDateTime now() const override;

private:
    Source m_source;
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
