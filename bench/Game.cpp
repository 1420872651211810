// The whole game as a player meets it, offline, at 1280 × 720 on this machine's rasteriser: how long it takes to
// start, what a frame of the busiest place costs, and how much memory it holds.

#include "budget/Budgets.h"
#include "content/map/Country.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/system/Clock.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/graphics/ScreenTakeover.h"
#include "game/graphics/diagnostics/BenchmarkRoute.h"
#include "game/traffic/AiTraffic.h"
#include "playtest/Playtest.h"
#include "playtest/SpotTour.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>

namespace Railway::Game {
namespace {

constexpr double PacedFrameMs = 1000.0 / 60;  ///< the window never shows frames faster than this
constexpr float Frame = 1.f / 60;             ///< seconds
constexpr float LapKmh = 120;
constexpr int Headings = 4;  ///< looks round at each spot

/// Past the lesson, with no hints: the camera can go anywhere and nothing covers the view.
PlaytestOptions Seasoned() {
    return {.online = false, .buildScene = [] {
                RailwayGame::Ready.Add([] {
                    RailwayGame::Instance->State().tutorial.done = true;
                    RailwayGame::Instance->State().settings.showHints = false;
                });
                Content::BuildScene();
            }};
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

/// One frame of the game's work, without drawing.
double TimedUpdate() {
    const Stopwatch stopwatch;
    Scene::Current().RunFrame(Frame, Graphics::SkipFrame);
    return stopwatch.Milliseconds();
}

/// From nothing to the first frame that takes the player's input, on a new game. The playtest runs frames as fast as
/// it can, so every frame counts at least as long as the window would have shown it.
void StartToFirstPlayableFrame(benchmark::State& state) {
    double seconds = 0;
    for (auto _ : state) {
        const Stopwatch starting;
        Playtest game({.online = false, .drawEveryFrame = true});
        double ms = starting.Milliseconds();
        while (!RailwayGame::IsReady()) {
            const Stopwatch frame;
            game.Step();
            ms += std::max(frame.Milliseconds(), PacedFrameMs);
        }
        seconds = ms / 1000;
    }
    Bench::Report("Start to the first playable frame, offline", seconds, 3, "s");
}
BENCHMARK(StartToFirstPlayableFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

/// Ten other trains on the network while the camera looks over the city, with all its traffic and people.
void CityWithTenAiTrains(benchmark::State& state) {
    Playtest game(Seasoned());
    game.Wait(4);
    AiTraffic::SetCount(AiTraffic::MaxTrains);
    game.Until([] { return std::ssize(AiTraffic::Instance->Trains()) == AiTraffic::MaxTrains; }, 240, "ten trains");
    const ScreenTakeover view(*RailwayGame::Instance, "Camera", Camera::OnScreen(), 1);
    const std::vector<BenchmarkSpot> spots = BenchmarkRoute::FindSpots();
    const BenchmarkSpot& city = spots.front();
    view.CameraObject().SetPose(city.pos, city.Look(0));
    game.Wait(5);

    std::vector<double> frames;
    for (auto _ : state) {
        for (int frame = 0; frame < 60 * 60; ++frame) {
            if (frame % 600 == 0) view.CameraObject().SetPose(city.pos, city.Look(frame / 3600.f));
            frames.push_back(TimedUpdate());
        }
    }
    state.counters["trains"] = static_cast<double>(AiTraffic::Instance->Trains().size());
    Bench::Report("Game update in the city with ten AI trains, median", Median(frames), 1.5, "ms");
    Bench::Report("Game update in the city with ten AI trains, 99th percentile", Percentile(frames, 99), 4, "ms");
}
BENCHMARK(CityWithTenAiTrains)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

/// A camera laps the main ring at line speed while the game goes on around it: saves, streaming and all.
void WorstUpdateInALap(benchmark::State& state) {
    Playtest game(Seasoned());
    game.Wait(5);
    const ScreenTakeover view(*RailwayGame::Instance, "Camera", Camera::OnScreen(), 1);
    const Content::RailLayout& railway = Content::Country::Shipped().railway;
    const float length = railway.lines[0].alignment.Length();
    const auto moveTo = [&](float chainage) {
        const Content::Place place = railway.PlaceAt(0, chainage, Content::MainTrackOffset);
        view.CameraObject().SetPose(place.At(0, 3, 0), place.Rotation());
    };
    // The cut from the depot to the line loads what is near at once, as a cut should; the lap starts after it.
    moveTo(0);
    game.Wait(2);
    std::vector<double> frames;
    for (auto _ : state) {
        for (float chainage = 0; chainage < length; chainage += LapKmh / 3.6f * Frame) {
            moveTo(chainage);
            frames.push_back(TimedUpdate());
        }
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_ms"] = Median(frames);
    Bench::Report("Worst update in a lap of the ring", std::ranges::max(frames), 12, "ms");
}
BENCHMARK(WorstUpdateInALap)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

struct SpotFigures {
    int drawCalls = 0;
    std::int64_t triangles = 0;
    double frameMs = 0;  ///< update and drawing
    double rssMb = 0;
};

/// The worst of every spot of the route, looking all round each.
SpotFigures VisitSpots(Playtest& game, int preset) {
    GraphicsOptions::ApplyPreset(preset);
    SpotFigures worst;
    for (const SpotWorst& here : LookRoundTheSpots(game, Headings, 0.5)) {
        fmt::print("{} on preset {}: {} calls, {} triangles, {:.1f} ms a frame\n", here.spot.id, preset, here.drawCalls,
                   here.triangles, here.frameMs);
        worst = {std::max(worst.drawCalls, here.drawCalls), std::max(worst.triangles, here.triangles),
                 std::max(worst.frameMs, static_cast<double>(here.frameMs)),
                 std::max(worst.rssMb, static_cast<double>(here.rssMb))};
    }
    return worst;
}

/// The eight spots of the in-game benchmark on the highest and the lowest preset, shadows and interface included.
void EightSpots(benchmark::State& state) {
    Playtest game(Seasoned());
    game.Wait(5);
    SpotFigures high, minimal;
    for (auto _ : state) {
        high = VisitSpots(game, GraphicsOptions::MaxUiLevel);
        minimal = VisitSpots(game, 0);
    }
    Bench::Report("Draw calls at the eight spots, High", high.drawCalls, 420, "");
    Bench::Report("Triangles at the eight spots, High", static_cast<double>(high.triangles), 400'000, "");
    Bench::Report("Draw calls at the eight spots, Minimal", minimal.drawCalls, 200, "");
    Bench::Report("Triangles at the eight spots, Minimal", static_cast<double>(minimal.triangles), 130'000, "");
    Bench::Report("Worst frame at the eight spots, Minimal", minimal.frameMs, 33, "ms");
    Bench::Report("Resident memory on High", high.rssMb, 600, "MB");
    state.counters["highFrameMs"] = high.frameMs;
}
BENCHMARK(EightSpots)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace Railway::Game
