// SPDX-License-Identifier: GPL-3.0-or-later
// One autosave of a running call: "autosave.txt" replaced whole with the call's line. The
// new file is synced to the disk before it replaces the old one, so this measures the disk
// (here the temporary folder's) far more than the program.
#include "common/Clock.h"
#include "common/DataDir.h"
#include "common/Questions.h"
#include "log/AccessLog.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_Autosave(benchmark::State& state)
{
    QTemporaryDir temp;
    const dialtaly::DataDir dir(temp.path());
    dialtaly::SilentQuestions questions;
    const dialtaly::SystemClock clock;
    dialtaly::AccessLog log(dir, questions, clock);
    dialtaly::LogFields fields;
    fields.startTime = QStringLiteral("14:05  ");
    fields.startDate = QStringLiteral("Wednesday, November 25 1997   ");
    fields.cost = QStringLiteral("£0.05   ");
    fields.duration = QStringLiteral("00:05:23");
    for (auto _ : state)
        if (!log.Autosave(fields))
            state.SkipWithError("autosave failed");
}
BENCHMARK(BM_Autosave)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
