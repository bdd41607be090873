// SPDX-License-Identifier: GPL-3.0-or-later
// What calls' data costs under a data tariff. Each part of a call's data use is paid at the
// rate of the band it was moved in; a part that runs over a rate change is split in
// proportion to time. A call's bytes are rounded up to the tariff's block, the extra paid at
// the rate of the call's end. Bytes in a charged band use the month's allowance first, in the
// order the calls were made; beyond it they pay the price over the allowance. Bytes in a free
// band are free and leave the allowance alone.
//
// Each call's cost is rounded to the penny once, halves up, from an exact sum, and a month's
// data cost is the sum of its calls' rounded costs: the two always agree.
#pragma once

#include "DataTariff.h"
#include "DataUse.h"
#include "RateWeek.h"

#include <QDateTime>

#include <optional>

namespace dialtaly {

struct DataCharge {
    qint64 pence = 0;
    quint64 billedBytes = 0;   // after rounding up to the block
    quint64 includedBytes = 0; // of them, taken from the allowance

    bool operator==(const DataCharge& other) const
    {
        return pence == other.pence && billedBytes == other.billedBytes &&
               includedBytes == other.includedBytes;
    }
};

class DataPrice {
public:
    // allowanceUsed: what the month's earlier calls took of the allowance.
    explicit DataPrice(const DataTariff& tariff, quint64 allowanceUsed = 0);

    // The next call of the month, ended at end; takes its share of the allowance.
    DataCharge price(const DataUse& use, const QDateTime& end);

    quint64 allowanceLeft() const { return m_allowanceLeft; }

    // The first moment after this one at which the rate per unit changes; nothing when it is
    // the same all week. For splitting a running call's data use where its price changes.
    std::optional<QDateTime> nextRateChange(const QDateTime& after) const;

private:
    qint64 rateAt(const QDateTime& moment) const;
    // Where the rate in force at moment stops.
    QDateTime changeAfter(const QDateTime& moment) const;
    qint64 secondOfWeek(const QDateTime& local) const;

    DataTariff m_tariff;
    RateWeek m_week;
    quint64 m_allowanceLeft = 0;
};

} // namespace dialtaly
