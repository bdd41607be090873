// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the shown main window on the offscreen platform, beside an empty
// QMainWindow shown in the same run. Each iteration starts in a fresh data directory after
// the first run has written the default files, as a user's normal start does.
#include "Locales.h"
#include "app/window/Main.h"
#include "common/Clock.h"
#include "common/DataDir.h"
#include "common/Questions.h"
#include "common/Regional.h"
#include "web/Opener.h"

#include <QApplication>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

class NoOpener final : public dialtaly::Opener {
public:
    void openUrl(const QUrl&, Done done) override { done({true, QString()}); }
};

void BM_EmptyMainWindowShown(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow window;
        window.resize(422, 190);
        window.show();
        benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&window));
    }
}
BENCHMARK(BM_EmptyMainWindowShown)->Unit(benchmark::kMicrosecond);

void BM_DialtalyStartUpShown(benchmark::State& state)
{
    QTemporaryDir temp;
    const dialtaly::DataDir dir(temp.path());
    const dialtaly::SystemClock clock;
    const dialtaly::Regional regional = dialtaly::test::british();
    dialtaly::SilentQuestions questions;
    NoOpener opener;
    {
        dialtaly::Main first(dir, clock, questions, regional, opener);
        first.startUp(); // writes the default files once
    }
    for (auto _ : state) {
        dialtaly::Main window(dir, clock, questions, regional, opener);
        window.startUp();
        window.show();
        benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&window));
    }
}
BENCHMARK(BM_DialtalyStartUpShown)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
