// SPDX-License-Identifier: GPL-3.0-or-later
// The data use of the running call, kept as its bytes are read: a part starts at the call's
// start, at each full hour of local time, and at each moment a given function names (the
// data tariff's rate changes), so that each part can be priced at the rate of its time.
#pragma once

#include "tariff/DataUse.h"

#include <QDateTime>

#include <functional>
#include <optional>

namespace dialtaly {

class RunningDataUse {
public:
    // The first moment after the one given at which a part must start; an invalid moment
    // for none.
    using NextBoundary = std::function<QDateTime(const QDateTime& after)>;

    // More parts than a call of the longest length with a boundary every half hour: a wall
    // clock set years ahead during a call adds no more.
    static constexpr int MostParts = 31 * 24 * 2;

    void setExtraBoundaries(NextBoundary next) { m_extra = std::move(next); }

    void start(const QDateTime& at);
    // The counts read at now, since the call's start; nothing while no interface was read.
    // Bytes moved between two readings that a boundary falls between are shared in
    // proportion to the time on each side. A wall clock set back adds no part before the
    // last.
    void update(const QDateTime& now, std::optional<quint64> received, std::optional<quint64> sent);
    void stop() { m_running = false; }

    bool running() const { return m_running; }
    // Nothing when no figure was ever read during the call.
    std::optional<DataUse> use() const;

private:
    QDateTime nextBoundary(const QDateTime& after) const;

    NextBoundary m_extra;
    DataUse m_use;
    QDateTime m_lastReading;
    QDateTime m_next;
    bool m_counted = false;
    bool m_running = false;
};

} // namespace dialtaly
