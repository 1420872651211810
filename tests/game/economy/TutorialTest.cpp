/*
 * Drives a real train through the first lesson: leave the depot, board at the first stop, run to
 * the lake and let the passengers off. The helpers each cover a part of that trip and build on one
 * another, so they must be called in order: Next, Depart, Board. RunUntil lets the game run until
 * the lesson reaches a step, which keeps the tests free of exact travel times. Other cases break
 * off the trip, skip the lesson or load a save that does not match it.
 */
#include "EconomyFixture.h"

#include "game/core/CatalogDefinitions.h"
#include "game/economy/Fleet.h"
#include "game/economy/LessonRoute.h"
#include "game/economy/Tutorial.h"
#include "game/stations/CargoManager.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainInteraction.h"
#include "support/TestDepot.h"

namespace Railway::Game {
namespace {

using namespace testing;

/// A new player on a straight line: the depot, the forest, then East, and 500 m further on the lake.
class Lesson : public Test {
protected:
    ~Lesson() override { EXPECT_THAT(errors.lines, IsEmpty()); }

    static void Build(RailwayGame& root) {
        TrackLayout track;
        TrackSegment& line = track.Straight(1800);
        track.Zone("forest", line, 180);
        track.Zone("stop_east", line, 400);
        track.Zone("stop_lake", line, 900);
        track.Zone("central_station", line, 1600);
        AddTestDepot(*line.StartNode());
        root.Owner().Add<CargoManager>();
        root.Owner().Add<Tutorial>();
    }

    // Looked up on each call, so the helper does not hold on to an object from before a restart.
    static Tutorial& Guide() { return *Tutorial::Instance; }
    static CargoManager& Cargo() { return *CargoManager::Instance; }
    // Needs a deployed train. The sign is dropped because the tests ask how fast it moves, not
    // which way.
    static float Speed() { return std::abs(TrainSpawner::DeployedConsist()->Speed()); }
    static void SetLever(int notch) { Scene::Find<TrainInputHub>()->SetTouchLever(notch); }

    bool RunUntil(const std::function<bool()>& condition) {
        // Tries at most 180 runs of one second, and none if the condition holds already. The
        // condition is asked once more at the end, so success in the last second counts.
        for (int second = 0; second < 180 && !condition(); ++second) game.Run(1);
        return condition();
    }
    bool Reaches(std::string_view step) {
        return RunUntil([step] { return Guide().StepKey() == step; });
    }

    void BoardAndSetOff() {
        Guide().Next();
        // A failed ASSERT leaves just the function it stands in, so each helper call is wrapped to
        // stop the caller as well.
        ASSERT_NO_FATAL_FAILURE(DepartAndBoard());
    }
    void DepartAndBoard() {
        ASSERT_NO_FATAL_FAILURE(Depart());
        ASSERT_NO_FATAL_FAILURE(Board());
    }
    void Depart() {
        ASSERT_TRUE(TrainSpawner::Instance->TryDeploy());
        // The lever stays at 3 while the train comes to the first stop. Reaching the step for
        // opening the doors thus shows that the lesson stops the train itself.
        SetLever(3);
        ASSERT_TRUE(Reaches(Tutorial::OpenDoorsStep));
    }
    void Board() {
        game.Run(3);
        EXPECT_EQ(Speed(), 0) << "the train waits for its passengers";
        EXPECT_NE(Told(), Loc::T(Tutorial::OpenDoorsStep)) << "the guidance panel tells what for, not the line";
        SetLever(0);
        Cargo().OpenDoors();
        ASSERT_TRUE(Reaches(Tutorial::CloseDoorsStep));
        // This first try must fail, because passengers are still getting in. The doors can be
        // closed once the hint points at them.
        Cargo().CloseDoors();
        ASSERT_TRUE(Cargo().DoorsOpen()) << "they are still boarding";
        EXPECT_NE(Told(), Loc::T("tut3.boarding")) << "the panel says so";
        game.Run(0.4f);
        EXPECT_THAT(Guide().Text(), testing::HasSubstr(Loc::T("tut3.boarding"))) << "the lesson says why";
        ASSERT_TRUE(RunUntil([] { return Guide().DoorsHint() == "doors"; }));
        Cargo().CloseDoors();
        // Power is given again after the doors are closed, and the lever is left there, so a test
        // that brakes must set it itself.
        SetLever(3);
        ASSERT_TRUE(Reaches(Tutorial::LakeApproachStep));
    }
    float WaitingAtEast() const { return game->Factories().Stock("stop_east", game->Catalog()->passengersGoodId); }
    static std::string Told() { return Scene::Find<TrainInteraction>()->LastMessage(); }

