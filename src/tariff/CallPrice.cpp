#include "CallPrice.h"

#include "TariffStore.h"

#include <algorithm>

namespace dialtaly {

namespace {

constexpr qint64 SecondsPerDay = 86400;

// The first minute of the day whose hhmm number reaches start, as RateInForce compares them:
// a start of 760 (no such time) is reached at 08:00. -1 when no time of day reaches it.
int firstMinuteReaching(int start)
{
    if (start < 0)
        return -1;
    const int minutes = start % 100 >= 60 ? (start / 100 + 1) * 60 : start / 100 * 60 + start % 100;
    return minutes < 24 * 60 ? minutes : -1;
}

qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// The local offset from UTC at a moment, in seconds.
int offsetAt(qint64 utcSeconds)
{
    return QDateTime::fromSecsSinceEpoch(utcSeconds).offsetFromUtc();
}

} // namespace

CallPrice::CallPrice(const TariffStore& tariff) : m_minimum(tariff.MinCallCost())
{
    for (int day = 1; day <= 7; ++day) {
        // The rate can change only where some band starts; at each such minute the rate is the
        // one RateInForce gives, the last applying band in the day's order (none: nothing).
        std::vector<int> minutes{0};
        for (int row = 0; row < RowsPerDay; ++row)
            if (const int minute = firstMinuteReaching(tariff.Band(day, row).start); minute > 0)
                minutes.push_back(minute);
        std::sort(minutes.begin(), minutes.end());
        minutes.erase(std::unique(minutes.begin(), minutes.end()), minutes.end());
        std::vector<Change>& changes = m_days[static_cast<size_t>(day - 1)];
        for (const int minute : minutes) {
            double rate = 0;
            for (int row = 0; row < RowsPerDay; ++row) {
                const int from = firstMinuteReaching(tariff.Band(day, row).start);
                if (from >= 0 && from <= minute)
                    rate = tariff.Band(day, row).rate;
            }
            if (changes.empty() || changes.back().rate != rate)
                changes.push_back({minute * 60, rate});
        }
    }
}

double CallPrice::wallCost(qint64 from, qint64 seconds) const
{
    double cost = 0;
    const qint64 end = from + seconds;
    while (from < end) {
        const qint64 dayNumber = floorDiv(from, SecondsPerDay);
        // 1970-01-01 was a Thursday; counted from Sunday as DayIndex counts, it is day 4.
        const qint64 weekday = dayNumber + 4 - floorDiv(dayNumber + 4, 7) * 7;
        const std::vector<Change>& changes = m_days[static_cast<size_t>(weekday)];
        const qint64 dayStart = dayNumber * SecondsPerDay;
        const int second = static_cast<int>(from - dayStart);
        auto next = std::upper_bound(changes.begin(), changes.end(), second,
                                     [](int s, const Change& c) { return s < c.second; });
        const double rate = std::prev(next)->rate;
        const qint64 until =
            std::min(end, dayStart + (next == changes.end() ? SecondsPerDay : next->second));
        cost += rate * static_cast<double>(until - from) / 60;
        from = until;
    }
    return cost;
}

double CallPrice::cost(const QDateTime& start, qint64 seconds) const
{
    double cost = 0;
    qint64 at = start.toSecsSinceEpoch();
    const qint64 end = at + std::max<qint64>(0, seconds);
    // The wall clock runs evenly between daylight-saving changes, and those are months apart:
    // a day's span with the same offset at both ends has none inside it. Where the offsets
    // differ, the change is found by halving.
    while (at < end) {
        const int offset = offsetAt(at);
        qint64 until = std::min(end, at + SecondsPerDay);
        if (offsetAt(until - 1) != offset) {
            qint64 same = at;         // has the offset
            qint64 other = until - 1; // has another
            while (other - same > 1) {
                const qint64 middle = same + (other - same) / 2;
                (offsetAt(middle) == offset ? same : other) = middle;
            }
            until = other;
        }
        cost += wallCost(at + offset, until - at);
        at = until;
    }
    return std::max(cost, m_minimum);
}

} // namespace dialtaly
