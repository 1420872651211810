#include "game/photo/FreeCamera.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <array>

namespace Railway::Game {
namespace {

constexpr float DepthAboveSource = 10;
constexpr float NearClip = 0.3f;     ///< metres
constexpr float SteepestPitch = 85;  ///< degrees
constexpr float ClimbShare = 0.6f;   ///< of the level speed
constexpr float Clearance = 0.05f;   ///< metres kept from a surface
constexpr float LeastSlide = 1e-4f;  ///< metres
constexpr float LookAhead = 10;      ///< metres; a surface that is met at a shallow angle is near long before it is hit

std::span<RayHit> Touching(Vec3 position, std::span<RayHit> buffer, const CastFilter& filter = {}) {
    return Physics::SphereCastAll({position, Axis::Up}, FreeCamera::CamRadius, LeastSlide, buffer, filter);
}

Vec3 Slide(Vec3 from, Vec3 to, const CastFilter& solid) {
    const float length = Distance(from, to);
    const Ray way{from, (to - from) / length};
    const std::optional<RayHit> hit = Physics::SphereCast(way, FreeCamera::CamRadius, length + LookAhead, solid);
    if (!hit) return to;
    const float approach = std::max(-Dot(way.direction, hit->normal), TinyLength);
    const float room = hit->distance - Clearance / approach;
    if (room >= length) return to;

    const Vec3 stop = way.At(std::max(room, 0.f));
    const Vec3 rest = ProjectOnPlane(to - stop, hit->normal);
    const bool slides =
        Length(rest) > LeastSlide && !Physics::SphereCast({stop, rest}, FreeCamera::CamRadius, Length(rest), solid);
    return slides ? stop + rest : stop;
}

}  // namespace

FreeCamera::FreeCamera(const Camera& source) {
    Object& object = Object::Create("Photo Camera");
    object.SetPose(source.Owner().Position(), source.Owner().Rotation());
    camera = object.AddWith<Camera>([&](Camera& lens) {
        lens.CopyFrom(source);
        lens.depth += DepthAboveSource;
        lens.nearClip = NearClip;
        lens.target = nullptr;
    });
    const Vec3 angles = EulerAngles(object.Rotation());
    yaw = angles.y;
    pitch = DeltaAngle(0, angles.x);
}

FreeCamera::~FreeCamera() {
    if (!camera) return;
    camera->SetEnabled(false);
    camera->Owner().Destroy();
}

void FreeCamera::Fly(const Flight& flight, float dt, Vec3 locomotive) {
    yaw += flight.look.x * lookSensitivity;
    pitch = Clamp(pitch - flight.look.y * lookSensitivity, -SteepestPitch, SteepestPitch);
    camera->fieldOfView = Clamp(camera->fieldOfView + flight.zoom, fovRange.x, fovRange.y);

    const float speed = moveSpeed * (flight.fast ? fastMultiplier : 1);
    const Vec3 heading = Euler(0, yaw, 0) * Flat(flight.move) + Axis::Up * flight.move.y * ClimbShare;
    const Vec3 from = camera->Owner().Position();
    // The leash pulls toward a locomotive that stands lower down, so its pull is swept like any other move, or it
    // would drag the camera into a hillside or through a roof.
    const Vec3 reached = Sweep(from, Leashed(from + heading * speed * dt, locomotive));
    camera->Owner().SetPose(Sweep(reached, Leashed(reached, locomotive)), Euler(pitch, yaw, 0));
}

Vec3 FreeCamera::Sweep(Vec3 from, Vec3 to) {
    if (Distance(from, to) < TinyLength) return from;
    std::array<RayHit, 8> startBuffer, endBuffer;
    const std::span<RayHit> around = Touching(from, startBuffer);
    const CastFilter solid{.ignore = [around](const Collider& collider) {
        return std::ranges::count(around, &collider, &RayHit::collider) > 0;
    }};
    const Vec3 end = Slide(from, to, solid);
    // A cast can miss the faintest graze, and what the camera touches no longer holds it back.
    return Touching(end, endBuffer, solid).empty() ? end : from;
}

Vec3 FreeCamera::Leashed(Vec3 position, Vec3 locomotive) const {
    if (Distance(position, locomotive) > maxDistance) position = MoveTowards(locomotive, position, maxDistance);
    position.y = std::min(position.y, locomotive.y + MaxHeight);
    return position;
}

}  // namespace Railway::Game
