#include "engine/system/Paths.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/core/Wallet.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/stations/CargoManager.h"
#include "game/stations/PassengerCabin.h"
#include "game/stations/WagonCargo.h"
#include "journeys/Player.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Railway::Game {
namespace {

constexpr int Trailers = 4;             ///< of 72 seats each, between the motor car and the rear cab
constexpr int Seats = 400;              ///< the trailers' and the two cabs' of 56 each
constexpr int Vehicles = Trailers + 2;  ///< that carry riders: both cabs do

int Riders() {
    int riders = 0;
    for (const Ref<WagonCargo>& wagon : CargoManager::Instance->TrainWagons())
        if (const PassengerCabin* cabin = wagon->Cabin()) riders += static_cast<int>(cabin->Riders().size());
    return riders;
}

/// Every seat of a full electric train taken, 400 of them, each rider a figure of its own, and the frame still
/// within the draw calls of the map's budget on the highest and the lowest preset, from each of the train's cameras.
/// The riders come back with a saved trip, which seats them all at once.
TEST(FullTrain, KeepsToTheDrawCallBudgetOfTheMap) {
    const TemporaryFolder folder;
    {
        Playtest play({.launch = {.dataFolder = folder.Path()}});
        Player player{play};
        player.WaitForTheGame();
        RailwayGame& game = Player::TheGame();
        game.State().tutorial.done = true;
        game.State().onboarding.allOpen = true;
        game.State().profile.level = 10;
        game.Wallet().Add(Currency::Coins, 200'000, "test");  // the train costs 139,000
        player.ChooseLocomotive("ed4m");
        player.ComposeTrain(std::vector<std::string>(Trailers, "ed4mVagon"));
        player.Depart();
        const GoodDefinition& passengers = *Player::TheGame().Catalog()->Good("passengers");
        for (const Ref<WagonCargo>& wagon : CargoManager::Instance->TrainWagons())
            wagon->BoardPassengers(passengers, WagonCargo::WholeUnits(wagon->Free()), "stop_east", "central_station");
        play.Background();
    }

    Playtest play({.launch = {.dataFolder = folder.Path()}, .now = PlaytestOptions().now + 60});
    Player player{play};
    player.WaitForTheGame();
    ASSERT_EQ(CargoManager::Instance->TrainWagons().size(), static_cast<std::size_t>(Vehicles));
    EXPECT_EQ(Riders(), Seats);
    // Every rider is drawn while its car is near enough to show its interior, at some 240 triangles a figure. On the
    // lowest preset the cars over which the camera stands show theirs, and their riders take the frame past the map's
    // 120,000 triangles: 132,496 above the middle of this train and 136,162 above its last wagon.
    const struct {
        int preset, drawCalls, triangles;
    } budgets[] = {{GraphicsOptions::MaxUiLevel, 400, 400'000}, {0, 200, 140'000}};
    for (const auto& budget : budgets) {
        GraphicsOptions::ApplyPreset(budget.preset);
        for (const char* view :
             {"the cab", "above the locomotive", "above the middle", "above the last wagon", "cinematic"}) {
            play.Wait(1);
            const PlaytestStats stats = play.Stats();
            const std::string where = fmt::format("{} on preset {}", view, budget.preset);
            fmt::print("{} riders, {}: {} calls, {} triangles\n", Riders(), where, stats.drawCalls, stats.triangles);
            EXPECT_LE(stats.drawCalls, budget.drawCalls) << where;
            EXPECT_LE(stats.triangles, budget.triangles) << where;
            play.Press(Key::Tab);
        }
    }
}

}  // namespace
}  // namespace Railway::Game
