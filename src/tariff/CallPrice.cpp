// SPDX-License-Identifier: GPL-3.0-or-later
#include "CallPrice.h"

#include "RateWeek.h"
#include "TariffStore.h"

#include <algorithm>

namespace dialtaly {

namespace {

constexpr qint64 SecondsPerDay = 86400;
constexpr qint64 SecondsPerWeek = 7 * SecondsPerDay;

qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

int systemOffsetAt(qint64 utcSeconds)
{
    return QDateTime::fromSecsSinceEpoch(utcSeconds).offsetFromUtc();
}

// The first moment in (same, other] whose offset is not offset, where other's is not.
qint64 changeBetween(qint64 same, qint64 other, int offset)
{
    while (other - same > 1) {
        const qint64 middle = same + (other - same) / 2;
        (systemOffsetAt(middle) == offset ? same : other) = middle;
    }
    return other;
}

// 1970-01-01 as a Julian day.
constexpr qint64 EpochDay = 2440588;

} // namespace

CallPrice::CallPrice(const TariffStore& tariff) : m_minimum(tariff.MinCallCost())
{
    const RateWeek week(tariff.bands());
    m_week = week.changes();
    m_dayFirst = week.dayFirst();
    for (auto change = m_week.begin(); change != m_week.end(); ++change) {
        const qint64 until = std::next(change) == m_week.end() ? SecondsPerWeek : change[1].second;
        m_weekCost += change->rate * static_cast<double>(until - change->second) / 60;
    }
}

double CallPrice::wallCost(qint64 from, qint64 seconds) const
{
    const qint64 dayNumber = floorDiv(from, SecondsPerDay);
    // 1970-01-01 was a Thursday; counted from Sunday as DayIndex counts, it is day 4.
    const qint64 weekday = dayNumber + 4 - floorDiv(dayNumber + 4, 7) * 7;
    qint64 weekStart = (dayNumber - weekday) * SecondsPerDay;
    // A day has a few changes: the one in force is found from the day's first.
    auto change = m_week.begin() + m_dayFirst[static_cast<size_t>(weekday)];
    for (auto next = std::next(change); next != m_week.end() && next->second <= from - weekStart;
         ++next)
        change = next;
    double cost = 0;
    const qint64 end = from + seconds;
    // Each day's stretches are summed apart, a day's start being a change too.
    while (from < end) {
        ++m_steps;
        // Whole weeks cost the same each, however many changes they hold.
        if (from == weekStart && end - from >= SecondsPerWeek) {
            const qint64 weeks = (end - from) / SecondsPerWeek;
            cost += m_weekCost * static_cast<double>(weeks);
            from += weeks * SecondsPerWeek;
            weekStart = from;
            continue;
        }
        const auto next = std::next(change);
        const qint64 until =
            std::min(end, weekStart + (next == m_week.end() ? SecondsPerWeek : next->second));
        cost += change->rate * static_cast<double>(until - from) / 60;
        from = until;
        change = next;
        if (change == m_week.end()) {
            change = m_week.begin();
            weekStart += SecondsPerWeek;
        }
    }
    return cost;
}

int CallPrice::offsetAt(qint64 utcSeconds) const
{
    return spanAt(utcSeconds).offset;
}

const CallPrice::OffsetSpan& CallPrice::spanAt(qint64 utcSeconds) const
{
    for (const OffsetSpan& span : m_spans)
        if (utcSeconds >= span.from && utcSeconds < span.until)
            return span;
    // Daylight-saving changes are months apart: an offset that is the same 40 days on is taken
    // to hold all the way, and a change within them is found by halving.
    constexpr qint64 Reach = 40 * SecondsPerDay;
    const int offset = systemOffsetAt(utcSeconds);
    qint64 until = utcSeconds + Reach;
    until = systemOffsetAt(until) == offset ? until + 1 : changeBetween(utcSeconds, until, offset);
    qint64 from = utcSeconds - Reach;
    if (systemOffsetAt(from) != offset) {
        // The first moment with the offset, going back from utcSeconds.
        qint64 other = from;
        qint64 same = utcSeconds;
        while (same - other > 1) {
            const qint64 middle = other + (same - other) / 2;
            (systemOffsetAt(middle) == offset ? same : other) = middle;
        }
        from = same;
    }
    // Two are kept, for the calls either side of a change.
    m_spans[1] = m_spans[0];
    m_spans[0] = {from, until, offset};
    return m_spans[0];
}

double CallPrice::cost(const QDate& date, const QTime& start, qint64 seconds) const
{
    const qint64 wall =
        (date.toJulianDay() - EpochDay) * SecondsPerDay + start.msecsSinceStartOfDay() / 1000;
    // The offsets in force a day either side: where they differ, the wall time may fall in
    // the repeated hour (both read it; the first pass is taken) or the skipped one (neither
    // does; it is read with the offset before).
    const int before = offsetAt(wall - SecondsPerDay);
    const int after = offsetAt(wall + SecondsPerDay);
    qint64 at = wall - before;
    if (after != before && offsetAt(at) != before && offsetAt(wall - after) == after)
        at = wall - after;

    double cost = 0;
    const qint64 end = at + std::max<qint64>(0, seconds);
    // The wall clock runs evenly between daylight-saving changes: each stretch of the call
    // between them is priced on it.
    while (at < end) {
        ++m_steps;
        const OffsetSpan& span = spanAt(at);
        const qint64 until = std::min(end, span.until);
        cost += wallCost(at + span.offset, until - at);
        at = until;
    }
    return std::max(cost, m_minimum);
}

} // namespace dialtaly
