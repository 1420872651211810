// What a save costs the main thread late in the game.

#include "budget/Budgets.h"
#include "engine/system/Clock.h"
#include "game/core/AntiCheat.h"
#include "game/core/GameState.h"

#include <benchmark/benchmark.h>

namespace Railway::Game {
namespace {

// Makes one record and fills the vector with copies of the pointer to it, so all entries share
// that record. That suits a state that is only read: a change through one entry would show in
// every other.
template <class Record> std::vector<std::shared_ptr<Record>> Many(int count, const Record& record) {
    return std::vector(count, std::make_shared<Record>(record));
}

/// Everything bought and built, and a train of thirty wagons out on the line.
GameState LateGame() {
    const std::vector<StockEntry> stock(6, {"central_station", 123.456f});
    const std::vector<std::string> keys(60, "lm_wind_turbines");
    const TripTrackPosition place{
        {1234.56f, 12.34f, -987.65f}, {1334.56f, 13.34f, -887.65f}, {1284.5f, 12.8f, -937.6f}, 70.71f, 1};

    GameState state;
    state.locomotives = Many(7, OwnedLocomotive{.defId = "te116",
                                                .condition = 87.65f,
                                                .fuel = 4321.5f,
                                                .odometerKm = 1234.5678,
                                                .upgrades = std::vector<UpgradeLevelState>(4, {"acceleration", 5})});
    state.wagons = Many(60, OwnedWagon{.defId = "timber_car"});
    state.wagonCargo = Many(60, WagonCargoState{"fleet_42", "passengers", 57, 912.5f, "stop_lake", stock});
    state.factories = Many(14, FactoryState{"wood_plant", true, 5, 5, stock, 1'800'000'000});
    state.tradePressure = Many(30, TradePressure{"wood_plant", "boards", 123.4f, 56.7f, 1'800'000'000});
    state.orders = Many(3, OrderState{.items = stock});
    state.stats.assign(20, {"money_earned", 12'345'678.9});
    state.research = state.achievementsClaimed = state.hintsSeen = state.photoTasksDone = keys;
    state.train.trip = std::make_shared<TripCheckpoint>();
    // Each of the 33 vehicles gets the same place for both of its positions, so the checkpoint has
    // full-length numbers to write throughout.
    state.train.trip->vehicles.assign(33, {.a = place, .b = place});
    return state;
}

// The state is built before the stopwatch starts, so the figure holds only the turning into JSON
// and the signing.
void SerialiseAndSign(benchmark::State& run) {
    const GameState state = LateGame();
    const Engine::Stopwatch stopwatch;
    // ToJson runs anew in each pass, and DoNotOptimize keeps the compiler from dropping a
    // signature that nobody reads.
    for (auto _ : run) benchmark::DoNotOptimize(AntiCheat::Sign(state.ToJson()));
    // The mean for one save: 500 passes in 600 ms would report 1.2 ms, within the budget of 2.
    Bench::Report("A save late in the game, on the main thread", stopwatch.Milliseconds() / run.iterations(), 2, "ms");
    // Serialises once more after the time has been read, so this call is not in the figure. It
    // counts the JSON before signing.
    run.counters["bytes"] = state.ToJson().size();
}
BENCHMARK(SerialiseAndSign)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Railway::Game
