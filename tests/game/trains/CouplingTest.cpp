/*
 * Places vehicles on a straight line and checks how they join into consists, push each other, come
 * apart and crash. Tests set a speed or give the manager a command, let time pass, and then
 * compare the vehicle counts of its consists, the speeds and the messages. The collision tests
 * build on the same fixture but let a crash rule apply to every pair of trains, and record the
 * speed and place of each crash. Every test also fails if an error was logged by its end.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/support/LogCapture.h"
#include "game/localisation/Loc.h"
#include "support/TestTrain.h"

#include <gmock/gmock.h>

namespace Railway {
namespace {

using End = RailVehicle::End;
using testing::ElementsAre;

class CouplingTest : public testing::Test {
protected:
    CouplingTest() {
        manager.Message.Add([this](const std::string& text) { messages.push_back(text); });
    }
    ~CouplingTest() override { EXPECT_THAT(errors.lines, testing::IsEmpty()); }

    /// Wagons facing along the line, their rear coupler `gap` metres beyond `from`; they don't couple on placement.
    TestTrain WagonsAhead(float from, float gap, int count) {
        // The reach is cut to 0.35 while placing, because vehicles that start within it are
        // coupled at once; gaps must therefore be larger than that. The cursor marks the front
        // coupler and a wagon is 14 m long: from 100 with a gap of 0.5 and two wagons, the front
        // goes to 128.5 and the rear to 100.5.
        const float reach = std::exchange(manager.couplingDistance, 0.35f);
        const auto wagons = TestTrain::Wagons({line, from + gap + 14 * count, 1}, count);
        manager.couplingDistance = reach;
        return wagons;
    }
    std::vector<int> Counts() const {
        std::vector<int> counts;
        for (const auto& consist : manager.Consists()) counts.push_back(consist->Count());
        return counts;
    }

    // Declared before the scene and the track, so that errors logged while these are set up are
    // captured too.
    LogCapture errors;
    Scene scene;
    TrackLayout track;
    TrackSegment& line = track.Straight(1000);
    TrainManager& manager = TrainManager::GetOrCreate();
    std::vector<std::string> messages;
};

TEST_F(CouplingTest, VehiclesPlacedCloseTogetherStartCoupled) {
    TestTrain::Wagons({line, 100, 1}, 1);
    TestTrain::Wagons({line, 100.8f, -1}, 1);
    // The front lands at 84, 2 m short of the first wagon's rear as placed at 86, which is too
    // far. The wagon before it was 0.8 m away and did couple.
    TestTrain::Wagons({line, 100 - 14 - 1.2f - 0.8f, 1}, 1);
    EXPECT_THAT(Counts(), ElementsAre(2, 1));
    EXPECT_THAT(messages, testing::IsEmpty());
}

TEST_F(CouplingTest, AVehicleOffTheTrackWarnsOnceEvenWhenEnabledAgainAndIsPlacedWhenTrackComes) {
    LogCapture warnings(Log::Level::Warning);
    Object& object = Object::Create("Stray");
    object.SetPose({100, 2, 50}, Euler(0, 170, 0));
    const RailVehicle& vehicle = object.Add<RailVehicle>();
    RunFor(1);
    object.SetActive(false);
    object.SetActive(true);
    RunFor(1);
    EXPECT_FALSE(vehicle.IsOnTrack());
    EXPECT_EQ(warnings.lines.size(), 1u);

    // The new track runs 3 m beside the vehicle. A heading of 170 degrees is closer to 180 than to
    // 0, so the vehicle is placed facing backwards along it.
    track.Straight(100, {103, 0, 0});
    RunFor(0.1f);
    EXPECT_LT(Distance(object.Position(), {103, 0, 50}), 0.05f);
    EXPECT_LT(Distance(vehicle.ModelForwardWorld(), Axis::Back), 1e-3f);
}

TEST_F(CouplingTest, RemovingAVehicleDividesItsConsist) {
    const auto train = TestTrain::Hauled({line, 200, 1}, 4);
    train.Coast(3);
    train.Vehicle(2).Owner().SetActive(false);
    // Of five vehicles the middle one goes, leaving two on either side. The part cut off keeps its
    // speed.
    EXPECT_THAT(Counts(), ElementsAre(2, 2));
    EXPECT_EQ(train.Vehicle(3).Consist()->Speed(), 3);
    EXPECT_EQ(train.Vehicle(2).Consist(), nullptr);
}

TEST_F(CouplingTest, SlowsForStandingWagonsAndCouplesOnTouch) {
    const auto train = TestTrain::Hauled({line, 100, 1});
    const auto wagons = TestTrain::Wagons({line, 300, -1}, 2);
    const auto absorbed = wagons.Consist();
    train.Coast(12);
    float touchSpeed = 0;
    // The order of the two conditions matters: once the wagons' consist is empty the speed is no
    // longer read, so touchSpeed keeps the last value before the merge. A train that stops short
    // ends the wait too.
    ASSERT_TRUE(RunUntil([&] { return absorbed->IsEmpty() || (touchSpeed = train.Speed()) == 0; }, 60));

    EXPECT_THAT(Counts(), ElementsAre(3));
    EXPECT_NEAR(touchSpeed, 1.17f, 0.1f);
    // Momentum is kept: the locomotive has 100 of the 144 parts of the mass, so about 1.17 m/s
    // drops to 0.81.
    EXPECT_NEAR(train.Speed(), touchSpeed * 100 / 144, 0.01f);
    EXPECT_NEAR(train.Front().z, 300, 0.01f);
    EXPECT_THAT(messages, ElementsAre(Loc::T("couple.merged", 3)));

    // The merge turned the consist round, but forward is still where the cab looks.
    train.Drive(1, 0);
    RunFor(3);
    EXPECT_GT(train.Locomotive().CabSpeed(), 1.5f);
    EXPECT_GT(train.Vehicle(0).ModelForwardWorld().z, 0.99f);
    EXPECT_LT(wagons.Vehicle(0).ModelForwardWorld().z, -0.99f);
}

TEST_F(CouplingTest, AHardTouchPushesInstead) {
    // Otherwise the train would slow down for the wagons and couple gently instead of hitting them
    // at 3 m/s.
    manager.autoBrakeForTrains = false;
    const auto train = TestTrain::Hauled({line, 100, 1});
    const auto wagons = WagonsAhead(100, 0.5f, 2);
    train.Coast(3);
    ASSERT_TRUE(RunUntil([&] { return wagons.Speed() > 0; }, 1));
    EXPECT_THAT(Counts(), ElementsAre(1, 2));
    EXPECT_NEAR(wagons.Speed(), 3.f * 100 / 144, 0.01f);
    EXPECT_EQ(train.Speed(), wagons.Speed());
    // 3 m/s is 10.8 km/h. Each km/h above 5 costs 0.3 of condition, so about 98.26 remains.
    EXPECT_NEAR(train.Locomotive().Condition(), 100 - (10.8f - 5) * 0.3f, 0.02f);
}

TEST_F(CouplingTest, CouplingOnCommandChecksDistanceSpeedAndCondition) {
    const auto train = TestTrain::Hauled({line, 100, 1}, 1);
    EXPECT_EQ(manager.TryCouple(nullptr).message, Loc::T("couple.no_train"));
    EXPECT_EQ(manager.TryCouple(train.Consist()).message, Loc::T("couple.none_near", 1));
    const auto wagons = WagonsAhead(100, 0.8f, 1);
    EXPECT_EQ(manager.TryCoupleAt(&train.Vehicle(0), End::Rear).message, Loc::T("couple.occupied"));
    EXPECT_EQ(manager.TryCoupleAt(&train.Vehicle(1), End::Rear).message, Loc::T("couple.none_side", 1));

    train.Coast(FromKmh(7));
    EXPECT_EQ(manager.TryCouple(train.Consist()).message, Loc::T("couple.too_fast", 6));
    train.SetSpeed(0);
    wagons.Vehicle(0).condition = 0;
    EXPECT_EQ(manager.TryCouple(train.Consist()).message, Loc::T("couple.unavailable"));

    wagons.Vehicle(0).condition = 50;
    // The command is given from the wagon's side, yet the wagon is the one that moves: its front
    // goes from 114.8 to 114 to close the gap of 0.8.
    EXPECT_TRUE(manager.TryCoupleAt(&wagons.Vehicle(0), End::Rear));
    EXPECT_THAT(Counts(), ElementsAre(3));
    EXPECT_NEAR(train.Front().z, 100, 1e-3f) << "the driver is never pulled";
    EXPECT_NEAR(wagons.Front().z, 114, 1e-3f);
}

TEST_F(CouplingTest, WithWagonsAsNearOnBothSidesCouplingOnCommandTakesTheFrontOnes) {
    const auto train = TestTrain::Hauled({line, 500, 1});
    const float rear = train.Consist()->EndCouplerCursor(false).Reversed().distance;
    const auto ahead = WagonsAhead(500, 0.5f, 1);
    // This wagon is not placed through WagonsAhead, so the reach has to be lowered here as well,
    // or it would couple before the command.
    const float reach = std::exchange(manager.couplingDistance, 0.35f);
    const auto behind = TestTrain::Wagons({line, rear - 0.5f, -1}, 1);
    manager.couplingDistance = reach;
    ASSERT_THAT(Counts(), ElementsAre(1, 1, 1));

    ASSERT_TRUE(manager.TryCouple(train.Consist()));
    EXPECT_EQ(ahead.Consist(), train.Consist());
    EXPECT_NE(behind.Consist(), train.Consist());
}

TEST_F(CouplingTest, UncoupledPartsDoNotCoupleAgainForAWhile) {
    const auto train = TestTrain::Hauled({line, 200, 1}, 4);
    EXPECT_EQ(manager.Uncouple(&train.Vehicle(0), End::Front).message, Loc::T("uncouple.no_coupler"));
    ASSERT_TRUE(manager.Uncouple(&train.Vehicle(3), End::Front));
    EXPECT_THAT(Counts(), ElementsAre(3, 2));

    train.Drive(0.5f, 0);
    ASSERT_TRUE(train.Locomotive().ToggleDirection(train.Driver()));
    // The train backs against the parted wagons throughout, but touching them does not couple them
    // until about 4 seconds have passed; the next 0.3 seconds cross that mark.
    RunFor(3.9f);
    EXPECT_THAT(Counts(), ElementsAre(3, 2));
    EXPECT_LT(train.Vehicle(3).Consist()->Speed(), -0.1f) << "pushed along";
    RunFor(0.3f);
    EXPECT_THAT(Counts(), ElementsAre(5));
}

TEST_F(CouplingTest, TheLastVehicleIsTheOneFarthestFromTheLocomotive) {
    const auto train = TestTrain::Hauled({line, 200, 1}, 2);
    manager.uncoupleMaxSpeedKmh = 5;
    // 2 m/s is 7.2 km/h and too fast for the limit of 5; 1 m/s is 3.6 km/h and allowed.
    train.Coast(2);
    EXPECT_EQ(manager.UncoupleLastVehicle(&train.Locomotive()).message, Loc::T("uncouple.too_fast", 5));
    train.SetSpeed(1);

    ASSERT_TRUE(manager.UncoupleLastVehicle(&train.Locomotive()));
    EXPECT_EQ(train.Vehicle(1).Consist(), train.Consist());
    EXPECT_EQ(train.Vehicle(2).Consist()->Count(), 1);
    // Swaps the two ends of the consist. The wagon must still be the one to go, so the choice
    // cannot simply be the vehicle at a fixed end.
    train.Consist()->ReverseOrientation();
    ASSERT_TRUE(manager.UncoupleLastVehicle(&train.Locomotive()));
    EXPECT_EQ(train.Speed(), 1);
    EXPECT_EQ(manager.UncoupleLastVehicle(&train.Locomotive()).message, Loc::T("uncouple.no_wagons"));
}

class CollisionTest : public CouplingTest {
protected:
    CollisionTest() {
        TrainManager::CrashRule = [](const TrainConsist&, const TrainConsist&) { return true; };
        TrainManager::Crashed.Add([this](TrainConsist&, TrainConsist&, float speed, Vec3 point) {
            crashSpeeds.push_back(speed);
            crashPoint = point;
        });
        // Derailed vehicles leave the track and need something to fall on.
        Object::Create("Ground").Add<BoxCollider>(Vec3(0, -1, 500), Vec3(1000, 2, 1000));
    }

    std::vector<float> crashSpeeds;
    Vec3 crashPoint;
};

TEST_F(CollisionTest, AHeadOnCrashWrecksBothTrainsUntilTheyAreRerailed) {
    const auto train = TestTrain::Hauled({line, 200, 1}, 3);
    const auto other = TestTrain::Hauled({line, 220, -1});
    train.Coast(10);
    other.Coast(10);
    ASSERT_TRUE(RunUntil([&] { return !crashSpeeds.empty(); }, 2));
    // Both fronts run 10 m/s from 200 and 220, so they meet halfway at 210 with a closing speed of
    // 20.
    EXPECT_LT(Distance(crashPoint, {0, 1, 210}), 0.3f);
    EXPECT_TRUE(train.Consist()->Derailed() && other.Consist()->Derailed());
    // One joint for each coupling within a wreck: three between the four vehicles of the long
    // train, none for the single locomotive.
    EXPECT_EQ(Scene::FindAll<Joint>().size(), 3u);
    EXPECT_EQ(train.Vehicle(1).Body()->mass, 44'000);

    RunFor(8);
    // Wrecks that stay in contact must not report the same crash again.
    EXPECT_THAT(crashSpeeds, ElementsAre(testing::FloatNear(20, 0.1f)));
    for (int i = 0; i < 4; ++i) {
        const Vec3 lies = train.Vehicle(i).Owner().Position();
        EXPECT_THAT(Distance(lies, train.Vehicle(i).ComputeTrackPose().position),
                    testing::AllOf(testing::Gt(0.3f), testing::Lt(40)));
        EXPECT_GT(lies.y, -1) << "on the ground";
    }

    manager.Rerail(train.Consist());
    EXPECT_THAT(Scene::FindAll<Joint>(), testing::IsEmpty());
    // Back on the track with its front at 210, the 14 m locomotive has its middle at 203.
    EXPECT_LT(Distance(train.Vehicle(0).Owner().Position(), {0, 0, 203}), 0.3f);
    train.Drive(1, 0);
    ASSERT_TRUE(train.Locomotive().ToggleDirection(train.Driver()));
    RunFor(5);
    EXPECT_LT(train.Vehicle(0).Owner().Position().z, 201);
    EXPECT_GT(train.Vehicle(3).Owner().Up().y, 0.999f);
}

TEST_F(CollisionTest, ATouchBelowTheDerailSpeedIsOnlyAPush) {
    const auto train = TestTrain::Hauled({line, 100, 1});
    const auto wagons = WagonsAhead(100, 0.5f, 1);
    // 1.9 m/s is 6.84 km/h, still above the 6 allowed for coupling, so the wagon is pushed away.
    // Sharing the momentum 100 to 22 gives about 1.56 m/s.
    train.Coast(1.9f);
    RunFor(1);
    EXPECT_THAT(crashSpeeds, testing::IsEmpty());
    EXPECT_GT(wagons.Speed(), 1);
}

TEST_F(CollisionTest, TrainsCollideOnACrossingButPassSideBySideAndOverABridge) {
    const auto train = TestTrain::Hauled({line, 100, 1}, 2);
    const auto beside = TestTrain::Hauled({track.Straight(300, {4.5f, 0, 0}), 130, -1}, 2);
    // Both crossing tracks run along x and carry wagons from x -18 to 10, right across the line.
    // The first is 6 m up at z 200 and must be passed without a crash; the second is level with
    // the line at z 300.
    TestTrain::Wagons({track.Straight(200, {-100, 6, 200}, 90), 110, 1}, 2);
    const auto across = TestTrain::Wagons({track.Straight(200, {-100, 0, 300}, 90), 110, 1}, 2);
    train.Coast(15);
    beside.Coast(5);
    ASSERT_TRUE(RunUntil([&] { return !crashSpeeds.empty(); }, 20));
    // The train touches the side of the wagons, not their centre line at 300, hence the 1.4 m
    // less.
    EXPECT_NEAR(crashPoint.z, 298.6f, 0.3f);
    EXPECT_TRUE(across.Consist()->Derailed());
    EXPECT_FALSE(beside.Consist()->Derailed());
}

TEST_F(CollisionTest, AWreckCanBeNeitherCoupledNorUncoupled) {
    const auto wreck = TestTrain::Hauled({line, 100, 1}, 2);
    const auto wagons = WagonsAhead(100, 0.5f, 1);
    wreck.Consist()->SetDerailed(true);
    for (const Outcome& outcome :
         {manager.Uncouple(&wreck.Vehicle(1), End::Rear), manager.UncoupleLastVehicle(&wreck.Locomotive()),
          manager.TryCouple(wreck.Consist()), manager.TryCouple(wagons.Consist()),
          manager.TryCoupleAt(&wreck.Vehicle(0), End::Front), manager.TryCoupleAt(&wagons.Vehicle(0), End::Rear)}) {
        EXPECT_FALSE(outcome);
        EXPECT_EQ(outcome.message, Loc::T("couple.not_on_track"));
    }
    // Rolls the wagon back onto the wreck, since a touch must not couple them any more than a
    // command does.
    wagons.SetSpeed(-1);
    RunFor(2);
    EXPECT_EQ(manager.CoupleAllNear(&wagons.Vehicle(0), 6), 0);
    EXPECT_THAT(Counts(), ElementsAre(3, 1));
}

}  // namespace
}  // namespace Railway
