/*
 * Drives test trains along straight, curved and forked track and compares their speeds and
 * stopping places with values worked out by hand. A test sets the speed and levers, lets simulated
 * time pass with RunFor() or RunUntil(), and reads the state of the train or switch. The levers
 * keep their setting between these steps, so a later run goes on under the last Drive(). The tests
 * share one fixture, which also fails a test that logged an error.
 */
#include "engine/physics/Collider.h"
#include "engine/support/LogCapture.h"
#include "game/localisation/Loc.h"
#include "support/TestTrain.h"

#include <gmock/gmock.h>

namespace Railway {
namespace {

// About 0.029 m/s². Rolling resistance works against the motion, so its sign in the expected
// values depends on which way the train moves.
constexpr float Rolling = 0.003f * 9.81f;  ///< m/s²

class TrainMotionTest : public testing::Test {
protected:
    // The body of a destructor runs before the members are destroyed, so the captured lines can
    // still be read here, at the end of each test.
    ~TrainMotionTest() override { EXPECT_THAT(errors.lines, testing::IsEmpty()); }

    static bool RunUntilStopped(const TestTrain& train) {
        // The train has to be moving already, since a standing one meets this condition too.
        return RunUntil([&] { return train.Speed() == 0; }, 120);
    }
    void Listen(const TestTrain& train) {
        train.Locomotive().Notification.Add([this](auto&, const std::string& text) { notices.push_back(text); });
    }

