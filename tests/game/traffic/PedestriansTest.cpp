/*
 * Lets walkers loose on a small town and on fixed routes and checks how many there are, where they
 * go and when they vanish. The fixture lays out the streets, and the tests move the clock, the
 * camera and the crossing, then look at the figures shown. Several checks read a walker's state
 * from the shared mesh it wears or from the direction it faces.
 */
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/stations/PeopleKit.h"
#include "game/traffic/CityWalkers.h"
#include "game/traffic/RouteWalkers.h"
#include "game/world/ByQuality.h"
#include "game/world/TimeOfDay.h"
#include "support/LivingWorld.h"

namespace Railway::Game {
namespace {

using testing::SizeIs;

class Pedestrians : public LivingWorld {
protected:
    Pedestrians() {
        // Two streets in one list: the starts give the index of each one's first point. The first
        // is 40 m long; the second turns a corner at (30, 20) and measures 40 + 30 = 70 m.
        town.points = {{0.5f, 0, -20}, {0.5f, 0, 20}, {30, 0, -20}, {30, 0, 20}, {60, 0, 20}};
        town.starts = {0, 2};
    }

    CityWalkers& town = Object::Create("Town").Add<CityWalkers>();
};

TEST_F(Pedestrians, TheirNumberFollowsTheHourAndTheyKeepToTheStreets) {
    game.Run(90, 0.1f);
    EXPECT_THAT(Shown(town, "Pedestrian"), SizeIs(3 * ByQuality(town.count)));
    for (const Object* walker : Shown(town, "Pedestrian"))
        EXPECT_LE(town.NearestStreet(walker->Position(), camera, 0).distance, 0.601f);

    TimeOfDay::Set(TimeOfDay::Night);
    game.Run(1.1f);
    EXPECT_THAT(Shown(town, "Pedestrian"), SizeIs(ByQuality({7, 12, 18})));
    camera.SetPosition({400, 0, 0});
    game.Run(0.1f);
    EXPECT_THAT(Shown(town, "Pedestrian"), SizeIs(0));
}

TEST_F(Pedestrians, TheyKeepTheirStrideAndTheirOwnLookAtAnyDistance) {
    for (int variant = 0; variant < PeopleKit::Variants; ++variant) {
        // ForDistance takes the square of the distance. Getting the same mesh back at 1000 m means
        // that no simpler one replaces it.
        for (const Mesh* pose : {PeopleKit::Walking(variant, 1).get(), PeopleKit::Standing(variant).get()})
            EXPECT_EQ(&pose->ForDistance(Square(1000.f)), pose) << variant;
    }
}

TEST_F(Pedestrians, APassengerWalksOnFromWhereHeJoinedUntilTheCameraLooksAway) {
    // Keeps the town from adding walkers of its own.
    town.density = 0;
    game.Run(0.1f);
    // The first street is only half a metre away, yet with 1 as the last argument it is passed
    // over for the one at x = 30.
    const Street street = town.NearestStreet({0, 0, 5}, camera, 1).street;
    EXPECT_EQ(street.point, Vec3(30, 0, 5));

    const Ref<Object> figure = PeopleKit::SpawnStanding(camera, 3);
    town.JoinStreet(street, {.t = figure});
    game.Run(1);
    EXPECT_NEAR(Distance(figure->Position(), street.point), 1.3f, 0.3f);

    camera.LookAt(Axis::Right);
    // At 1 m/s or more, 100 s outlast the whole 70 m street, so he must still be there after
    // reaching its end.
    game.Run(100, 0.2f);
    ASSERT_TRUE(figure);
    EXPECT_TRUE(figure->IsActive());
    camera.LookAt(Axis::Left);
    game.Run(0.1f);
    EXPECT_FALSE(figure);
}

TEST_F(Pedestrians, RouteWalkersStandBeforeAClosedCrossingAndThoseOnItWalkOn) {
    LevelCrossing& gate = AddCrossing({0, 0, 15});
    auto& walkers = town.Owner().Add<RouteWalkers>();
    // Only the first route is of use here: its gate holds people at z = 10 on the way out and at z
    // = 20 on the way back. The others, a single point and a stretch 900 m off, must do no harm.
    walkers.routes = {{{{0, 0, 0}, {0, 0, 40}}, gate, 10, 20}, {{{0, 0, 0}}}, {{{900, 0, 0}, {950, 0, 0}}}};
    const auto standing = [](const Object* walker) {
        const auto& mesh = walker->Get<MeshRenderer>()->GetMesh();
        for (int variant = 0; variant < PeopleKit::Variants; ++variant)
            if (mesh == PeopleKit::Standing(variant)) return true;
        return false;
    };
    /// Metres short of the gate in the walker's own direction: negative once it is on the crossing or past it.
    const auto shortOfGate = [](const Object* walker) {
        // At z = 7 heading out or z = 23 heading back this gives 3; in the middle, at z = 15, it
        // gives -5 both ways.
        return walker->Forward().z > 0 ? 10 - walker->Position().z : walker->Position().z - 20;
    };

    game.Run(30, 0.1f);
    std::vector<Ref<Object>> onTheCrossing;
    // The margin of half a metre leaves out those right at the line, and the limit of 8 those
    // about to step off the far side.
    for (Object* walker : Shown(walkers, "Walker"))
        if (shortOfGate(walker) < -0.5f && shortOfGate(walker) > -8) onTheCrossing.emplace_back(walker);
    ASSERT_THAT(onTheCrossing, testing::Not(testing::IsEmpty()));
    std::vector<float> were;
    for (const Object* walker : onTheCrossing) were.push_back(shortOfGate(walker));

    SetClosed(gate, true);
    game.Run(2, 0.1f);
    for (size_t i = 0; i < onTheCrossing.size(); ++i) EXPECT_LT(shortOfGate(onTheCrossing[i]), were[i] - 1.5f);
    // Long enough for those on the crossing to walk off the far end (30 m at 1 m/s at the least) and for those that
    // take their places to come up to the gate from either end.
    game.Run(60, 0.1f);
    std::vector<Ref<Object>> waiting;
    for (Object* walker : Shown(walkers, "Walker")) waiting.emplace_back(walker);
    EXPECT_THAT(waiting, SizeIs(walkers.Want()));
    for (const Object* walker : waiting) {
        EXPECT_GT(shortOfGate(walker), 0);
        EXPECT_LT(shortOfGate(walker), 3);
        EXPECT_TRUE(standing(walker));
    }

    SetClosed(gate, false);
    while (gate.IsClosed()) game.Run(0.1f, 0.1f);
    game.Run(5, 0.1f);
    // The hindmost stood less than 3 m short, so it has at most 4.5 m to cover in the 5 s.
    for (const Object* walker : waiting) EXPECT_LT(shortOfGate(walker), -1.5f) << "it waits on at an open gate";
    camera.SetPosition({-900, 0, 0});
    // Enough to walk the full 40 m at 1 m/s.
    game.Run(45, 0.1f);
    EXPECT_THAT(Shown(walkers, "Walker"), SizeIs(0));
}

TEST_F(Pedestrians, RouteWalkersFaceTheirWayFromTheFirstStepAlsoWhereARouteEndsInAPieceOfNoLength) {
    auto& walkers = town.Owner().Add<RouteWalkers>();
    walkers.routes = {{{{0, 0, 0}, {0, 0, 40}, {0, 0, 40}}}};
    int fromTheEnd = 0;
    for (int step = 0; step < 300; ++step) {
        game.Run(0.1f, 0.1f);
        for (const Object* walker : Shown(walkers, "Walker")) {
            // Only walkers within a centimetre of the far end are judged. There the last piece has
            // no length and so no direction of its own to give them.
            if (walker->Position().z < 39.99f) continue;
            ++fromTheEnd;
            EXPECT_LT(walker->Forward().z, -0.999f) << "a walker that sets off from the far end faces back along it";
        }
    }
    // Without this the test would pass even if nobody ever set off from that end.
    EXPECT_GT(fromTheEnd, 0);
}

}  // namespace
}  // namespace Railway::Game
