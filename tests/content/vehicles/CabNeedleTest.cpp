/*
 * Deploys the starter train and reads the angles of the cab's needles, first at rest and then at a
 * set speed, to see that they follow the locomotive's values.
 */
#include "content/vehicles/CabNeedle.h"
#include "content/vehicles/VehicleModels.h"
#include "game/core/GameData.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainSettings.h"
#include "support/TestDepot.h"
#include "support/TestGame.h"
#include "support/TrackLayout.h"

#include <gtest/gtest.h>

namespace Railway::Content {
namespace {

using namespace Game;

/// Degrees clockwise from straight up, as the driver sees it.
float Deflection(const CabNeedle& needle) {
    // Undoing the dial's tilt leaves the needle's turn in the dial's plane. With x passed first,
    // atan2 grows clockwise from up: a tip at (1, 0) gives 90 degrees.
    const Vec3 tip = Inverse(needle.dial) * needle.Owner().LocalRotation() * Axis::Up;
    return std::atan2(tip.x, tip.y) * RadToDeg;
}

TEST(CabNeedles, FollowTheStarterTrainAsItIsDriven) {
    TestGame game({.catalog = GameData::LoadCatalog(), .build = [](RailwayGame&) {
                       RegisterVehicleModels();
                       AddTestDepot(*TrackLayout().Straight(800).StartNode());
                   }});
    ASSERT_TRUE(TrainSpawner::Instance->TryDeploy());
    game.Run(0.5f);
    LocomotiveController& locomotive = *TrainSpawner::DeployedLocomotive();
    const auto needles = locomotive.Owner().GetAllInChildren<CabNeedle>();
    ASSERT_EQ(needles.size(), 3u);
    // Needles are told apart by their order among the children, so reordering them in the model
    // breaks this test.
    const CabNeedle &speed = *needles[0], &brake = *needles[2];
    EXPECT_NEAR(Deflection(speed), -CabNeedle::Sweep / 2, 1);
    EXPECT_NEAR(Deflection(brake), CabNeedle::Sweep * (locomotive.Brake() - 0.5f), 1);

    // Mid-scale lies at 0.625 of top speed, so the dial reaches 1.25 times that speed: for 100
    // km/h it ends at 125, with 62.5 pointing straight up.
    TrainSpawner::DeployedConsist()->SetSpeed(FromKmh(locomotive.maxSpeedKmh * 0.625f) * locomotive.ForceSign());
    game.Run(0.04f);
    EXPECT_NEAR(Deflection(speed), 0, 3);
}

}  // namespace
}  // namespace Railway::Content
