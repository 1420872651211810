#include "game/traffic/AiTraffic.h"
#include "game/trains/RailVehicle.h"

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

}  // namespace
}  // namespace Railway::Game
