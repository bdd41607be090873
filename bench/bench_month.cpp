// SPDX-License-Identifier: GPL-3.0-or-later
// The month figures of a large access log, beside a baseline in the same run that only
// reads the same file and counts its lines: QFile, unbuffered, in 256 KiB blocks, '\n'
// found with memchr. A readLine loop into a reused buffer is shown too, for scale.
// Two logs: calls of ten years (a tenth of them last year's, read for their month), and
// the current month's log, every call of which counts. The file sits in the page cache
// after the first pass, so this measures the reading code, not the disk.
// With --write-month-log=FILE it writes the current month's log of 10^6 calls to FILE and
// stops, for comparing with `wc -l`.
#include "GeneratedLog.h"

#include "common/DataDir.h"
#include "common/NumberText.h"
#include "common/Regional.h"
#include "log/LogRecord.h"
#include "log/MonthFigures.h"
#include "tariff/TariffStore.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTime>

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

// The log of today's month: calls of its first days this year, as the panel reads it.
QString monthLogOfLines(qint64 lines, const QString& to = {})
{
    static std::map<qint64, QString> made;
    if (const auto found = made.find(lines); to.isEmpty() && found != made.end())
        return found->second;
    const QString path =
        to.isEmpty() ? tempDir().filePath(QStringLiteral("month-%1").arg(lines)) : to;
    writeLog(path, lines, 2025, [](QRandomGenerator& random) {
        return QDate(Today.year(), Today.month(), 1 + random.bounded(Today.day()));
    });
    if (to.isEmpty())
        made[lines] = path;
    return path;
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
void monthCost(benchmark::State& state, const QString& path)
{
    const QString monthLog = tempDir().filePath(LogFileName(Today.month()));
    QFile::remove(monthLog);
    if (!QFile::link(path, monthLog)) {
        state.SkipWithError("cannot link the log");
        return;
    }
    const DataDir dir(tempDir().path());
    const IspPlan plan = TariffStore().plan();
    for (auto _ : state) {
        const MonthFigures figures = MonthCost(dir, Today, plan, 20, british());
        if (!figures.problem.isEmpty())
            state.SkipWithError("the log could not be read");
        benchmark::DoNotOptimize(figures);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_MonthCost(benchmark::State& state)
{
    monthCost(state, logOfLines(state.range(0)));
}

void BM_MonthLogBaselineCountLines(benchmark::State& state)
{
    const QString path = monthLogOfLines(state.range(0));
    for (auto _ : state)
        if (countLines(path) != state.range(0))
            state.SkipWithError("miscounted");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_MonthLogMonthCost(benchmark::State& state)
{
    monthCost(state, monthLogOfLines(state.range(0)));
}

} // namespace

// Size by size, so each figure stands beside its baselines measured moments before.
int main(int argc, char** argv)
{
    const QByteArray write = "--write-month-log=";
    if (argc == 2 && QByteArray(argv[1]).startsWith(write)) {
        monthLogOfLines(1000000, QString::fromLocal8Bit(argv[1] + write.size()));
        return 0;
    }
    for (const qint64 lines : {10000, 100000, 1000000}) {
        const auto add = [lines](const char* name, void (*run)(benchmark::State&)) {
            benchmark::RegisterBenchmark(name, run)->Arg(lines)->Unit(benchmark::kMillisecond);
        };
        add("BM_BaselineCountLines", BM_BaselineCountLines);
        add("BM_BaselineReadLine", BM_BaselineReadLine);
        add("BM_SumLogFile", BM_SumLogFile);
        add("BM_MonthCost", BM_MonthCost);
        add("BM_MonthLogBaselineCountLines", BM_MonthLogBaselineCountLines);
        add("BM_MonthLogMonthCost", BM_MonthLogMonthCost);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
