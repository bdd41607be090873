// The one source of the current date and time, so that tests can set it.
#pragma once

#include <QDate>
#include <QDateTime>

namespace dialtaly {

class Clock {
public:
    virtual ~Clock() = default;
    // Local date and time, to the whole second.
    virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
};

// Seconds that really passed from one moment to the other (taken in UTC, so a
// daylight-saving change neither adds nor loses an hour), each moment to the second.
qint64 wholeSecondsBetween(const QDateTime& from, const QDateTime& to);

// 1 = Sunday, 2 = Monday, ..., 7 = Saturday.
int DayIndex(const QDate& date);

// hours * 100 + minutes: 07:59 gives 759.
int hhmmNumber(const QTime& time);

} // namespace dialtaly
