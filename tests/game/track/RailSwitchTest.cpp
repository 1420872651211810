/*
 * Checks a railway switch at the end of a 50 m straight: who may move it, how it is held for a
 * train, how its branches are named and what its indicator shows. Calls on the switch take effect
 * at once, but the indicator catches up in a later frame, so the tests wait before they look at
 * it. Focus is static state, shared by all switches.
 */
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/TrackLayout.h"

#include <gtest/gtest.h>

namespace Railway {
namespace {

using enum BranchDirection;

class RailSwitchTest : public testing::Test {
protected:
    Scene scene;
    TrackLayout track{TrackLayout::Look::Built};
    TrackLayout::Turnout turnout = track.Fork(*track.Straight(50).EndNode(), 60, 8);
    RailSwitch& points = turnout.railSwitch;
    // Occupants and holders are told apart by address alone, so the equal values do not matter.
    const int a = 0, b = 0;

    void Wait(float seconds) {
        // Frames last a quarter of a second: 0.25 s is one frame, 10 s are forty.
        for (int i = 0; i < RoundToInt(seconds * 4); ++i) scene.RunFrame(0.25f);
    }
    LineRenderer& RouteLine() { return *points.Owner().Find("SwitchIndicator/Route")->Get<LineRenderer>(); }
};

TEST_F(RailSwitchTest, OnlyItsSoleOccupantMovesALockedSwitch) {
    int changes = 0;
    points.Changed.Add([&](RailSwitch&) { ++changes; });
    points.AddOccupant(&a);
    points.AddOccupant(&b);
    EXPECT_FALSE(points.Toggle());
    EXPECT_FALSE(points.TrailThrough(turnout.diverging, &a));
    // Allowed in spite of the second occupant, because the switch already lies this way and
    // nothing has to move.
    EXPECT_TRUE(points.TrailThrough(turnout.straight, &a));

    points.RemoveOccupant(&b);
    // The toe is not a branch, so there is no way to set the switch for it.
    EXPECT_FALSE(points.TrailThrough(points.ToeSegment(), &a));
    EXPECT_TRUE(points.TrailThrough(turnout.diverging, &a));
    EXPECT_EQ(points.ActiveBranch(), &turnout.diverging);

    points.RemoveOccupant(&a);
    // With two branches 7 comes out as index 1, which is already set: the call succeeds without
    // raising Changed. The two changes counted below are the trailing move and the toggle.
    EXPECT_TRUE(points.SetActiveIndex(7));
    EXPECT_TRUE(points.Toggle());
    EXPECT_EQ(points.ActiveIndex(), 0);
    EXPECT_EQ(changes, 2);
}

TEST_F(RailSwitchTest, AHoldIsLengthenedByItsOwnerAndReplacedByAnother) {
    points.Hold(&a, 20);
    // The shorter time does not cut the first hold, which still has 10 s to run after the wait.
    points.Hold(&a, 3);
    Wait(10);
    EXPECT_TRUE(points.IsHeldByOther(&b));
    EXPECT_FALSE(points.IsHeldByOther(&a));
    points.Hold(&b, 3);
    EXPECT_TRUE(points.IsHeldByOther(&a));
    // The hold of 3 s has run out, and the 10 s that were left of the replaced one do not come
    // back.
    Wait(4);
    EXPECT_FALSE(points.IsHeldByOther(&a));
}

TEST_F(RailSwitchTest, BranchesAreNamedByWhereTheyLead) {
    // Angles are relative to the node's heading. In the last fan every branch bears right, yet the
    // middle one counts as Straight and 10 as Left, so names depend on the other branches too; its
    // order shows that they do not follow the index.
    const std::vector<std::pair<float, BranchDirection>> fans[] = {
        {{2, Straight}, {20, Right}},
        {{-3, Left}, {3, Right}},
        {{-15, Left}, {0, Straight}, {15, Right}},
        {{-20, Left}, {-10, Left}, {1, Straight}},
        {{30, Right}, {10, Left}, {20, Straight}},
    };
    for (const auto& fan : fans) {
        TrackNode& node = *track.Straight(20, {}, 70).EndNode();
        // An arc turns by twice the angle of its chord: a branch whose end lies at 20 degrees
        // arrives there turned by 40.
        for (const auto& [angle, expected] : fan)
            track.Connect(node, track.Node(node.Position() + Euler(0, 70 + angle, 0) * Vec3(0, 0, 40), 70 + 2 * angle));
        for (int i = 0; i < std::ssize(fan); ++i)
            EXPECT_EQ(node.Switch()->GetDirection(i), fan[i].second) << "branch at " << fan[i].first;
    }
}

TEST_F(RailSwitchTest, TheIndicatorFollowsTheRouteAndShowsTheState) {
    Wait(0.25f);
    EXPECT_EQ(RouteLine().startColor, points.openColor);
    // The arrow lies 14 m beyond the switch, which is at 50.
    EXPECT_NEAR(Distance(points.Owner().Find("SwitchIndicator/RouteArrow")->Position(), Vec3(0, 0.07f, 64)), 0, 0.01f);

    points.Toggle();
    points.SetOffRoute(true);
    Wait(0.25f);
    EXPECT_EQ(RouteLine().startColor, points.offRouteColor);
    EXPECT_GT(points.Owner().Find("SwitchIndicator/RouteArrow")->Position().x, 0.5f);
    EXPECT_TRUE(points.Owner().Find("SwitchIndicator/Inactive0"));

    points.AddOccupant(&a);
    Wait(0.25f);
    // The switch is still off the route, but being locked takes precedence in the colour.
    EXPECT_EQ(RouteLine().startColor, points.lockedColor);
    // A changed indicator replaces the old one; otherwise its remains would be counted here.
    EXPECT_EQ(points.Owner().Children().size(), 1u);
}

TEST_F(RailSwitchTest, TheSignStandsBeforeTheSwitchOnAPostOfItsOwnHeight) {
    points.showSignBoard = true;
    points.MarkIndicatorDirty();
    Wait(0.25f);
    const Object* sign = points.Owner().Find("SwitchIndicator/RouteSign");
    ASSERT_TRUE(sign);
    // The switch is at 50, so the sign stands 4 m before it and 2.6 m to the right.
    EXPECT_NEAR(Distance(sign->Position(), Vec3(2.6f, 3.2f, 46)), 0, 1e-3f);
    const Object* post = sign->Find("Post");
    EXPECT_NEAR(Distance(post->Position(), Vec3(2.6f, 1.6f, 46.02f)), 0, 1e-3f) << "its foot is at the rail head";
    EXPECT_NEAR(post->WorldScale().y, 3.2f, 1e-4f);

    // Both shapes show from either side: each triangle is listed once in each order.
    const auto& arrow = sign->Find("Arrow")->Get<MeshRenderer>()->GetMesh();
    const auto& plate = sign->Find("Plate")->Get<MeshRenderer>()->GetMesh();
    EXPECT_EQ(std::pair(arrow->VertexCount(), arrow->TriangleCount()), std::pair(7, 6));
    EXPECT_EQ(std::pair(plate->VertexCount(), plate->TriangleCount()), std::pair(4, 4));
    EXPECT_EQ(arrow->LocalBounds().max, Vec3(0.42f, 0.5f, 0));
}

TEST_F(RailSwitchTest, WhileDrivingOnlyTheFocusedSwitchIsDrawnButAllCanBeTapped) {
    RailSwitch::FocusOnly = true;
    Wait(0.25f);
    points.Toggle();
    Wait(0.25f);
    EXPECT_FALSE(RouteLine().IsEnabled());
    EXPECT_TRUE(points.Owner().GetInChildren<SphereCollider>()->IsRunning());
    RailSwitch::Focused = points;
    Wait(0.25f);
    EXPECT_TRUE(RouteLine().IsEnabled());

    points.SetEnabled(false);
    // Switching off hides the line at once, without a frame in between.
    EXPECT_FALSE(RouteLine().IsEnabled());
    const auto* tap = points.Owner().GetInChildren<SphereCollider>(Include::Inactive);
    ASSERT_TRUE(tap) << "the indicator is only hidden";
    EXPECT_FALSE(tap->IsEnabled()) << "a switched-off switch cannot be tapped";
}

}  // namespace
}  // namespace Railway
