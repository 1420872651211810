#include "budget/Budgets.h"
#include "engine/physics/Collider.h"
#include "engine/system/Clock.h"
#include "support/TestTrain.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {
/// Outside the fixed step, a signal allocates a little when it changes its aspect.
thread_local std::int64_t stepAllocations = 0, otherAllocations = 0;
}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++(Engine::Time::InFixedStep() ? stepAllocations : otherAllocations);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Railway {
namespace {

constexpr int Trains = 11, WagonsEach = 6;
constexpr float Radius = 1500;  ///< metres

/// A whole frame of one fixed step: the trains run round a ring with signals and switches, at 90 km/h, with colliders
/// of their own, ground below them and a crash rule to ask.
void FixedStepWithElevenTrains(benchmark::State& state) {
    Scene scene;
    TrackLayout track;
    const std::vector<TrackSegment*> ring = track.Loop(Radius);
    for (TrackSegment* quarter : ring) {
        track.Bend(*quarter->EndNode(), 200, -45);
        for (float at = 0; at < quarter->Length(); at += 400) track.Signal(*quarter, at);
    }
    Object::Create("Ground").Add<BoxCollider>(Vec3(Radius, -1.5f, 0), Vec3(3 * Radius, 2, 3 * Radius));
    TrainManager::CrashRule = [](const TrainConsist&, const TrainConsist&) { return false; };

    std::vector<TestTrain> trains;
    TrackCursor front(ring[0], 200, 1);
    for (int i = 0; i < Trains; ++i) {
        trains.push_back(TestTrain::Hauled(front, WagonsEach, TrackLayout::Look::Built));
        trains.back().Locomotive().type = LocomotiveType::Electric;
        trains.back().Coast(24);
        trains.back().Drive(1, 0);
        TrackNavigator::Move(front, Tau * Radius / Trains);
    }
    RunFor(400);  // A full lap, so that every buffer has reached its size.

    stepAllocations = otherAllocations = 0;
    const Stopwatch stopwatch;
    for (auto _ : state) scene.RunFrame(Time::FixedStep);
    const double stepMs = stopwatch.Milliseconds() / static_cast<double>(state.iterations());

    state.counters["otherAllocations"] = static_cast<double>(otherAllocations);
    state.counters["stepAllocations"] = static_cast<double>(stepAllocations);
    state.counters["slowestKmh"] = ToKmh(std::ranges::min(trains, {}, &TestTrain::Speed).Speed());
    Bench::Report("A fixed step with 11 trains of 7 vehicles", stepMs, 0.3, "ms");
    Bench::Report("Allocations in those steps", static_cast<double>(stepAllocations), 0, "");
}
BENCHMARK(FixedStepWithElevenTrains)->Unit(benchmark::kMillisecond)->Iterations(10'000);

}  // namespace
}  // namespace Railway