    LogCapture errors;
    TestGame game{{.build = Build}};
};

TEST_F(Lesson, CatchesADriverWhoNeverBrakesAndEndsAtLevelTwo) {
    ASSERT_NO_FATAL_FAILURE(BoardAndSetOff());
    EXPECT_EQ(Guide().HighlightFactory(), "stop_lake");
    // Nobody has touched the lever since departure, so the lesson has to stop the train at the
    // lake.
    ASSERT_TRUE(Reaches(Tutorial::LakeUnloadStep));

    game.Restart(60);
    game.Run(1);
    SetLever(3);
    game.Run(3);
    EXPECT_EQ(Speed(), 0) << "the hold outlasts a restart";
    Cargo().OpenDoors();
    ASSERT_TRUE(Reaches("tut3.done"));
    Guide().Next();
    game.Run(0.1f);

    EXPECT_FALSE(Tutorial::Active());
    EXPECT_EQ(game->Progression().Level(), 2);
    // A skipped lesson leaves 20 gems, so 25 of these come from finishing it. The two events
    // record the help as assisted.
    EXPECT_EQ(game->Wallet().Gems(), 45);
    EXPECT_THAT(game.Sent("tutorial_lake_stop"), ElementsAre(HasSubstr("assisted")));
    EXPECT_THAT(game.Sent("tutorial_lake_alight"), ElementsAre(HasSubstr("assisted")));
    EXPECT_EQ(Guide().HighlightFactory(), "central_station");
    EXPECT_EQ(CargoManager::DestinationOverride("stop_lake"), "central_station");
}

TEST_F(Lesson, IsSkippedOnlyByTwoPressesInARowAndThenPaysNothing) {
    ASSERT_NO_FATAL_FAILURE(BoardAndSetOff());
    SetLever(-3);
    ASSERT_TRUE(RunUntil([] { return Guide().CanSkip(); }));
    Guide().Skip();
    // The nine seconds let the first press lapse, so the next one counts as a first press again
    // and the third one confirms it.
    game.Run(9);
    Guide().Skip();
    EXPECT_TRUE(Tutorial::Active());
    Guide().Skip();
    EXPECT_FALSE(Tutorial::Active());
    EXPECT_EQ(game->Wallet().Gems(), 20);
}

TEST_F(Lesson, BoardsAgainAfterATurnToTheDepotDuringTheBoardingAndGoesOnAfterOneOnTheWay) {
    Guide().Next();
    ASSERT_TRUE(TrainSpawner::Instance->TryDeploy());
    ASSERT_TRUE(Reaches(Tutorial::OpenDoorsStep));
    Cargo().OpenDoors();
    // Below 12 means that some passengers have left the platform for the train, so the return
    // falls in the middle of boarding.
    ASSERT_TRUE(RunUntil([this] { return WaitingAtEast() < 12; }));
    ASSERT_TRUE(TrainSpawner::Instance->TryReturn(false));
    game.Run(1);
    EXPECT_EQ(Guide().StepKey(), "tut3.depart");
    EXPECT_TRUE(RunUntil([this] { return WaitingAtEast() >= 12; })) << "the first stop stocks up again";
    ASSERT_NO_FATAL_FAILURE(DepartAndBoard()) << "boarding again at the first stop";

    // Braked almost to a standstill between the stops before the train is taken back. The lesson
    // keeps its step this time, since boarding was complete.
    SetLever(-3);
    ASSERT_TRUE(RunUntil([] { return Speed() < 0.1f; }));
    ASSERT_TRUE(TrainSpawner::Instance->TryReturn(false));
    game.Run(1);
    EXPECT_EQ(Guide().StepKey(), Tutorial::LakeApproachStep) << "the passengers are still aboard";
    ASSERT_TRUE(TrainSpawner::Instance->TryDeploy());
    SetLever(3);
    ASSERT_TRUE(Reaches(Tutorial::LakeUnloadStep));
}

TEST_F(Lesson, KnowsWhereTheTrainStandsHowItIsDrivenAndWhatHappenedAtTheStops) {
    Guide().Next();
    ASSERT_NO_FATAL_FAILURE(Depart());
    EXPECT_TRUE(LessonRoute::StoppedAt("stop_east"));
    EXPECT_FALSE(LessonRoute::StoppedAt("stop_lake"));
    EXPECT_TRUE(LessonRoute::AtKind(FactoryKind::Station));
    EXPECT_FALSE(LessonRoute::AtKind(FactoryKind::Extractor));
    EXPECT_EQ(LessonRoute::NearestStation(), "stop_east");
    // The argument leaves out the stop where the train stands, which would otherwise be the
    // nearest.
    EXPECT_EQ(LessonRoute::NearestStation("stop_east"), "stop_lake") << "the forest is nearer, but takes no passengers";
    // AnyFlag matches the beginning of a flag and Flag the whole of it, so served: later stands
    // for served:stop_east.
    EXPECT_FALSE(Guide().AnyFlag("served:"));

    SetLever(TrainInputHub::LeverAuto);
    EXPECT_TRUE(Guide().CruiseOn());
    // Moving the lever to a notch by hand ends the automatic driving.
    SetLever(3);
    EXPECT_FALSE(Guide().CruiseOn());

    ASSERT_NO_FATAL_FAILURE(Board());
    EXPECT_FALSE(LessonRoute::StoppedAt("stop_east")) << "under way";
    EXPECT_TRUE(Guide().Flag("served:stop_east"));
    EXPECT_FALSE(Guide().AnyFlag("alight:"));
    ASSERT_TRUE(Reaches(Tutorial::LakeUnloadStep));
    Cargo().OpenDoors();
    ASSERT_TRUE(Reaches("tut3.done"));
    EXPECT_TRUE(Guide().AnyFlag("alight:"));
    EXPECT_TRUE(Guide().Flag("alight:stop_lake"));
}

TEST(LessonFleet, ABoxcarIsAnyWagonOfTheCoveredClass) {
    TestGame game{{.catalog = GameData::LoadCatalog()}};
    // Added to the fleet directly, without a purchase. The timber wagon shows that owning some
    // freight wagon is not enough.
    game->Fleet().AddWagon(game->Catalog()->Wagon("timber_car"));
    EXPECT_FALSE(LessonRoute::OwnsBoxcar());
    game->Fleet().AddWagon(game->Catalog()->Wagon("boxcar"));
    EXPECT_TRUE(LessonRoute::OwnsBoxcar());
}

TEST_F(Lesson, GoesBackToTheDepartureWhenItsTripIsGone) {
    // A step in the middle of the trip, stored without a train on the line, cannot be resumed. The
    // lesson falls back to the departure.
    game->State().tutorial.step = 4;
    game.Restart();
    EXPECT_EQ(Guide().StepKey(), "tut3.depart");

    // The second is a save from before the total was counted.
    for (const ProfileState played : {ProfileState{.level = 3}, ProfileState{.xp = 50}}) {
        // The lesson's own progress is wiped, so the profile alone must tell that this player has
        // played: once by the level, once by experience at the starting level.
        game->State().tutorial = {};
        game->State().profile = played;
        game.Restart();
        EXPECT_FALSE(Tutorial::Active()) << "somebody who has played needs no lesson";
    }
}

}  // namespace
}  // namespace Railway::Game
