/*
 * Circles the main camera round the spawned train and later flies it into the cab. UpdateOrbit
 * does a frame of the circle: it saves the camera's place once, measures the train, smooths the
 * target through Follow, shortens the distance where a wall stands behind the camera and then sets
 * the pose. A negative orbitDist marks a new orbit, for which the smoothing is skipped.
 * BeginFlight fixes both ends of the flight and needs a saved pose, so an orbit has to come first;
 * UpdateTransition then moves between those ends until it returns true.
 */
#include "game/ui/screens/ShowcaseCamera.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/trains/LocoHeadlights.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainSpawner.h"

#include <algorithm>

namespace Railway::Game {
namespace {

constexpr float StartYaw = 125;  ///< degrees from the train's heading: its nose and one side
constexpr float NearestFraming = 12;
constexpr float FramingPerHalfLength = 1.9f;
constexpr float ProbeRadius = 0.5f;
constexpr float WallClearance = 0.6f;
constexpr float NearestApproach = 2.5f;
constexpr float JumpDistance = 3;  ///< metres; a wall that comes nearer by more is not eased towards

bool IsHeadlightBeam(const Renderer& renderer) {
    const Object* parent = renderer.Owner().Parent();
    return parent && parent->name == LocoHeadlights::RootName && parent->GetInParents<LocoHeadlights>();
}

Bounds ShowcaseBounds(const TrainSpawner& spawner) {
    Bounds bounds;
    for (const Object* object : spawner.Spawned()) {
        if (!object || !object->IsActive()) continue;
        // A vehicle off the rails would stretch the box and push the camera away, so it is left
        // out; objects without a RailVehicle still count.
        if (const auto* vehicle = object->Get<RailVehicle>(); vehicle && !vehicle->IsOnTrack()) continue;
        for (const Renderer* renderer : object->GetAllInChildren<Renderer>())
            if (!IsHeadlightBeam(*renderer)) bounds.Include(renderer->WorldBounds());
    }
    return bounds;
}

// The train and characters must not count as walls, or the probe would stop at the very thing it
// looks at. Reads TrainSpawner::Instance unchecked: UpdateOrbit has tested it before any probe.
bool IsShowcaseVehicle(const Collider& collider) {
    const Object& object = collider.Owner();
    const auto holdsIt = [&](const Object* vehicle) { return vehicle && object.IsWithin(*vehicle); };
    return object.GetInParents<RailVehicle>() || object.GetInParents<CharacterController>() ||
           std::ranges::any_of(TrainSpawner::Instance->Spawned(), holdsIt);
}

float FreeDistance(Vec3 from, Vec3 direction, float max) {
    std::array<RayHit, 32> hits;
    // Hits at distance 0 are skipped. With max 20, a wall at 10 gives 9.4 and one at 2 gives 2.5,
    // the nearest approach; the result never exceeds max, and the order of the hits does not
    // matter.
    for (const RayHit& hit :
         Physics::SphereCastAll({from, direction}, ProbeRadius, max, hits, {.ignore = IsShowcaseVehicle}))
        if (hit.distance > 0) max = std::min(max, std::max(NearestApproach, hit.distance - WallClearance));
    return max;
}

}  // namespace

void ShowcaseCamera::UpdateOrbit(bool dragging) {
    const TrainSpawner* spawner = TrainSpawner::Instance;
    const Camera* camera = Camera::Main();
    if (!spawner || spawner->Spawned().empty() || !camera) return;
    SaveCamera(camera->Owner());
    const Bounds bounds = ShowcaseBounds(*spawner);
    if (bounds.IsEmpty()) return;

    // SaveCamera clears orbitInit, so each new orbit starts from the same angle to the train,
    // while later frames keep the yaw that dragging and turning have built up.
    if (!std::exchange(orbitInit, true)) {
        const Object& head = spawner->Locomotive() ? spawner->Locomotive()->Owner() : *spawner->Spawned().front();
        orbitYaw = Yaw(head.Forward()) + StartYaw;
    }
    if (!dragging) orbitYaw += autoRotateSpeed * Time::RealDelta();
    const Vec3 half = bounds.Extents();
    // A half length of 20 asks for 38 metres; a half length of 5 would give 9.5 and is raised to
    // 12.
    Follow(bounds.Center(), std::max(NearestFraming, FramingPerHalfLength * std::max(half.x, half.z)));

    Quat rotation = Euler(menuCameraPitch, orbitYaw, 0);
    const Vec3 away = rotation * Axis::Back;
    EaseDistance(FreeDistance(orbitTarget, away, orbitWant));
    Vec3 position = orbitTarget + away * orbitDist;

    // Pushed close, it rises and looks down, so that the whole train still fits.
    if (const float closeness = Clamp01(1 - orbitDist / orbitWant); closeness > 0.01f) {
        // At half the wanted distance closeness is 0.5, so with a half height of 2 the camera
        // rises by up to 3 + 3 = 6 metres, less under a ceiling. The rotation has to be worked out
        // again after the rise.
        position.y += FreeDistance(position, Axis::Up, 1.5f * half.y + 6 * closeness);
        rotation = LookRotation(orbitTarget - position);
    }
    camera->Owner().SetPose(position, rotation);
}

void ShowcaseCamera::Follow(Vec3 centre, float wantedDistance) {
    // Must run before EaseDistance, which ends the negative state. A new orbit takes its values at
    // once and clears the velocities, so that no motion of an earlier orbit carries over.
    if (orbitDist < 0) {
        orbitTarget = centre;
        orbitWant = wantedDistance;
        orbitTargetVel = Vec3(0);
        orbitWantVel = 0;
        return;
    }
    // Keeps the time step above zero for SmoothDamp, also in a frame that took no time.
    const float dt = std::max(Time::RealDelta(), 0.0001f);
    orbitTarget = SmoothDamp(orbitTarget, centre, orbitTargetVel, 0.45f, dt);
    orbitWant = SmoothDamp(orbitWant, wantedDistance, orbitWantVel, 0.5f, dt);
}

void ShowcaseCamera::EaseDistance(float free) {
    // From 20 metres, a free distance of 10 is taken at once, as easing would leave the camera
    // behind the wall. One of 18 is eased at 6 metres a second. Moving outward is always eased,
    // faster for a wider gap.
    const bool jump = orbitDist < 0 || free < orbitDist - JumpDistance;
    const float speed = std::max(6.f, 3 * std::abs(free - orbitDist));
    orbitDist = jump ? free : MoveTowards(orbitDist, free, speed * Time::RealDelta());
}

void ShowcaseCamera::SaveCamera(const Object& camera) {
    if (std::exchange(camSaved, true)) return;
    camParent = camera.Parent();
    camLocalPos = camera.LocalPosition();
    orbitInit = false;
    orbitDist = -1;
}

void ShowcaseCamera::RestoreCamera() {
    if (!std::exchange(camSaved, false)) return;
    // A camera that has since moved to another parent is left alone, because the saved position is
    // local to the old one.
    if (const Camera* camera = Camera::Main(); camera && camParent == camera->Owner().Parent())
        camera->Owner().SetLocalPose(camLocalPos, Quat());
}

bool ShowcaseCamera::BeginFlight() {
    const LocomotiveController* locomotive = TrainSpawner::Instance ? TrainSpawner::Instance->Locomotive() : nullptr;
    const Camera* camera = Camera::Main();
    if (!locomotive || !camera || !camSaved) return false;

    transFromPos = camera->Owner().Position();
    transFromRot = camera->Owner().Rotation();
    if (locomotive->cabCamera) {
        transToPos = locomotive->cabCamera->Owner().Position();
        transToRot = locomotive->cabCamera->Owner().Rotation();
    } else {
        const Object& seat = locomotive->cabSeat ? *locomotive->cabSeat : locomotive->Owner();
        // Without a cab camera, the saved local position serves as the offset from the seat, or
        // from the locomotive when there is no seat either.
        transToPos = seat.TransformPoint(camLocalPos);
        transToRot = seat.Rotation();
    }
    transitionT = 0;
    return true;
}

bool ShowcaseCamera::UpdateTransition() {
    // Time runs on even without a camera, so a caller waiting for the end is not held up.
    transitionT += Time::RealDelta() / departDuration;
    if (const Camera* camera = Camera::Main()) {
        const float eased = SmoothStep(0, 1, transitionT);
        camera->Owner().SetPose(Lerp(transFromPos, transToPos, eased), Slerp(transFromRot, transToRot, eased));
    }
    return transitionT >= 1;
}

}  // namespace Railway::Game
