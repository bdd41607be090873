// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogDataCosts.h"

#include "tariff/DataPrice.h"

#include <algorithm>

namespace dialtaly {

const LineDataCost* LogDataCosts::forLine(qsizetype line) const
{
    const auto found = std::lower_bound(
        lines.begin(), lines.end(), line,
        [](const LineDataCost& cost, qsizetype wanted) { return cost.line < wanted; });
    return found != lines.end() && found->line == line ? &*found : nullptr;
}

LogDataCosts priceLogData(const LogDataUse& data, const DataTariff& tariff,
                          const CallRecordOf& recordOf)
{
    LogDataCosts costs;
    std::optional<DataPrice> price;
    int priceYear = 0;
    for (const CallDataUse& call : data.calls) {
        const std::optional<ParsedLogRecord> record = recordOf(call);
        if (!record)
            continue;
        const std::optional<DataUse> use = data.use(call);
        // A figure read back always has its parts; they say when the call began.
        if (!use || use->parts.empty())
            continue;
        // The allowance is a month's: a call of another year starts its month afresh.
        if (!price || record->year != priceYear) {
            price.emplace(tariff);
            priceYear = record->year;
        }
        const QDateTime end = use->parts.front().start.addSecs(record->seconds);
        const DataCharge charge = price->price(*use, end);
        costs.lines.push_back({call.line, use->total(), charge.pence});
        costs.bytes += use->total();
        costs.pence += charge.pence;
    }
    return costs;
}

} // namespace dialtaly
