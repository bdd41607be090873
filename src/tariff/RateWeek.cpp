// SPDX-License-Identifier: GPL-3.0-or-later
#include "RateWeek.h"

#include <algorithm>

namespace dialtaly {

namespace {

// The first minute of the day whose hhmm number reaches start, as RateInForce compares them:
// a start of 760 (no such time) is reached at 08:00. -1 when no time of day reaches it.
int firstMinuteReaching(int start)
{
    if (start < 0)
        return -1;
    const int minutes = start % 100 >= 60 ? (start / 100 + 1) * 60 : start / 100 * 60 + start % 100;
    return minutes < 24 * 60 ? minutes : -1;
}

} // namespace

void RateWeek::build(const std::array<std::array<std::pair<int, double>, 6>, 7>& rows)
{
    for (size_t day = 0; day < 7; ++day) {
        // The rate can change only where some band starts; at each such minute the rate is the
        // one RateInForce gives, the last applying band in the day's order (none: nothing).
        std::vector<int> minutes{0};
        for (const auto& row : rows[day])
            if (const int minute = firstMinuteReaching(row.first); minute > 0)
                minutes.push_back(minute);
        std::sort(minutes.begin(), minutes.end());
        minutes.erase(std::unique(minutes.begin(), minutes.end()), minutes.end());
        std::vector<RateChange> changes;
        for (const int minute : minutes) {
            double rate = 0;
            for (const auto& row : rows[day]) {
                const int from = firstMinuteReaching(row.first);
                if (from >= 0 && from <= minute)
                    rate = row.second;
            }
            if (changes.empty() || changes.back().rate != rate)
                changes.push_back({minute * 60, rate});
        }
        m_dayFirst[day] = m_changes.size();
        for (const RateChange& change : changes)
            m_changes.push_back({static_cast<qint64>(day) * 86400 + change.second, change.rate});
    }
}

size_t RateWeek::changeAt(qint64 secondOfWeek) const
{
    const auto after = std::upper_bound(
        m_changes.begin(), m_changes.end(), secondOfWeek,
        [](qint64 second, const RateChange& change) { return second < change.second; });
    return static_cast<size_t>(std::max<std::ptrdiff_t>(0, after - m_changes.begin() - 1));
}

qint64 RateWeek::changeEnd(size_t index) const
{
    return index + 1 < m_changes.size() ? m_changes[index + 1].second : SecondsPerWeekOfRates;
}

} // namespace dialtaly
