/*
 * Times a frame of a scene where 50,000 objects carry a component that overrides nothing and 1,000
 * carry one that updates, so that the cost of idle objects shows.
 */
#include "engine/scene/Scene.h"
#include "budget/Budgets.h"
#include "engine/system/Clock.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

struct Idler final : Component {};

struct Ticker final : Component {
    float elapsed = 0;
    void OnUpdate() override { elapsed += Time::Delta(); }
};

void FrameWithIdleObjects(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < 50'000; ++i) Object::Create("Idle").Add<Idler>();
    for (int i = 0; i < 1'000; ++i) Object::Create("Busy").Add<Ticker>();
    // Started after the objects exist, so that creating them stays out of the mean.
    const Stopwatch stopwatch;
    for (auto _ : state) scene.RunFrame(1.f / 60);
    Bench::Report("A frame of 51,000 objects that mostly idle", stopwatch.Milliseconds() / state.iterations(), 0.1,
                  "ms");
}
BENCHMARK(FrameWithIdleObjects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
