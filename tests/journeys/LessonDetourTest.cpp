#include "game/core/GameEvents.h"
#include "game/core/RailwayGame.h"
#include "game/economy/FactoryService.h"
#include "game/economy/LessonRoute.h"
#include "game/economy/Tutorial.h"
#include "game/localisation/Loc.h"
#include "game/stations/CargoManager.h"
#include "game/stations/WagonCargo.h"
#include "game/trains/TrainSpawner.h"
#include "journeys/Driver.h"

#include <gtest/gtest.h>

namespace Railway::Game {
namespace {

class LessonDetour : public testing::Test {
protected:
    void ExpectLessonStep(int number) { player.UntilShown(Loc::T("tut.title", number, 8)); }

    Playtest play;
    Player player{play};
    Driver driver{player};
};

/// A newcomer who turns back to the depot on the way to the lake keeps the passengers and the lesson's step, and
/// sets off again from the depot to the lake that the lesson points at.
TEST_F(LessonDetour, GoesOnFromTheDepotWithThePassengersAboard) {
    player.WaitForTheGame();
    ExpectLessonStep(3);
    player.ServePassengers();
    player.SetLever(3);
    player.Until([] { return Tutorial::Instance->StepKey() == Tutorial::LakeApproachStep; }, 30, "the drive");
    player.Look("on the way");

    player.ReturnToDepot();
    player.Look("depot");
    ExpectLessonStep(6);
    player.Depart();
    player.Until([] { return CargoManager::Instance->CurrentConsist() == TrainSpawner::DeployedConsist(); }, 5,
                 "the train on the line");
    EXPECT_NE(CargoManager::Instance->StationId(), "stop_east") << "it leaves the depot as usual";
    const auto boundForLake = [](const WagonCargo* wagon) { return wagon && wagon->PassengersTo("stop_lake") > 0; };
    EXPECT_TRUE(std::ranges::any_of(CargoManager::Instance->TrainWagons(), boundForLake));

    const std::optional<float> lessonKm = LessonRoute::DistanceTo("stop_lake");
    ASSERT_TRUE(lessonKm);
    player.UntilShown(
        Loc::T("tut.target_km", Player::TheGame().Factories().SiteName("stop_lake"), FormatNumber(*lessonKm, "0.0")));
    ExpectLessonStep(6);

    driver.DriveTo("stop_lake");
    ExpectLessonStep(7);
    player.ServePassengers();
    ExpectLessonStep(8);
}

}  // namespace
}  // namespace Railway::Game
