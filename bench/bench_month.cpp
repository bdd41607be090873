// The month figures of a large access log, beside a baseline in the same run that only
// reads the same file and counts its lines: QFile, unbuffered, in 1 MiB blocks, '\n'
// found with memchr. A readLine loop into a reused buffer is shown too, for scale.
// The file sits in the page cache after the first pass, so this measures the reading
// code, not the disk.
#include "GeneratedLog.h"

#include "common/DataDir.h"
#include "common/NumberText.h"
#include "common/Regional.h"
#include "log/LogRecord.h"
#include "log/MonthSummary.h"
#include "tariff/TariffStore.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>

namespace {

using namespace dialtaly;
using namespace dialtaly::bench;

qint64 countLinesByReadLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    char line[1024];
    qint64 lines = 0;
    while (file.readLine(line, sizeof line) > 0)
        ++lines;
    return lines;
}

void BM_BaselineCountLines(benchmark::State& state)
{
    const QString path = logOfLines(state.range(0));
    for (auto _ : state)
        if (countLines(path) != state.range(0))
            state.SkipWithError("miscounted");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_BaselineReadLine(benchmark::State& state)
{
    const QString path = logOfLines(state.range(0));
    for (auto _ : state)
        if (countLinesByReadLine(path) != state.range(0))
            state.SkipWithError("miscounted");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SumLogFile(benchmark::State& state)
{
    const QString path = logOfLines(state.range(0));
    for (auto _ : state) {
        LogSums sums;
        if (!sumLogFile(path, &sums).ok() || sums.lines != state.range(0) || sums.unreadable != 0)
            state.SkipWithError("misread");
        benchmark::DoNotOptimize(sums);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The whole refresh of the "This month" panel, texts and bars included.
void BM_MonthCost(benchmark::State& state)
{
    const QString path = logOfLines(state.range(0));
    const QString monthLog = tempDir().filePath(LogFileName(Today.month()));
    QFile::remove(monthLog);
    if (!QFile::link(path, monthLog)) {
        state.SkipWithError("cannot link the log");
        return;
    }
    const DataDir dir(tempDir().path());
    const IspPlan plan = TariffStore().Plan();
    for (auto _ : state) {
        const MonthFigures figures = MonthCost(dir, Today, plan, 20, british());
        if (!figures.problem.isEmpty())
            state.SkipWithError("the log could not be read");
        benchmark::DoNotOptimize(figures);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// Size by size, so each figure stands beside its baselines measured moments before.
int main(int argc, char** argv)
{
    for (const qint64 lines : {10000, 100000, 1000000}) {
        const auto add = [lines](const char* name, void (*run)(benchmark::State&)) {
            benchmark::RegisterBenchmark(name, run)->Arg(lines)->Unit(benchmark::kMillisecond);
        };
        add("BM_BaselineCountLines", BM_BaselineCountLines);
        add("BM_BaselineReadLine", BM_BaselineReadLine);
        add("BM_SumLogFile", BM_SumLogFile);
        add("BM_MonthCost", BM_MonthCost);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
