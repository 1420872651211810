#include "budget/Budgets.h"
#include "content/map/Country.h"
#include "content/map/Map.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/traffic/CityTrafficLights.h"
#include "game/traffic/CityTram.h"
#include "game/traffic/CityWalkers.h"
#include "game/traffic/RoadTraffic.h"
#include "game/traffic/RouteWalkers.h"
#include "game/world/FieldMachines.h"
#include "game/world/Spotters.h"
#include "game/world/TimeOfDay.h"
#include "game/world/WaterFlow.h"
#include "game/world/Weather.h"
#include "game/world/WorldLife.h"
#include "support/TestGame.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Railway::Content {
namespace {

using namespace Game;
using Stopwatch = std::chrono::steady_clock;

template <class... Kinds> void SetAllEnabled(bool enabled) {
    const auto set = [&](const auto& components) {
        for (Component* component : components) component->SetEnabled(enabled);
    };
    (set(Scene::FindAll<Kinds>()), ...);
}

void SetAlive(bool alive) {
    SetAllEnabled<Weather, FieldMachines, Spotters, WorldLife, WaterFlow, CityTrafficLights, CityWalkers, RouteWalkers,
                  CityTram, RoadTraffic>(alive);
}

/// Milliseconds that each frame of half a minute takes without drawing, sorted.
std::vector<double> TimeFrames() {
    std::vector<double> frames;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        const auto start = Stopwatch::now();
        Scene::Current().RunFrame(1.f / 60, Graphics::SkipFrame);
        frames.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
    }
    std::ranges::sort(frames);
    return frames;
}

/// What roads, people, fields and weather add to a frame at their busiest: a rainy rush hour on the high preset.
void RushHourInRain(benchmark::State& state, const char* town) {
    TestGame game({.build = [&](RailwayGame& root) {
        BuildMap(Country::Shipped());
        root.Owner().Add<Weather>().rainShare = 1;
        Object& camera = Object::Create("Camera").Add<Camera>().Owner();
        camera.SetPosition(Country::Shipped().TownNamed(town).area.center.At(0, 12, 0));
        SetAlive(false);
    }});
    game->State().profile.level = 2;
    GraphicsOptions::ApplyPreset(GraphicsOptions::MaxUiLevel);
    TimeOfDay::Set(TimeOfDay::Morning);
    Weather::SetBadWeatherChance(1);

    for (auto _ : state) {
        const std::vector<double> still = TimeFrames();
        SetAlive(true);
        game.Run(60);
        const std::vector<double> alive = TimeFrames();
        state.counters["added_ms"] = alive[alive.size() / 2] - still[still.size() / 2];
        state.counters["p99_frame_ms"] = alive[alive.size() * 99 / 100];
    }
    state.counters["vehicles"] = std::ranges::count_if(Scene::Find<RoadTraffic>()->Cars(), &RoadTraffic::Car::active);
    Bench::Report(std::string("What the living world adds to a frame, ") + town, state.counters["added_ms"], 1, "ms");
}
BENCHMARK_CAPTURE(RushHourInRain, City, "city")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(RushHourInRain, Village, "meadow")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace Railway::Content
