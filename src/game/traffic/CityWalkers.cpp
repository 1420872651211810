/*
 * Keeps a pool of walkers on the streets around the camera. About once a real second Rescan wakes
 * or hides walkers to meet the wanted number, and in each unpaused frame the active ones step
 * along their street and are dismissed when too far away. Ordinary walkers are hidden and reused,
 * whereas passengers who join from a platform are destroyed, and their pool entries are dropped in
 * a later update. Segment numbers in a Street index the shared list of points, but each Polyline
 * counts from its own path's start.
 */
#include "game/traffic/CityWalkers.h"

#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Profiler.h"
#include "game/core/ActiveCamera.h"
#include "game/core/GamePause.h"
#include "game/core/GroundHeight.h"
#include "game/world/ByQuality.h"
#include "game/world/TimeOfDay.h"

#include <algorithm>
#include <ranges>

namespace Railway::Game {

namespace {

constexpr float ScanInterval = 1;      ///< real seconds
constexpr Vec2 Pace{1.05f, 1.55f};     ///< m/s
constexpr float Stray = 0.6f;          ///< metres off the street's line
constexpr float AerialView = 400;      ///< metres above the ground from which nobody would be seen
constexpr float KeptArea = 1.4f;       ///< times the area within `radius`
constexpr float PassengerRange = 500;  ///< metres from the camera
constexpr float PassengerTime = 90;    ///< seconds after which one goes as soon as the camera looks away
constexpr float NoRoomToWalk = 8;      ///< metres to a street's end
constexpr Vec2 Approach{12, 42};       ///< metres that a passenger comes along the street

}  // namespace

// Projects the position onto every segment and keeps the closest point. With a side of 0 any point
// will do; with 1 or -1 it must lie at least 1 unit out on that side of the platform's local x
// axis. If nothing qualifies, a default NearStreet comes back.
CityWalkers::NearStreet CityWalkers::NearestStreet(Vec3 from, const Object& platform, int side) const {
    NearStreet nearest;
    for (int path = 0; path < std::ssize(starts); ++path) {
        for (int segment = starts[path]; segment < LastPoint(path); ++segment) {
            const Vec3 start = points[segment], span = points[segment + 1] - start;
            // Avoids dividing by the length of a segment that has almost none.
            if (LengthSquared(span) < 0.001f) continue;
            const Vec3 point = start + span * Clamp01(Dot(from - start, span) / LengthSquared(span));
            const float distance = Distance(from, point);
            if (distance >= nearest.distance) continue;
            if (side == 0 || platform.InverseTransformPoint(point).x * side >= 1)
                nearest = {{path, segment, point}, distance};
        }
    }
    return nearest;
}

// The way must already hold a point, since each new point is measured from its last one.
void CityWalkers::ExtendAlongStreet(const Street& street, std::vector<Vec3>& way) const {
    const int first = starts[street.path], last = LastPoint(street.path);
    int step = Random::Chance(0.5f) ? -1 : 1;
    // Going forward aims at the segment's end, going back at its start: for segment 5, point 6 or
    // point 5.
    int target = street.segment + (step > 0);
    // Too close to the street's end there is no room to walk, so the direction flips and the
    // target moves to the segment's other point.
    if ((target == first || target == last) && Distance(points[target], street.point) < NoRoomToWalk) {
        step = -step;
        target += step;
    }
    float left = Random::Range(Approach.x, Approach.y);
    for (; left > 0 && target >= first && target <= last; target += step) {
        const Vec3 from = way.back();
        // The last leg stops short when the distance runs out. With 20 m left and points 15 m
        // apart, the way gets 15 m, then 5 m, and the negative remainder ends the loop. The
        // street's end may cut it shorter.
        way.push_back(MoveTowards(from, points[target], left));
        left -= Distance(from, points[target]);
    }
}

void CityWalkers::JoinStreet(const Street& street, const PlatformCrowd::Person& person) {
    Walker walker{.figure = {person.t, person.mf, person.variant}, .path = street.path, .passenger = true};
    person.t->SetParent(&Owner());
    walker.figure.SetOff(Pace, 0);
    walker.figure.phase = 0;
    // Turns the shared index into the path's own: if the path starts at point 40, segment 43 is
    // the polyline's point 3.
    walker.along = streets[street.path].DistanceTo(street.segment - starts[street.path]) +
                   Distance(points[street.segment], street.point);
    walker.dir = Random::Sign();
    pool.push_back(walker);
}

void CityWalkers::OnStart() {
    // One polyline for each start, so a path number serves both lists. The added 1 is there
    // because the end of an iterator range is exclusive.
    for (int path = 0; path < std::ssize(starts); ++path)
        streets.emplace_back(std::vector(points.begin() + starts[path], points.begin() + LastPoint(path) + 1));
    if (points.empty() || streets.empty()) SetEnabled(false);
}

const ProfilerMarker ProfMarker("Railway.CityWalkers");

void CityWalkers::OnUpdate() {
    const ProfilerMarker::Scope timed = ProfMarker.Time();
    const Camera* camera = ActiveCamera::Current();
    if (!camera || GamePause::IsPaused()) return;
    // Must come before the steps below, which use the figure without checking that it still
    // exists.
    std::erase_if(pool, [](const Walker& walker) { return !walker.figure.t; });

    scan -= Time::RealDelta();
    if (scan <= 0) {
        scan = ScanInterval;
        Rescan(camera->Owner().Position());
    }
    for (Walker& walker : pool) {
        if (!walker.figure.IsActive()) continue;
        Step(walker, Time::Delta());
        DismissIfUnseen(walker, camera->Owner());
    }
}

// A path ends just before the next one starts, and the last path ends with the list. Starts of 0
// and 4 among 10 points give 3 and 9.
int CityWalkers::LastPoint(int path) const {
    return (path + 1 < std::ssize(starts) ? starts[path + 1] : static_cast<int>(points.size())) - 1;
}

void CityWalkers::Rescan(Vec3 camera) {
    std::vector<int> nearPaths;
    for (int path = 0; path < std::ssize(streets); ++path)
        if (streets[path].IsWithin(radius, camera)) nearPaths.push_back(path);

    // With no street near, zero also keeps the loop below from picking out of an empty list.
    const int wanted = nearPaths.empty() ? 0 : Wanted(camera);
    auto out = std::ranges::count_if(pool, &Pedestrian::IsActive, &Walker::figure);
    // Activate fails when its random point lies outside the radius, so the tries are limited: 40
    // wanted walkers allow at most 80 tries, and the next scan carries on. Passengers count as
    // being out and so take up places.
    for (int tries = 2 * wanted; out < wanted && tries > 0; --tries) out += Activate(Random::Pick(nearPaths), camera);

    // Passengers are passed over, so more than the wanted number may stay out.
    for (const Walker& walker : std::views::reverse(pool)) {
        if (out <= wanted) break;
        if (walker.passenger || !walker.figure.IsActive()) continue;
        walker.figure.t->SetActive(false);
        --out;
    }
}

int CityWalkers::Wanted(Vec3 camera) const {
    if (GraphicsOptions::Minimal() || camera.y - GroundHeight::At(camera, camera.y) > AerialView) return 0;
    return RoundToInt(ByQuality(count) * timeFactor[TimeOfDay::Current()] * density);
}

bool CityWalkers::Activate(int path, Vec3 camera) {
    const Polyline& street = streets[path];
    // The segment is drawn before the point on it, so a short segment is as likely to be chosen as
    // a long one.
    const int segment = Random::Range(0, street.LastPoint());
    const float along = Random::Range(street.DistanceTo(segment), street.DistanceTo(segment + 1));
    if (Length(OnMap(street.At(along).point - camera)) > radius) return false;

    // A hidden walker is reused before the pool grows. Growing may move the pool's elements, so
    // hold no reference to a walker across this call.
    const auto asleep = std::ranges::find_if_not(pool, &Pedestrian::IsActive, &Walker::figure);
    Walker& walker = asleep != pool.end() ? *asleep : pool.emplace_back(Pedestrian::Make(Owner(), "Pedestrian"));
    walker.path = path;
    walker.along = along;
    walker.dir = Random::Sign();
    walker.figure.SetOff(Pace, Stray);
    return true;
}

void CityWalkers::Step(Walker& walker, float dt) const {
    const Polyline& street = streets[walker.path];
    walker.along += walker.figure.speed * walker.dir * dt;
    if (walker.along < 0 || walker.along > street.Length()) {
        // Must precede the clamp, because the overshoot tells which end was passed. On a street of
        // 100 m, 101 turns the walker back and -0.5 turns it forward.
        walker.dir = -Sign(walker.along);
        walker.along = Clamp(walker.along, 0, street.Length());
    }
    const auto [point, direction] = street.At(walker.along);
    walker.figure.Pose(point, direction, walker.dir);
    walker.figure.Stride(dt);
}

void CityWalkers::DismissIfUnseen(Walker& walker, const Object& eye) const {
    Object& figure = *walker.figure.t;
    const Vec3 offset = figure.Position() - eye.Position();
    if (!walker.passenger) {
        // The margin keeps walkers at the edge from flickering: with a radius of 100 m they appear
        // within 100 m but are hidden only beyond about 118 m.
        if (LengthSquared(OnMap(offset)) > KeptArea * Square(radius)) figure.SetActive(false);
        return;
    }
    walker.timeOutsideStation += Time::Delta();
    // A negative dot product means that the passenger is behind the camera. Beyond PassengerRange
    // the figure goes even if it is in view.
    const bool forgotten = walker.timeOutsideStation > PassengerTime && Dot(offset, eye.Forward()) < 0;
    if (forgotten || Length(offset) > PassengerRange) figure.Destroy();
}

}  // namespace Railway::Game
