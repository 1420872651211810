/*
 * Drives cars over straight test roads and checks their choice of turns, their numbers and how
 * they stop at crossings and traffic lights. Road makes the paths, and the fixture supplies one
 * plain car model and a camera beside the road. After running the game, the tests read the cars
 * directly or through Noses, which turns positions into ordered queues. The lights follow the game
 * clock, so tests with lights run to a moment rather than for a length of time.
 */
#include "game/traffic/RoadTraffic.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/system/Device.h"
#include "game/track/RuntimeMaterials.h"
#include "game/traffic/CityTrafficLights.h"
#include "game/world/TimeOfDay.h"
#include "support/LivingWorld.h"

#include <map>
#include <set>

namespace Railway::Game {
namespace {

using Aspect = CityTrafficLights::Aspect;

// Puts a point about every 5 m, both ends included: 50 m gives 10 pieces and 11 points. The ends
// must lie more than 2.5 m apart, so that there is at least one piece to divide by.
RoadPath Road(Vec2 from, Vec2 to) {
    RoadPath road;
    const int pieces = RoundToInt(Distance(from, to) / 5);
    for (int i = 0; i <= pieces; ++i) road.points.push_back(AtHeight(Lerp(from, to, 1.f * i / pieces), 0));
    return road;
}

class RoadTrafficTest : public LivingWorld {
protected:
    static constexpr float Half = 2.2f;  ///< of a model with nothing to see

    RoadTrafficTest() {
        // The empty entry stands for a model that is not there, which the traffic has to cope
        // with. The collider on the other one must be gone from the cars that are built from it.
        traffic.builtinCars = {nullptr, std::make_shared<Prefab>("Car")};
        traffic.builtinCars[1]->Root().Add<BoxCollider>();
        camera.SetPosition({-200, 0, 200});
    }

    /// The z of the noses of those that drive that way, the foremost first.
    std::vector<float> Noses(int dir) const {
        std::vector<float> noses;
        // Positions are those of the centre, so half a length is added in the direction of travel.
        for (const RoadTraffic::Car& car : traffic.Cars())
            if (car.active && car.dir == dir) noses.push_back(car.pos.z + dir * Half);
        // Sorting by -dir * z puts the greatest z first for those driving towards +z and the
        // smallest first for those coming back.
        std::ranges::sort(noses, {}, [dir](float z) { return -dir * z; });
        return noses;
    }

