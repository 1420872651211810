#include "budget/Budgets.h"
#include "engine/canvas/CanvasSystem.h"
#include "game/traffic/RouteGuide.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"
#include "game/ui/hud/DrivingHud.h"
#include "game/ui/hud/GuidancePanel.h"
#include "support/TestCab.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Railway::Game {
namespace {

/// What the driving screen adds to a frame: the HUD, the guidance panel, the map, their layout, and the triangles of
/// every canvas. The train runs up to a limit and a switch meanwhile, with its speed and throttle changing all the
/// time.
void DrivingScreen(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    TestCab cab(300);
    // The controller and the map are stood down, so that they run once a frame and inside the measurement.
    cab.ui->SetEnabled(false);
    Component& map = *MiniMap::Instance;
    map.SetEnabled(false);
    RouteGuide::Select("forest");
    cab.ui->Hub()->SetTouchLever(3);
    TestCab::Loco().Vehicle()->Consist()->SetHeldAfterRestore(false);

    std::size_t drawCalls = 0;
    double totalMs = 0;
    for (auto _ : state) {
        cab.Step();
        const Clock::time_point start = Clock::now();
        cab.ui->Guidance().UpdateTutorial();
        cab.ui->Hud().UpdateDriveHud();
        map.OnUpdate();
        Canvas::LayOutAll();
        drawCalls = std::max(drawCalls, CanvasSystem::Get().Compose().batches.size());
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        totalMs += seconds * 1000;
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
    state.counters["finalKmh"] = TestCab::Loco().CabSpeed() * 3.6;
    Bench::Report("Driving HUD with the corner map, update", totalMs / static_cast<double>(state.iterations()), 0.3,
                  "ms");
    Bench::Report("Driving HUD with the corner map, draw calls", static_cast<double>(drawCalls), 25, "");
}

BENCHMARK(DrivingScreen)->UseManualTime()->Iterations(2400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Railway::Game
