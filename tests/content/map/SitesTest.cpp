#include "MapGame.h"
#include "content/map/SiteLayout.h"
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
#include "game/trains/RailSignal.h"
#include "game/trains/RailSignals.h"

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

/// The crowds where people wait; the others only mark the platform for the cars that stand along it.
std::vector<PlatformCrowd*> WaitingCrowds() {
    std::vector<PlatformCrowd*> crowds = Scene::FindAll<PlatformCrowd>();
    std::erase_if(crowds, [](const PlatformCrowd* crowd) { return crowd->factoryId.empty(); });
    return crowds;
}

/// A crowd that finds no route of its own sends its people straight across the rails.
void ExpectSafeWaysToTheStreet() {
    const Country& country = Country::Shipped();
    for (PlatformCrowd* crowd : WaitingCrowds()) {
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
    constexpr float Elbow = 0.3f;            // the room that the map leaves round each thing for the people beside it
    constexpr float DoorReach = 12;          // metres along the platform from where one waits to the door one takes
    constexpr float EdgeInset = 0.55f;       // where people board, from the edge
    constexpr float StairsReach = 1 / 1.6f;  // of a crowd's length, either way: where its stairs are looked for
    const std::vector<Vec3> masts = OverheadMasts(Country::Shipped());
    for (const PlatformCrowd* crowd : Scene::FindAll<PlatformCrowd>()) {
        for (const Vec3 mast : masts) {
            const Vec3 at = crowd->Owner().InverseTransformPoint(mast);
            EXPECT_FALSE(std::abs(at.x) < crowd->width / 2 + Elbow && std::abs(at.z) < crowd->length * StairsReach)
                << crowd->Owner().name << ": a mast at " << at.x << ", " << at.z;
        }
    }
    for (PlatformCrowd* crowd : WaitingCrowds()) {
        const Object& platform = crowd->Owner();
        const float half = crowd->width / 2;
        // What stands there, as the map marked it; a strip along the whole platform, or along the part ahead of the
        // cabs, is only kept clear.
        std::vector<Rect> things;
        for (const Rect& area : crowd->exclude)
            if (area.height < crowd->length / 2)
                things.push_back(Rect::Between(area.Min() + Elbow, area.Max() - Elbow));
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

/// Where the cab of a train served at a stop may stand, and its driver's mirror: from a train that has just drawn in to
/// one that waits at the starter, or that the lesson holds at the lake as its car leaves the platform, on the platform
/// side of the cab. The sites lie on straights.
struct WaitingCab {
    Vec3 mirror, back, toPlatform;  ///< the mirror looks back along the train
};

std::vector<WaitingCab> WaitingCabs(const CargoStation& zone) {
    constexpr float DrawnIn = 40, MirrorOut = 1.7f, Step = 2;  // metres
    constexpr float HeldAtTheLake = 30;  // metres past the platform's end, where the lesson's cab stands
    constexpr float WaitsShortOfTheStarter = 9;
    const int onward = zone.segment->trafficDirection;
    const TrackCursor middle{zone.segment, zone.distance, onward};
    const SignalAhead starter = RailSignals::Instance->NextSignal(middle, 400);
    const float last =
        std::max(PlatformLength / 2 + HeldAtTheLake, starter ? starter.distance - WaitsShortOfTheStarter : 0);
    std::vector<WaitingCab> cabs;
    const TrackPose pose = middle.GetPose();
    const Vec3 forward = Normalized(Flat(pose.forward)), right = Cross(Axis::Up, forward);
    const int side = PlatformCrowd::SideOf(pose.position, right);
    for (float along = DrawnIn - PlatformLength / 2; side != 0 && along <= last; along += Step)
        cabs.push_back({pose.position + forward * along + right * (static_cast<float>(side) * MirrorOut), -forward,
                        right * static_cast<float>(side)});
    return cabs;
}

/// Where the post of each signal stands.
std::vector<Vec3> SignalPosts() {
    std::vector<Vec3> posts;
    for (const RailSignal* signal : Scene::FindAll<RailSignal>()) {
        const TrackPose pose = signal->Cursor().GetPose();
        posts.push_back(pose.position + Cross(Axis::Up, Normalized(Flat(pose.forward))) * signal->sideOffset);
    }
    return posts;
}

/// The mirror view looks back from a waiting cab over the train and the platform. A mast or a signal beside the train
/// there, between it and the platform's back, would split that view from top to bottom; the platform's own masts
/// stand behind its fence, and those by the other track behind the train.
void ExpectNoPostInTheMirrorView() {
    constexpr float Depth = 50;    // metres back, beyond which a post is too small to matter
    constexpr float Sight = 1.2f;  // the view's widest reach across for each metre back, on the widest screen
    constexpr float BehindTrain = 2, Fence = 4.3f;  // metres across from the mirror
    std::vector<Vec3> posts = OverheadMasts(Country::Shipped());
    std::ranges::copy(SignalPosts(), std::back_inserter(posts));
    for (const Ref<CargoStation>& zone : CargoStation::All()) {
        if (!zone->factoryId.starts_with("stop_")) continue;
        for (const WaitingCab& cab : WaitingCabs(*zone)) {
            for (const Vec3 post : posts) {
                const Vec3 to = Flat(post - cab.mirror);
                const float back = Dot(to, cab.back), across = Dot(to, cab.toPlatform);
                EXPECT_FALSE(back > 0 && back < Depth && across > -BehindTrain && across < Fence &&
                             std::abs(across) < back * Sight)
                    << zone->factoryId << ": a post " << back << " m behind a waiting cab and " << across
                    << " m toward the platform";
            }
        }
    }
}

/// Where a crowd may put one of its people, in its own x and z: wherever it tries, since after eight tries that all
/// fall where nobody should wait it keeps the last.
Rect WaitingArea(const PlatformCrowd& crowd) {
    const float side = static_cast<float>(crowd.trackSide), along = crowd.length * 0.95f / 2;
    const Vec2 across = crowd.trackSide != 0 ? Vec2(-side * 0.45f, side * 0.2f) * crowd.width
                                             : Vec2(-0.5f, 0.5f) * (crowd.width * 0.85f);
    return Rect::Between({std::min(across.x, across.y), -along}, {std::max(across.x, across.y), along});
}

/// A served train stands with its middle at the zone's, so the cab of even the shortest one stands well ahead of it.
/// The people of the platform beside each served track wait behind that cab, where the cars stand, and their way to the
/// street starts there: whoever waited ahead of it would walk straight back past the driver's mirror to the first door,
/// in the middle of the mirror view, and whoever left for stairs ahead of it would walk past the mirror to them.
void ExpectNobodyWaitingAheadOfTheCabs() {
    constexpr float ShortestTrainsMirror = 12;  // metres ahead of the middle: a locomotive and one car
    constexpr float UnderTheMirror = 4;         // metres behind it, within which a head would fill the view's foot
    int checked = 0;
    for (const Ref<CargoStation>& zone : CargoStation::All()) {
        const TrackPose middle = TrackCursor{zone->segment, zone->distance, zone->segment->trafficDirection}.GetPose();
        const Vec3 onward = Normalized(Flat(middle.forward));
        for (PlatformCrowd* crowd : WaitingCrowds()) {
            const Object& platform = crowd->Owner();
            const Vec3 track = platform.InverseTransformPoint(middle.position);
            const bool beside = std::abs(std::abs(track.x) - crowd->width / 2 - PlatformGap) < 0.5f &&
                                (crowd->trackSide == 0 || Sign(track.x) == static_cast<float>(crowd->trackSide));
            if (crowd->factoryId != zone->factoryId || !beside || std::abs(track.z) > crowd->length / 2) continue;
            ++checked;
            const Rect area = WaitingArea(*crowd);
            float farthest = -PlatformLength;
            Vec2 spot;
            for (const Vec2 corner : {area.Min(), area.Max(), Vec2(area.x, area.Max().y), Vec2(area.Max().x, area.y)}) {
                const float ahead = Dot(platform.TransformPoint({corner.x, 0, corner.y}) - middle.position, onward);
                if (ahead > farthest) farthest = ahead, spot = corner;
            }
            EXPECT_LT(farthest, ShortestTrainsMirror - UnderTheMirror)
                << crowd->factoryId << ": one may stand at " << spot.x << ", " << spot.y;
            const auto path = StationFootpath::Build(*crowd);
            ASSERT_TRUE(path) << crowd->factoryId;
            EXPECT_LT(Dot(path->points.front() - middle.position, onward), ShortestTrainsMirror - UnderTheMirror)
                << crowd->factoryId << ": the way to the street starts ahead of the cab";
        }
    }
    EXPECT_GT(checked, 0);
}

/// From some place above the line, the line of sight must get as near to the target as a photo task demands.
bool CanBePhotographed(const PhotoTarget& target) {
    constexpr float CameraHeight = 25;
    const Vec3 center = target.Owner().Position();
    return std::ranges::any_of(Country::Shipped().railway.segments, [&](const RailLayout::Segment& segment) {
        const Vec3 eye = segment.curve.GetPosition(0) + Axis::Up * CameraHeight;
        const float distance = Distance(eye, center);
        return distance > target.Radius() && distance < target.Radius() + target.MaxDistance() &&
               !Physics::Raycast({eye, center - eye}, distance - 0.8f * target.Radius());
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
    ExpectNoPostInTheMirrorView();
    ExpectNobodyWaitingAheadOfTheCabs();
    ExpectNineLandmarksInSight();
    ExpectTheChurchHideable();
}

}  // namespace
}  // namespace Railway::Content
