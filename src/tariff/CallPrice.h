// SPDX-License-Identifier: GPL-3.0-or-later
// What a call costs under a telephone tariff, worked out afresh from its start and its length:
// for comparing what past calls would have cost under another tariff. Every second is paid at
// the rate in force at that second on the local wall clock, so a call that runs over a band
// change, midnight or a daylight-saving change pays each part at its own rate; a call never
// costs less than the tariff's minimum charge.
//
// The meter looks up the rate only at its ticks, so what it recorded can differ from this by
// a few pence around a band change; both sides of a comparison are priced here.
#pragma once

#include "RateWeek.h"

#include <QDateTime>
#include <QtGlobal>

#include <array>
#include <vector>

namespace dialtaly {

class TariffStore;

class CallPrice {
public:
    explicit CallPrice(const TariffStore& tariff);

    // Pounds, not rounded, for a call that began at start on the local wall clock and lasted
    // seconds. A start in the hour that the autumn change repeats is taken at its first pass;
    // one in the hour that the spring change skips, as the clock before the change reads it.
    double cost(const QDate& date, const QTime& start, qint64 seconds) const;

    // The stretches the costs asked for so far were summed from: one a rate in force, a run
    // of whole weeks, or a part between clock changes. The work grows with the changes a call
    // crosses, not with its length.
    qint64 steps() const { return m_steps; }

private:
    // From this second of the week (from Sunday 00:00) on, this rate (pounds a minute) is in
    // force.
    using Change = RateChange;
    // Pounds for wall-clock seconds [from, from + seconds) counted from 1970-01-01 00:00 local,
    // with no daylight-saving change inside them.
    double wallCost(qint64 from, qint64 seconds) const;
    // The local offset from UTC at a moment, in seconds. Asking the system costs a look at the
    // zone's file, so the span around the last moment asked about is kept.
    int offsetAt(qint64 utcSeconds) const;
    // The moments [from, until) around utcSeconds that share its offset; until is the next
    // change, or where the search for one stopped.
    struct OffsetSpan {
        qint64 from = 1;
        qint64 until = 0; // empty until asked
        int offset = 0;
    };
    const OffsetSpan& spanAt(qint64 utcSeconds) const;

    // Every day's changes, the first at its second 0, one after the other through the week.
    std::vector<Change> m_week;
    std::array<size_t, 7> m_dayFirst{}; // where each day's changes begin in m_week
    double m_weekCost = 0;              // a whole week from Sunday 00:00, in pounds
    double m_minimum = 0;
    mutable qint64 m_steps = 0;
    mutable std::array<OffsetSpan, 2> m_spans{};
};

} // namespace dialtaly
