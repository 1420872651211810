#include "game/trains/TrackRoute.h"
#include "support/TestTrain.h"

#include <gmock/gmock.h>

namespace Railway {
namespace {

/// On a route along 1 km of straight line, from the front of a train at 100 m, to a second train whose nearest end
/// stands 300 m farther on.
float GapAhead(float otherSpeed, int otherFacing) {
    const Scene scene;
    TrackLayout track;
    TrackSegment& line = track.Straight(1000);
    TrainManager::GetOrCreate();
    const TestTrain own = TestTrain::Wagons({line, 100, 1}, 1);
    const float front = otherFacing < 0 ? 400 : 400 + 14;
    const TestTrain other = TestTrain::Wagons({line, front, otherFacing}, 1);
    other.SetSpeed(otherSpeed);
    const std::vector<TrackSpan> route{{line, 100, 1000, 1, 0, nullptr}};
    return TrackRoute::GapAhead(route, *own.Consist(), 0);
}

TEST(TrackRouteTest, HalvesTheGapToATrainThatComesTheOtherWay) {
    struct Case {
        float speed;  ///< m/s toward the other train's own front
        int facing;   ///< +1 along the line, as the route runs
        float gap;
    };
    // Facing back, a positive speed comes towards the route's train; facing along, a negative one does.
    for (const auto& [speed, facing, gap] : {Case{0, -1, 300}, Case{10, -1, 150}, Case{-10, -1, 300}, Case{0, 1, 300},
                                             Case{-10, 1, 150}, Case{10, 1, 300}}) {
        EXPECT_NEAR(GapAhead(speed, facing), gap, 0.5f) << speed << " m/s, facing " << facing;
    }
}

/// From 50 m along the diverging track of a switch, towards the switch and on along a 200 m approach, with a wagon on
/// the straight track whose near end stands `fromSwitch` metres from the switch.
float GapToAWagonBeside(float fromSwitch) {
    const Scene scene;
    TrackLayout track;
    TrackSegment& approach = track.Straight(200);
    const TrackLayout::Turnout turnout = track.Fork(*approach.EndNode(), 120, 4.5f);
    TrainManager::GetOrCreate();
    const TestTrain own = TestTrain::Wagons({turnout.diverging, 70, -1}, 1);
    const TestTrain beside = TestTrain::Wagons({turnout.straight, fromSwitch, -1}, 1);
    const std::vector<TrackSpan> route{{turnout.diverging, 70, 0, -1, 0, approach.EndNode()},
                                       {approach, 200, 0, -1, 70, nullptr}};
    return TrackRoute::GapAhead(route, *own.Consist(), 0);
}

TEST(TrackRouteTest, KeepsClearOfAWagonWhereItsTrackJoinsTheRoute) {
    // Both of the wagon's ends are off the route, but within 40 m of the switch it stands in the way.
    EXPECT_NEAR(GapToAWagonBeside(5), 70 - 40, 0.5f);
    EXPECT_NEAR(GapToAWagonBeside(20), 70 - 40, 0.5f);
    EXPECT_EQ(GapToAWagonBeside(60), Infinity);
}

}  // namespace
}  // namespace Railway
