// SPDX-License-Identifier: GPL-3.0-or-later
// What each call of a month's log moved and what that cost under the data tariff, priced in
// the order the calls were made so that the month's allowance goes to the earliest: the
// figures the viewer lists, prints and exports. A log may hold calls of several years; each
// year's month has an allowance of its own.
#pragma once

#include "LogDataUse.h"
#include "LogRecord.h"
#include "tariff/DataTariff.h"

#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

namespace dialtaly {

struct LineDataCost {
    qsizetype line = 0; // as LogDataUse numbers them
    quint64 bytes = 0;  // received and sent
    qint64 pence = 0;
};

struct LogDataCosts {
    std::vector<LineDataCost> lines; // in the log's order
    quint64 bytes = 0;               // the month's: the sum of its calls'
    qint64 pence = 0;

    // The line's figures; nothing for a line without a byte figure, or no call.
    const LineDataCost* forLine(qsizetype line) const;
};

// The log's record of a call, for its duration and year; nothing when the line is no call.
using CallRecordOf = std::function<std::optional<ParsedLogRecord>(const CallDataUse&)>;

LogDataCosts priceLogData(const LogDataUse& data, const DataTariff& tariff,
                          const CallRecordOf& recordOf);

} // namespace dialtaly
