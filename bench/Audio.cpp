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

/// The first departure of each locomotive in this process, from rest to 120 km/h with both signals sounding. Each
/// clip is made in the frame that first wants it, so the frames that make clips are held to a budget of their own, and
/// every other frame to that of a frame of driving. The worst frames count the whole game's work.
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
    double worst = 0, worstMaking = 0;
    float kmh = 0;
    for (auto _ : state) {
        stage.Set(kmh += 0.08f, 1);
        const std::size_t made = AudioClip::Loaded().size();
        const double start = MillisecondsOn(CLOCK_THREAD_CPUTIME_ID);
        Scene::Current().RunFrame(Time::FixedStep);
        const double ms = MillisecondsOn(CLOCK_THREAD_CPUTIME_ID) - start;
        double& kept = AudioClip::Loaded().size() > made ? worstMaking : worst;
        kept = std::max(kept, ms);
    }
    state.counters["worstFrameMs"] = worst;
    state.counters["worstMakingFrameMs"] = worstMaking;
    state.counters["clipsMadeOnTheWay"] = static_cast<double>(AudioClip::Loaded().size() - clips);
    const std::string name(ToString(model));
    state.SetLabel(name);
    Bench::Report("Worst frame of the first departure that made no clip, " + name, worst, 4, "ms");
    Bench::Report("Worst frame of the first departure that made its clips, " + name, worstMaking, 150, "ms");
}
BENCHMARK(FirstDeparture)
    ->DenseRange(static_cast<int>(LocoSoundModel::Generic), static_cast<int>(LocoSoundModel::EP20))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1500);

}  // namespace
}  // namespace Railway::Game
