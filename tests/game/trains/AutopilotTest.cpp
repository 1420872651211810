/*
 * Lets the autopilot drive a deployed train to a cargo stop and checks where it halts, what it
 * says and when it gives up. A test starts it with a target and then runs the game until the pilot
 * switches off or reports that it is waiting. Positions are compared as world z, where line begins
 * at 300, its switch lies at 600 and branch begins at 700.
 */
#include "TripFixture.h"
#include "game/trains/RailSignals.h"
#include "game/trains/SpeedLimits.h"

namespace Railway::Game {
namespace {

class AutopilotTest : public TripFixture {
protected:
    static Autopilot& Pilot() { return *Autopilot::Instance; }
    static bool RunUntilOff() {
        return RunUntil([] { return !Pilot().Active(); }, 300);
    }
    static bool RunUntilWaiting() {
        // Overwrites the last message, so that a report from an earlier wait is not taken for a
        // new one.
        Player().Show("-");
        return RunUntil([] { return Player().LastMessage() == Loc::T("autopilot.waiting"); }, 200);
    }
    static float FrontZ() { return Train()->EndCouplerCursor(true).Position().z; }
    static float MiddleZ() { return (FrontZ() + Train()->EndCouplerCursor(false).Position().z) / 2; }

    CargoStation& platform = track->Zone("stop_lake", *branch, 500);
};

TEST_F(AutopilotTest, SetsTheSwitchKeepsTheLimitAndStopsInTheMiddleOfThePlatform) {
    Object::Create("Limits").AddWith<SpeedLimits>([&](SpeedLimits& limits) {
        limits.zones = {{branch, 0, 200, 40, SpeedLimits::Kind::Bridge}};
    });
    ASSERT_TRUE(Spawner().TryDeploy());
    ASSERT_EQ(Pilot().TryStart(&platform).message, Loc::T("autopilot.started", platform.DisplayName()));

    float fastest = 0, fastestOnBridge = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            fastest = std::max(fastest, Loco().CabSpeed());
            // The limited stretch, 0 to 200 on branch, is z 700 to 900. The speed held there is
            // about 39, just under the limit of 40.
            if (FrontZ() > 700 && FrontZ() < 900) fastestOnBridge = std::max(fastestOnBridge, Loco().CabSpeed());
            return !Pilot().Active();
        },
        300));
    EXPECT_GT(ToKmh(fastest), 55);
    EXPECT_NEAR(ToKmh(fastestOnBridge), 39, 1.5f);
    EXPECT_EQ(Player().LastMessage(), Loc::T("autopilot.arrived", platform.DisplayName()));
    EXPECT_NEAR(MiddleZ(), 1200, 2);
    EXPECT_EQ(Loco().Vehicle()->BogieA().segment, branch);
    EXPECT_FALSE(Player().InputSuppressed);
    EXPECT_EQ(Pilot().TryStart(&platform).message, Loc::T("autopilot.already_here"));
}

TEST_F(AutopilotTest, ReversesToATargetBehindOnlyFromAStand) {
    CargoStation& behind = track->Zone("stop_east", *depotTrack, 150);
    DepartAt(*branch, 100);
    // Even 1 m/s rules out a target behind the train. Once it stands, the same call succeeds and
    // turns the direction to -1 at once.
    Train()->SetSpeed(1);
    EXPECT_EQ(Pilot().TryStart(&behind).message, Loc::T("autopilot.no_route"));
    Train()->SetSpeed(0);
    ASSERT_TRUE(Pilot().TryStart(&behind));
    EXPECT_EQ(Loco().Direction(), -1);
    ASSERT_TRUE(RunUntilOff());
    EXPECT_NEAR(MiddleZ(), 150, 2);
}

TEST_F(AutopilotTest, WaitsBehindOtherVehiclesAndAtRedSignals) {
    const auto wagons = TestTrain::Wagons({line, 100, -1}, 1);
    ASSERT_TRUE(Spawner().TryDeploy());
    ASSERT_TRUE(Pilot().TryStart(&platform));
    ASSERT_TRUE(RunUntilWaiting());
    // The wagon's near end is at z 400, and the train keeps 20 m away from it. At a red signal it
    // stops 10 m short.
    EXPECT_NEAR(FrontZ(), 400 - 20, 1);

    track->Signal(*line, 200);
    // Moves the wagon from z 400 to 900, past the new signal at z 500, so that it no longer blocks
    // the train directly but keeps the signal red.
    wagons.Consist()->Shift(-500);
    RunFor(5);
    ASSERT_TRUE(RunUntilWaiting());
    EXPECT_NEAR(FrontZ(), 500 - 10, 1);

    wagons.Vehicle(0).Owner().DestroyNow();
    ASSERT_TRUE(RunUntilOff());
    EXPECT_NEAR(MiddleZ(), 1200, 2);
}

TEST_F(AutopilotTest, WaitsBeforeASwitchThatAnotherTrainLocks) {
    // A 14 m wagon with its front 15 m past the switch leaves its rear 1 m beyond it, close enough
    // to lock it.
    TestTrain::Wagons({straight, 15, 1}, 1);
    ASSERT_TRUE(Spawner().TryDeploy());
    ASSERT_TRUE(Pilot().TryStart(&platform));
    ASSERT_TRUE(RunUntilWaiting());
    EXPECT_NEAR(FrontZ(), 600 - 12, 1);
}

TEST_F(AutopilotTest, GivesUpWhenItIsSentOntoATrackWithNoWayToTheTarget) {
    DepartAt(*line, 200);
    // Without lookahead the pilot does not set the switch for itself, so the train runs onto the
    // track that misses the platform.
    Pilot().switchLookahead = 0;
    ASSERT_TRUE(Pilot().TryStart(&platform));
    ASSERT_TRUE(RunUntilOff());
    EXPECT_EQ(Player().LastMessage(), Loc::T("autopilot.lost_route"));
    EXPECT_LT(std::abs(Loco().CabSpeed()), 0.15f);
}

TEST_F(AutopilotTest, NeedsATrainItsUpgradeAndADriverAndYieldsToTheLever) {
    EXPECT_EQ(Pilot().TryStart(&platform).message, Loc::T("autopilot.need_train"));
    ASSERT_TRUE(Spawner().TryDeploy());
    auto& upgrades = game->Catalog()->Locomotive("diesel")->upgrades;
    // An upgrade with this key in the locomotive's catalogue entry makes the autopilot something
    // to be bought first. Clearing the list lifts that condition again.
    upgrades.emplace_back().key = "autopilot";
    EXPECT_EQ(Pilot().TryStart(&platform).message, Loc::T("autopilot.locked"));
    upgrades.clear();
    Player().ExitLocomotive();
    EXPECT_EQ(Pilot().TryStart(&platform).message, Loc::T("autopilot.need_cab"));
    Player().EnterLocomotive(&Loco());

    ASSERT_TRUE(Pilot().TryStart(&platform));
    RunFor(5);
    Spawner().CaptureTrip(game->State());
    EXPECT_EQ(game->State().train.trip->target, "stop_lake");
    // Moving the lever takes control away from the pilot, and this position also brings the train
    // to a stand.
    Hub().SetTouchLever(-3);
    RunFor(5);
    EXPECT_FALSE(Pilot().Active());
    EXPECT_EQ(Player().LastMessage(), Loc::T("autopilot.off_manual"));
    EXPECT_EQ(Loco().CabSpeed(), 0);
}

}  // namespace
}  // namespace Railway::Game
