/*
 * Plays the opening of a new game through the player's own actions and checks lesson steps,
 * missions and rewards on the way. The Player taps and serves passengers, the Driver moves the
 * train, and the Ledger tells what coins were paid for. The stages share one running game, and
 * each starts from the state that the one before has left.
 */
#include "journeys/FirstMinutes.h"

#include "game/core/GameState.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/core/Wallet.h"
#include "game/economy/Fleet.h"
#include "game/economy/ObjectivesService.h"
#include "game/economy/OrdersService.h"
#include "game/economy/Tutorial.h"
#include "game/localisation/Loc.h"
#include "game/stations/CargoManager.h"
#include "game/trains/SpeedLimits.h"
#include "game/ui/screens/LoadingScreen.h"

#include <gmock/gmock.h>

namespace Railway::Game {

using testing::Contains;

// The order is fixed: the lesson must be finished before the missions begin, and each mission
// opens the next.
void FirstMinutes::PlayThem() {
    StartInTheCab();
    DriveToLake();
    FinishTheLesson();
    MakeTheFirstRun();
    MakeAScheduledRun();
    BuyATimberWagon();
}

void FirstMinutes::ExpectLessonStep(int number) {
    player.UntilShown(Loc::T("tut.title", number, 8));
}

void FirstMinutes::ExpectMission(std::string_view key) {
    // A failed ASSERT leaves just this helper; the stage that called it carries on.
    ASSERT_EQ(game.Objectives().CurrentStep()->key, key);
    player.UntilShown(game.Objectives().CurrentMission()->LocalizedName());
}

void FirstMinutes::StartInTheCab() {
    // One step of the game comes first, so that the loading screen is there to be found.
    play.Step();
    const LoadingScreen& loading = *Scene::Find<LoadingScreen>();
    EXPECT_TRUE(loading.IsEnabled());
    // The pause button exists already, but a tap on it has to fail while something lies over it.
    EXPECT_THROW(play.TapObject(Player::PauseMenu.button), PlaytestError) << "the loading screen covers it";
    player.WaitForTheGame();
    EXPECT_FALSE(loading.IsEnabled());
    ExpectLessonStep(3);
    EXPECT_EQ(CargoManager::Instance->StationId(), "stop_east");
    player.Look("start");
}

void FirstMinutes::DriveToLake() {
    player.ServePassengers();
    ExpectLessonStep(5);
    // Also proves that the route passes limits for both a bridge and a tunnel.
    driver.DriveToByWayOf("stop_lake", {SpeedLimits::Kind::Bridge, SpeedLimits::Kind::Tunnel});
    ExpectLessonStep(7);
}

void FirstMinutes::FinishTheLesson() {
    player.ServePassengers();
    ExpectLessonStep(8);
    EXPECT_GT(ledger.Coins("fare"), 0);
    // Read before the tap on the button, since that tap brings the reward and the gems are
    // compared as a difference.
    const std::int64_t gems = game.Wallet().Gems();
    player.Tap("NextButton");
    player.Look("reward");
    EXPECT_FALSE(Tutorial::Active());
    EXPECT_EQ(ledger.Coins("reward_tutorial"), 1000);
    EXPECT_EQ(game.Wallet().Gems(), gems + 25);
    EXPECT_EQ(game.Progression().Level(), 2);
}

void FirstMinutes::MakeTheFirstRun() {
    ExpectMission("first_run");
    driver.DriveTo("central_station");
    player.ServePassengers();
}

void FirstMinutes::MakeAScheduledRun() {
    ExpectMission("schedule_run");
    player.OpenWindow("Tasks");
    // Kept before the tap, so that the run chosen in the window can be compared with the active
    // one. Its row is named by its id, such as run3 for id 3.
    const auto run = game.Orders().Runs().front();
    player.TapRow(Format("run{0}", run->id));
    player.CloseWindow();
    ASSERT_EQ(game.Orders().ActiveRun(), run);
    // A run with no seconds left to show needs its passengers served here first; otherwise the
    // train leaves at once.
    if (!game.Orders().SecondsLeft(run)) player.ServePassengers();
    driver.DriveTo(run->to);
    player.ServePassengers();
    EXPECT_EQ(ledger.Coins("schedule_run"), run->reward) << "on time, and so paid in full";
}

void FirstMinutes::BuyATimberWagon() {
    ExpectMission("buy_wood_wagon");
    const std::vector<std::string> popups = player.ReturnToDepot();
    // Other popups may appear as well, and their order does not matter.
    EXPECT_THAT(popups, Contains("trip"));
    EXPECT_THAT(popups, Contains("level"));
    player.BuyWagon("timber_car");
    // The purchase alone must complete the mission and bring up the next one.
    ExpectMission("deliver_wood");
}

}  // namespace Railway::Game
