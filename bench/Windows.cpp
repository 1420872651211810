#include "content/canvas/MainCanvas.h"
#include "game/core/GameData.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/RailwayUI.h"
#include "support/MidGame.h"
#include "support/TestGame.h"

#include <benchmark/benchmark.h>

namespace Railway::Game {
namespace {

/// One refill of an open window on a mid-game save, with the layout that follows it.
void Refill(benchmark::State& state, Ref<UiWindow> MenuWindowsView::*which) {
    TestGame game({.catalog = GameData::LoadCatalog(),
                   .build = [](RailwayGame&) { Content::BuildMainCanvas(); },
                   .save = MakeMidGame});
    MenuWindows& windows = Scene::Find<RailwayUI>()->Windows();
    UiWindow& window = *(windows.view.*which);
    windows.OpenWindow(window);
    game.Run(1);

    // Identities rise in the order of creation, so a rebuilt row shows as well as an added one.
    const Identity newest = Object::Create("Marker").Id();
    for (auto _ : state) {
        windows.FillWindow(window);
        Canvas::LayOutAll();
    }
    const std::vector<UiRect*> rects = window.Owner().GetAllInChildren<UiRect>();
    state.counters["objects"] = static_cast<double>(rects.size());
    state.counters["newObjects"] =
        static_cast<double>(std::ranges::count_if(rects, [&](const UiRect* rect) { return rect->Id() > newest; }));
}

BENCHMARK_CAPTURE(Refill, Factories, &MenuWindowsView::factoriesWindow)->Iterations(1000);
BENCHMARK_CAPTURE(Refill, Settings, &MenuWindowsView::settingsWindow)->Iterations(1000);
BENCHMARK_CAPTURE(Refill, Achievements, &MenuWindowsView::achievementsWindow)->Iterations(1000);
BENCHMARK_CAPTURE(Refill, Tasks, &MenuWindowsView::tasksWindow)->Iterations(1000);
BENCHMARK_CAPTURE(Refill, Pass, &MenuWindowsView::passWindow)->Iterations(1000);

}  // namespace
}  // namespace Railway::Game
