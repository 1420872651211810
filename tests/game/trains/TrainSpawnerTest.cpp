/*
 * Builds the player's train in the depot, sends it out, brings it back and checks what is left in
 * the locomotive's record, the saved state and the player's position. Show() only puts the train
 * on display, while Depart() and TryDeploy() start a trip and TryReturn() ends it. During a trip,
 * distance, fuel and condition belong to the running train and reach the record through a sync.
 * The tests therefore let time pass, or bring about a sync, before they compare the two.
 */
#include "TripFixture.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/core/GameEvents.h"
#include "game/core/RealTimeJobs.h"
#include "game/economy/GarageService.h"
#include "game/stations/WagonCargo.h"
#include "game/trains/RailCar.h"
#include "game/trains/RearCab.h"

namespace Railway::Game {
namespace {

class TrainSpawnerTest : public TripFixture {
protected:
    // The record is looked up on each call, so after a restart it comes from the new game state
    // and not from the old one.
    std::shared_ptr<OwnedLocomotive> Record() { return game->Garage().SelectedLocomotive(); }
    Outcome Show(bool withWagons = true) { return Spawner().ShowInDepot(Record(), definition, withWagons); }

    // The tests change this definition before Show(), which hands it to the spawner to decide
    // which parts are built.
    std::shared_ptr<LocomotiveDefinition> definition = game->Catalog()->Locomotive("diesel");
};

TEST_F(TrainSpawnerTest, BuildsTheTrainFromTheBufferStopOutwardAsOneConsist) {
    definition->rearCab = definition->twinSection = definition->carriesPassengers = true;
    LogCapture warnings(Log::Level::Warning);
    ASSERT_TRUE(Show());
    game.Run(0.2f);
    EXPECT_TRUE(Spawner().InShowroom());
    EXPECT_EQ(Train()->Count(), 5);
    EXPECT_THAT(warnings.lines, testing::IsEmpty());

    const std::string loco = "fleet_loco_" + std::to_string(Record()->uid);
    const std::vector<int>& wagons = game->State().train.wagons;
    // The slots run from the buffer stop outward, so the locomotive comes last. Its rear cab and
    // twin section face the buffer stop, and the wagon list, which counts from the locomotive,
    // appears backwards.
    const std::pair<std::string, float> expected[] = {{loco + "_rear", -1},
                                                      {GarageService::WagonId(wagons[1]), 1},
                                                      {GarageService::WagonId(wagons[0]), 1},
                                                      {loco + "_twin", -1},
                                                      {loco, 1}};
    float z = 6;
    for (int slot = 0; slot < 5; ++slot) {
        const Object& object = *Spawner().Spawned()[slot];
        EXPECT_EQ(object.Get<WagonCargo>()->persistentId, expected[slot].first);
        EXPECT_NEAR(object.Forward().z, expected[slot].second, 1e-3f);
        // std::exchange() returns the previous position and stores this one for the next turn, so
        // each vehicle must stand more than 9 m beyond the last.
        EXPECT_GT(object.Position().z, std::exchange(z, object.Position().z) + 9);
    }
    const Object& tail = *Spawner().Spawned()[0];
    EXPECT_TRUE(tail.Get<RearCab>()->isTail && !tail.Get<LocomotiveController>());
    EXPECT_EQ(tail.Get<RearCab>()->seat, tail.Find("CabSeat"));
    EXPECT_EQ(Spawner().Spawned()[1]->Get<RailCar>()->CarType(), RailCarType::Timber);
}

TEST_F(TrainSpawnerTest, RefusesToDepartWithAReason) {
    Record()->condition = 0;
    EXPECT_EQ(Spawner().Depart().message, Loc::T("depot.broken"));
    // Each cause of refusal is removed before the next is set up, so every message has one
    // possible reason.
    Record()->condition = 50;
    const auto job = game->Jobs().Start("test", std::to_string(Record()->uid), "", 0, 100);
    EXPECT_EQ(Spawner().Depart().message, Loc::T("garage.busy"));
    game->State().jobs.clear();

    const auto blocker = TestTrain::Wagons({depotTrack, 250, 1}, 1);
    EXPECT_EQ(Spawner().Depart().message, Loc::T("depot.no_track"));
    EXPECT_FALSE(Spawner().Locomotive() || game->State().train.deployed);
    // Moving the blocker from 250 m to 290 m clears the place the train needs, and the same call
    // can now succeed.
    blocker.Consist()->Shift(40);

    ASSERT_TRUE(Spawner().TryDeploy());
    EXPECT_EQ(Spawner().TryDeploy().message, Loc::T("depot.already_out"));
    EXPECT_EQ(Show().message, Loc::T("depot.already_out"));
}

TEST_F(TrainSpawnerTest, ATripFromTheShowroomAndBackIsWrittenIntoTheLocomotivesRecord) {
    float reported = 0;
    GameEvents::Subscribe<DistanceDriven>([&](const DistanceDriven& event) { reported += event.meters; });
    // A negative fuel value comes out as a full tank of 6000 on departure, as checked below.
    Record()->fuel = -1;
    Record()->condition = 80;
    ASSERT_TRUE(Show());
    const Ref<LocomotiveController> shown = Loco();
    ASSERT_EQ(Spawner().Depart().message, Loc::T("depot.deployed"));
    // The displayed locomotive is the one that departs. It is not replaced by a new object.
    EXPECT_EQ(Player().CurrentLocomotive(), shown.Get());
    EXPECT_EQ(Train()->Count(), 3);
    EXPECT_EQ(Loco().fuel, 6000);
    EXPECT_TRUE(game->State().train.deployed);

    const float start = LocoZ();
    Hub().SetTouchLever(3);
    game.Run(20);
    const float driven = LocoZ() - start;
    EXPECT_GT(driven, 50);
    EXPECT_EQ(Spawner().TryReturn().message, Loc::T("depot.stop_first"));
    // The plain return is refused while the train moves. The argument true makes it go through at
    // any speed.
    ASSERT_TRUE(Spawner().TryReturn(true));
    game.Run(0.1f);
    EXPECT_FALSE(shown || Player().IsDriving());
    EXPECT_THAT(TrainManager::Instance->Consists(), testing::IsEmpty());
    EXPECT_NEAR(reported, driven, 0.5f);

    game.Kill();
    game.Start();
    EXPECT_FALSE(game->State().train.deployed);
    EXPECT_NEAR(Record()->odometerKm * 1000, driven, 0.5f);
    // The expected use is 25 + 1.5 * 450 = 700 an hour, which over 20 s comes to about 3.9.
    EXPECT_NEAR(Record()->fuel, 6000 - (25 + 1.5f * 450) * 20 / 3600, 0.1f);
    EXPECT_THAT(Record()->condition, testing::AllOf(testing::Lt(80), testing::Gt(79.9f)));
}

TEST_F(TrainSpawnerTest, HalfAMetreOrLessWaitsForTheNextSyncAndTheBackgroundSyncsAtOnce) {
    std::vector<float> reported;
    GameEvents::Subscribe<DistanceDriven>([&](const DistanceDriven& event) { reported.push_back(event.meters); });
    DepartAt(*line, 150);
    game.Run(1.1f);
    const float start = LocoZ();
    const auto creep = [&] {
        for (int frame = 0; frame < 10; ++frame) {
            // Setting the speed anew in each frame makes up for resistance. Ten frames of 0.1 s at
            // 0.4 m/s give 0.4 m, below the half metre that a sync needs.
            Train()->SetSpeed(0.4f);
            game.Run(0.1f);
        }
        Train()->SetSpeed(0);
    };
    creep();
    game.Run(0.5f);
    EXPECT_THAT(reported, testing::IsEmpty());
    EXPECT_EQ(Record()->odometerKm, 0);

    // The second creep brings the total to 0.8 m. Once more than 0.5 m has gathered it is reported
    // in one piece, and the rest stays for a later sync.
    creep();
    game.Run(1);
    // The first 0.4 m came in with the next sync that had more than half a metre; what follows it still waits.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_GT(reported[0], 0.5f);
    EXPECT_THAT(LocoZ() - start - reported[0], testing::AllOf(testing::Gt(0.1f), testing::Le(0.5f)));
    EXPECT_NEAR(Record()->odometerKm * 1000, reported[0], 0.01f);

    Loco().fuel = 1234;
    Loco().Vehicle()->condition = 42;
    // No frame runs between the pause and the checks, so the values must have been written during
    // the call itself.
    Scene::Current().NotifyPause(true);
    EXPECT_EQ(Record()->fuel, 1234);
    EXPECT_EQ(Record()->condition, 42);
}

TEST_F(TrainSpawnerTest, ADepartureHookCentresTheTrainOnItsCursor) {
    DepartAt(*line, 150, -1);
    // The mean of the two end couplers is the middle of the train, whichever way it faces, so the
    // cursor marks its centre and not its front.
    const float ends = Train()->EndCouplerCursor(true).distance + Train()->EndCouplerCursor(false).distance;
    EXPECT_NEAR(ends / 2, 150, 0.5f);
    EXPECT_LT(Loco().Owner().Forward().z, -0.99f);
    EXPECT_EQ(Train()->Count(), 3);
}

TEST_F(TrainSpawnerTest, AWalkingPlayerIsPutDownBesideTheDepotAndCanWalkFromThere) {
    Spawner().lockPlayerToTrain = false;
    Player().allowWalking = true;
    auto& walker = Player().Body().Add<CharacterController>();
    walker.SetEnabled(false);  // off since before the trip: the cab does not turn it back on
    ASSERT_TRUE(Spawner().TryDeploy());
    ASSERT_TRUE(Spawner().TryReturn());
    EXPECT_FALSE(Player().IsDriving());
    const Object& deadEnd = depotTrack->StartNode()->Owner();
    EXPECT_LT(Distance(Player().Body().Position(), deadEnd.Position() + deadEnd.Right() * 6.f + Axis::Up * 0.5f),
              1e-3f);
    // The return turns the controller on even though it was off before the trip. Otherwise the
    // player would stand beside the depot unable to walk.
    EXPECT_TRUE(walker.IsEnabled());
}

TEST_F(TrainSpawnerTest, BackInTheDepotThePlayersEyesLookAtIt) {
    Object& head = Player().Body().AddChild("Head", {0, 1.7f, 0});
    Player().playerCamera = head.Add<Camera>();
    ASSERT_TRUE(Spawner().TryDeploy());
    ASSERT_TRUE(Spawner().TryReturn());
    EXPECT_LT(Distance(head.Position(), {30, 22, 15}), 0.01f);
    EXPECT_LT(Angle(head.Forward(), Vec3(0, 0, 60) - head.Position()), 0.1f);

    // A view straight down leaves the body turned as it was.
    Object& above = Object::Create("Above");
    above.SetPose({5, 80, 40}, Euler(90, 0, 0));
    Spawner().depotViewPoint = above;
    Player().Body().SetRotation(Euler(0, 30, 0));
    const Vec3 facing = Player().Body().Forward();
    // Turning the spawner off and on makes it apply the view again, now from the new view point.
    Spawner().SetEnabled(false);
    Spawner().SetEnabled(true);
    EXPECT_LT(Distance(head.Position(), above.Position()), 0.01f);
    EXPECT_LT(Angle(head.Forward(), Axis::Down), 0.1f);
    // A view straight down has no horizontal direction from which to turn the body, so the 30
    // degree heading set above must survive.
    EXPECT_LT(Distance(Player().Body().Forward(), facing), 1e-3f);
}

}  // namespace
}  // namespace Railway::Game
