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

constexpr int Trailers = 4;  ///< of 72 seats each: as many as the starter locomotive takes
constexpr int DrawCalls = 400, Triangles = 400'000;

int Riders() {
    int riders = 0;
    for (const Ref<WagonCargo>& wagon : CargoManager::Instance->TrainWagons())
        if (const PassengerCabin* cabin = wagon->Cabin()) riders += static_cast<int>(cabin->Riders().size());
    return riders;
}

/// Every seat of a full train taken, 288 of them, each rider a figure of its own, and the frame still within
/// the map's budget on the highest preset, from each of the train's cameras. The riders come back with a saved
/// trip, which seats them all at once.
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
        game.Wallet().Add(Currency::Coins, 100'000, "test");
        player.ReturnToDepot();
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
    ASSERT_EQ(CargoManager::Instance->TrainWagons().size(), static_cast<std::size_t>(Trailers));
    EXPECT_EQ(Riders(), Trailers * 72);
    GraphicsOptions::ApplyPreset(GraphicsOptions::MaxUiLevel);
    for (const char* view :
         {"the cab", "above the locomotive", "above the middle", "above the last wagon", "cinematic"}) {
        play.Wait(1);
        const PlaytestStats stats = play.Stats();
        fmt::print("{} riders, {}: {} calls, {} triangles\n", Riders(), view, stats.drawCalls, stats.triangles);
        EXPECT_LE(stats.drawCalls, DrawCalls) << view;
        EXPECT_LE(stats.triangles, Triangles) << view;
        play.Press(Key::Tab);
    }
}

}  // namespace
}  // namespace Railway::Game
