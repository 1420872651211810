#include "MapGame.h"
#include "content/map/railway/Railway.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/HideOnPlatform.h"
#include "game/photo/PhotoTarget.h"
#include "game/stations/PlatformCrowd.h"
#include "game/stations/StationFootpath.h"
#include "game/stations/StationSign.h"
#include "game/stations/StockPiles.h"
#include "game/track/CargoStation.h"
#include "game/track/TrackSegment.h"
#include "game/traffic/LevelCrossing.h"

#include <gmock/gmock.h>

namespace Railway::Content {
namespace {

using namespace Game;

template <class T> bool SiteHas(const std::string& id) {
    return std::ranges::any_of(Scene::FindAll<T>(), [&](const T* component) { return component->factoryId == id; });
}

void ExpectEverySiteFitted(const GameCatalog& catalog) {
    for (const auto& site : catalog.factories) {
        EXPECT_TRUE(SiteHas<StationSign>(site->id)) << site->id;
        EXPECT_EQ(SiteHas<PlatformCrowd>(site->id), site->kind == FactoryKind::Station) << site->id;
        EXPECT_EQ(SiteHas<StockPiles>(site->id), site->kind != FactoryKind::Station) << site->id;
    }
}

void ExpectAPlatformAtEveryDoor() {
    for (const Ref<CargoStation>& zone : CargoStation::All()) {
        if (!SiteHas<PlatformCrowd>(zone->factoryId)) continue;
        const Vec3 rail = zone->segment->GetPosition(zone->distance);
        const Vec3 right = Normalized(Cross(Axis::Up, zone->segment->GetPosition(zone->distance + 1) - rail));
        const Vec3 outward = right * static_cast<float>(PlatformCrowd::SideOf(rail, right));
        const auto floor = Physics::Raycast({rail + outward * 1.9f + Axis::Up * 2.f, Axis::Down}, 3);
        ASSERT_TRUE(floor) << zone->factoryId;
        EXPECT_NEAR(floor->point.y - rail.y, 1.2f, 0.02f) << zone->factoryId;
    }
}

/// A crowd that finds no route of its own sends its people straight across the rails.
void ExpectSafeWaysToTheStreet() {
    const Country& country = Country::Shipped();
    for (PlatformCrowd* crowd : Scene::FindAll<PlatformCrowd>()) {
        const auto path = StationFootpath::Build(*crowd);
        ASSERT_TRUE(path) << crowd->factoryId;
        for (int i = 0; i + 1 < std::ssize(path->points); ++i) {
            if (path->gate && i >= path->gateStart && i < path->gateEnd) continue;
            for (Vec3 at = path->points[i]; at != path->points[i + 1]; at = MoveTowards(at, path->points[i + 1], 1)) {
                const Nearby track = country.NearestTrack(OnMap(at));
                ASSERT_TRUE(track.distance > 3 || at.y > track.point.y + 8) << crowd->factoryId << ", point " << i;
            }
        }
    }
}

/// Whether a straight walk passes through a rectangle of a platform's (x, z).
bool Crosses(Vec2 from, Vec2 to, const Rect& area) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float start = from[axis], step = to[axis] - start, low = area.Min()[axis], high = area.Max()[axis];
        if (std::abs(step) < 1e-6f) {
            if (start <= low || start >= high) return false;
            continue;
        }
        const float a = (low - start) / step, b = (high - start) / step;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter < leave;
}

/// People walk straight from where they wait to the stairs and to the doors, and back, so whatever stands on a
/// platform must stand off those ways, and the masts of the overhead line off the platform.
void ExpectClearWaysOnThePlatforms() {
    constexpr float Elbow = 0.3f;       // the room that the map leaves round each thing for the people beside it
    constexpr float DoorReach = 12;     // metres along the platform from where one waits to the door one takes
    constexpr float EdgeInset = 0.55f;  // where people board, from the edge
    const std::vector<Vec3> masts = OverheadMasts(Country::Shipped());
    for (PlatformCrowd* crowd : Scene::FindAll<PlatformCrowd>()) {
        const Object& platform = crowd->Owner();
        const float half = crowd->width / 2;
        for (const Vec3 mast : masts) {
            const Vec3 at = platform.InverseTransformPoint(mast);
            EXPECT_FALSE(std::abs(at.x) < half + Elbow && std::abs(at.z) < PlatformLength / 2)
                << crowd->factoryId << ": a mast at " << at.x << ", " << at.z;
        }
        // What stands there, as the map marked it; a strip along the whole platform is only kept clear.
        std::vector<Rect> things;
        for (const Rect& area : crowd->exclude)
            if (area.height < crowd->length) things.push_back(Rect::Between(area.Min() + Elbow, area.Max() - Elbow));
        const auto free = [&](Vec2 spot) {
            return std::ranges::none_of(crowd->exclude, [&](const Rect& area) { return area.Contains(spot); });
        };
        const auto path = StationFootpath::Build(*crowd);
        ASSERT_TRUE(path) << crowd->factoryId;
        const Vec3 stairs = platform.InverseTransformPoint(path->points.front());
        const auto expectClear = [&](Vec2 from, Vec2 to) {
            for (const Rect& thing : things)
                ASSERT_FALSE(Crosses(from, to, thing))
                    << crowd->factoryId << " (" << crowd->trackSide << "): from " << from.x << ", " << from.y << " to "
                    << to.x << ", " << to.y << " through " << thing.Center().x << ", " << thing.Center().y;
        };
        for (float z = -crowd->length * 0.475f; z <= crowd->length * 0.475f; z += 1.5f) {
            for (float x = -half; x <= half; x += 0.1f) {
                if (!free({x, z})) continue;
                expectClear({x, z}, {stairs.x, stairs.z});
                // Each boards the train that it faces.
                for (const int side : {-1, 1})
                    if (crowd->trackSide != 0 ? crowd->trackSide == side : (x < 0 ? -1 : 1) == side)
                        for (const float door : {z - DoorReach, z, z + DoorReach})
                            expectClear({x, z}, {side * (half - EdgeInset), door});
            }
        }
    }
}

/// A train is served while a car stands at the platform, so its cab may wait past the platform's end, and the mirror
/// view looks back from there over the platform. No mast may stand beside the cab, between it and the platform's back
/// line: it would split that view from top to bottom. The platform's own masts behind its fence are the nearest.
void ExpectNoMastBesideAWaitingCab() {
    constexpr float CabReach = 50;  // metres past the end, for a locomotive and a car
    constexpr float Elbow = 0.3f;
    constexpr float Sight = 1.9f;  // the view's widest reach across for each metre back, on the widest screen
    const std::vector<Vec3> masts = OverheadMasts(Country::Shipped());
    for (PlatformCrowd* crowd : Scene::FindAll<PlatformCrowd>()) {
        const Object& platform = crowd->Owner();
        const float half = crowd->width / 2;
        for (const int side : crowd->trackSide != 0 ? std::vector{crowd->trackSide} : std::vector{-1, 1}) {
            for (const int end : {-1, 1}) {
                for (float past = 0; past <= CabReach; past += 2) {
                    const Vec2 cab(static_cast<float>(side) * half,
                                   static_cast<float>(end) * (PlatformLength / 2 + past));
                    for (const Vec3 mast : masts) {
                        const Vec3 at = platform.InverseTransformPoint(mast);
                        const float behind = (cab.y - at.z) * static_cast<float>(end);
                        const float inward = (cab.x - at.x) * static_cast<float>(side);
                        EXPECT_FALSE(behind > 0 && behind < CabReach && inward > -2 && inward < crowd->width + Elbow &&
                                     inward < behind * Sight)
                            << crowd->factoryId << " (" << side << "): a cab " << past << " m past the end sees a mast "
                            << behind << " m behind and " << inward << " m in";
                    }
                }
            }
        }
    }
}

/// From some place above the line, the line of sight must get as near to the target as a photo task demands.
bool CanBePhotographed(const PhotoTarget& target) {
    constexpr float CameraHeight = 25;
    const Vec3 center = target.Owner().Position();
    return std::ranges::any_of(Country::Shipped().railway.segments, [&](const RailLayout::Segment& segment) {
        const Vec3 eye = segment.curve.GetPosition(0) + Axis::Up * CameraHeight;
        const float distance = Distance(eye, center);
        return distance > target.radius && distance < target.radius + target.maxDistance &&
               !Physics::Raycast({eye, center - eye}, distance - 0.8f * target.radius);
    });
}

void ExpectNineLandmarksInSight() {
    std::set<std::string> seen;
    for (const PhotoTarget* target : PhotoTarget::All())
        if (CanBePhotographed(*target)) seen.insert(target->id);
    EXPECT_THAT(seen, testing::UnorderedElementsAre("water_tower", "tv_tower", "river_bridge", "tunnel", "overpass",
                                                    "quarry", "church", "wind_turbines", "loco_monument"));
}

/// A store that forbids the church hides it whole, which it can only do if the church is not merged into its cell.
void ExpectTheChurchHideable() {
    const std::vector<HideOnPlatform*> hidden = Scene::FindAll<HideOnPlatform>();
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden.front()->Owner().name, "Church");
    EXPECT_TRUE(hidden.front()->Owner().Get<MeshRenderer>());
    EXPECT_TRUE(hidden.front()->Owner().Get<BoxCollider>());
}

TEST(Sites, GiveTheGameWhatItLooksFor) {
    TestGame game(OnTheMap());
    game.Run(0.1f);
    ExpectEverySiteFitted(*game->Catalog());
    ExpectAPlatformAtEveryDoor();
    ExpectSafeWaysToTheStreet();
    ExpectClearWaysOnThePlatforms();
    ExpectNoMastBesideAWaitingCab();
    ExpectNineLandmarksInSight();
    ExpectTheChurchHideable();
}

}  // namespace
}  // namespace Railway::Content
