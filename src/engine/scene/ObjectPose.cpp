/*
 * Keeps local poses as the source and derives world poses on demand. Setters store local values
 * and call MarkMoved, and the next read through World() recomputes the pose, refreshing stale
 * ancestors on the way. World setters first convert their input into the parent's space.
 */
#include "engine/scene/Object.h"

namespace Engine {
namespace {

/// An axis that is scaled to nothing maps everything to 0 instead of to infinity.
Mat3 SafeInverse(const Mat3& basis) {
    return glm::determinant(basis) == 0 ? Mat3(0) : glm::inverse(basis);
}

}  // namespace

void Object::SetLocalPose(Vec3 position, Quat rotation) {
    if (position == localPosition && rotation == localRotation) return;
    localPosition = position;
    localRotation = rotation;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkMoved();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(glm::normalize(parent ? Inverse(parent->Rotation()) * rotation : rotation));
}

void Object::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Object::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = target - Position();
    // A target at the object's own position gives no direction, so the rotation stays.
    if (Length(direction) > TinyLength) SetRotation(LookRotation(direction, up));
}

Vec3 Object::WorldScale() const {
    const Mat3& basis = Basis();
    return {Length(basis[0]), Length(basis[1]), Length(basis[2])};
}

Mat4 Object::LocalToWorld() const {
    Mat4 matrix(Basis());
    matrix[3] = Vec4(Position(), 1);
    return matrix;
}

Mat4 Object::WorldToLocal() const {
    Mat4 matrix(SafeInverse(Basis()));
    // The inverse's translation is where the world origin falls in local space: (-5, 0, 0) for an
    // unrotated, unscaled object at (5, 0, 0).
    matrix[3] = Vec4(InverseTransformPoint({}), 1);
    return matrix;
}

Vec3 Object::TransformPoint(Vec3 local) const {
    return PrecisePosition() + Vec3d(Basis() * local);
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    // Subtracting in double before narrowing preserves small offsets far from the origin.
    return SafeInverse(Basis()) * Vec3(Vec3d(world) - PrecisePosition());
}

void Object::ComputeWorld() const {
    const Mat3 local(Compose({}, localRotation, localScale));
    if (parent) {
        const WorldPose& above = parent->World();
        world = {above.position + Vec3d(above.basis * localPosition), above.rotation * localRotation,
                 above.basis * local};
    } else {
        world = {localPosition, localRotation, local};
    }
    worldStale = false;
}

void Object::MarkMoved() {
    // A stale object's descendants are already stale, so the walk can stop. OnMoved therefore does
    // not repeat until the pose has been read again.
    if (std::exchange(worldStale, true)) return;
    for (Object* child : children) child->MarkMoved();
    for (const auto& component : components)
        if (component->running && component->type->watchesMoves) component->OnMoved();
}

}  // namespace Engine