    // The order of the members matters: the capture comes first, so that errors logged while the
    // rest is built are caught, and the scene exists before the track and the manager.
    LogCapture errors;
    Scene scene;
    TrackLayout track;
    TrainManager& manager = TrainManager::GetOrCreate();
    std::vector<std::string> notices;
};

TEST_F(TrainMotionTest, AcceleratesAndBrakesByMassGradeAndAdhesion) {
    struct Case {
        const char* name;
        int wagons;
        float grade, adhesion, throttle, brake, startSpeed, acceleration;
    };
    const Case cases[] = {
        {"light engine", 0, 0, 1, 1, 0, 0, 0.6f - Rolling},
        {"half throttle", 0, 0, 1, 0.5f, 0, 0, 0.3f - Rolling},
        {"five wagons", 5, 0, 1, 1, 0, 0, 0.6f * 100 / 210 - Rolling},
        {"uphill", 0, 0.02f, 1, 1, 0, 0, 0.6f - 0.196f - Rolling},
        {"wet", 0, 0, 0.7f, 1, 0, 0, 0.42f - Rolling},
        {"rolls back", 2, 0.02f, 1, 0, 0, 0, -0.196f + Rolling},
        {"brake holds", 2, 0.02f, 1, 0, 1, 0, 0},
        {"braking", 3, 0, 1, 0, 1, 15, -1.1f - Rolling},
        {"braking downhill in the wet", 3, -0.02f, 0.7f, 0, 1, 15, -0.77f + 0.196f - Rolling},
    };
    // Without air drag the acceleration is constant, so the speed after 5 s is simply the start
    // speed plus five times the acceleration. Braking from 15 m/s ends at 15 - 5 * 1.129 = 9.35
    // m/s, still moving.
    manager.airDragPerVehicle = 0;
    float x = 0;
    for (const Case& c : cases) {
        TrainManager::Adhesion = c.adhesion;
        // Each case gets its own track 50 m beside the last, because the trains of earlier cases
        // are still in the scene.
        const auto train = TestTrain::Hauled({track.Straight(2000, {x += 50, 0, 0}, 0, c.grade), 300, 1}, c.wagons);
        train.SetSpeed(c.startSpeed);
        train.Drive(c.throttle, c.brake);
        RunFor(5);
        EXPECT_NEAR(train.Speed(), c.startSpeed + 5 * c.acceleration, 0.02f) << c.name;
    }
}

TEST_F(TrainMotionTest, HandBrakesHoldWagonsOnlyOnAGentleGrade) {
    const auto gentle = TestTrain::Wagons({track.Straight(500, {}, 0, 0.015f), 300, 1}, 2);
    const auto steep = TestTrain::Wagons({track.Straight(500, {50, 0, 0}, 0, 0.02f), 300, 1}, 2);
    RunFor(10);
    EXPECT_EQ(gentle.Speed(), 0);
    // The hand brakes give 0.15 m/s² and rolling resistance 0.029. A grade of 0.015 pulls with
    // 0.147 and is held; one of 0.02 pulls with 0.196 and leaves 0.017 m/s², about -0.17 m/s after
    // 10 s.
    EXPECT_NEAR(steep.Speed(), -10 * (0.196f - 0.15f - Rolling), 0.01f);
}

TEST_F(TrainMotionTest, SettlesJustBelowTopSpeedAndCarriesItsVehiclesRoundACurve) {
    const auto train = TestTrain::Hauled({track.Loop(400)[0], 100, 1}, 2);
    train.Coast(24);
    train.Drive(1, 0);
    RunFor(40);
    EXPECT_NEAR(train.Speed(), 24.61f, 0.02f) << "where the fading traction meets the resistance";
    EXPECT_NEAR(Distance(train.Vehicle(2).Owner().Position(), {400, 0, 0}), 400, 0.3f);
    EXPECT_LT(Distance(train.Vehicle(1).GetCouplerWorldPosition(RailVehicle::End::Rear),
                       train.Vehicle(2).GetCouplerWorldPosition(RailVehicle::End::Front)),
              0.1f);
}

TEST_F(TrainMotionTest, StopsByItselfShortOfADeadEnd) {
    const auto train = TestTrain::Hauled({track.Straight(600), 100, 1});
    Listen(train);
    train.Coast(20);
    ASSERT_TRUE(RunUntil([&] { return train.Consist()->AutoBrakeActive(); }, 30));
    // The brake begins where the stopping distance at 0.77 m/s² plus a margin of 3 m is left. At
    // 20 m/s that would be 3 + 400 / 1.54, about 263 m.
    EXPECT_NEAR(600 - train.Front().z, 3 + Square(train.Speed()) / (2 * 0.77f), 1);
    EXPECT_EQ(train.Consist()->StopAhead(), TrackStop::DeadEnd);

    // Full throttle must not overcome the automatic brake, and the train still ends 3 m short of
    // the dead end.
    train.Drive(1, 0);
    RunFor(60);
    EXPECT_EQ(train.Speed(), 0);
    EXPECT_NEAR(train.Front().z, 597, 0.1f);
    EXPECT_THAT(notices, testing::IsEmpty());

    ASSERT_TRUE(train.Locomotive().ToggleDirection(train.Driver()));
    // The throttle is still fully open from the last Drive(), so changing direction is enough to
    // set off. The automatic brake does not hold a train that leaves the dead end.
    RunFor(2);
    EXPECT_LT(train.Speed(), -1);
}

TEST_F(TrainMotionTest, StrikesTheBufferStopWithoutTheAutomaticBrake) {
    manager.autoStop = false;
    const auto train = TestTrain::Hauled({track.Straight(100), 99, 1});
    Listen(train);
    train.Coast(FromKmh(25));
    ASSERT_TRUE(RunUntilStopped(train));
    EXPECT_NEAR(train.Front().z, 100, 1e-3f);
    EXPECT_NEAR(train.Locomotive().Condition(), 94, 0.02f);
    EXPECT_THAT(notices, testing::ElementsAre(Loc::T("loco.impact", 25)));
}

TEST_F(TrainMotionTest, StopsForAnObstacleButNotForItsOwnBodyAndGoesOnWhenItIsGone) {
    const auto train = TestTrain::Hauled({track.Straight(600), 100, 1});
    train.Vehicle(0).Owner().Add<BoxCollider>(Vec3(0, 2, 0), Vec3(3, 3, 14));
    Object& cow = Object::Create("Cow");
    // The box is 2 m long with its centre at z = 201, so its near face is at z = 200. The train
    // stops 1.3 + 3 = 4.3 m before that, at 195.7.
    cow.Add<BoxCollider>(Vec3(0, 1, 201), Vec3(2));
    train.Coast(8);
    train.Drive(0.2f, 0);
    RunFor(30);
    EXPECT_TRUE(train.Consist()->ObstacleAhead());
    EXPECT_NEAR(train.Front().z, 200 - 1.3f - 3, 0.2f);

    cow.DestroyNow();
    RunFor(15);
    EXPECT_GT(train.Front().z, 200);
}

TEST_F(TrainMotionTest, StopsWhereTheSignalHookSays) {
    TrackSegment& line = track.Straight(600);
    TrainManager::ExtraStopDistance = [&](const TrainConsist&, const TrackPathWalker& walk) {
        // The hook answers with the distance along the walk to the 300 m mark, or Infinity when
        // the walk does not get there. The usual 3 m margin then puts the stop at 297.
        return walk.TryLocate(line, 300).value_or(Infinity);
    };
    const auto train = TestTrain::Hauled({line, 100, 1}, 2);
    train.Coast(12);
    ASSERT_TRUE(RunUntilStopped(train));
    EXPECT_NEAR(train.Front().z, 297, 0.1f);
}

TEST_F(TrainMotionTest, FollowsAFacingSwitchAndLocksItUntilTheTailHasPassed) {
    TrackSegment& approach = track.Straight(200);
    const auto turnout = track.Fork(*approach.EndNode(), 300, 12);
    ASSERT_TRUE(turnout.railSwitch.Toggle());
    const auto train = TestTrain::Hauled({approach, 180, 1}, 2);
    train.Coast(5);

    ASSERT_TRUE(RunUntil([&] { return turnout.railSwitch.IsLocked(); }, 10));
    EXPECT_NEAR(train.Front().z, 198, 0.15f);
    EXPECT_FALSE(turnout.railSwitch.Toggle());
    ASSERT_TRUE(RunUntil([&] { return !turnout.railSwitch.IsLocked(); }, 20));
    // The lock opens once the tail is 2 m past the switch at 200 m. Three vehicles of 14 m put the
    // front at 200 + 42 + 2 = 244.
    EXPECT_NEAR(train.Front().z, 200 + 42 + 2, 0.2f);
    EXPECT_EQ(train.Vehicle(2).BogieB().segment, &turnout.diverging);
}

TEST_F(TrainMotionTest, TrailsThroughASwitchUnlessAnotherTrainStandsOnIt) {
    TrackSegment& toe = track.Straight(200);
    const auto turnout = track.Fork(*toe.EndNode(), 300, 12);
    const auto blocker = TestTrain::Wagons({turnout.straight, 5, 1}, 1);
    const auto train = TestTrain::Hauled({turnout.diverging, 20, -1}, 1);
    // Without this, touching the blocker could join the two trains, and there would be no other
    // train left on the switch.
    manager.autoCoupleOnContact = false;
    train.Drive(0.1f, 0);
    ASSERT_TRUE(RunUntil([&] { return train.Consist()->StopAhead() == TrackStop::SwitchBlocked; }, 60));
    RunFor(10);
    EXPECT_EQ(train.Speed(), 0);
    EXPECT_GT(train.Front().z, 200);
    EXPECT_EQ(turnout.railSwitch.ActiveBranch(), &turnout.straight);

    blocker.Vehicle(0).Owner().DestroyNow();
    train.Drive(1, 0);
    RunFor(8);
    EXPECT_LT(train.Front().z, 195);
    // The train came from the branch that was not set, so the switch has been thrown for it as it
    // ran through.
    EXPECT_EQ(turnout.railSwitch.ActiveBranch(), &turnout.diverging);
}

TEST_F(TrainMotionTest, AConsistStandingAcrossASwitchHoldsItOnItsOwnBranchUntilItGoes) {
    TrackSegment& toe = track.Straight(200);
    const auto turnout = track.Fork(*toe.EndNode(), 300, 12);
    ASSERT_TRUE(turnout.railSwitch.Toggle());
    const auto wagon = TestTrain::Wagons({turnout.diverging, 5, 1}, 1);
    ASSERT_TRUE(turnout.railSwitch.Toggle()) << "nothing holds it before the first step";
    ASSERT_EQ(turnout.railSwitch.ActiveBranch(), &turnout.straight);
    // The first step finds the wagon on the diverging branch and sets the switch back to it,
    // undoing the toggle above.
    RunFor(0.1f);
    EXPECT_EQ(turnout.railSwitch.ActiveBranch(), &turnout.diverging);
    EXPECT_FALSE(turnout.railSwitch.Toggle());

    wagon.Vehicle(0).Owner().SetActive(false);
    EXPECT_TRUE(manager.Consists().empty());
    EXPECT_TRUE(turnout.railSwitch.Toggle());
}

TEST_F(TrainMotionTest, ARestoredTrainWaitsForTheThrottle) {
    // The track falls by 0.02, so without a hold the train would roll off by itself even with both
    // levers at zero.
    const auto train = TestTrain::Hauled({track.Straight(500, {}, 0, -0.02f), 100, 1});
    train.Consist()->SetHeldAfterRestore(true);
    train.Drive(0, 0);
    RunFor(2);
    EXPECT_EQ(train.Speed(), 0);
    // A short touch of the throttle ends the hold for good. After that the slope alone gives 0.196
    // - 0.029 = 0.167 m/s², about 0.33 m/s in 2 s.
    train.Drive(0.1f, 0);
    RunFor(0.1f);
    train.Drive(0, 0);
    RunFor(2);
    EXPECT_GT(train.Speed(), 0.3f);
}

}  // namespace
}  // namespace Railway
