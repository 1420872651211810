/*
 * Carries poses between the object and its simulated or scripted motion. `FinishStep` moves the
 * stepped pose to `previous` and takes the next one from the dynamic body or the target; `ShowAt`
 * blends the two, and `Show` writes the result to the object. `Show` also records what the object
 * then reports, so that `AdoptOutsideMove` can tell a move made by other code and restart from it.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace Engine {

void RigidBody::SetKinematic(bool value) {
    if (kinematic == value) return;
    kinematic = value;
    motion->target.reset();
    motion->dynamic.reset();
}

void RigidBody::MoveTo(Vec3 position, Quat rotation) {
    if (!IsRunning()) return Teleport(position, rotation);
    // Must come before the target is set, because adopting a move clears the target. Left to
    // `FinishStep`, it would discard the target just given.
    AdoptOutsideMove();
    if (kinematic) motion->target = Pose{position, rotation};
}

void RigidBody::Teleport(Vec3 position, Quat rotation) {
    Owner().SetPose(position, rotation);
    RestartAtObject();
}

Vec3 RigidBody::LinearVelocity() const {
    return motion->dynamic ? FromBullet(motion->dynamic->Body().getLinearVelocity()) : Vec3();
}

Vec3 RigidBody::AngularVelocity() const {
    return motion->dynamic ? FromBullet(motion->dynamic->Body().getAngularVelocity()) : Vec3();
}

void RigidBody::SetLinearVelocity(Vec3 velocity) {
    if (const auto& dynamic = Dynamic()) dynamic->Woken().setLinearVelocity(ToBullet(velocity));
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (const auto& dynamic = Dynamic()) dynamic->Woken().setAngularVelocity(ToBullet(velocity));
}

void RigidBody::AddVelocityAtPoint(Vec3 change, Vec3 point) {
    const auto& dynamic = Dynamic();
    if (!dynamic) return;
    btRigidBody& body = dynamic->Woken();
    // An impulse of velocity times mass cancels the mass: 2 m/s on 5 kg is an impulse of 10, which
    // changes the velocity by 2 again. Bullet wants the point as an offset from the centre of
    // mass.
    body.applyImpulse(ToBullet(change) * body.getMass(), ToBullet(point) - body.getCenterOfMassPosition());
}

bool RigidBody::IsSleeping() const {
    return motion->dynamic && !motion->dynamic->Body().isActive();
}

void RigidBody::OnEnable() {
    RestartAtObject();
    Scene::System<PhysicsWorld>().Add(*this);
}

void RigidBody::OnDisable() {
    Scene::System<PhysicsWorld>().Remove(*this);
    motion->dynamic.reset();
}

const std::shared_ptr<DynamicBody>& RigidBody::Dynamic() {
    if (kinematic || !IsRunning()) return motion->dynamic;
    AdoptOutsideMove();
    if (!motion->dynamic) {
        const btTransform pose = ToBullet(motion->stepped.position, motion->stepped.rotation);
        motion->dynamic = Scene::System<PhysicsWorld>().MakeDynamic(*this, pose);
    }
    return motion->dynamic;
}

void RigidBody::AdoptOutsideMove() {
    if (Pose{Owner().Position(), Owner().Rotation()} != motion->seen) RestartAtObject();
}

void RigidBody::RestartAtObject() {
    const Pose pose{Owner().Position(), Owner().Rotation()};
    // With all the poses equal, `ShowAt` has nothing to blend, so the object does not glide from
    // its old place.
    motion->previous = motion->stepped = motion->shown = motion->seen = pose;
    motion->target.reset();
    if (motion->dynamic) motion->dynamic->SetObjectPose(ToBullet(pose.position, pose.rotation));
}

void RigidBody::FinishStep() {
    AdoptOutsideMove();
    motion->previous = motion->stepped;
    if (motion->dynamic) {
        const btTransform pose = motion->dynamic->ObjectPose();
        // A sleeping body keeps its stepped pose exactly, so `previous` and `stepped` compare
        // equal and `ShowAt` skips the blend.
        if (!IsSleeping()) motion->stepped = {FromBullet(pose.getOrigin()), FromBullet(pose.getRotation())};
    } else if (motion->target) {
        // Taking the target empties it: one `MoveTo` serves one step, and without another the body
        // stands still.
        motion->stepped = *std::exchange(motion->target, std::nullopt);
    }
    Show(motion->stepped);
}

void RigidBody::ShowAt(float stepFraction) {
    AdoptOutsideMove();
    const Pose &from = motion->previous, &to = motion->stepped;
    if (!interpolate || stepFraction >= 1 || from == to) return Show(to);
    // From x = 2 to x = 6, a fraction of 0.25 shows x = 3.
    Show({Lerp(from.position, to.position, stepFraction), Slerp(from.rotation, to.rotation, stepFraction)});
}

void RigidBody::Show(const Pose& pose) {
    if (pose == motion->shown) return;
    Owner().SetPose(pose.position, pose.rotation);
    motion->shown = pose;
    // Read back instead of copied from `pose`, since the object may report a slightly different
    // value, which would then pass for an outside move.
    motion->seen = {Owner().Position(), Owner().Rotation()};
}

}  // namespace Engine
