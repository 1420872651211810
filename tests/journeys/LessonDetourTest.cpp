#include "game/core/RailwayGame.h"
#include "game/economy/FactoryService.h"
#include "game/economy/LessonRoute.h"
#include "game/economy/Tutorial.h"
#include "game/localisation/Loc.h"
#include "game/stations/CargoManager.h"
#include "game/traffic/RouteGuide.h"
#include "game/trains/SpeedLimits.h"
#include "game/trains/TrainSpawner.h"
#include "journeys/Driver.h"

#include <gtest/gtest.h>

namespace Railway::Game {
namespace {

/// How much longer than the crow flies the way to the lake may be, for the lesson's distance still to tell it.
constexpr float LongestDetour = 1.5f;

float Length(const std::vector<Vec3>& points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

class LessonDetour : public testing::Test {
protected:
    void ExpectLessonStep(int number) { player.UntilShown(Loc::T("tut.title", number, 8)); }

    Playtest play;
    Player player{play};
    Driver driver{player};
};

/// A newcomer who turns back to the depot on the way to the lake, and sets off again, meets the lesson's way there
/// as the lesson tells it: from East, facing the lake, over the river bridge and through the tunnel.
TEST_F(LessonDetour, SetsOffAgainFromTheFirstStopTowardTheLake) {
    player.WaitForTheGame();
    ExpectLessonStep(3);
    player.ServePassengers();
    player.SetLever(3);
    player.Until([] { return Tutorial::Instance->StepKey() == Tutorial::LakeApproachStep; }, 30, "the drive");
    player.Look("on the way");

    player.ReturnToDepot();
    ExpectLessonStep(2);
    player.Look("depot");
    player.Depart();
    ExpectLessonStep(3);
    EXPECT_EQ(CargoManager::Instance->StationId(), "stop_east");
    player.ServePassengers();
    ExpectLessonStep(5);

    player.Until([] { return RouteGuide::TargetId() == "stop_lake" && !RouteGuide::Points().empty(); }, 2,
                 "the way to the lake");
    EXPECT_FALSE(RouteGuide::NeedsReverse());
    const std::optional<float> lessonKm = LessonRoute::DistanceTo("stop_lake");
    ASSERT_TRUE(lessonKm);
    player.UntilShown(
        Loc::T("tut.target_km", Player::TheGame().Factories().SiteName("stop_lake"), FormatNumber(*lessonKm, "0.0")));
    EXPECT_LT(Length(RouteGuide::Points()), LongestDetour * *lessonKm * 1000) << "the lesson says " << *lessonKm;

    driver.DriveToByWayOf("stop_lake", {SpeedLimits::Kind::Bridge, SpeedLimits::Kind::Tunnel});
    ExpectLessonStep(7);
    player.ServePassengers();
    ExpectLessonStep(8);
}

}  // namespace
}  // namespace Railway::Game
