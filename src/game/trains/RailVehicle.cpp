/*
 * Turns two bogie cursors on the track into the vehicle's world pose, and hands the vehicle to the
 * physics and back when it derails. Placing sets both cursors first and then calls ApplyPose,
 * which works out the pose from them and moves the rigid body or, without one, the object itself.
 * Flags in `live` steer this: ApplyPose does nothing before `onTrack` is set or while `derailed`
 * is.
 */
#include "game/trains/RailVehicle.h"

#include "engine/physics/RigidBody.h"
#include "game/track/RailNetwork.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailCar.h"
#include "game/trains/TrainManager.h"

namespace Railway {

namespace {

constexpr float CouplerHeight = 1;       ///< metres above the rail head
constexpr float BogieTolerance = 1e-3f;  ///< metres that a bogie may fall short of its place
constexpr float LeastSquaredSpan = 1e-8f;
constexpr float LeastSquaredKick = 1e-4f;

}  // namespace

void RailVehicle::OnWake() {
    // The body must exist before the companions are looked up, or the cache would hold none.
    WreckBody::MakeGuided(Owner().GetOrAdd<RigidBody>());
    CacheComponents();
}

void RailVehicle::OnEnable() {
    TrainManager::GetOrCreate().Register(*this);
    live->wheelSpinner.ForgetPosition();
}

void RailVehicle::OnDisable() {
    // Asks for the existing manager, since GetOrCreate could make a new one just to unregister
    // from it.
    if (TrainManager::Instance) TrainManager::Instance->Unregister(*this);
}

void RailVehicle::OnLateUpdate() {
    if (!wheels.empty()) live->wheelSpinner.Spin(*this);
}

void RailVehicle::CacheComponents() const {
    *companions = {true, Owner().Get<LocomotiveController>(), Owner().Get<RailCar>(), Owner().Get<RigidBody>()};
}

Vec3 RailVehicle::ModelForwardWorld() const {
    return Owner().Rotation() * ToVector(modelForward);
}

Vec3 RailVehicle::GetCouplerWorldPosition(End end) const {
    // Coupler distances count from the middle between the bogies but the position is the pivot's,
    // so the offset comes off. With distances of 7 and an offset of 0.5 the couplers lie at 6.5
    // and -7.5.
    const float along = (end == End::Front ? frontCouplerDistance : -rearCouplerDistance) - longitudinalOffset;
    return Owner().Position() + ModelForwardWorld() * along + Owner().Up() * (CouplerHeight - heightOffset);
}

void RailVehicle::SetStart(const TrackCursor& center) {
    startSegment = center.segment;
    startDistance = center.distance;
    startFacingSegmentDirection = center.direction > 0;
}

std::optional<TrackCursor> RailVehicle::TryFindStartCursor() const {
    // The authored start counts until the first placing; later calls search near the present
    // position.
    if (startSegment && startSegment->IsValid() && !live->placedOnce)
        return TrackCursor(startSegment, Clamp(startDistance, 0, startSegment->Length()),
                           startFacingSegmentDirection ? 1 : -1);

    const std::optional<TrackCursor> nearest = RailNetwork::FindClosestPoint(Owner().Position(), snapRadius);
    if (!nearest) return {};
    // Turns the cursor round if needed, so that the vehicle keeps its heading.
    return Dot(nearest->GetPose().forward, ModelForwardWorld()) >= 0 ? *nearest : nearest->Reversed();
}

void RailVehicle::SetBogiesFromCenter(const TrackCursor& center) {
    const float half = bogieSpacing / 2;
    TrackCursor a = center, b = center;
    // The rear cursor runs backwards, so its signed result is negated before the comparison. With
    // a spacing of 10 each bogie should move 5 m; if one stops after 3, `reach` is 3 and the
    // warning follows, but the bogies are still set.
    const float reach = std::min(TrackNavigator::Move(a, half).moved, -TrackNavigator::Move(b, -half).moved);
    if (reach < half - BogieTolerance)
        Log::Warning("[Railway] '" + Owner().name +
                     "': путь короче базы тележек или стрелка переведена не туда — единица стоит неровно.");
    live->bogieA = a;
    live->bogieB = b;
    live->flipped = false;
}

void RailVehicle::PlaceFromCenter(const TrackCursor& center) {
    SetBogiesFromCenter(center);
    live->onTrack = live->placedOnce = true;
    ApplyPose(true);
}

void RailVehicle::RestoreBogies(const TrackCursor& a, const TrackCursor& b, bool flipped) {
    live->bogieA = a;
    live->bogieB = b;
    live->flipped = flipped;
    live->onTrack = live->placedOnce = true;
    ApplyPose(true);
}

RailVehicle::Pose RailVehicle::PoseOn(const TrackCursor& front, const TrackCursor& rear) const {
    const Vec3 frontPoint = front.Position(), rearPoint = rear.Position();
    const Vec3 span = frontPoint - rearPoint;
    // Bogies within 0.1 mm of each other give no direction, so the present heading stands in.
    const Vec3 forward = Normalized(LengthSquared(span) < LeastSquaredSpan ? ModelForwardWorld() : span);
    const Quat look = LookRotation(forward);
    return {(frontPoint + rearPoint) / 2.f + look * Axis::Up * heightOffset + forward * longitudinalOffset,
            look * AxisCorrection(modelForward)};
}

Vec3 RailVehicle::TrackPositionAfterShift(float delta) const {
    if (!live->onTrack) return Owner().Position();
    // These are copies, so the vehicle's own bogies stay where they are.
    TrackCursor front = FrontBogie(), rear = RearBogie();
    TrackNavigator::Move(front, delta);
    TrackNavigator::Move(rear, delta);
    return PoseOn(front, rear).position;
}

void RailVehicle::ApplyPose(bool teleport) {
    if (!live->onTrack || live->derailed) return;
    const Pose pose = ComputeTrackPose();
    if (Body() && !teleport)
        Body()->MoveTo(pose.position, pose.rotation);
    else
        Teleport(pose);
}

void RailVehicle::Teleport(const Pose& pose) {
    if (Body())
        Body()->Teleport(pose.position, pose.rotation);
    else
        Owner().SetPose(pose.position, pose.rotation);
}

void RailVehicle::BeginPhysicsDerail(Vec3 velocity, Vec3 kick, Vec3 kickPoint) {
    RigidBody* body = Body();
    if (!body) return;
    // Release runs on the first call; a repeated one just sets the velocity and adds its kick.
    if (!std::exchange(live->derailed, true)) live->wreck.Release(*this, *body);
    body->SetLinearVelocity(velocity);
    // Kicks of up to 0.01 m/s are dropped.
    if (LengthSquared(kick) > LeastSquaredKick) body->AddVelocityAtPoint(kick, kickPoint);
}

void RailVehicle::EndPhysicsDerail() {
    if (std::exchange(live->derailed, false)) live->wreck.Recover(*this);
}

void RailVehicle::RestoreWreckPose(Vec3 position, Quat rotation) {
    live->derailed = true;
    // Goes round ApplyPose, which returns early once `derailed` is set.
    Teleport({position, rotation});
}

}  // namespace Railway
