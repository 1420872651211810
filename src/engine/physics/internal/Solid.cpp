#include "engine/physics/internal/Solid.h"

#include "engine/scene/Object.h"

namespace Engine {

namespace {

/// What is left of the object's basis without its rotation: its scale, mirrored or sheared as it may be.
Mat3 ScalingOf(const Object& object) {
    return glm::mat3_cast(Inverse(object.Rotation())) * object.Basis();
}

/// Turning an object disturbs its scale by rounding errors, which must not rebuild the shape.
bool AboutEqual(const Mat3& a, const Mat3& b) {
    constexpr float Tolerance = 1e-4f;
    for (int axis = 0; axis < 3; ++axis)
        if (Distance(a[axis], b[axis]) > Tolerance * Length(a[axis])) return false;
    return true;
}

Bounds Placed(const Bounds& shapeBounds, Vec3 position, Quat rotation) {
    return shapeBounds.IsEmpty() ? Bounds() : shapeBounds.Transformed(Compose(position, rotation));
}

}  // namespace

Bounds Solid::BoundsOf(const Collider& collider) {
    const Object& object = collider.Owner();
    return Placed(collider.ShapeBounds(ScalingOf(object)), object.TransformPoint(collider.center), object.Rotation());
}

void Solid::Place() {
    const Object& object = collider->Owner();
    if (const Mat3 now = ScalingOf(object); !AboutEqual(now, scaling)) {
        scaling = now;
        DropShape();
    }
    const Vec3 position = object.TransformPoint(collider->center);
    bounds = Placed(collider->ShapeBounds(scaling), position, object.Rotation());
    exact.setWorldTransform(ToBullet(position, object.Rotation()));
}

const std::shared_ptr<btCollisionShape>& Solid::Shape() {
    if (!shape) shape = collider->MakeShape(scaling);
    return shape;
}

const btCollisionObject& Solid::Exact() {
    exact.setCollisionShape(Shape().get());
    return exact;
}

}  // namespace Engine
