#include "budget/Budgets.h"
#include "engine/base/Workers.h"
#include "support/SoundStage.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace Railway::Game {
namespace {

double MillisecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The first departure of each locomotive in this process, from rest to 120 km/h with both signals sounding, once the
/// worker has had the loading screen's time to make the clips. The worst frame counts the whole game's work.
void FirstDeparture(benchmark::State& state) {
    const auto model = static_cast<LocoSoundModel>(state.range(0));
    const double before = MillisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
    SoundStage stage;
    Workers::WaitUntilIdle();
    state.counters["loadingCpuMs"] = MillisecondsOn(CLOCK_PROCESS_CPUTIME_ID) - before;

    const std::size_t clips = AudioClip::Loaded().size();
    stage.Depart(model);
    Scene::Find<TrainInputHub>()->SetTouchHorn(true);
    Scene::Find<TrainInputHub>()->SetTouchWhistle(true);
    double worst = 0;
    float kmh = 0;
    for (auto _ : state) {
        stage.Set(kmh += 0.08f, 1);
        const double start = MillisecondsOn(CLOCK_THREAD_CPUTIME_ID);
        Scene::Current().RunFrame(Time::FixedStep);
        worst = std::max(worst, MillisecondsOn(CLOCK_THREAD_CPUTIME_ID) - start);
    }
    state.counters["worstFrameMs"] = worst;
    state.counters["clipsMadeOnTheWay"] = static_cast<double>(AudioClip::Loaded().size() - clips);
    const std::string name(ToString(model));
    state.SetLabel(name);
    Bench::Report("Worst frame of the first departure, " + name, worst, 4, "ms");
}
BENCHMARK(FirstDeparture)
    ->DenseRange(static_cast<int>(LocoSoundModel::Generic), static_cast<int>(LocoSoundModel::EP20))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1500);

}  // namespace
}  // namespace Railway::Game
