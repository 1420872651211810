/*
 * Measures the map in two ways: building its scene from the plan up to the first frame, and
 * running frames while a camera moves along the first railway line. The build is held to a budget
 * by its slowest run. The lap is held to one by the gap between its worst frame and its median, so
 * that the steady cost of a frame cancels out.
 */
#include "content/map/Map.h"
#include "budget/Budgets.h"

#include "content/map/Country.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/TestGame.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Railway::Content {
namespace {

using Stopwatch = std::chrono::steady_clock;

void SurveyAndBuild(benchmark::State& state) {
    double slowestMs = 0;
    for (auto _ : state) {
        const auto start = Stopwatch::now();
        const Country country(MapPlan::Load());
        Scene scene;
        scene.Load([&] { BuildMap(country); });
        scene.RunFrame(1.f / 60);
        // The clock is read before the scene and the country are destroyed, so tearing them down
        // is left out of this figure.
        slowestMs = std::max(slowestMs, std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
    }
    Bench::Report("The scene built", slowestMs, 1500, "ms");
}
BENCHMARK(SurveyAndBuild)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

/// The main thread's whole frame, without drawing, while a camera laps the ring at 120 km/h.
void LapOfTheRing(benchmark::State& state) {
    // 120 km/h is 33.3 m/s, so the camera moves about 1.11 m a frame.
    constexpr float Frame = 1.f / 30, Speed = 120 / 3.6f;
    const RailLayout& railway = Country::Shipped().railway;
    Ref<Object> camera;
    const auto moveTo = [&](float chainage) {
        const Place place = railway.PlaceAt(0, chainage, MainTrackOffset);
        camera->SetPose(place.At(0, 3, 0), place.Rotation());
    };
    Game::TestGame game({.build = [&](Game::RailwayGame&) {
        BuildMap(Country::Shipped());
        // The camera exists only from here on, and moveTo needs it.
        camera = &Object::Create("Camera").Add<Camera>().Owner();
        moveTo(0);
    }});
    // These frames go unrecorded, which keeps the start of the game out of the worst frame.
    game.Run(5);

    std::vector<double> frames;
    for (auto _ : state) {
        for (float chainage = 0; chainage < railway.lines[0].alignment.Length(); chainage += Speed * Frame) {
            moveTo(chainage);
            const auto start = Stopwatch::now();
            Scene::Current().RunFrame(Frame, Graphics::SkipFrame);
            frames.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
        }
    }
    // The figures below are picked by index and need this order: of 10,000 frames, the 99.9th
    // percentile is frames[9990].
    std::ranges::sort(frames);
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99.9_ms"] = frames[frames.size() * 999 / 1000];
    state.counters["worst_ms"] = frames.back();
    Bench::Report("What streaming adds to a frame in a lap of the ring, worst over the median",
                  frames.back() - frames[frames.size() / 2], 4, "ms");
}
BENCHMARK(LapOfTheRing)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace Railway::Content
