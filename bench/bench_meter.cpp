// One tick of a running call.
#include "common/Clock.h"
#include "common/Regional.h"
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
    const dialtaly::Regional regional(QLocale(QLocale::English, QLocale::UnitedKingdom));
    dialtaly::CallMeter meter(clock, tariffs, regional);
    meter.StartCall();
    for (auto _ : state) {
        clock.advance();
        benchmark::DoNotOptimize(meter.Tick());
    }
}
BENCHMARK(BM_TickOfARunningCall);

} // namespace

BENCHMARK_MAIN();
