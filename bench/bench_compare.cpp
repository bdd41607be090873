// SPDX-License-Identifier: GPL-3.0-or-later
// The tariff comparison over twelve months of 10^5 calls each: every call of every month priced
// afresh under two tariffs. The logs are in the page cache after the first pass, so this
// measures the reading and the pricing, not the disk.
#include "GeneratedLog.h"
#include "LogLines.h"

#include "common/DataDir.h"
#include "log/LogRecord.h"
#include "log/TariffComparison.h"
#include "tariff/TariffStore.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace dialtaly;
using namespace dialtaly::bench;

// Twelve logs up to Today's month, each of calls dated in its own month and year.
const QTemporaryDir& yearOfLogs(qint64 callsPerMonth)
{
    static QTemporaryDir dir;
    static bool written = false;
    if (written)
        return dir;
    QRandomGenerator random(1997);
    const QDate thisMonth(Today.year(), Today.month(), 1);
    for (int back = 0; back < 12; ++back) {
        const QDate month = thisMonth.addMonths(-back);
        QByteArray bytes;
        for (qint64 i = 0; i < callsPerMonth; ++i) {
            const int seconds = random.bounded(10, 4 * 3600);
            bytes += test::LogLine()
                         .cost(random.bounded(5, 2500) / 100.0)
                         .start(QTime(random.bounded(24), random.bounded(60)))
                         .date(month.addDays(random.bounded(month.daysInMonth())))
                         .duration(seconds)
                         .bytes();
        }
        QFile file(dir.filePath(LogFileName(month.month())));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the logs");
    }
    written = true;
    return dir;
}

void BM_CompareTariffs(benchmark::State& state)
{
    const DataDir dir(yearOfLogs(state.range(0)).path());
    const TariffStore current;
    TariffStore other;
    TelephoneTariffFile tariff;
    tariff.minimumPence = 10;
    for (int day = 1; day <= DaysPerWeek; ++day) {
        tariff.band(day, 0) = {2, 0};
        tariff.band(day, 1) = {1, 130};
        tariff.band(day, 2) = {6, 900};
        tariff.band(day, 3) = {2.5, 1700};
    }
    other.setTelephoneTariff(tariff);
    for (auto _ : state) {
        const TariffComparison comparison = compareTariffs(dir, Today, current, other, british());
        if (comparison.year.calls != 12 * state.range(0) || comparison.leftOut != 0)
            state.SkipWithError("miscounted");
        benchmark::DoNotOptimize(comparison);
    }
    state.SetItemsProcessed(state.iterations() * 12 * state.range(0));
}

BENCHMARK(BM_CompareTariffs)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
