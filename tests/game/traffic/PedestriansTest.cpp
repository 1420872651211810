#include "engine/render/Mesh.h"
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
        for (const Mesh* pose : {PeopleKit::Walking(variant, 1).get(), PeopleKit::Standing(variant).get()})
            EXPECT_EQ(&pose->ForDistance(Square(1000.f)), pose) << variant;
    }
}

TEST_F(Pedestrians, APassengerWalksOnFromWhereHeJoinedUntilTheCameraLooksAway) {
    town.density = 0;
    game.Run(0.1f);
    const Street street = town.NearestStreet({0, 0, 5}, camera, 1).street;
    EXPECT_EQ(street.point, Vec3(30, 0, 5));

    const Ref<Object> figure = PeopleKit::SpawnStanding(camera, 3);
    town.JoinStreet(street, {.t = figure});
    game.Run(1);
    EXPECT_NEAR(Distance(figure->Position(), street.point), 1.3f, 0.3f);

    camera.LookAt(Axis::Right);
    game.Run(100, 0.2f);
    ASSERT_TRUE(figure);
    EXPECT_TRUE(figure->IsActive());
    camera.LookAt(Axis::Left);
    game.Run(0.1f);
    EXPECT_FALSE(figure);
}

TEST_F(Pedestrians, RouteWalkersQueueOnBothSidesOfAClosedCrossing) {
    LevelCrossing& gate = AddCrossing({0, 0, 15});
    auto& walkers = town.Owner().Add<RouteWalkers>();
    walkers.routes = {{{{0, 0, 0}, {0, 0, 40}}, gate, 10, 20}, {{{0, 0, 0}}}, {{{900, 0, 0}, {950, 0, 0}}}};
    SetClosed(gate, true);
    game.Run(70, 0.1f);

    const std::vector<Object*> waiting = Shown(walkers, "Walker");
    EXPECT_THAT(waiting, SizeIs(walkers.Want()));
    std::vector<float> northbound, southbound;  ///< metres short of the gate
    for (const Object* walker : waiting)
        walker->Forward().z > 0 ? northbound.push_back(10 - walker->Position().z)
                                : southbound.push_back(walker->Position().z - 20);
    for (std::vector<float>* queue : {&northbound, &southbound}) {
        std::ranges::sort(*queue);
        if (queue->empty()) continue;
        EXPECT_NEAR(queue->front(), 1.2f, 0.2f);
        for (std::size_t behind = 1; behind < queue->size(); ++behind)
            EXPECT_GT((*queue)[behind] - (*queue)[behind - 1], 0.6f) << "two people stand in each other";
    }

    SetClosed(gate, false);
    camera.SetPosition({-900, 0, 0});
    game.Run(45, 0.1f);
    EXPECT_THAT(Shown(walkers, "Walker"), SizeIs(0));
}

}  // namespace
}  // namespace Railway::Game
