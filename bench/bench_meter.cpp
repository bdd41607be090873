// One tick of a running call, and the month's pace and budget worked out again at each tick.
#include "Locales.h"
#include "common/Clock.h"
#include "common/Regional.h"
#include "log/MonthPace.h"
#include "meter/CallMeter.h"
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

} // namespace

BENCHMARK_MAIN();
