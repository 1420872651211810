/*
 * Works out the way between a platform and the nearest street as a list of world points, platform
 * first. `Build` chooses one of two methods. A side platform with a path material gets a path of
 * its own, with a mesh to show it; otherwise `FollowRoutes` offers the walkers' routes as
 * candidates to `Connect`, which keeps the shortest. A way over the tracks also records its
 * crossing and the points on either side of it, where figures must stop while it is closed.
 */
#include "game/stations/StationFootpath.h"

#include "engine/render/Mesh.h"
#include "game/core/GroundHeight.h"
#include "game/stations/PlatformCrowd.h"
#include "game/traffic/CityWalkers.h"
#include "game/traffic/LevelCrossing.h"
#include "game/traffic/RouteWalkers.h"

#include <span>

namespace Railway::Game {

namespace {

// All in metres
constexpr float RouteReachAcross = 20;
constexpr float StepRise = 0.17f, StepRun = 0.3f;
constexpr float StairInset = 0.9f;    // from the platform's centre line, away from the tracks
constexpr float StairProbe = 3;       // past the top, where the ground is measured
constexpr float UsualHeight = 1.35f;  // of a platform above the ground
constexpr float LinkSpacing = 3, LinkLift = 0.12f;
constexpr float PathSpacing = 2, PathLift = 0.1f;
constexpr float RibbonHalfWidth = 0.7f, RibbonLift = 0.075f;
constexpr float VillageLanding = 0.7f, VillageSidestep = 4.1f, VillageLane = 5;

/// People wait on the middle four fifths of a platform; the stairs are at its very end.
constexpr float CrowdLengthPerStairDistance = 1.6f;

float PathLength(std::span<const Vec3> path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    return length;
}

/// The last point that is no further than so far along.
int PointAt(std::span<const Vec3> path, float distance) {
    // With points at 0, 4 and 9 m, a distance of 8 gives index 1. The centimetre of tolerance lets
    // a point count that lies exactly at the distance but is rounded past it.
    size_t index = 0;
    while (index + 1 < path.size() && PathLength(path.first(index + 2)) <= distance + 0.01f) ++index;
    return static_cast<int>(index);
}

Vec3 OnGround(Vec3 point, float lift) {
    return AtHeight(OnMap(point), GroundHeight::At(point, point.y) + lift);
}

/// The top and the foot of the stairs at one end of a side platform.
std::vector<Vec3> Stairs(const PlatformCrowd& crowd, float end, float fallbackGround) {
    const Object& platform = crowd.Owner();
    // `length` covers the middle four fifths, so at 80 m the stairs begin 80 / 1.6 = 50 m from the
    // centre.
    const Vec3 top =
        platform.TransformPoint({-crowd.trackSide * StairInset, 0, end * crowd.length / CrowdLengthPerStairDistance});
    const Vec3 down = platform.Forward() * end;
    const float ground = GroundHeight::At(top + down * StairProbe, fallbackGround);
    // Whole steps, and at least two even where the ground is level with the platform or above it.
    // A drop of 1.35 m takes 8 steps and so 2.4 m of run.
    const float run = std::max(2, CeilToInt((top.y - ground) / StepRise)) * StepRun;
    return {top, AtHeight(OnMap(top + down * run), ground)};
}

}  // namespace

std::shared_ptr<const StationFootpath> StationFootpath::Build(PlatformCrowd& crowd) {
    StationFootpath path;
    path.city = Scene::Find<CityWalkers>();
    // Without a city there is no street to lead to, and the crowd does without a footpath.
    if (!path.city) return nullptr;
    if (crowd.trackSide != 0 && crowd.villagePathMaterial) {
        path.Village(crowd);
    } else {
        path.FollowRoutes(crowd);
        // When no route fits, the way goes straight from the middle of the platform.
        if (path.points.empty()) path.Connect(crowd.Owner(), {{crowd.Owner().Position()}});
    }
    return path.points.empty() ? nullptr : std::make_shared<StationFootpath>(std::move(path));
}

bool StationFootpath::IsBarred() const {
    return gate && gate->IsClosed();
}

void StationFootpath::FollowRoutes(const PlatformCrowd& crowd) {
    const auto* walkers = city->Owner().Get<RouteWalkers>();
    if (!walkers) return;
    const Object& platform = crowd.Owner();
    for (const RouteWalkers::Route& route : walkers->routes) {
        if (route.points.size() < 2) continue;
        const Vec3 start = glm::abs(platform.InverseTransformPoint(route.points.front()));
        // Reaches half a platform's length beyond either end, since `z` is measured from the
        // centre.
        if (start.z > crowd.length || start.x > RouteReachAcross) continue;

        const bool island = crowd.trackSide == 0;
        // A side platform uses only routes with a gate, an island only routes without one that
        // begin on its own surface.
        if (!island && route.gate) Crossing(crowd, route.points, *route.gate, {route.gateFrom, route.gateTo});
        if (island && !route.gate && start.x < crowd.width / 2 && start.y < 1)
            Connect(platform, {route.points, platform.InverseTransformPoint(route.points.back()).x > 0 ? 1 : -1});
    }
}

void StationFootpath::Crossing(const PlatformCrowd& crowd, std::vector<Vec3> route, LevelCrossing& crossing,
                               Vec2 gated) {
    const Object& platform = crowd.Owner();
    // The route has to begin on the platform's side of the tracks, as the points run from platform
    // to street. Turning it also turns its gate: on a route of 30 m, a gate from 10 to 14 m lies
    // from 16 to 20 m.
    if (platform.InverseTransformPoint(route.front()).x * crowd.trackSide > 0) {
        std::ranges::reverse(route);
        gated = PathLength(route) - Vec2(gated.y, gated.x);
    }
    std::vector<Vec3> way = Stairs(crowd, Sign(platform.InverseTransformPoint(route.front()).z), route.front().y);
    // First the way that stays on this side of the tracks, from the foot of the stairs. It has to
    // be offered before the route is added to `way`; `Connect` then keeps the shorter of the two.
    Connect(platform, {way, -crowd.trackSide});

    // The gate's indices count from the start of the route, and the stairs now stand before it.
    const int first = static_cast<int>(way.size());
    way.insert(way.end(), route.begin(), route.end());
    Connect(platform,
            {way, crowd.trackSide, crossing, first + PointAt(route, gated.x), first + PointAt(route, gated.y)});
}

void StationFootpath::Connect(const Object& platform, Candidate candidate) {
    // A copy, because the points are moved away before it is used again.
    const Vec3 end = candidate.points.back();
    const auto [found, distance] = city->NearestStreet(end, platform, candidate.side);
    const float total = distance + PathLength(candidate.points);
    // On a tie the earlier candidate stays.
    if (total >= best) return;

    // All the fields change together, so the gate of a beaten candidate cannot stay behind with
    // the points of the winner.
    best = total;
    street = found;
    gate = candidate.gate;
    gateStart = candidate.gateStart;
    gateEnd = candidate.gateEnd;
    points = std::move(candidate.points);
    // Fills the gap to the street so that figures follow the ground: for 10 m there are points at
    // 3, 6 and 9, and then the street itself.
    for (float along = LinkSpacing; along < distance; along += LinkSpacing)
        points.push_back(OnGround(Lerp(end, street.point, along / distance), LinkLift));
    points.push_back(street.point);
}

void StationFootpath::Village(PlatformCrowd& crowd) {
    const Object& platform = crowd.Owner();
    const int away = -crowd.trackSide;
    const Vec3 turn = platform.TransformPoint({away * VillageLane, 0, crowd.villagePathTurn});
    const auto [found, distance] = city->NearestStreet(turn, platform, away);
    // Nothing has been added to `points` yet, so `Build` returns null and no path is shown.
    if (distance == Infinity) return;

    street = found;
    points = Stairs(crowd, -1, platform.Position().y - UsualHeight);
    const Vec3 landing = points.back() - platform.Forward() * VillageLanding;
    // `Stairs` ends on the bare ground, while the points after it are lifted.
    points.back().y += PathLift;
    for (const Vec3 corner : {landing, landing + platform.Right() * (away * VillageSidestep), turn, street.point})
        AddGroundSegment(corner);
    // The last segment ended on lifted ground; the path has to end exactly on the street's point.
    points.back() = street.point;
    crowd.ShowVillagePath(Surface(platform));
}

void StationFootpath::AddGroundSegment(Vec3 end) {
    const Vec3 start = points.back();
    // Rounded up, so no piece is longer than `PathSpacing` on the map: 5 m become three pieces. A
    // segment without length adds nothing.
    const int count = CeilToInt(Length(Flat(end - start)) / PathSpacing);
    for (int i = 1; i <= count; ++i) points.push_back(OnGround(Lerp(start, end, 1.f * i / count), PathLift));
}

std::shared_ptr<Mesh> StationFootpath::Surface(const Object& platform) const {
    // Leaves out the top of the stairs, so the ribbon starts at their foot.
    const std::span<const Vec3> line = std::span(points).subspan(1);
    MeshData ribbon;
    for (size_t i = 0; i < line.size(); ++i) {
        const Vec3 in = line[i] - line[i > 0 ? i - 1 : 0], out = line[std::min(i + 1, line.size() - 1)] - line[i];
        // At a bend the edges stand square to the mean of both directions, so neighbouring pieces
        // share them without a gap.
        const Vec3 right = Cross(Axis::Up, Normalized(Normalized(Flat(in)) + Normalized(Flat(out))));
        for (const float side : {-1.f, 1.f}) {
            // Takes the lift of the points off again, so that the ground is looked up from its own
            // level.
            const Vec3 edge = line[i] + right * (side * RibbonHalfWidth) + Axis::Down * PathLift;
            // Each edge finds its own ground, which lets the ribbon tilt with a slope. The result
            // is in the platform's space, as `ShowVillagePath` expects.
            ribbon.positions.push_back(platform.InverseTransformPoint(OnGround(edge, RibbonLift)));
        }
    }
    // Every point gave two vertices, left and right, and each pair forms two triangles with the
    // next. Three points give six vertices and two such pieces.
    for (std::uint32_t left = 0; left + 2 < ribbon.positions.size(); left += 2)
        ribbon.SubMesh().insert(ribbon.SubMesh().end(), {left, left + 2, left + 1, left + 1, left + 2, left + 3});
    return Mesh::Create("Village footpath", std::move(ribbon));
}

}  // namespace Railway::Game
