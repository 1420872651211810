/*
 * Keeps a pool of pedestrians walking along the routes near the camera. Each update moves the
 * active ones and, while there are fewer than `Want` and a route is near, sets off another after a
 * random interval. `Step` switches a figure off at the end of its line, which frees its place in
 * the pool for `Spawn`. `lines` runs parallel to `routes`, so one index serves both, and `routes`
 * must be filled before `OnStart` and keep its order afterwards.
 */
#include "game/traffic/RouteWalkers.h"

#include "engine/base/WeightedPick.h"
#include "engine/scene/Profiler.h"
#include "game/core/ActiveCamera.h"
#include "game/core/GamePause.h"
#include "game/traffic/LevelCrossing.h"
#include "game/world/ByQuality.h"
#include "game/world/TimeOfDay.h"

#include <algorithm>

namespace Railway::Game {

namespace {

constexpr float ScanInterval = 1;       ///< real seconds
constexpr float IntervalSpread = 0.4f;  ///< of `spawnInterval`, either way
constexpr Vec2 Pace{1, 1.5f};           ///< m/s
constexpr float Stray = 0.5f;           ///< metres off the route's line
constexpr float ShortestRoute = 2;      ///< metres
constexpr float WaitingStretch = 3;     ///< metres before a closed gate within which people stop
constexpr float LeastWay = 0.001f;      ///< the least way along the ground that a piece of a route gives its walkers

}  // namespace

int RouteWalkers::Want() const {
    // A count of 14 with a factor of 0.2 gives 2.8, hence 3 people. When the number falls, those
    // under way finish their walk and are not replaced.
    return GraphicsOptions::Minimal() ? 0 : RoundToInt(ByQuality(count) * timeFactor[TimeOfDay::Current()]);
}

void RouteWalkers::OnStart() {
    for (const Route& route : routes) lines.emplace_back(route.points);
    if (routes.empty()) SetEnabled(false);
}

const ProfilerMarker ProfMarker("Railway.RouteWalkers");

void RouteWalkers::OnUpdate() {
    const ProfilerMarker::Scope timed = ProfMarker.Time();
    const std::optional<Vec3> camera = ActiveCamera::TryGetPosition();
    if (!camera || GamePause::IsPaused()) return;

    // Starts at 0, so the first update that gets this far looks for routes at once, before anybody
    // is spawned.
    scan -= Time::RealDelta();
    if (scan <= 0) {
        scan = ScanInterval;
        FindNearRoutes(*camera);
    }
    for (Walker& walker : pool)
        if (walker.figure.IsActive()) Step(walker, Time::Delta());

    // The test for an empty `near` also guards `Spawn`, which must have a route to pick. People
    // whose route is no longer near still count.
    if (near.empty() || std::ranges::count_if(pool, &Pedestrian::IsActive, &Walker::figure) >= Want()) return;
    spawnTimer -= Time::Delta();
    if (spawnTimer <= 0) {
        // With the default interval of 1.2 s this gives 0.72 to 1.68 s.
        spawnTimer = spawnInterval * Random::Range(1 - IntervalSpread, 1 + IntervalSpread);
        Spawn();
    }
}

void RouteWalkers::FindNearRoutes(Vec3 camera) {
    near.clear();
    for (int route = 0; route < std::ssize(lines); ++route)
        if (lines[route].Length() >= ShortestRoute && lines[route].IsWithin(radius, camera)) near.push_back(route);
}

void RouteWalkers::Spawn() {
    const int route = WeightedPick(near, [&](int route) { return routes[route].weight; });
    const auto done = std::ranges::find_if_not(pool, &Pedestrian::IsActive, &Walker::figure);
    // The pool grows only when every figure in it is active, so it never exceeds the highest
    // `Want` so far.
    Walker& walker = done != pool.end() ? *done : pool.emplace_back(Pedestrian::Make(Owner(), "Walker"));
    // A reused walker still carries its last walk, so route, place and direction are all set anew.
    // The step of zero seconds then puts the figure at its starting end in this same frame.
    walker.route = route;
    walker.s = 0;
    walker.reverse = Random::Chance(0.5f);
    walker.figure.SetOff(Pace, Stray);
    Step(walker, 0);
}

float RouteWalkers::ToGate(const Walker& walker) const {
    const Route& route = routes[walker.route];
    // `s` counts from the walker's own end, so the gate must too. On a route of 50 m with the gate
    // from 20 to 26, it begins at 20 for one walking forward and at 50 - 26 = 24 for one in
    // reverse.
    return (walker.reverse ? lines[walker.route].Length() - route.gateTo : route.gateFrom) - walker.s;
}

bool RouteWalkers::WaitsAtGate(const Walker& walker) const {
    const Route& route = routes[walker.route];
    const float toGate = ToGate(walker);
    // Beyond the gate's near edge the distance is no longer positive, so whoever is already on the
    // tracks walks on when it closes.
    return route.gate && route.gate->IsClosed() && toGate > 0 && toGate < WaitingStretch;
}

void RouteWalkers::Step(Walker& walker, float dt) const {
    if (WaitsAtGate(walker)) {
        walker.figure.Stand();
    } else {
        walker.s += walker.figure.speed * dt;
        walker.figure.Stride(dt);
    }
    const Polyline& line = lines[walker.route];
    if (walker.s >= line.Length()) return walker.figure.t->SetActive(false);

    // A reversed walker with `s` at 10 on a line of 50 m stands at 40, and faces against the
    // line's direction.
    const auto [point, direction] = line.At(walker.reverse ? line.Length() - walker.s : walker.s);
    // A piece that runs straight up, or has no length, has no way of its own on the ground.
    const Vec3 way = Length(Flat(direction)) < LeastWay ? Axis::Forward : Flat(direction);
    walker.figure.Pose(point, walker.reverse ? -way : way);
}

}  // namespace Railway::Game
