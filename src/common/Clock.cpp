#include "Clock.h"

namespace dialtaly {

QDateTime wholeSecondAt(qint64 msecsSinceEpoch)
{
    const qint64 remainder = msecsSinceEpoch % 1000;
    const qint64 whole = msecsSinceEpoch - (remainder < 0 ? remainder + 1000 : remainder);
    return QDateTime::fromMSecsSinceEpoch(whole);
}

QDateTime SystemClock::now() const
{
    return wholeSecondAt(m_source());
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
