#include "Clock.h"

namespace dialtaly {

QDateTime SystemClock::now() const
{
    QDateTime now = QDateTime::currentDateTime();
    const QTime t = now.time();
    now.setTime(QTime(t.hour(), t.minute(), t.second()));
    return now;
}

qint64 wholeSecondsBetween(const QDateTime& from, const QDateTime& to)
{
    const auto seconds = [](const QDateTime& moment) {
        const qint64 ms = moment.toMSecsSinceEpoch();
        return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    };
    return seconds(to) - seconds(from);
}

int DayIndex(const QDate& date)
{
    return date.dayOfWeek() % 7 + 1;
}

int hhmmNumber(const QTime& time)
{
    return time.hour() * 100 + time.minute();
}

} // namespace dialtaly
