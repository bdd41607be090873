// What a call costs under a telephone tariff, worked out afresh from its start and its length:
// for comparing what past calls would have cost under another tariff. Every second is paid at
// the rate in force at that second on the local wall clock, so a call that runs over a band
// change, midnight or a daylight-saving change pays each part at its own rate; a call never
// costs less than the tariff's minimum charge.
//
// The meter looks up the rate only at its ticks, so what it recorded can differ from this by
// a few pence around a band change; both sides of a comparison are priced here.
#pragma once

#include <QDateTime>
#include <QtGlobal>

#include <array>
#include <vector>

namespace dialtaly {

class TariffStore;

class CallPrice {
public:
    explicit CallPrice(const TariffStore& tariff);

    // Pounds, not rounded, for a call that began at start (local time) and lasted seconds.
    double cost(const QDateTime& start, qint64 seconds) const;

private:
    // From this second of the day on, this rate (pounds a minute) is in force.
    struct Change {
        int second = 0;
        double rate = 0;
    };
    // Pounds for wall-clock seconds [from, from + seconds) counted from 1970-01-01 00:00 local,
    // with no daylight-saving change inside them.
    double wallCost(qint64 from, qint64 seconds) const;

    std::array<std::vector<Change>, 7> m_days; // [DayIndex - 1], first change at second 0
    double m_minimum = 0;
};

} // namespace dialtaly
