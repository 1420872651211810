/*
 * Follows passengers from the platform through the doors to their seats and out again, with the
 * fares, sounds, door movement and mirror camera that go with a stop. Numbers and figures are
 * checked side by side: WagonCargo keeps who rides where, while PassengerCabin keeps a visible
 * rider in a phase, and the figures may lag behind the numbers because they have to walk. Most
 * stops are played through Carry or ServePassengers; tests that need a moment in between open the
 * doors themselves and step the clock. Destinations are the game's own choice unless
 * DestinationOverride is set.
 */
#include "StationFixture.h"
#include "content/sounds/Sounds.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sound/AudioSource.h"
#include "game/stations/BoardingCamera.h"
#include "game/stations/RearViewMount.h"
#include "game/trains/TrainCameraController.h"

#include <numeric>

namespace Railway::Game {
namespace {

using namespace testing;
using Phase = PassengerCabin::Phase;

constexpr float LowestPresetView = 2.3f;  ///< metres of view height a metre away: 60 degrees at the lowest bias

/// Whether the figure is drawn from so far off on the lowest preset, by the levels of detail that it belongs to.
bool DrawnFrom(const PlatformCrowd::Person& figure, float metres) {
    // A figure outside any group of levels has nothing that would hide it, so it counts as drawn
    // at any distance.
    const LodGroup* group = figure.t->GetInParents<LodGroup>(Include::Inactive);
    if (!group) return true;
    const int shown = group->LevelFrom(figure.t->Position() + Axis::Right * metres, LowestPresetView);
    bool listed = false;
    for (int level = 0; level < std::ssize(group->Levels()); ++level) {
        for (const auto& renderer : group->Levels()[level].renderers) {
            // Finding the figure in the level shown settles it. Finding it in another level is
            // only remembered, since the same renderer may also be listed in the level shown.
            if (renderer.Get() != figure.mf.Get()) continue;
            if (level == shown) return true;
            listed = true;
        }
    }
    // A figure under the group but in none of its levels isn't governed by it and stays drawn. One
    // that is listed, but not in the level shown, is hidden.
    return !listed;
}

class Passengers : public StationFixture {
protected:
    static void SendAllTo(std::string station) {
        // The name is captured by value because the hook is kept after this call returns.
        CargoManager::DestinationOverride = [station](const std::string&) { return station; };
    }
    static int Riders(Phase phase, int wagon = 0) {
        return std::ranges::count(Wagon(wagon).Cabin()->Riders(), phase, &PassengerCabin::Rider::phase);
    }
    // Adds up the payments with the reason "fare", leaving out other changes of the balance.
    std::int64_t Fares() const {
        std::int64_t sum = 0;
        for (const CurrencyChanged& payment : payments) sum += payment.reason == "fare" ? payment.delta : 0;
        return sum;
    }
    // Plays one full stop: those bound for here get off, count others get on for the given
    // destination, and the doors close. A count of 0 makes it a stop for alighting only.
    void Carry(const std::string& from, int count, const std::string& to) {
        SetStock(from, "passengers", count);
        SendAllTo(to);
        ServePassengers();
        Service().CloseDoors();
    }
};

TEST_F(Passengers, RideOverThreeStopsAndPayByDistance) {
    DepartFrom("stop_east", {"coach"});
    Carry("stop_east", 10, "stop_pines");
    // A second round at the same stop, so the coach leaves with two groups for different
    // destinations.
    Carry("stop_east", 4, "stop_lake");
    MoveTo("stop_lake");
    Carry("stop_lake", 6, "stop_pines");
    MoveTo("stop_pines");
    Carry("stop_pines", 0, "");

    // (10 + 1.2 a kilometre) × 2.2 is 23.32 for one hop and 24.64 for two, rounded for each passenger.
    EXPECT_THAT(arrivals, ElementsAre(FieldsAre(4, 4 * 23, "stop_east", "stop_lake"),
                                      FieldsAre(6, 6 * 23, "stop_lake", "stop_pines"),
                                      FieldsAre(10, 10 * 25, "stop_east", "stop_pines")));
    EXPECT_THAT(boardings,
                ElementsAre(FieldsAre("stop_east", 10), FieldsAre("stop_east", 4), FieldsAre("stop_lake", 6)));
    // 92 + 138 + 250.
    EXPECT_EQ(Fares(), 480);
    EXPECT_TRUE(Wagon().IsEmpty());
    // The wagon's count is already zero while the last figures are still on their way out, so they
    // get another second.
    game.Run(1);
    EXPECT_THAT(Wagon().Cabin()->Riders(), IsEmpty());
}

TEST_F(Passengers, ARestartWhileSomeAlightAndOthersBoardKeepsEveryOne) {
    DepartFrom("stop_east", {"coach"});
    Carry("stop_east", 20, "stop_lake");
    MoveTo("stop_lake");
    SetStock("stop_lake", "passengers", 30);
    // Without the override the game spreads the 30 over both other stops, which is why the later
    // check adds up the two.
    CargoManager::DestinationOverride = nullptr;
    Service().OpenDoors();
    game.Run(4);
    // Makes sure that the restart falls in the middle: some of the 20 are out and some are still
    // inside.
    ASSERT_THAT(Service().PassengersForHere(), AllOf(Gt(0), Lt(20)));

    game.Restart();
    EXPECT_TRUE(Service().DoorsOpen());
    RunUntil([] { return Service().PassengerServiceComplete(); });
    Service().CloseDoors();
    game.Run(1);

    EXPECT_THAT(arrivals, ElementsAre(FieldsAre(20, 20 * 23, "stop_east", "stop_lake")));
    // The first entry is the 20 from stop_east. The 30 must come as one entry, though a restart
    // cut their boarding in two.
    EXPECT_THAT(boardings, ElementsAre(_, FieldsAre("stop_lake", 30)));
    EXPECT_EQ(Fares(), 20 * 23);
    EXPECT_EQ(Wagon().PassengersTo("stop_east") + Wagon().PassengersTo("stop_pines"), 30);
    EXPECT_EQ(Stock("stop_lake", "passengers"), 0);
    EXPECT_EQ(Riders(Phase::Riding), 30);
}

TEST_F(Passengers, WalkFromThePlatformToTheirSeatsAndOffIntoTheTown) {
    SetStock("stop_east", "passengers", 8);
    DepartFrom("stop_east", {"coach"});
    game.Run(1);
    ASSERT_EQ(Platform("stop_east").People().size(), 8);
    SendAllTo("stop_lake");
    ServePassengers();
    // The figures leave the platform's list as they become riders, so nobody is shown in both
    // places while walking in.
    EXPECT_THAT(Platform("stop_east").People(), IsEmpty());
    EXPECT_GT(Riders(Phase::Boarding), 0);
    RunUntil([] { return Riders(Phase::Riding) == 8; });
    const PassengerDoors& doors = *Wagon().Owner().GetInChildren<PassengerDoors>();
    for (const auto& rider : Wagon().Cabin()->Riders()) {
        // Compared without height: the rider has to be over the seat's spot to within a
        // centimetre.
        EXPECT_LT(Length(Flat(rider.person.t->LocalPosition() - doors.seats.at(rider.seat).position)), 0.01f);
        // A rider is drawn with the car's interior, and from where the car is a closed shell nobody inside is.
        EXPECT_TRUE(DrawnFrom(rider.person, 5));
        EXPECT_FALSE(DrawnFrom(rider.person, 200));
    }

    Service().CloseDoors();
    MoveTo("stop_lake");
    ServePassengers();
    RunUntil([] { return Wagon().Cabin()->Riders().empty(); });
    EXPECT_THAT(Platform("stop_lake").People(), Not(IsEmpty()));
    // Once out, the same people must no longer hide with the car's interior and are seen from 200
    // m again.
    for (const PlatformCrowd::Person& person : Platform("stop_lake").People()) EXPECT_TRUE(DrawnFrom(person, 200));
    RunUntil([] { return Platform("stop_lake").People().empty(); });
}

TEST_F(Passengers, FromAnEmptyPlatformEachComesAsAFigureOfItsOwn) {
    DepartFrom("stop_east", {"coach"});
    // With no people on the platform to take over, the figures have to be made from the template.
    // This one has no mesh, and the count must still come out right.
    Platform("stop_east").personTemplate = Object::CreateInactive("A figure without a mesh");
    const int places = RoundToInt(Wagon().Capacity());
    // Puts the passengers straight into the wagon's count, past the platform, so their figures
    // appear only when the doors open.
    Wagon().BoardPassengers(*game->Catalog()->Good("passengers"), places, "stop_east", "stop_lake");
    Service().OpenDoors();
    game.Run(2);
    EXPECT_EQ(Riders(Phase::Boarding), places);

    // Closing seats those still walking at once: no time passes before the next check counts them
    // as riding.
    Service().CloseDoors();
    std::set<Object*> figures;
    std::set<int> slots;
    for (const auto& rider : Wagon().Cabin()->Riders()) figures.insert(rider.person.t), slots.insert(rider.slot);
    EXPECT_EQ(Riders(Phase::Riding), places);
    EXPECT_EQ(figures.size(), places);
    // As many different slots as riders means that no two share a place.
    EXPECT_EQ(slots.size(), places);
}

TEST_F(Passengers, DoorsOpenOnlyTowardThePlatformAndShutWhenTheTrainMoves) {
    DepartFrom("player_base", {"coach"});
    // At the base a request to open leaves the doors shut.
    Service().OpenDoors();
    EXPECT_FALSE(Service().DoorsOpen());
    MoveTo("stop_east");

    const PassengerDoors& doors = *Wagon().Owner().GetInChildren<PassengerDoors>();
    // The platform is on the +x side of the track, but the car may face either way, so the side is
    // worked out from where its right points.
    const bool platformOnRight = doors.Owner().Right().x > 0;
    // Of each side the list is taken whose leaves slide towards the car's -z, so one expected
    // value fits both ways of facing.
    const Object& near = *(platformOnRight ? doors.rightSideOpenLeft : doors.leftSideOpenRight).at(0);
    const Object& far = *(platformOnRight ? doors.leftSideOpenRight : doors.rightSideOpenLeft).at(0);
    const Vec3 nearShut = near.LocalPosition(), farShut = far.LocalPosition();
    Scene::Find<TrainInputHub>()->RequestDoors();
    game.Run(3);
    EXPECT_NEAR(near.LocalPosition().z, nearShut.z - doors.openDistance, 0.01f);
    EXPECT_EQ(far.LocalPosition(), farShut);

    Train().SetSpeed(2);
    game.Run(3);
    EXPECT_FALSE(Service().DoorsOpen());
    // The leaf returns to exactly where it was, with no drift left from the movement.
    EXPECT_EQ(near.LocalPosition(), nearShut);
}

TEST_F(Passengers, TheAnnouncementAndTheDoorsSoundAtThePlayersVolume) {
    Content::RegisterSounds();
    game->State().settings.sfxVolume = 0.5f;
    DepartFrom("stop_east", {"coach"});
    Service().OpenDoors();

    std::vector<float> heard;
    for (const AudioSource* source : Service().Owner().GetAllInChildren<AudioSource>())
        if (source->IsPlaying() && source->Clip()) heard.push_back(source->volume);
    // One source plays at the full setting and the other at 0.8 of it: 0.5 × 0.8 is 0.4.
    EXPECT_THAT(heard, ElementsAre(FloatEq(0.5f), FloatEq(0.4f)));
}

TEST_F(Passengers, TheMirrorShowsThePlatformSideOnceAtEachStop) {
    DepartFrom("stop_east", {"coach"});
    SetStock("stop_east", "passengers", 0);
    ServePassengers();
    EXPECT_FALSE(BoardingCamera::Active()) << "nobody moves";
    // The same stop gets passengers after the doors were already served, and that is enough to
    // bring the mirror up.
    SetStock("stop_east", "passengers", 30);
    game.Run(2);
    ASSERT_TRUE(BoardingCamera::Active());
    const Object& mirror = Camera::OnScreen()->Owner();
    EXPECT_GT(mirror.Position().x, 1);
    EXPECT_GT(Dot(mirror.Forward(), Normalized(Wagon().Owner().Position() - mirror.Position())), 0.9f);

    // Changing the view by hand dismisses the mirror. It must stay away at this stop although
    // people may still be boarding.
    Scene::Find<TrainInputHub>()->Press(TrainCommand::CycleCamera);
    game.Run(2);
    EXPECT_FALSE(BoardingCamera::Active());
    EXPECT_EQ(Scene::Find<TrainCameraController>()->Mode(), ViewMode::AboveLocomotive);
    EXPECT_TRUE(Camera::OnScreen());
}

TEST_F(Passengers, AMirrorOnALocomotiveWithoutAModelStandsByTheUsualBox) {
    DepartFrom("stop_east", {"coach"});
    RailVehicle& locomotive = *TrainSpawner::DeployedLocomotive()->Vehicle();
    // Both the meshes and an authored mount go, and at once, before the doors open: the mirror
    // then has neither to take its place from.
    for (MeshRenderer* part : locomotive.Owner().GetAllInChildren<MeshRenderer>(Include::Inactive)) part->DestroyNow();
    if (auto* mount = locomotive.Owner().GetInChildren<RearViewMount>(Include::Inactive)) mount->DestroyNow();
    SetStock("stop_east", "passengers", 30);
    Service().OpenDoors();
    game.Run(2);
    ASSERT_TRUE(BoardingCamera::Active());

    // 3.2 × 4.5 × 20 m about (0, 2, 0): 3 m above its bottom, 0.1 m out from its side, 1.3 m back from its end.
    const Quat level = LookRotation(Flat(locomotive.ModelForwardWorld()));
    // Turns the offset into the locomotive's own axes by its heading alone, so the numbers hold
    // whichever way the track runs.
    const Vec3 mirror = Inverse(level) * (Camera::OnScreen()->Owner().Position() - locomotive.Owner().Position());
    // The box reaches down to 2 - 2.25 = -0.25, and 3 above that is 2.75. Sideways it is 1.6 + 0.1
    // = 1.7, lengthwise 10 - 1.3 = 8.7. Signs are dropped because side and end depend on the
    // platform and the heading.
    EXPECT_NEAR(mirror.y, 2.75f, 1e-3f);
    EXPECT_NEAR(std::abs(mirror.x), 1.7f, 1e-3f);
    EXPECT_NEAR(std::abs(mirror.z), 8.7f, 1e-3f);
}

TEST_F(Passengers, PlugDoorsGoOutInTheFirstQuarterOfTheirTimeAndThenSlide) {
    const struct {
        float openTime, after, t;
    } cases[] = {{1.2f, 0.3f, 0.25f}, {1.2f, 0.75f, 0.625f}, {0.05f, 0.05f, 0.5f}};
    DepartFrom("stop_east", {"coach"});
    PassengerDoors& doors = *Wagon().Owner().GetInChildren<PassengerDoors>();
    ASSERT_GT(doors.outwardDistance, 0);
    for (const auto& [openTime, after, t] : cases) {
        doors.openTime = openTime;  // read as they move; below 0.1 s they still take 0.1 s
        std::vector<std::pair<Object*, Vec3>> closed;
        for (const auto* side :
             {&doors.leftSideOpenLeft, &doors.leftSideOpenRight, &doors.rightSideOpenLeft, &doors.rightSideOpenRight})
            for (const auto& leaf : *side) closed.emplace_back(leaf.Get(), leaf->LocalPosition());
        Service().OpenDoors();
        game.Run(after, 0.025f);

        // The way out is finished at t = 0.25, where the slide begins. At 0.625 the slide is half
        // done; at 0.5 it is a third through its time, which the easing turns into 7/27, about
        // 0.26.
        const float out = SmoothStep(0, 1, 4 * t), slid = SmoothStep(0, 1, (t - 0.25f) / 0.75f);
        // The two movements are at right angles, so the straight distance from the shut position
        // is the hypotenuse.
        const float expected = std::hypot(out * doors.outwardDistance, slid * doors.openDistance);
        int moved = 0;
        for (const auto& [leaf, from] : closed) {
            const float gone = Distance(leaf->LocalPosition(), from);
            // Leaves on the side away from the platform stay put and are passed over; the count
            // below makes sure that some did move.
            if (gone < 1e-4f) continue;
            ++moved;
            EXPECT_NEAR(gone, expected, 2e-3f) << "open " << openTime << " s, after " << after << " s";
        }
        EXPECT_GT(moved, 0);
        Service().CloseDoors();
        // Lets the leaves come to rest, because the next case takes their positions as its shut
        // ones.
        game.Run(1.5f);
    }
}

// A damaged save may hold any number: no more figures are made than the car holds.
TEST_F(Passengers, ARestoredCarShowsItsPassengersRoundedAndNoMoreThanItHolds) {
    DepartFrom("stop_east", {"coach"});
    WagonCargo& wagon = Wagon();
    const auto record = *std::ranges::find(game->State().wagonCargo, wagon.persistentId, &WagonCargoState::id);
    for (const auto& [amount, figures] :
         {std::pair{12.5f, 12}, {13.5f, 14}, {wagon.Capacity() * 3, RoundToInt(wagon.Capacity())}}) {
        record->good = "passengers", record->amount = amount;
        wagon.Owner().GetInChildren<PassengerDoors>()->RestoreCabin(wagon);
        EXPECT_EQ(std::ssize(wagon.Cabin()->Riders()), figures) << amount;
    }
}

TEST_F(Passengers, ARunTakesThroughPassengersOnlyFromAFullTrain) {
    DepartFrom("stop_lake", {"coach"});
    const GoodDefinition& good = *game->Catalog()->Good("passengers");
    // 47 leave one place free in the coach, and while there is one, no passenger already aboard
    // may be taken for the run.
    Wagon().BoardPassengers(good, 47, "stop_east", "stop_pines");
    EXPECT_FALSE(Service().TryAssignRunPassenger("stop_lake", "stop_pines"));

    Wagon().BoardPassengers(good, 1, "stop_lake", "stop_east");
    // Now full with 48, the train gives up one of those riding through from stop_east, and the
    // answer names where that passenger got on.
    EXPECT_EQ(Service().TryAssignRunPassenger("stop_lake", "stop_pines"), "stop_east");
    Wagon().AlightPassengers("stop_pines", 1, [](const std::string&, int) {});
    EXPECT_EQ(Service().TryAssignRunPassenger("stop_lake", "stop_pines"), "stop_lake");
    // After one got off, 46 were bound for stop_pines and 1 for stop_east. The passenger who
    // boarded here was turned towards stop_pines, which makes 47 and leaves nobody for stop_east.
    EXPECT_THAT(Wagon().PassengersByDestination(), ElementsAre(FieldsAre("stop_pines", 47)));
}

}  // namespace
}  // namespace Railway::Game
