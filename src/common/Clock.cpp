// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"

#include <chrono>
#include <ctime>

namespace dialtaly {

QDateTime wholeSecondAt(qint64 msecsSinceEpoch)
{
    const qint64 remainder = msecsSinceEpoch % 1000;
    // C++ remainders take the sign of the dividend, so a moment before 1970 needs the correction
    // to round down: -1500 leaves -500, made 500, and gives -2000.
    const qint64 whole = msecsSinceEpoch - (remainder < 0 ? remainder + 1000 : remainder);
    return QDateTime::fromMSecsSinceEpoch(whole);
}

QDateTime SystemClock::now() const
{
    return wholeSecondAt(m_wall());
}

qint64 SystemClock::systemElapsedMsecs()
{
#ifdef CLOCK_BOOTTIME
    // Chosen once, so that the count never switches between two origins.
    static const bool bootTime = [] {
        timespec probe{};
        return clock_gettime(CLOCK_BOOTTIME, &probe) == 0;
    }();
    timespec now{};
    if (bootTime && clock_gettime(CLOCK_BOOTTIME, &now) == 0)
        return static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
#endif
    // Used where there is no boot-time clock or reading it fails.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

qint64 wholeSecondsBetween(const QDateTime& from, const QDateTime& to)
{
    const auto seconds = [](const QDateTime& moment) {
        const qint64 ms = moment.toMSecsSinceEpoch();
        // Rounds down on both sides of the epoch, as wholeSecondAt does: -1500 gives -2, where
        // plain division would give -1.
        return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    };
    return seconds(to) - seconds(from);
}

int DayIndex(const QDate& date)
{
    // Qt numbers Monday 1 to Sunday 7, so Sunday wraps to 0 and becomes 1, while Saturday's 6
    // becomes 7.
    return date.dayOfWeek() % 7 + 1;
}

int hhmmNumber(const QTime& time)
{
    return time.hour() * 100 + time.minute();
}

} // namespace dialtaly