    RoadTraffic& traffic = Object::Create("Traffic").Add<RoadTraffic>();
};

TEST(RoadNetwork, RoadsJoinWithinTheRadiusAndNobodyTurnsBackOrIntoAStump) {
    // The gap of 6.9 m is within the radius of 7 and counts as two links, one for each way; the
    // empty road adds none. At 7.1 m nothing joins.
    EXPECT_EQ(RoadNetwork({Road({0, 0}, {0, 50}), Road({0, 56.9f}, {0, 100}), {}}, 7).LinkCount(), 2);
    EXPECT_EQ(RoadNetwork({Road({0, 0}, {0, 50}), Road({0, 57.1f}, {0, 100})}, 7).LinkCount(), 0);

    // Road 0 arrives at (0, 50). Road 1 can be entered there both ways and road 2 leads straight
    // on, while road 3 is a stump of 14 m and road 4 heads back at a sharp angle.
    const RoadNetwork network({Road({0, 0}, {0, 50}), Road({-50, 50}, {50, 50}), Road({0, 50}, {0, 100}),
                               Road({0, 50}, {10, 60}), Road({0, 50}, {20, 0})},
                              7);
    EXPECT_FALSE(network.ChooseTurn(0, -1, Axis::Back));
    std::map<std::pair<int, int>, int> chosen;
    for (int i = 0; i < 6600; ++i) {
        const RoadNetwork::Turn turn = network.ChooseTurn(0, 1, Axis::Forward).value();
        ++chosen[{turn.onto.path, turn.dir}];
    }
    EXPECT_EQ(chosen.size(), 3u);
    // Three choices remain, weighted 1 : 1 : 1.3, so 6600 draws split into 2000, 2000 and 2600.
    // The tolerance is about four standard deviations, and the third count follows from the total.
    EXPECT_NEAR((chosen[{1, -1}]), 2000, 150);
    EXPECT_NEAR((chosen[{2, 1}]), 2600, 150);
}

TEST_F(RoadTrafficTest, TheLightsCycleWithTheClockAndAreGreenWhenThereAreNone) {
    EXPECT_EQ(CityTrafficLights::State(1), Aspect::Green);
    Object::Create("Lights").Add<CityTrafficLights>();
    using enum CityTrafficLights::Aspect;
    // The moments must rise, since each pass runs only the difference from the present time. At 26
    // and 47 both directions are red, between one's yellow and the other's green; at 48.2 the
    // cycle has begun again.
    for (const auto& [time, avenues, streets] : {std::tuple{21.8f, Green, Red},
                                                 {23.f, Yellow, Red},
                                                 {26.f, Red, Red},
                                                 {28.f, Red, Green},
                                                 {44.f, Red, Yellow},
                                                 {47.f, Red, Red},
                                                 {48.2f, Green, Red}}) {
        game.Run(time - Time::Now(), 0.1f);
        EXPECT_EQ(std::pair(CityTrafficLights::State(0), CityTrafficLights::State(1)), std::pair(avenues, streets))
            << time;
    }
}

TEST_F(RoadTrafficTest, EachLampShowsItsLitMaterialOnlyInItsAspectAndAMissingOneStaysDark) {
    auto& lights = Object::Create("Lights").Add<CityTrafficLights>();
    std::array<MeshRenderer*, 6> lamps{};
    for (int lamp = 0; lamp < 6; ++lamp) {
        lamps[lamp] = &lights.Owner().AddChild("Lamp").Add<MeshRenderer>();
        // Lamp 2, the green of the avenues, gets no lit material on purpose.
        if (lamp != 2) lights.onMaterials[lamp] = RuntimeMaterials::Lit({1, 0, 0}, fmt::format("Lit {}", lamp));
    }
    lights.red0 = {*lamps[0]}, lights.yellow0 = {*lamps[1]}, lights.green0 = {*lamps[2]};
    lights.red1 = {*lamps[3]}, lights.yellow1 = {*lamps[4]}, lights.green1 = {*lamps[5]};
    // The lit lamps at each moment; the avenues' green has no lit material and stays dark
    for (const auto& [time, lit] : {std::pair{1.f, std::set{3}},
                                    {23.f, std::set{1, 3}},
                                    {26.f, std::set{0, 3}},
                                    {30.f, std::set{0, 5}},
                                    {44.f, std::set{0, 4}}}) {
        game.Run(time - Time::Now(), 0.1f);
        for (int lamp = 0; lamp < 6; ++lamp)
            EXPECT_EQ(lamps[lamp]->GetMaterial(), lit.contains(lamp) ? lights.onMaterials[lamp] : lights.offMaterial)
                << time << " s, lamp " << lamp;
    }
    // The dark material was never set here, so the lights must have made it. If it were null, dark
    // lamps could have matched it above without showing anything.
    ASSERT_TRUE(lights.offMaterial);
}

TEST_F(RoadTrafficTest, TheNumberFollowsTheHourAndTheDevice) {
    // The same figure for each quality level, so the result does not hang on the level in force.
    traffic.maxCars = {22, 22, 22};
    EXPECT_EQ(traffic.TargetCars(), 40);
    TimeOfDay::Set(TimeOfDay::Night);
    EXPECT_EQ(traffic.TargetCars(), 14);
    TimeOfDay::Set(TimeOfDay::Morning);
    EXPECT_EQ(traffic.TargetCars(), 63);

    Device::Facts.mobile = true;
    EXPECT_THAT(traffic.TargetCars(), testing::AnyOf(13, 19, 29, 42));
    // These facts are shared by the whole program, so they are put back for later tests. A failed
    // EXPECT above still reaches this line, which a failed ASSERT would not.
    Device::Facts.mobile = false;
}

TEST_F(RoadTrafficTest, VehiclesQueueAtAClosedCrossingAndArePooledWhenLeftBehind) {
    LevelCrossing& crossing = AddCrossing({3, 0, 200});
    crossing.barrierDistance = 12;
    SetClosed(crossing, true);
    traffic.paths = {Road({0, 0}, {0, 400})};
    // The path lists the crossing at 190, but it stands at 200, and the queues below are measured
    // from there.
    traffic.paths[0].crossings = {{crossing, 190}};
    traffic.maxCars = {6, 6, 6};
    game.Run(90, 0.05f);

    // In the proportion in which 22 gave 40, the 6 here come to 10.9, so 11 cars.
    EXPECT_EQ(traffic.Cars().size(), 11u);
    EXPECT_FALSE(traffic.Owner().GetInChildren<Collider>());
    for (const int dir : {1, -1}) {
        const std::vector<float> queue = Noses(dir);
        ASSERT_GE(queue.size(), 2u);
        // The first nose stops 14 m short, and each next one is a car of 4.4 m and a gap of 3 m
        // behind: 186, 178.6, 171.2 one way and 214, 221.4, 228.8 the other.
        for (size_t i = 0; i < queue.size(); ++i) EXPECT_NEAR(queue[i], 200 - dir * (14 + i * (2 * Half + 3)), 0.5f);
    }
    for (const RoadTraffic::Car& car : traffic.Cars()) EXPECT_NEAR(car.pos.x, 1.7f * car.dir, 0.01f);

    SetClosed(crossing, false);
    game.Run(8);
    EXPECT_GT(Noses(1).front(), 200);

    camera.SetPosition({-2000, 0, 0});
    game.Run(0.1f);
    EXPECT_THAT(Shown(traffic, "Car"), testing::IsEmpty());
    camera.SetPosition({-200, 0, 200});
    game.Run(60, 0.05f);
    EXPECT_EQ(Shown(traffic, "Car").size(), 11u);
    // The list has not grown although all cars were hidden in between: the old entries were used
    // again.
    EXPECT_EQ(traffic.Cars().size(), 11u);
}

TEST_F(RoadTrafficTest, WhenACrossingClosesEveryoneShortOfItsLineBrakesAndThoseWellPastItDriveOn) {
    LevelCrossing& crossing = AddCrossing({3, 0, 200});
    traffic.paths = {Road({0, 0}, {0, 400})};
    traffic.paths[0].crossings = {{crossing, 200}};
    traffic.maxCars = {6, 6, 6};
    game.Run(60, 0.05f);

    /// Metres from the nose to the stop line, 11 m short of the track.
    const auto toLine = [](const RoadTraffic::Car& car) { return (200 - car.s) * car.dir - 11 - car.half; };
    int braked = 0, drove = 0;
    for (int closing = 0; closing < 30 && (braked < 3 || drove < 3); ++closing) {
        SetClosed(crossing, false);
        while (crossing.IsClosed()) game.Run(0.05f, 0.05f);
        // A random wait, so that the closing catches cars at ever different distances.
        game.Run(Random::Range(4.f, 8.f), 0.05f);
        SetClosed(crossing, true);
        while (!crossing.IsClosed()) game.Run(0.05f, 0.05f);
        // A copy, because the next step changes the cars in place. The entries are then compared
        // index by index.
        const std::vector<RoadTraffic::Car> before = traffic.Cars();
        game.Run(0.05f, 0.05f);
        for (size_t i = 0; i < before.size(); ++i) {
            const RoadTraffic::Car& after = traffic.Cars()[i];
            const float x = toLine(before[i]);
            if (!before[i].active || before[i].speed < 1 || after.path != before[i].path) continue;
            // Picks cars too fast for the distance left, such as those above 6.5 m/s at 10 m. They
            // must brake at 7 m/s², losing 0.35 m/s in this one step. Slower ones are not judged,
            // as they need not brake yet.
            if (x >= -2.5f && x <= 60 && before[i].speed > 0.55f * x + 1) {
                EXPECT_NEAR(after.speed, before[i].speed - 7 * 0.05f, 0.01f) << x;
                ++braked;
            } else if (x < -2.5f && x > -30) {
                EXPECT_GT(after.speed, before[i].speed - 0.1f) << x;
                ++drove;
            }
        }
    }
    // Enough cars of both kinds must have been seen, or the loop could have ended without proving
    // anything.
    EXPECT_GE(braked, 3);
    EXPECT_GE(drove, 3);
}

TEST_F(RoadTrafficTest, AQueueKeepsItsGapsWhereTheRoadWidens) {
    // The crossing is on the second road, and its line at 422 - 11 = 411 leaves little room there.
    // Seven cars 7.4 m apart reach back to about 367, across the joint at 400 where the lane moves
    // from 1.7 to 5 m off the middle.
    LevelCrossing& crossing = AddCrossing({0, 0, 422});
    SetClosed(crossing, true);
    traffic.paths = {Road({0, 0}, {0, 400}), Road({0, 400}, {0, 450})};
    traffic.paths[1].lane = 5;
    traffic.paths[1].weight = 0;
    traffic.paths[1].crossings = {{crossing}};
    traffic.maxCars = {4, 4, 4};
    game.Run(120, 0.05f);

    const std::vector<float> queue = Noses(1);
    ASSERT_EQ(queue.size(), 7u);
    for (size_t i = 1; i < queue.size(); ++i) EXPECT_GT(queue[i - 1] - queue[i], 2 * Half + 2);
}

TEST_F(RoadTrafficTest, RedHoldsTheFirstAtTheLineAndGreenLetsItGo) {
    Object::Create("Lights").Add<CityTrafficLights>();
    traffic.paths = {Road({0, 100}, {0, 200})};
    traffic.paths[0].lightAxis = 1;
    traffic.paths[0].lightAtEnd = true;
    traffic.paths[0].lightStopEnd = 4;
    // By the clock, 26.5 is still red for axis 1, and the 6 s that follow reach 32.5, well into
    // its green.
    game.Run(26.5f - Time::Now());
    EXPECT_NEAR(Noses(1).at(0), 196, 0.5f);
    game.Run(6);
    // Nothing joins the road at 200, so the car let go shows up among those driving back, within
    // the last 30 m.
    EXPECT_THAT(Noses(-1), testing::Contains(testing::Gt(170)));
}

}  // namespace
}  // namespace Railway::Game
