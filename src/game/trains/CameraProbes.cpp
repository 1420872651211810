/*
 * Answers where a camera may stand and what it can see, using physics casts together with the
 * sampled terrain height. Each function filters out vehicles, and the two that follow a line also
 * filter out track. The functions keep no state, and the layers come from the caller.
 */
#include "game/trains/CameraProbes.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/GroundHeight.h"
#include "game/trains/RailVehicle.h"

#include <algorithm>
#include <array>

namespace Railway::CameraProbes {

namespace {

constexpr float GroundProbeLift = 3, GroundProbeLength = 60;  ///< metres
constexpr float SightClearance = 0.5f;                        ///< metres before the target in which nothing counts
constexpr float GroundAtTarget = 3;  ///< metres before the target in which the terrain does not count
constexpr int SightSamples = 8;
constexpr float ToleratedRise = 0.3f;  ///< metres that the ground may stand above a sight line

bool IsVehicle(const Collider& collider) {
    return collider.Owner().GetInParents<RailVehicle>() != nullptr;
}

bool IsVehicleOrTrack(const Collider& collider) {
    return IsVehicle(collider) || collider.Owner().GetInParents<TrackSegment>();
}

}  // namespace

Vec3 ShortOfObstacles(Vec3 pivot, Vec3 wanted, float radius, std::uint32_t layers, const Object& player) {
    float reach = Distance(pivot, wanted);
    if (reach < 0.001f) return wanted;

    const Ray ray{pivot, Normalized(wanted - pivot)};
    const CastFilter filter{.layers = layers, .ignore = [&](const Collider& collider) {
                                return IsVehicleOrTrack(collider) || collider.Owner().IsWithin(player);
                            }};
    std::array<RayHit, 8> buffer;
    // The hits are compared one by one, so their order does not matter. A hit at distance 0 is
    // skipped, since it would pull the camera onto the pivot.
    for (const RayHit& hit : Physics::SphereCastAll(ray, radius, reach, buffer, filter))
        if (hit.distance > 0) reach = std::min(reach, hit.distance);
    // The radius comes off even when nothing was hit: a free way of 10 m with a radius of 0.3 m
    // ends at 9.7 m.
    return ray.At(std::max(reach - radius, 0.f));
}

float GroundAt(Vec3 point, float fallback, std::uint32_t layers) {
    if (const auto height = GroundHeight::TrySample(point)) return *height;
    // The ray starts 3 m above the point and so reaches 57 m below it. Track is not ignored here
    // and can count as ground.
    const auto hit = Physics::Raycast({point + Axis::Up * GroundProbeLift, Axis::Down}, GroundProbeLength,
                                      {.layers = layers, .ignore = IsVehicle});
    return hit ? hit->point.y : fallback;
}

bool IsSightBlocked(Vec3 eye, Vec3 target, std::uint32_t layers) {
    const float distance = Distance(eye, target);
    if (distance < SightClearance) return false;

    std::array<RayHit, 16> buffer;
    const auto hits = Physics::RaycastAll({eye, target - eye}, distance - SightClearance, buffer,
                                          {.layers = layers, .ignore = IsVehicleOrTrack});
    // At 50 m, walls count up to 49.5 m but terrain only up to 47 m, so the ground close to a low
    // target does not hide it.
    const auto blocks = [&](const RayHit& hit) {
        return !hit.collider->IsTerrain() || hit.distance <= distance - GroundAtTarget;
    };
    if (std::ranges::any_of(hits, blocks)) return true;

    // A terrain need not have a collider.
    for (int sample = 1; sample < SightSamples; ++sample) {
        const Vec3 point = Lerp(eye, target, static_cast<float>(sample) / SightSamples);
        if (GroundHeight::At(point, -Infinity) > point.y + ToleratedRise) return true;
    }
    return false;
}

}  // namespace Railway::CameraProbes
