/*
 * Saves trips, restarts the game and checks that each vehicle stands where it stood, both on the
 * rails and as a wreck. Snapshot() and ExpectStanding() carry the comparison across a restart by
 * value, because the objects themselves are built anew. Crash() brings about the derailment that
 * the wreck tests start from, and later steps wait for its staged course. Other tests damage a
 * checkpoint or move the track, so that a trip which no longer fits is refused.
 */
#include "TripFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/trains/TripPlaces.h"

namespace Railway::Game {
namespace {

class SavedTripTest : public TripFixture {
protected:
    struct Standing {
        Vec3 position;
        Quat rotation;
        int consistSize, index;
    };

    static std::vector<Standing> Snapshot() {
        std::vector<Standing> all;
        for (const Ref<Object>& object : Spawner().Spawned()) {
            const RailVehicle& vehicle = *object->Get<RailVehicle>();
            // A derailed vehicle lies off its track, so its pose is taken from the object. For the
            // others the pose is computed from the track position, which is the part a checkpoint
            // must bring back.
            const auto pose = vehicle.IsDerailed() ? RailVehicle::Pose{object->Position(), object->Rotation()}
                                                   : vehicle.ComputeTrackPose();
            all.push_back(
                {pose.position, pose.rotation, vehicle.Consist()->Count(), vehicle.Consist()->IndexOf(&vehicle)});
        }
        return all;
    }
    static void ExpectStanding(const std::vector<Standing>& expected) {
        const std::vector<Standing> now = Snapshot();
        ASSERT_EQ(now.size(), expected.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            // The position is read from the object and not from the new snapshot, so a vehicle
            // with the right track position that was not moved there would still fail.
            EXPECT_LT(Distance(Spawner().Spawned()[i]->Position(), expected[i].position), 1e-3f) << "slot " << i;
            EXPECT_LT(Angle(now[i].rotation, expected[i].rotation), 0.1f);
            EXPECT_EQ(now[i].consistSize, expected[i].consistSize);
            EXPECT_EQ(now[i].index, expected[i].index);
        }
    }

