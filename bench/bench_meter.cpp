// SPDX-License-Identifier: GPL-3.0-or-later
// One tick of a running call, the month's pace and budget worked out again at each tick, and
// the reading of the call's bytes that each tick adds.
#include "Locales.h"
#include "common/Clock.h"
#include "common/Regional.h"
#include "log/MonthPace.h"
#include "meter/CallMeter.h"
#include "net/CallBytes.h"
#include "tariff/TariffStore.h"

#include <benchmark/benchmark.h>

namespace {

class SteppingClock final : public dialtaly::Clock {
public:
    QDateTime now() const override { return m_now; }
    qint64 elapsedMsecs() const override { return m_elapsed; }
    void advance()
    {
        m_now = m_now.addSecs(1);
        m_elapsed += 1000;
    }

private:
    QDateTime m_now{QDate(1997, 11, 26), QTime(7, 0)};
    qint64 m_elapsed = 0;
};

void BM_TickOfARunningCall(benchmark::State& state)
{
    SteppingClock clock;
    const dialtaly::TariffStore tariffs;
    const dialtaly::Regional regional = dialtaly::test::british();
    dialtaly::CallMeter meter(clock, tariffs, regional);
    meter.StartCall();
    for (auto _ : state) {
        clock.advance();
        benchmark::DoNotOptimize(meter.Tick());
    }
}
BENCHMARK(BM_TickOfARunningCall);

// What the main window adds to each tick: the pace mark's and the tray's words, and the
// month's total with the running call against the budget.
void BM_PaceAndBudgetOfATick(benchmark::State& state)
{
    SteppingClock clock;
    const dialtaly::TariffStore tariffs;
    const dialtaly::Regional regional = dialtaly::test::british();
    dialtaly::LogSums sums;
    sums.tel = 9.5;
    sums.seconds = 4 * 3600;
    sums.calls = 30;
    dialtaly::BudgetAlerts alerts;
    qint64 callSeconds = 0;
    for (auto _ : state) {
        clock.advance();
        const dialtaly::MonthPace pace = dialtaly::monthPace(sums, tariffs.plan(), 20, clock.now());
        benchmark::DoNotOptimize(dialtaly::paceText(pace, 20, regional));
        benchmark::DoNotOptimize(dialtaly::estimateText(pace, regional));
        const double total = dialtaly::totalWithCall(sums, tariffs.plan(), 0.25, ++callSeconds);
        benchmark::DoNotOptimize(alerts.update(total, 20));
    }
}
BENCHMARK(BM_PaceAndBudgetOfATick);

// The kernel's counters of the interfaces the default routes leave by, as a call without a
// named interface reads them at each tick (the routes asked for again only after news).
void BM_BytesOfATickOnTheDefaultRoutes(benchmark::State& state)
{
    dialtaly::CallBytes bytes;
    bytes.start({});
    if (!bytes.received())
        state.SkipWithError("no default route to count on this machine");
    for (auto _ : state) {
        bytes.read();
        benchmark::DoNotOptimize(bytes.received());
    }
}
BENCHMARK(BM_BytesOfATickOnTheDefaultRoutes);

// The counters of the interface Edit > Follow connection names ("lo" is on every machine,
// and is asked for as any other; its bytes are left out after the reading).
void BM_BytesOfATickOnANamedInterface(benchmark::State& state)
{
    dialtaly::CallBytes bytes;
    bytes.start("lo");
    for (auto _ : state) {
        bytes.read();
        benchmark::DoNotOptimize(bytes.received());
    }
}
BENCHMARK(BM_BytesOfATickOnANamedInterface);

} // namespace

BENCHMARK_MAIN();
