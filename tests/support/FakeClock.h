// SPDX-License-Identifier: GPL-3.0-or-later
// A clock that shows whatever moment the test sets.
#pragma once

#include "common/Clock.h"

namespace dialtaly::test {

class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(1997, 11, 26), QTime(7, 50)))
        : m_now(std::move(start))
    {
    }
    QDateTime now() const override { return m_now; }
    qint64 elapsedMsecs() const override { return m_elapsed; }
    // Sets the wall clock alone, as the user or the network would: no time passes, so a
    // moment earlier than now sets the clock back.
    void set(const QDateTime& moment) { m_now = moment; }
    // Time passes: the wall clock and the elapsed count both go on.
    void advance(qint64 seconds)
    {
        m_now = m_now.addSecs(seconds);
        m_elapsed += seconds * 1000;
    }

private:
    QDateTime m_now;
    qint64 m_elapsed = 1000; // not 0, so that no code can take 0 for "never"
};

} // namespace dialtaly::test
