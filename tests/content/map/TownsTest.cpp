/*
 * Loads the map into one running game and checks it against the shipped Country: houses stand on
 * clear ground, the roads hang together, and the city and the countryside have their moving life.
 * The single test at the end runs the game briefly and then calls the Expect helpers, which find
 * their subjects in the live scene by type or by object path. The helpers read the scene without
 * changing it, so they share one game and don't depend on each other's order.
 */
#include "MapGame.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "game/audio/AmbientSounds.h"
#include "game/track/TrackSegment.h"
#include "game/traffic/CityTrafficLights.h"
#include "game/traffic/CityTram.h"
#include "game/traffic/CityWalkers.h"
#include "game/traffic/LevelCrossing.h"
#include "game/traffic/RoadTraffic.h"
#include "game/world/FieldMachines.h"
#include "game/world/Spotters.h"
#include "game/world/WorldLife.h"

#include <gtest/gtest.h>

namespace Railway::Content {
namespace {

using namespace Game;

// Throws unless the scene holds exactly one T, so a missing or doubled component stops the test
// with its count and type name instead of letting the checks run on an arbitrary one.
template <class T> T& TheOne() {
    const auto all = Scene::FindAll<T>();
    if (all.size() != 1) throw std::logic_error(fmt::format("{} of {}", all.size(), typeid(T).name()));
    return *all.front();
}

// Picks box colliders by a piece of their object path. The slash before the group keeps "Town"
// from matching a parent whose name merely ends in it.
std::vector<Area> Footprints(const std::string& group) {
    std::vector<Area> footprints;
    for (const auto& box : Scene::FindAll<BoxCollider>())
        if (box->Owner().Path().find("/" + group + "/Colliders") != std::string::npos)
            footprints.push_back({Place::Facing(box->Owner().Position(), box->Owner().Forward()), OnMap(box->Size())});
    return footprints;
}

void ExpectHousesOnFreeGround(const std::string& group, size_t atLeast) {
    const Country& country = Country::Shipped();
    const std::vector<Area> houses = Footprints(group);
    EXPECT_GE(houses.size(), atLeast) << group;
    for (const Area& house : houses) {
        // Nine points are probed: corners, middles of the sides and the centre. A footprint of 10
        // by 8 is tried at -5, 0 and 5 across and at -4, 0 and 4 along, turned with the house.
        for (const float x : {-0.5f, 0.f, 0.5f}) {
            for (const float z : {-0.5f, 0.f, 0.5f}) {
                const Vec2 point = OnMap(house.center.At(x * house.size.x, 0, z * house.size.y));
                ASSERT_TRUE(country.IsClear(point, 0.5f)) << group << " at " << point.x << ", " << point.y;
            }
        }
    }
}

void ExpectNothingInTheWay(std::span<const Vec3> way, float radius) {
    for (size_t i = 0; i + 1 < way.size(); ++i) {
        // The sphere's centre rides radius + 1 above the way, so its underside stays 1 above the
        // ground line: at radius 1.5 the centre is at 2.5. Lower things such as kerbs don't count
        // as obstacles.
        const Ray ray{way[i] + Axis::Up * (radius + 1), way[i + 1] - way[i]};
        const auto hit = Physics::SphereCast(ray, radius, Length(ray.direction));
        ASSERT_FALSE(hit) << hit->object->Path() << " at " << way[i].x << ", " << way[i].z;
    }
}

void ExpectOneRoadNetwork() {
    const std::vector<RoadPath>& paths = TheOne<RoadTraffic>().paths;
    const auto ends = [](const RoadPath& path) { return std::array{path.points.front(), path.points.back()}; };
    const auto meet = [&](const RoadPath& a, const RoadPath& b) {
        for (const Vec3& one : ends(a))
            for (const Vec3& other : ends(b))
                if (Distance(one, other) < TheOne<RoadTraffic>().joinRadius) return true;
        return false;
    };
    // A flood fill from the first road. The list grows while it is walked, hence the index:
    // push_back may invalidate iterators. Roads join only where their ends come within joinRadius,
    // not where they cross midway.
    std::vector<const RoadPath*> reached{&paths.front()};
    for (size_t i = 0; i < reached.size(); ++i)
        for (const RoadPath& path : paths)
            if (std::ranges::count(reached, &path) == 0 && meet(*reached[i], path)) reached.push_back(&path);

    size_t crossings = 0;
    for (const RoadPath& path : paths) {
        EXPECT_EQ(std::ranges::count(reached, &path), 1) << path.points[0].x << ", " << path.points[0].z;
        if (path.lightAxis >= 0) ExpectNothingInTheWay(path.points, path.lane + 1);
        for (const RoadPath::Crossing& crossing : path.crossings) {
            EXPECT_LT(Distance(Polyline(path.points).At(crossing.at).point, crossing.crossing->Owner().Position()), 3);
            ++crossings;
        }
    }
    EXPECT_EQ(crossings, Country::Shipped().crossings.size());
}

void ExpectCityLife() {
    const CityTrafficLights& lights = TheOne<CityTrafficLights>();
    for (const auto* lamps :
         {&lights.red0, &lights.yellow0, &lights.green0, &lights.red1, &lights.yellow1, &lights.green1})
        EXPECT_FALSE(lamps->empty());

    const CityTram& tram = TheOne<CityTram>();
    ASSERT_EQ(tram.tracks.size(), 1u);
    ExpectNothingInTheWay(tram.tracks[0].points, 1.5f);
    EXPECT_GE(tram.stops.size(), 2u);
    EXPECT_FALSE(tram.trams.empty());

    const CityWalkers& walkers = TheOne<CityWalkers>();
    for (size_t i = 0; i < walkers.starts.size(); ++i) {
        // Walkers' routes lie end to end in one array, and starts holds where each begins. With
        // starts 0, 4, 9 and 12 points the routes are 0–3, 4–8 and 9–11; the last one ends with
        // the array.
        const int end = i + 1 < walkers.starts.size() ? walkers.starts[i + 1] : std::ssize(walkers.points);
        ExpectNothingInTheWay({walkers.points.begin() + walkers.starts[i], walkers.points.begin() + end}, 0.3f);
    }
}

void ExpectCountryLife() {
    const Country& country = Country::Shipped();
    const WorldLife& life = TheOne<WorldLife>();
    EXPECT_GT(life.chimneys.size(), 100u);
    EXPECT_FALSE(life.ponds.empty() || life.fields.empty() || TheOne<FieldMachines>().fields.empty());

    const AmbientSounds& sounds = TheOne<AmbientSounds>();
    for (const Town& town : country.towns) {
        const auto& points = town.kind == TownKind::Village ? sounds.village : sounds.city;
        EXPECT_LT(AmbientSounds::Nearest(points, country.SiteNamed(town.site).frame.position).distance, 100) << town.id;
    }
    EXPECT_LT(AmbientSounds::Nearest(sounds.water, country.LandmarkNamed("river_bridge").position).distance, 50);
    EXPECT_LT(AmbientSounds::Nearest(sounds.forest, country.SiteNamed("forest").frame.position).distance, 150);

    const std::vector<Spotters::Spot>& spots = TheOne<Spotters>().spots;
    EXPECT_GT(spots.size(), 30u);
    for (const Spotters::Spot& spot : spots) {
        const Vec3 toTrack = Flat(spot.segment->GetPosition(spot.distance) - spot.position);
        EXPECT_LT(Length(toTrack), 20);
        // A dot product above 0.9 lets a spotter look at most about 26 degrees away from the
        // track.
        EXPECT_GT(Dot(Normalized(toTrack), spot.facing), 0.9f);
    }
}

TEST(Towns, StandOnFreeGroundAndComeWithTheirLife) {
    TestGame game(OnTheMap());
    game.Run(0.1f);
    ExpectHousesOnFreeGround("City", 150);
    ExpectHousesOnFreeGround("Town", 60);
    ExpectHousesOnFreeGround("Villages", 80);
    ExpectOneRoadNetwork();
    ExpectCityLife();
    ExpectCountryLife();
}

}  // namespace
}  // namespace Railway::Content
