// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/LogDataCosts.h"

#include "CaseName.h"
#include "LogLines.h"
#include "TempDataDir.h"
#include "log/DataUseText.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace dialtaly {
namespace {

using test::TempDataDir;

// A call's place in its list is also its line in the log, counted from 0. Month and day are fixed
// by the test, so the year alone decides which month a call falls in.
struct Call {
    int year;
    std::optional<quint64> bytes; // none: the call has no byte figure
};

struct CostCase {
    const char* name;
    double allowanceUnits; // MB at 10p each; beyond the allowance 20p
    std::vector<Call> calls;
    std::vector<qint64> pence; // each line's, -1 where it has none
};
using test::operator<<;

class Costs : public ::testing::TestWithParam<CostCase> {};

// A 1 kB block, 10p a megabyte at all hours.
DataTariff tariffWith(double allowanceUnits)
{
    DataTariffFile file = DataTariffFile::defaults();
    file.on = true;
    for (int day = 1; day <= DaysPerWeek; ++day)
        file.band(day, 0).pence = 10;
    // Zero means that there is no allowance, not that it is used up at once: 1500000 bytes then
    // cost 15p at the band's price, not 30p at the higher one.
    file.allowanceUnits = allowanceUnits;
    file.overPence = 20;
    return DataTariff::fromFile(file);
}

TEST_P(Costs, EachCallInTheOrderMadeAndTheMonthTheirSum)
{
    QByteArray log;
    QByteArray bytes;
    int minute = 0;
    for (const Call& call : GetParam().calls) {
        // Each call starts a minute after the one before, so the order of the list is the order in
        // which the calls were made.
        const QDateTime start(QDate(call.year, 3, 12), QTime(10, minute++), Qt::UTC);
        // The log line is given the local wall clock, while the byte line below keeps the same
        // instant in UTC.
        const QByteArray record =
            test::LogLine().cost(0.05).start(start.toLocalTime()).duration(300).bytes();
        if (call.bytes) {
            DataUse use;
            use.received = *call.bytes;
            use.parts = {{start, *call.bytes}};
            // The size of the log so far is the offset at which this record will start, so this
            // has to come before the record is appended.
            bytes += byteFileLine(log.size(), use, record.chopped(2));
        }
        log += record;
    }
    TempDataDir data;
    data.write(QStringLiteral("DialtalyLog.3"), log);
    data.write(QStringLiteral("DialtalyBytes.3"), bytes);
    LogDataUse use;
    ASSERT_TRUE(readLogDataUse(data.path(QStringLiteral("DialtalyLog.3")), &use).ok());

    // Splitting at the line feed makes the list index the line number, which is how the callback
    // finds the record of a call.
    const QList<QByteArray> lines = log.split('\n');
    const LogDataCosts costs =
        priceLogData(use, tariffWith(GetParam().allowanceUnits), [&](const CallDataUse& call) {
            return parseLogRecordUtf8(lines.at(call.line));
        });
    std::vector<qint64> pence;
    qint64 sum = 0;
    quint64 moved = 0;
    for (qsizetype line = 0; line < static_cast<qsizetype>(GetParam().calls.size()); ++line) {
        // Null for a line without a byte figure, noted as -1 to keep it apart from a call that
        // costs 0p within the allowance.
        const LineDataCost* cost = costs.forLine(line);
        pence.push_back(cost ? cost->pence : -1);
        if (cost) {
            EXPECT_EQ(cost->bytes, *GetParam().calls[static_cast<size_t>(line)].bytes);
            sum += cost->pence;
            moved += cost->bytes;
        }
    }
    EXPECT_EQ(pence, GetParam().pence);
    // The month is the sum of the calls' whole pence. Two calls of 50 and 51 blocks cost 0.5p and
    // 0.51p, each rounded to 1p, so the month is 2p and not the 1.01p of all blocks together.
    EXPECT_EQ(costs.pence, sum);
    EXPECT_EQ(costs.bytes, moved);
}

// With 1 MB allowed, the first 600000 bytes are free and leave 400000. The next 600000 go 200000
// beyond that, 4p at 20p a megabyte, and the last 500000 are wholly beyond, 10p. In the first case
// 250000 bytes come to 2.5p, which rounds up to 3.
INSTANTIATE_TEST_SUITE_P(
    LogDataCosts, Costs,
    ::testing::Values(
        CostCase{"NoAllowanceEachAtTheBandsPrice",
                 0,
                 {{2025, 1500000}, {2025, std::nullopt}, {2025, 250000}},
                 {15, -1, 3}},
        CostCase{"BlocksAddUpBeforeThePenny", 0, {{2025, 49001}, {2025, 51000}}, {1, 1}},
        CostCase{"TheAllowanceGoesToTheEarliestCalls",
                 1,
                 {{2025, 600000}, {2025, std::nullopt}, {2025, 600000}, {2025, 500000}},
                 {0, -1, 4, 10}},
        CostCase{"AnotherYearsMonthHasItsOwnAllowance",
                 1,
                 {{2025, 1200000}, {2026, 600000}, {2026, 600000}},
                 {4, 0, 4}}),
    test::caseNames);

} // namespace
} // namespace dialtaly
