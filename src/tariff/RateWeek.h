// SPDX-License-Identifier: GPL-3.0-or-later
// A week of rate bands as the moments the rate changes: the form both the telephone and the
// data pricing work from, so that a band means the same in both.
#pragma once

#include <QtGlobal>

#include <array>
#include <utility>
#include <vector>

namespace dialtaly {

constexpr qint64 SecondsPerWeekOfRates = 7 * 86400;

struct RateChange {
    qint64 second = 0; // of the week, from Sunday 00:00
    double rate = 0;
};

class RateWeek {
public:
    // bands[DayIndex - 1][row], starts as hhmm numbers (-1: unused), the last applying row of
    // a day giving its rate, as the tariff store reads them.
    template <typename Bands> explicit RateWeek(const Bands& bands)
    {
        std::array<std::array<std::pair<int, double>, 6>, 7> rows{};
        for (size_t day = 0; day < 7; ++day)
            for (size_t row = 0; row < 6; ++row)
                rows[day][row] = {bands[day][row].start, bands[day][row].rate};
        build(rows);
    }

    // Every day's changes, the first at its second 0, one after the other through the week.
    const std::vector<RateChange>& changes() const { return m_changes; }
    // Where each day's changes begin in changes(), Sunday first.
    const std::array<size_t, 7>& dayFirst() const { return m_dayFirst; }
    // The change in force at this second of the week.
    size_t changeAt(qint64 secondOfWeek) const;
    // The second of the week the change after this one starts; the week's end for the last.
    qint64 changeEnd(size_t index) const;

private:
    void build(const std::array<std::array<std::pair<int, double>, 6>, 7>& rows);

    std::vector<RateChange> m_changes;
    std::array<size_t, 7> m_dayFirst{};
};

} // namespace dialtaly