    /// Runs the player into a standing locomotive at 10 m/s, as if that were an AI train.
    void Crash() {
        // The other locomotive stands 1.5 m beyond the player's front coupler and faces it. At 10
        // m/s that gap closes in 0.15 s, well inside the 1 s limit below.
        DepartAt(*line, 100);
        TestTrain::Hauled({line, Train()->EndCouplerCursor(true).distance + 1.5f, -1});
        TrainManager::CrashRule = [](const TrainConsist&, const TrainConsist&) { return true; };
        Loco().brake = 0;
        Train()->SetSpeed(10);
        ASSERT_TRUE(RunUntil(DerailService::PlayerDerailed, 1));
    }
    static int Floors() { return std::ranges::count(Scene::Roots(), "Derail safety floor", &Object::name); }
};

TEST_F(SavedTripTest, ATripSavedInMotionComesBackAsItStood) {
    ASSERT_TRUE(railSwitch->Toggle());
    DepartAt(*diverging, 70, -1);
    // Leaving the last wagon behind gives two consists, so the checks of consist size and index
    // can tell a wrong grouping from a right one.
    ASSERT_TRUE(TrainManager::Instance->UncoupleLastVehicle(&Loco()));
    Train()->ReverseOrientation();
    Hub().SetTouchLever(3);
    ASSERT_TRUE(RunUntil([] { return LocoZ() < 595; }, 30));
    ASSERT_TRUE(railSwitch->IsLocked());
    // The direction is changed just before the snapshot, while the train still moves the other
    // way, so it has to be restored on its own and not derived from the motion.
    Loco().direction = -1;
    const std::vector<Standing> before = Snapshot();
    const float fuel = Loco().fuel, condition = Loco().Condition();

    game.Restart();
    ASSERT_TRUE(Spawner().IsDeployed());
    game.Run(1);
    // The comparison comes after a full second of running. It holds only because a restored train
    // stands still until the throttle is used.
    ExpectStanding(before);
    EXPECT_EQ(railSwitch->ActiveBranch(), diverging);
    EXPECT_TRUE(railSwitch->IsLocked());
    EXPECT_NEAR(Loco().fuel, fuel, 0.02f);
    // This shows that fuel was burnt before the save. With a full tank the check above could not
    // tell a restored value from a fresh one.
    EXPECT_LT(fuel, 5999);
    EXPECT_EQ(Loco().Condition(), condition);
    EXPECT_EQ(Loco().Direction(), -1);
    EXPECT_EQ(Player().CurrentLocomotive(), &Loco());
    EXPECT_TRUE(Train()->HeldAfterRestore());

    Hub().SetTouchLever(3);
    game.Run(3);
    EXPECT_LT(Loco().CabSpeed(), -0.5f);
}

TEST_F(SavedTripTest, ACheckpointThatDoesNotFitIsRefusedWithoutATrain) {
    DepartAt(*line, 290);
    game.Run(0.1f);
    Spawner().CaptureTrip(game->State());
    // The checkpoint is copied by value, so neither the return to the depot nor the damage done
    // below can alter it.
    const TripCheckpoint sound = *game->State().train.trip;
    ASSERT_TRUE(Spawner().TryReturn());

    const std::pair<const char*, void (*)(TripCheckpoint&)> damages[] = {
        {"another locomotive", [](TripCheckpoint& t) { ++t.locomotive; }},
        {"wagons swapped", [](TripCheckpoint& t) { std::swap(t.wagons[0], t.wagons[1]); }},
        {"a vehicle missing", [](TripCheckpoint& t) { t.vehicles.pop_back(); }},
        {"no first vehicle", [](TripCheckpoint& t) { t.vehicles[0].first = false; }},
        {"a slot twice", [](TripCheckpoint& t) { t.vehicles[0].slot = t.vehicles[1].slot; }},
        {"a slot out of range", [](TripCheckpoint& t) { t.vehicles[0].slot = -1; }},
        {"a wreck out of range", [](TripCheckpoint& t) { t.wreck.push_back({.slot = 3}); }},
        {"no direction", [](TripCheckpoint& t) { t.vehicles[1].b.direction = 0; }},
        {"another place", [](TripCheckpoint& t) { t.vehicles[1].a.distance -= 1; }},
        {"a branch with no switch", [](TripCheckpoint& t) { t.branches.at(0).direction = -1; }},
    };
    for (const auto& [name, damage] : damages) {
        // Each case starts from a fresh copy, so the damages do not add up and each refusal has a
        // single cause.
        game->State().train.trip = std::make_shared<TripCheckpoint>(sound);
        damage(*game->State().train.trip);
        EXPECT_FALSE(Spawner().RestoreTrip(game->State())) << name;
        EXPECT_THAT(Spawner().Spawned(), testing::IsEmpty()) << name;
    }
    // Restoring the undamaged copy in the same state shows that the refusals came from the damage
    // and not from the surroundings.
    game->State().train.trip = std::make_shared<TripCheckpoint>(sound);
    EXPECT_TRUE(Spawner().RestoreTrip(game->State()));
}

TEST_F(SavedTripTest, TheTrainGoesBackToTheDepotWhenTheTrackHasMoved) {
    DepartAt(*line, 100);
    // A shift of 4 cm still counts as the same track. With the origin at 10 cm the saved place no
    // longer matches, and the trip is given up.
    origin.x = 0.04f;
    game.Restart();
    EXPECT_TRUE(Spawner().IsDeployed());
    origin.x = 0.1f;
    game.Restart();
    EXPECT_FALSE(Spawner().IsDeployed() || game->State().train.deployed);
}

TEST_F(SavedTripTest, ACrashIsStagedAndRepairedOnTheSpot) {
    Crash();
    // The other locomotive was standing, so the impact is the player's own speed: 10 m/s * 3.6 =
    // 36 km/h.
    EXPECT_NEAR(DerailService::Instance->ImpactKmh(), 36, 0.3f);
    EXPECT_THAT(game.Sent("derail"), testing::ElementsAre(testing::HasSubstr(R"("speed":36)")));
    EXPECT_TRUE(Loco().IsBroken());
    EXPECT_EQ(Floors(), 4) << "this railway has no ground";
    // The track pose is still available after the derailment. It is the place to which the repair
    // must put the locomotive back.
    const Vec3 onTrack = Loco().Vehicle()->ComputeTrackPose().position;

    // The other train's 14 m locomotive stands with its middle over the end of the floor under the player's.
    float lowest = 0;
    // These 69 steps make 6.9 s, after which the window is still pending. The 0.2 s below carry
    // the time past the end of the wait.
    for (int step = 0; step < 69; ++step) {
        game.Run(0.1f);
        for (const auto& consist : TrainManager::Instance->Consists())
            for (const auto& vehicle : consist->Vehicles()) lowest = std::min(lowest, vehicle->Owner().Position().y);
    }
    EXPECT_GT(lowest, -1) << "a wreck fell through the bridge";
    EXPECT_TRUE(DerailService::WindowPending());
    EXPECT_GT(Distance(Loco().Owner().Position(), onTrack), 1);

    // With no main screen to ask, the train is repaired at once.
    game.Run(0.2f);
    EXPECT_FALSE(DerailService::PlayerDerailed() || Train()->Derailed());
    EXPECT_LT(Distance(Loco().Owner().Position(), onTrack), 1e-3f);
    EXPECT_NEAR(Loco().Condition(), 100, 0.01f);
    EXPECT_EQ(Floors(), 0);
    EXPECT_EQ(game.Sent("derail_repair").size(), 1u);
}

TEST_F(SavedTripTest, ACrashShakesTheCameraOnlyWhileItDraws) {
    Object& eye = Object::Create("Eye");
    eye.Add<Camera>();
    float shaken = 0;
    // The eye stands at the origin, so the length of its position during rendering is the shake
    // itself.
    Camera::BeforeRender.Add(&eye, [&](Camera&) { shaken = Length(eye.Position()); });
    Crash();
    Graphics::SkipFrame();
    // Each axis moves by less than 0.35, so the offset is shorter than the diagonal 0.35 *
    // sqrt(3), about 0.61. The next check requires the shake to be taken back once the frame is
    // done.
    EXPECT_THAT(shaken, testing::AllOf(testing::Gt(0), testing::Lt(0.35f * std::sqrt(3.f))));
    EXPECT_EQ(eye.Position(), Vec3());
    game.Run(1.3f);
    Graphics::SkipFrame();
    EXPECT_EQ(shaken, 0);
}

TEST_F(SavedTripTest, ReturningAWreckForgetsTheCrashAndLeavesTheLocomotiveBroken) {
    // The box is 2 m high with its centre at y = -1, so its top lies at y = 0. With ground there,
    // no safety floors are laid.
    Object::Create("Ground").Add<BoxCollider>(Vec3(0, -1, 500), Vec3(1000, 2, 1000));
    Crash();
    EXPECT_EQ(Floors(), 0);
    ASSERT_TRUE(Spawner().TryReturn());
    game.Run(0.1f);
    EXPECT_FALSE(DerailService::PlayerDerailed());
    EXPECT_EQ(Spawner().CanDepart().message, Loc::T("depot.broken"));
}

TEST_F(SavedTripTest, AWreckComesBackAsItLayAndCanStillBeRepaired) {
    Crash();
    game.Run(3);
    const std::vector<Standing> before = Snapshot();
    const Vec3 onTrack = Loco().Vehicle()->ComputeTrackPose().position;

    // Held still, so that the wreck can be looked at before the question is answered.
    game.options.build = [build = game.options.build](RailwayGame& root) {
        build(root);
        root.Owner().Get<DerailService>()->SetEnabled(false);
    };
    game.Restart();
    game.Run(1);
    ExpectStanding(before);
    EXPECT_TRUE(DerailService::WindowPending() && Train()->Derailed());
    EXPECT_NEAR(DerailService::Instance->ImpactKmh(), 36, 0.3f);

    // Only about 3 s of the crash had run before the restart, yet the repair follows within 0.1 s.
    // A restored wreck does not sit through the rest of the wait.
    DerailService::Instance->SetEnabled(true);
    game.Run(0.1f);
    EXPECT_FALSE(DerailService::PlayerDerailed());
    EXPECT_LT(Distance(Loco().Owner().Position(), onTrack), 1e-3f);
}

TEST_F(SavedTripTest, ThePlayerNeverDerailsAgainstVehiclesThatAreNotAnAiTrain) {
    DepartAt(*line, 100);
    const auto wagons = TestTrain::Wagons({line, Train()->EndCouplerCursor(true).distance + 1.5f, -1}, 1);
    Train()->SetSpeed(10);
    game.Run(0.5f);
    // The wagon faces back along the line, so being pushed forward by the train gives it a
    // negative speed.
    EXPECT_LT(wagons.Speed(), -5);
    EXPECT_FALSE(Train()->Derailed());
}

TEST(TripPlaces, APlaceThatTwoSegmentsFitIsFoundNowhere) {
    Scene scene;
    TrackLayout track;
    TrackSegment& one = track.Straight(100);
    const Game::TripTrackPosition place = TripPlaces::SaveCursor({one, 40, 1});
    ASSERT_TRUE(TripPlaces::TryResolve(place));
    // The new segment joins the same two nodes, so the saved place now fits both. The lookup then
    // finds nothing instead of picking one of them.
    track.Connect(*one.StartNode(), *one.EndNode());
    EXPECT_FALSE(TripPlaces::TryResolve(place));
}

}  // namespace
}  // namespace Railway::Game
