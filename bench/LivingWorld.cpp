// What the living world costs a frame of the real game: other trains, an event on the line, road traffic, people,
// fields and weather, all at their busiest.

#include "budget/Budgets.h"
#include "content/map/Country.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/graphics/ScreenTakeover.h"
#include "game/track/TrackNavigator.h"
#include "game/traffic/AiTraffic.h"
#include "game/traffic/CityTrafficLights.h"
#include "game/traffic/CityTram.h"
#include "game/traffic/CityWalkers.h"
#include "game/traffic/RoadTraffic.h"
#include "game/traffic/RouteWalkers.h"
#include "game/traffic/TrackEvents.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainSpawner.h"
#include "game/world/FieldMachines.h"
#include "game/world/Spotters.h"
#include "game/world/TimeOfDay.h"
#include "game/world/WaterFlow.h"
#include "game/world/Weather.h"
#include "game/world/WorldLife.h"
#include "playtest/Playtest.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Railway::Game {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr float Frame = 1.f / 60;     ///< seconds
constexpr float EventAhead = 300;     ///< metres in front of the player's train
constexpr float CameraHeight = 12;    ///< metres above the middle of the town
constexpr int TimedFrames = 30 * 60;  ///< half a minute
constexpr double SettleSeconds = 60;  ///< for the traffic and the people to spread out
constexpr int PlayerLevel = 10;       ///< past the first, which knows neither weather nor night nor events
/// Real seconds for the rain to come. The weather fades by the real clock, which a playtest outruns.
constexpr float RainComesIn = 0.1f;

template <class... Kinds> void SetAllEnabled(bool enabled) {
    const auto set = [&](const auto& components) {
        for (Component* component : components) component->SetEnabled(enabled);
    };
    (set(Scene::FindAll<Kinds>()), ...);
}

/// The scenery that moves, and the events; the other trains come and go by their count.
void SetAlive(bool alive) {
    SetAllEnabled<Weather, FieldMachines, Spotters, WorldLife, WaterFlow, CityTrafficLights, CityWalkers, RouteWalkers,
                  CityTram, RoadTraffic, TrackEvents>(alive);
}

/// Milliseconds that each frame of half a minute takes without drawing, sorted.
std::vector<double> TimeFrames() {
    std::vector<double> frames;
    for (int frame = 0; frame < TimedFrames; ++frame) {
        const auto start = Stopwatch::now();
        Scene::Current().RunFrame(Frame, Graphics::SkipFrame);
        frames.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
    }
    std::ranges::sort(frames);
    return frames;
}

/// Cows on the line in front of the player's train: the game measures the train's approach to them every frame.
void PutAnEventAhead() {
    const LocomotiveController& locomotive = *TrainSpawner::DeployedLocomotive();
    const bool frontIsA = locomotive.ForceSign() > 0;
    TrackCursor place = TrainSpawner::DeployedConsist()->EndCouplerCursor(frontIsA);
    TrackNavigator::Move(place, EventAhead);
    TrackEvents::Instance->Spawn(TrackEvents::Type::Cows, place);
}

/// What the living world adds to a frame at its busiest: a rainy rush hour on the high preset, with ten other trains
/// on the network and cows ahead of the player's train, against the same game with all of it stopped and no other
/// trains.
void RushHourInRain(benchmark::State& state, const char* town) {
    Playtest game({.online = false});
    game.Until([] { return TrainSpawner::DeployedConsist() != nullptr; }, 30, "the player's train");
    GameState& saved = RailwayGame::Instance->State();
    saved.tutorial.done = true;
    saved.settings.showHints = false;
    saved.profile.level = PlayerLevel;
    GraphicsOptions::ApplyPreset(GraphicsOptions::MaxUiLevel);
    TimeOfDay::Set(TimeOfDay::Morning);
    Weather::Instance->rainShare = 1;
    Weather::Instance->transition = RainComesIn;
    Weather::SetBadWeatherChance(1);
    Weather::Instance->Begin(Weather::Kind::Rain);
    const ScreenTakeover view(*RailwayGame::Instance, "Camera", Camera::OnScreen(), 1);
    view.CameraObject().SetPosition(Content::Country::Shipped().TownNamed(town).area.center.At(0, CameraHeight, 0));

    for (auto _ : state) {
        SetAlive(false);
        AiTraffic::SetCount(0);
        game.Until([] { return AiTraffic::Instance->Trains().empty(); }, 60, "an empty network");
        game.Wait(2);
        const std::vector<double> still = TimeFrames();

        SetAlive(true);
        AiTraffic::SetCount(AiTraffic::MaxTrains);
        game.Until([] { return std::ssize(AiTraffic::Instance->Trains()) == AiTraffic::MaxTrains; }, 240, "ten trains");
        PutAnEventAhead();
        game.Wait(SettleSeconds);
        if (!TrackEvents::HasEvent()) PutAnEventAhead();
        const std::vector<double> alive = TimeFrames();

        state.counters["added_ms"] = alive[alive.size() / 2] - still[still.size() / 2];
        state.counters["still_ms"] = still[still.size() / 2];
        state.counters["p99_frame_ms"] = alive[alive.size() * 99 / 100];
        state.counters["event"] = TrackEvents::HasEvent() ? 1 : 0;
        state.counters["rain"] = Weather::RainAmount();
    }
    state.counters["trains"] = static_cast<double>(AiTraffic::Instance->Trains().size());
    state.counters["vehicles"] =
        static_cast<double>(std::ranges::count_if(Scene::Find<RoadTraffic>()->Cars(), &RoadTraffic::Car::active));
    Bench::Report(std::string("What the living world and ten other trains add to a frame, ") + town,
                  state.counters["added_ms"], 1, "ms");
}
BENCHMARK_CAPTURE(RushHourInRain, City, "city")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(RushHourInRain, Village, "meadow")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace Railway::Game
