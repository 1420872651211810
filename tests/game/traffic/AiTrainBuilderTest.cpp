#include "game/traffic/AiTraffic.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainManager.h"

#include "support/TrackLayout.h"

#include <gtest/gtest.h>

namespace Railway::Game {
namespace {

/// A train of boxes, as the population builds one where the catalog has no models, laid out back from its head.
class AiTrainBuilderTest : public testing::Test {
protected:
    AiTrain* SpawnAt(float head) { return traffic.Spawn(AiTrain::Kind::Freight, {line, head, 1}); }
    int Vehicles() const { return static_cast<int>(Scene::FindAll<RailVehicle>(Include::Inactive).size()); }

    Scene scene;
    TrackLayout track;
    TrackSegment& line = track.Straight(1000);
    AiTraffic& traffic = Object::Create("AI traffic").Add<AiTraffic>();
};

TEST_F(AiTrainBuilderTest, EveryVehicleStandsOnTheTrackAndAShortTrackLeavesNoneBehind) {
    const AiTrain* measured = SpawnAt(900);
    ASSERT_NE(measured, nullptr);
    ASSERT_EQ(std::ssize(measured->vehicles), 1 + traffic.freightCars);
    const auto& last = *measured->vehicles.back()->Get<RailVehicle>();
    const float reach = 900 - last.startDistance;  // from the head to the middle of the last wagon
    traffic.Clear();
    scene.RunFrame(0.02f);
    ASSERT_EQ(Vehicles(), 0);

    // The last wagon's far coupler may hang beyond the end of the track.
    EXPECT_NE(SpawnAt(reach + 0.05f), nullptr);
    traffic.Clear();
    scene.RunFrame(0.02f);
    EXPECT_EQ(SpawnAt(reach - 0.05f), nullptr);
    scene.RunFrame(0.02f);
    EXPECT_EQ(Vehicles(), 0);
    EXPECT_TRUE(traffic.Trains().empty());
}

// Wagons that stood apart, as when the track was not quite long enough where they were laid.
TEST_F(AiTrainBuilderTest, TheTrainGathersWhatStandsWithinReachAndLeavesTheRestBehind) {
    TrainManager& manager = TrainManager::GetOrCreate();
    const float couplingDistance = manager.couplingDistance;
    AiTrain* train = SpawnAt(900);
    ASSERT_NE(train, nullptr);
    const std::vector<Ref<Object>> built = train->vehicles;
    const auto moveBack = [&](std::size_t from, float metres) {
        for (std::size_t i = from; i < built.size(); ++i) built[i]->Get<RailVehicle>()->startDistance -= metres;
    };
    moveBack(2, 2);                 // within the reach of the driver's coupling, beyond the manager's
    moveBack(built.size() - 1, 5);  // out of every reach
    train->SetEnabled(false);
    scene.RunFrame(0.02f);
    ASSERT_NE(train->Consist(), nullptr);
    EXPECT_EQ(train->Consist()->Count(), 2) << "the gaps are wider than the manager couples by itself";
    train->SetEnabled(true);

    for (int frame = 0; frame < 600 && !train->Ready(); ++frame) scene.RunFrame(0.02f);
    ASSERT_TRUE(train->Ready());
    EXPECT_EQ(train->Consist()->Count(), std::ssize(built) - 1);
    EXPECT_EQ(std::ssize(train->vehicles), std::ssize(built) - 1);
    EXPECT_FALSE(built.back()) << "the wagon left behind is taken away";
    EXPECT_EQ(manager.couplingDistance, couplingDistance);
}

}  // namespace
}  // namespace Railway::Game
