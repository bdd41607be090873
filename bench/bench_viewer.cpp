// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the log viewer on a large access log, beside the baseline of bench_month in the
// same run: QFile, unbuffered, 256 KiB blocks, '\n' found with memchr. Timed, size by size:
// the viewer's one reading of the file (LogIndex: where each line ends, and the sums), and the
// whole Load of the shown panel on the offscreen platform (reading, summary, the list reset,
// Qt's layout of the list and its first paint). The file sits in the page cache after the
// first pass, so this measures the code, not the disk.
//
// Counters: bytes_per_line is what the viewer's model keeps for the lines (the index, and
// the summary's few texts spread over the lines); heap_per_line is all the heap the open
// panel holds for its listing, Qt's list view included, measured with mallinfo2.
#include "GeneratedLog.h"

#include "common/DataDir.h"
#include "common/NumberText.h"
#include "common/Questions.h"
#include "common/Regional.h"
#include "log/LogIndex.h"
#include "log/LogListModel.h"
#include "log/LogPanel.h"
#include "log/LogRecord.h"
#include "log/MonthFigures.h"
#include "tariff/TariffStore.h"

#include <QApplication>
#include <QFile>
#include <QListView>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstring>
#include <map>

namespace {

using namespace dialtaly;
using namespace dialtaly::bench;

// Heap in use, small blocks and large ones.
qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<qint64>(info.uordblks + info.hblkhd);
}

void BM_BaselineCountLines(benchmark::State& state)
{
    const QString path = logOfLines(state.range(0));
    for (auto _ : state)
        if (countLines(path) != state.range(0))
            state.SkipWithError("miscounted");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LogIndex(benchmark::State& state)
{
    const QString path = logOfLines(state.range(0));
    qint64 held = 0;
    for (auto _ : state) {
        LogIndex index;
        LogSums sums;
        if (!index.build(path, &sums).ok() || index.lineCount() != state.range(0) ||
            sums.calls != state.range(0))
            state.SkipWithError("misread");
        held = index.heldBytes();
        benchmark::DoNotOptimize(sums);
    }
    state.counters["bytes_per_line"] =
        static_cast<double>(held) / static_cast<double>(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The panel as the main window shows it: File > Load shows it, then loads the month.
class ShownPanel {
public:
    explicit ShownPanel(const QString& log)
    {
        const QString monthLog = tempDir().filePath(LogFileName(Today.month()));
        QFile::remove(monthLog);
        if (!QFile::link(log, monthLog))
            qFatal("cannot link the log");
        panel.fillMonths(Today.month());
        panel.show();
        if (!QTest::qWaitForWindowExposed(&panel))
            qFatal("the panel was not shown");
    }

    // The list lays its rows out in batches while the window waits; this waits for all of them.
    void finishLayout()
    {
        // Scrolled by item, the bar's range and page cover every row once all are laid out.
        QScrollBar* bar = panel.findChild<QListView*>(QStringLiteral("List1"))->verticalScrollBar();
        const int rows = panel.model().rowCount();
        while (bar->maximum() + bar->pageStep() < rows)
            QCoreApplication::processEvents();
    }

    const DataDir dir{tempDir().path()};
    TariffStore tariffs;
    SilentQuestions questions;
    LogPanel panel{dir, british(), tariffs, questions};
};

void BM_ViewerOpen(benchmark::State& state)
{
    const qint64 lines = state.range(0);
    const QString path = logOfLines(lines);
    // What the open panel keeps once every row is laid out, measured in a panel of its own.
    qint64 heap = 0;
    {
        ShownPanel shown(path);
        const qint64 before = heapInUse();
        shown.panel.LoadAccessLog();
        shown.finishLayout();
        heap = heapInUse() - before;
    }
    ShownPanel shown(path);
    for (auto _ : state) {
        shown.panel.LoadAccessLog();
        if (shown.panel.model().rowCount() != lines + 5)
            state.SkipWithError("misread");
    }
    state.counters["bytes_per_line"] =
        static_cast<double>(shown.panel.model().heldBytes()) / static_cast<double>(lines);
    state.counters["heap_per_line"] = static_cast<double>(heap) / static_cast<double>(lines);
    state.SetItemsProcessed(state.iterations() * lines);
}

// The open and the layout of every row that follows it while the window waits: all the work
// the open leaves behind.
void BM_ViewerLaidOut(benchmark::State& state)
{
    const qint64 lines = state.range(0);
    ShownPanel shown(logOfLines(lines));
    for (auto _ : state) {
        shown.panel.LoadAccessLog();
        shown.finishLayout();
    }
    state.SetItemsProcessed(state.iterations() * lines);
}

} // namespace

// Size by size, so each figure stands beside its baseline measured moments before.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const qint64 lines : {100, 10000, 100000, 1000000}) {
        const auto add = [lines](const char* name, void (*run)(benchmark::State&)) {
            benchmark::RegisterBenchmark(name, run)->Arg(lines)->Unit(benchmark::kMillisecond);
        };
        add("BM_BaselineCountLines", BM_BaselineCountLines);
        add("BM_LogIndex", BM_LogIndex);
        add("BM_ViewerOpen", BM_ViewerOpen);
        add("BM_ViewerLaidOut", BM_ViewerLaidOut);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
