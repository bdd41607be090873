// SPDX-License-Identifier: GPL-3.0-or-later
// The month figures of a large access log, beside a baseline in the same run that only
// reads the same file and counts its lines: QFile, unbuffered, in 256 KiB blocks, '\n'
// found with memchr. A readLine loop into a reused buffer is shown too, for scale.
// Two logs: calls of ten years (a tenth of them last year's, read for their month), and
// the current month's log, every call of which counts. The file sits in the page cache
// after the first pass, so this measures the reading code, not the disk.
// With --write-month-log=FILE it writes the current month's log of 10^6 calls to FILE and
// stops, for comparing with `wc -l`; with --write-month-bytes=DIR, that log and its byte file
// (a byte line for every call) into DIR as DialtalyLog.4 and DialtalyBytes.4.
#include "GeneratedLog.h"

#include "common/DataDir.h"
#include "common/NumberText.h"
#include "common/Regional.h"
#include "log/DataUseText.h"
#include "log/LogDataUse.h"
#include "log/LogRecord.h"
#include "log/MonthFigures.h"
#include "tariff/TariffStore.h"

#include <QDir>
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

// The current month's log of the given calls and its byte file, every call with its bytes in
// one to three parts, as the program writes them, in a folder of their own.
QString monthWithBytes(qint64 lines, const QString& to = {})
{
    static std::map<qint64, QString> made;
    if (const auto found = made.find(lines); to.isEmpty() && found != made.end())
        return found->second;
    const QString dir =
        to.isEmpty() ? tempDir().filePath(QStringLiteral("bytes-%1").arg(lines)) : to;
    QDir().mkpath(dir);
    const QString logPath = QDir(dir).filePath(LogFileName(Today.month()));
    QFile::remove(logPath);
    monthLogOfLines(lines, logPath);
    QFile log(logPath);
    QFile bytes(byteFilePathFor(logPath));
    if (!log.open(QIODevice::ReadOnly) || !bytes.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    QRandomGenerator random(7);
    QByteArray out;
    qint64 offset = 0;
    const QDateTime start(Today, QTime(20, 41, 17), Qt::OffsetFromUTC, 3600);
    while (!log.atEnd()) {
        const QByteArray record = log.readLine();
        DataUse use;
        use.received = random.bounded(1u << 30);
        use.sent = use.received / 12;
        const int parts = 1 + static_cast<int>(random.bounded(3u));
        quint64 left = use.total();
        for (int i = 0; i < parts; ++i) {
            const quint64 part = i + 1 == parts ? left : left / 2;
            use.parts.push_back({i == 0 ? start : start.addSecs(3600 * i - 2477), part});
            left -= part;
        }
        out += byteFileLine(offset, use, record.chopped(2));
        offset += record.size();
        if (out.size() > (1 << 20)) {
            bytes.write(out);
            out.clear();
        }
    }
    bytes.write(out);
    if (to.isEmpty())
        made[lines] = logPath;
    return logPath;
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

// The baseline over both files: each read and its lines counted.
void BM_MonthWithBytesBaselineCountLines(benchmark::State& state)
{
    const QString logPath = monthWithBytes(state.range(0));
    const QString bytePath = byteFilePathFor(logPath);
    for (auto _ : state)
        if (countLines(logPath) != state.range(0) || countLines(bytePath) != state.range(0))
            state.SkipWithError("miscounted");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The month figures with every call's data use: the log summed and joined to its byte file,
// each call's parts read, then the panel's texts and bars.
void BM_MonthWithBytes(benchmark::State& state)
{
    const QString logPath = monthWithBytes(state.range(0));
    const IspPlan plan = TariffStore().plan();
    for (auto _ : state) {
        LogDataUse data;
        LogSums sums;
        if (!readLogDataUse(logPath, &data, &sums,
                            CountedCalls(Today.year(), Today.month(), british().locale()))
                 .ok() ||
            static_cast<qint64>(data.calls.size()) != state.range(0) || data.unmatched != 0)
            state.SkipWithError("misread");
        benchmark::DoNotOptimize(monthFigures(sums, plan, 20, british()));
        benchmark::DoNotOptimize(data);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// Size by size, so each figure stands beside its baselines measured moments before.
int main(int argc, char** argv)
{
    const QByteArray write = "--write-month-log=";
    const QByteArray writeBytes = "--write-month-bytes=";
    if (argc == 2 && QByteArray(argv[1]).startsWith(writeBytes)) {
        monthWithBytes(1000000, QString::fromLocal8Bit(argv[1] + writeBytes.size()));
        return 0;
    }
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
        add("BM_MonthWithBytesBaselineCountLines", BM_MonthWithBytesBaselineCountLines);
        add("BM_MonthWithBytes", BM_MonthWithBytes);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
