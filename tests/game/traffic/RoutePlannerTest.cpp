/*
 * Plans routes over a small track layout and checks their length, cost and choice of branch. A
 * plan fills the shared list of spans, which is then used to measure progress along the route and
 * to set the switches ahead. Each new plan replaces that list, so the checks on spans refer to the
 * latest call.
 */
#include "game/traffic/RoutePlanner.h"

#include "support/TrackLayout.h"

#include <gtest/gtest.h>

namespace Railway::Game {
namespace {

/// A line with a passing loop: approach, then `main` or the slightly longer `loop`, then `beyond`.
class RoutePlannerTest : public testing::Test {
protected:
    RoutePlannerTest() { track.Connect(*turnout.diverging.EndNode(), *main.EndNode()); }

    PlannedRoute PlanTo(TrackSegment& target, float distance, float stopOffset = 0) {
        return RoutePlanner::Plan({approach, 50, 1}, target, distance, stopOffset, spans);
    }

    Scene scene;
    TrackLayout track;
    TrackSegment& approach = track.Straight(200);
    TrackLayout::Turnout turnout = track.Fork(*approach.EndNode(), 100, 6);
    TrackSegment& main = track.Extend(*turnout.straight.EndNode(), 100);
    TrackSegment& beyond = track.Extend(*main.EndNode(), 300);
    std::vector<TrackSpan> spans;
};

TEST_F(RoutePlannerTest, PlansSpansFromTheCursorToTheStoppingPoint) {
    const PlannedRoute route = PlanTo(beyond, 100, 20);
    ASSERT_EQ(spans.size(), 4u);
    // From 50 on the 200 m approach 150 m remain, the straight branch and main add 100 m each, and
    // the stop lies at 100 + 20 on beyond. The cost instead counts whole segments after the first:
    // 100 + 100 + 300.
    EXPECT_NEAR(route.total, 150 + 200 + 120, 0.01f);
    EXPECT_NEAR(route.cost, 200 + 300, 0.01f);
    EXPECT_EQ(spans[0].exitNode, approach.EndNode());
    EXPECT_EQ(spans[3].exitNode, nullptr);
    EXPECT_NEAR(RoutePlanner::Progress(spans, {main, 30, 1}), 280, 0.01f);
    EXPECT_EQ(RoutePlanner::Progress(spans, {turnout.diverging, 30, 1}), -1);

    EXPECT_NEAR(PlanTo(beyond, 5000, 20).total, 650, 0.01f);
    // The offset follows the direction of travel: running backwards, 150 with an offset of 20
    // means stopping at 130, which is 70 m into the 200 m approach.
    EXPECT_NEAR(RoutePlanner::Plan({beyond, 10, -1}, approach, 150, 20, spans).total, 10 + 200 + 70, 0.01f);
}

TEST_F(RoutePlannerTest, NeverReversesAndGivesUpWhenItsBudgetIsSpent) {
    // The stop at 60 - 30 = 30 lies behind the cursor at 50, yet the target itself is ahead, so
    // the length is cut to 0 instead of failing. A target on the starting segment needs no search
    // budget.
    const PlannedRoute direct = RoutePlanner::Plan({approach, 50, 1}, approach, 60, -30, spans, true, 0);
    EXPECT_TRUE(direct);
    EXPECT_EQ(direct.total, 0);
    EXPECT_EQ(direct.cost, 0);

    EXPECT_FALSE(PlanTo(approach, 10));
    EXPECT_TRUE(spans.empty());
    EXPECT_FALSE(RoutePlanner::Plan({approach, 50, 1}, beyond, 0, 0, spans, true, 2));
    EXPECT_FALSE(RoutePlanner::Plan({}, beyond, 0, 0, spans));
    EXPECT_FALSE(RoutePlanner::Plan({approach, 50, 1}, nullptr, 0, 0, spans));
}

TEST_F(RoutePlannerTest, AvoidsSidingsAndWrongWayRunningUnlessTheyAreTheTarget) {
    main.Owner().name = "Station:lake";
    PlanTo(beyond, 100);
    EXPECT_EQ(spans[1].segment, &turnout.diverging);
    EXPECT_NEAR(PlanTo(main, 50).cost, 200, 0.01f);
    RoutePlanner::Plan({approach, 50, 1}, beyond, 100, 0, spans, false);
    EXPECT_EQ(spans[1].segment, &turnout.straight);

    turnout.diverging.trafficDirection = -1;
    // With the loop against its traffic direction the station track wins again. Its 100 m count as
    // 400 because the train merely passes through.
    EXPECT_NEAR(PlanTo(beyond, 100).cost, 100 + 400 + 300, 0.01f);
}

TEST_F(RoutePlannerTest, SetsOnlyFacingSwitchesInReachThatNobodyElseHolds) {
    const Ref<RailSwitch> trailing = main.EndNode()->Switch();
    main.trafficDirection = -1;
    ASSERT_TRUE(PlanTo(beyond, 100));
    // Not a pure check: it sets the switches first and nothing here sets them back, so the case
    // that throws the switch has to come last.
    const auto isThrownAt = [&](float progress) {
        RoutePlanner::SetSwitchesAhead(spans, progress, 120, this);
        return turnout.railSwitch.ActiveBranch() == &turnout.diverging;
    };
    // The switch lies 150 m along the route. At 20 it is 130 m away, beyond the reach of 120; at
    // 148 it is too close to be thrown.
    EXPECT_FALSE(isThrownAt(20));
    EXPECT_FALSE(isThrownAt(148));
    turnout.railSwitch.Hold(&track, 10);
    EXPECT_FALSE(isThrownAt(100));
    turnout.railSwitch.Hold(this, 10);
    EXPECT_TRUE(isThrownAt(100));

    RoutePlanner::SetSwitchesAhead(spans, 300, 120, this);
    EXPECT_EQ(trailing->ActiveBranch(), &main);
}

}  // namespace
}  // namespace Railway::Game
