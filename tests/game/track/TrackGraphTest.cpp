/*
 * Checks the track as a graph: nodes joined by segments, switches where one side of a node has
 * several, and the cursor and walker that travel over them. A cursor is a segment, a distance
 * along it and a direction of 1 or -1. The navigator moves it and asks the switch at a node which
 * segment comes next. The walker records such a journey as spans, so that places on the track can
 * be turned into distances along the path.
 */
#include "game/track/TrackNavigator.h"
#include "game/track/TrackPathWalker.h"
#include "support/TrackLayout.h"

#include <gtest/gtest.h>

namespace Railway {
namespace {

using Side = TrackNode::Side;

class TrackGraphTest : public testing::Test {
protected:
    Scene scene;
    TrackLayout track;
};

TEST_F(TrackGraphTest, AQuarterBendIsACircularArcMeasuredInEvenMetres) {
    const TrackSegment& bend = track.Bend(track.Node({}), 200, 90);
    EXPECT_NEAR(bend.Length(), 100 * Pi, 0.1f);
    EXPECT_NEAR(bend.Curve().Shape().EstimateMinRadius(32), 200, 5);
    // One metre of distance must be one metre on the ground all along the bend, which a plain
    // curve parameter would not give.
    for (float s = 0; s + 1 < bend.Length(); s += 7) {
        EXPECT_NEAR(Distance(bend.GetPosition(s), Vec3(200, 0, 0)), 200, 0.1f);
        EXPECT_NEAR(Distance(bend.GetPosition(s), bend.GetPosition(s + 1)), 1, 0.002f);
        EXPECT_TRUE(bend.WorldBounds().Contains(bend.GetPosition(s)));
    }
    // Distances off either end are held to the segment: -5 gives its start and a million its end.
    EXPECT_EQ(bend.GetPosition(-5), Vec3());
    EXPECT_NEAR(Angle(bend.GetPose(1e6f).forward, Axis::Right), 0, 0.1f);
}

TEST_F(TrackGraphTest, ADegenerateSegmentStillAnswers) {
    const TrackSegment& point = track.Connect(track.Node({5, 0, 5}), track.Node({5, 0, 5}));
    // The length never falls to 0, even with both nodes in one place, and the direction falls back
    // to forward.
    EXPECT_EQ(point.Length(), 0.01f);
    EXPECT_EQ(point.GetPose(0).forward, Axis::Forward);

    TrackSegment& orphan = track.Straight(50);
    orphan.EndNode()->Owner().DestroyNow();
    TrackCursor cursor(orphan, 5, 1);
    // The step from 5 to 6 m would not even reach the end, but a segment without one of its nodes
    // cannot be travelled.
    EXPECT_EQ(TrackNavigator::Move(cursor, 1).stop, TrackStop::Broken);
}

TEST_F(TrackGraphTest, FindsTheNearestTrackStrictlyWithinTheRadius) {
    track.Straight(100);
    TrackSegment& second = track.Straight(100, {10, 0, 0});
    const auto found = RailNetwork::FindClosestPoint({7, 0, 33.3f}, 6);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->segment, &second);
    // This distance runs along the segment; it is not the gap of 3 m between the point and the
    // track.
    EXPECT_NEAR(found->distance, 33.3f, 1e-3f);
    // Exactly 6 m from the second line, and so already outside.
    EXPECT_FALSE(RailNetwork::FindClosestPoint({16, 0, 0}, 6));
    EXPECT_EQ(track.Network().FindNearestNode({9, 0, 98}, 5), second.EndNode());
}

TEST_F(TrackGraphTest, TopologyCountsOnlyLivingSegments) {
    TrackNode& node = *track.Straight(50).EndNode();
    const auto turnout = track.Fork(node, 60, 8);
    // The topology names the side with the branches. The front has two segments and the back has
    // one, the toe.
    EXPECT_EQ(node.TryGetSwitchTopology(), Side::Front);

    TrackSegment& secondToe = track.Connect(track.Node({-8, 0, 0}), node);
    // Now both sides have two segments, so neither can be the toe and nothing may cross.
    EXPECT_TRUE(node.HasInvalidJunction());
    EXPECT_EQ(TrackNavigator::TryCross(secondToe, 1).stop, TrackStop::SwitchBlocked);

    // With one segment left in front the switch turns round: the two at the back become its
    // branches and the diverging track its toe.
    turnout.straight.Owner().DestroyNow();
    EXPECT_EQ(node.TryGetSwitchTopology(), Side::Back);
    EXPECT_EQ(TrackNavigator::TryCross(secondToe, 1).next.segment, &turnout.diverging);
}

TEST_F(TrackGraphTest, AnAssembledNetworkRegistersItsPartsAndAddsSwitches) {
    Ref<TrackNode> junction;
    Ref<RailNetwork> network;
    // The parts are made and linked by hand inside the block, and the network has to find them by
    // itself once the scene is assembled. The switch is not made here either.
    Scene::Assemble([&] {
        network = Object::Create("Authored").AddWith<RailNetwork>([](auto& made) { made.streamGeometry = false; });
        Object& root = network->Owner();
        junction = root.AddChild("Junction").Add<TrackNode>();
        for (const Vec3& place : {Vec3(0, 0, -50), Vec3(0, 0, 50), Vec3(9, 0, 50)}) {
            TrackNode& end = root.AddChild("End", place).Add<TrackNode>();
            // The junction is at the origin, so the place of an end is also the direction to it,
            // and its negative the way back.
            root.AddChild("Line").Add<TrackSegment>().Init(junction, junction->SideFor(place), end,
                                                           end.SideFor(-place));
        }
    });
    EXPECT_EQ(network->Nodes().size(), 4u);
    EXPECT_EQ(network->Segments().size(), 3u);
    ASSERT_TRUE(junction->Switch());
    EXPECT_EQ(junction->Switch()->BranchCount(), 2);
}

TEST_F(TrackGraphTest, AMovedNodeReshapesItsSegmentsOnlyWhenWatched) {
    const TrackSegment& line = track.Straight(100);
    scene.RunFrame(0.02f);
    ASSERT_NEAR(line.Length(), 100, 1e-3f);
    line.EndNode()->Owner().SetPosition({0, 0, 150});
    scene.RunFrame(0.02f);
    // The node has moved by 50 m, but without the flag the segment keeps its old shape. Once the
    // flag is set, the earlier move is still noticed.
    EXPECT_NEAR(line.Length(), 100, 1e-3f);
    track.Network().trackNodeMovementInPlayMode = true;
    scene.RunFrame(0.02f);
    EXPECT_NEAR(line.Length(), 150, 1e-3f);
}

TEST_F(TrackGraphTest, ACursorKeepsItsFacingOverASegmentLaidTheOtherWay) {
    TrackSegment& first = track.Straight(100);
    TrackSegment& reversed = track.Connect(track.Node({0, 0, 200}), *first.EndNode());

    TrackCursor cursor(first, 90, 1);
    EXPECT_EQ(TrackNavigator::Move(cursor, 14).stop, TrackStop::None);
    // 90 + 14 passes the node at 100 by 4 m. The new segment starts at 200, so the cursor is 96 m
    // along it with direction -1, while it still faces the same way.
    EXPECT_EQ(cursor.segment, &reversed);
    EXPECT_NEAR(cursor.Position().z, 104, 1e-3f);
    EXPECT_GT(cursor.GetPose().forward.z, 0.99f);

    EXPECT_NEAR(TrackNavigator::Move(cursor, -10).moved, -10, 1e-4f);
    EXPECT_NEAR(cursor.Position().z, 94, 1e-3f);
    EXPECT_EQ(cursor.direction, 1);

    const TrackMove intoBuffers = TrackNavigator::Move(cursor, 500);
    EXPECT_EQ(intoBuffers.stop, TrackStop::DeadEnd);
    // From 94 to the end of the track at 200 are 106 m; the rest of the 500 is dropped.
    EXPECT_NEAR(intoBuffers.moved, 106, 1e-2f);
    EXPECT_NEAR(cursor.Position().z, 200, 1e-3f);
}

TEST_F(TrackGraphTest, AFacingSwitchChoosesAndATrailingOneNeverRefuses) {
    TrackSegment& toe = track.Straight(50);
    const auto turnout = track.Fork(*toe.EndNode(), 60, 8);
    EXPECT_EQ(TrackNavigator::TryCross(toe, 1).next.segment, &turnout.straight);
    // A trailing move goes through although the switch lies for the other branch. Only the facing
    // move asks how it is set.
    EXPECT_EQ(TrackNavigator::TryCross(turnout.diverging, -1).next.segment, &toe);
    turnout.railSwitch.Toggle();
    EXPECT_EQ(TrackNavigator::TryCross(toe, 1).next.segment, &turnout.diverging);
    turnout.railSwitch.SetEnabled(false);
    EXPECT_EQ(TrackNavigator::TryCross(toe, 1).stop, TrackStop::SwitchBlocked);
    EXPECT_EQ(TrackNavigator::TryCross(turnout.straight, -1).stop, TrackStop::None);
}

TEST_F(TrackGraphTest, AWalkMapsPathDistancesOntoSegments) {
    TrackSegment& first = track.Straight(100);
    TrackSegment& reversed = track.Connect(track.Node({0, 0, 200}), *first.EndNode());
    TrackPathWalker walker;

    walker.Walk({first, 80, 1}, 200);
    EXPECT_EQ(walker.Stop(), TrackStop::DeadEnd);
    EXPECT_EQ(walker.StopNode(), reversed.StartNode());
    // 20 m are left on the first segment, and the whole 100 m of the second follow.
    EXPECT_NEAR(walker.Length(), 120, 1e-2f);
    // The second segment runs backwards, so 70 m along it is z = 130, which is 50 m from the start
    // at 80.
    EXPECT_NEAR(walker.TryLocate(reversed, 70).value_or(-1), 50, 1e-2f);
    // Half a millimetre behind the start still counts as the start; a metre behind is off the
    // path.
    EXPECT_EQ(walker.TryLocate(first, 79.9995f), 0);
    EXPECT_FALSE(walker.TryLocate(first, 79));
    EXPECT_NEAR(walker.PointAt(50).z, 130, 1e-2f);
    EXPECT_NEAR(walker.PointAt(1000).z, 200, 1e-2f);

    walker.Walk({first, 30, -1}, 30);
    EXPECT_EQ(walker.Stop(), TrackStop::None) << "a walk that ends on a node does not look beyond it";
    EXPECT_EQ(walker.Spans().back().exitNode, first.StartNode());

    walker.Walk({}, 30);
    EXPECT_EQ(walker.Stop(), TrackStop::Broken);
    // The spans of the walk before must not survive a failed one.
    EXPECT_TRUE(walker.Spans().empty());
}

TEST_F(TrackGraphTest, EndlessMovesAndWalksOnALoopGiveUp) {
    TrackCursor cursor(track.Loop(5).front(), 0, 1);
    TrackPathWalker walker;
    // A ring has no dead end to stop at. The walk gives up after 512 segments, and so it ends even
    // for an infinite distance.
    walker.Walk(cursor, Infinity);
    EXPECT_EQ(walker.Stop(), TrackStop::Broken);
    EXPECT_EQ(walker.Spans().size(), 512u);
    EXPECT_EQ(TrackNavigator::Advance(cursor, 1e6f).stop, TrackStop::Broken);
}

}  // namespace
}  // namespace Railway
