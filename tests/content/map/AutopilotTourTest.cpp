/*
 * Drives a long train on autopilot from the depot to a served site, with one test case per site
 * id. The save receives the upgrade and the extra wagons before the game is built; the train is
 * then deployed, sent to the site's station and stepped in tenths of a second. Speeds before and
 * after a step reveal an impact, and the vehicles' final places show whether the trip ended inside
 * the station.
 */
#include "MapGame.h"
#include "content/vehicles/VehicleModels.h"
#include "engine/support/LogCapture.h"
#include "game/economy/GarageService.h"
#include "game/track/CargoStation.h"
#include "game/trains/Autopilot.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailSignals.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainSpawner.h"

#include <gmock/gmock.h>

namespace Railway::Content {
namespace {

using namespace Game;

constexpr size_t Wagons = 6;
constexpr float Frame = 0.1f, LongestTrip = 1800;  ///< seconds
constexpr float HardestBraking = 3;                ///< m/s²; anything sharper is an impact

void OwnLongTrainWithAutopilot(GameState& state) {
    state.locomotives.front()->upgrades.push_back({GarageService::Autopilot, 1});
    // Wagons already in the train count, so a save that starts with two gains four. Cloning needs
    // at least one owned wagon, and the fresh uid matters because the train lists its wagons by
    // uid.
    while (state.train.wagons.size() < Wagons) {
        const auto wagon = std::make_shared<OwnedWagon>(*state.wagons.front());
        wagon->uid = state.nextUid++;
        state.wagons.push_back(wagon);
        state.train.wagons.push_back(wagon->uid);
    }
}

std::vector<std::string> ServedSites() {
    std::vector<std::string> ids;
    for (const SitePlan& site : MapPlan::Load().sites)
        if (!SiteLayout::Of(site.kind).servedTracks.empty()) ids.push_back(site.id);
    return ids;
}

class AutopilotTour : public testing::TestWithParam<std::string> {};

TEST_P(AutopilotTour, TakesSevenVehiclesFromTheDepotWithoutAnImpact) {
    const LogCapture errors;
    TestGameOptions options = OnTheMap([](Object&) {
        RegisterVehicleModels();
        BuildPlayer();
    });
    options.save = OwnLongTrainWithAutopilot;
    TestGame game(options);
    int redsPassed = 0;
    RailSignals::RedPassed.Add([&](TrainConsist&, RailSignal&) { ++redsPassed; });

    ASSERT_TRUE(TrainSpawner::Instance->TryDeploy());
    game.Run(1);
    const std::shared_ptr<TrainConsist> train = TrainSpawner::DeployedConsist();
    const auto zone =
        std::ranges::find(CargoStation::All(), GetParam(), [](const auto& any) { return any->factoryId; });
    const Outcome started = Autopilot::Instance->TryStart(*zone);
    ASSERT_TRUE(started) << started.message;

    float seconds = 0;
    // Running out of time does not fail here: a train still under way after 1800 s is left to the
    // check below that its vehicles stand inside the zone.
    for (; Autopilot::Instance->Active() && seconds < LongestTrip; seconds += Frame) {
        const float before = std::abs(train->Speed());
        game.Run(Frame, Frame);
        const Vec3 place = TrainSpawner::DeployedLocomotive()->Owner().Position();
        // Allows a loss of 3 * 0.1 + 0.2 = 0.5 m/s per step; gaining speed gives a negative
        // difference and passes.
        ASSERT_LT(before - std::abs(train->Speed()), HardestBraking * Frame + 0.2f) << place.x << ", " << place.z;
    }
    RecordProperty("seconds", static_cast<int>(seconds));
    const std::vector<Ref<Object>>& vehicles = TrainSpawner::Instance->Spawned();
    EXPECT_EQ(vehicles.size(), Wagons + 1);
    for (const Ref<Object>& vehicle : vehicles) EXPECT_TRUE((*zone)->Contains(vehicle->Position()));
    EXPECT_EQ(redsPassed, 0);
    EXPECT_THAT(errors.lines, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(To, AutopilotTour, testing::ValuesIn(ServedSites()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Railway::Content
