/*
 * Keeps each enabled collider's `Solid` in step with its settings and builds the box, sphere and
 * capsule shapes. Changes of size drop the built shape, while moves only mark the solid stale in
 * the index. The Bullet shapes are derived from `ShapeBounds`, so both follow the same scaling and
 * minimum thickness.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/internal/ColliderIndex.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

constexpr float ThinnestShape = 0.002f;  ///< metres
/// Metres. Bullet rounds a box's edges by its margin, and needs some to keep resting contacts cheap.
constexpr float BoxMargin = 0.02f;

// Lengths lose the sign, so a scale of -2 counts as 2.
Vec3 AxisScales(const Mat3& scaling) {
    return {Length(scaling[0]), Length(scaling[1]), Length(scaling[2])};
}

Bounds Centered(Vec3 size) {
    return Bounds::Around({}, glm::max(glm::abs(size), ThinnestShape));
}

}  // namespace

void Collider::SetCenter(Vec3 value) {
    center = value;
    // The shape is described round its centre, so moving the centre does not require a new one.
    OnMoved();
}

Bounds Collider::WorldBounds() const {
    return Solid::BoundsOf(*this);
}

void Collider::ShapeChanged() {
    if (*solid) (*solid)->DropShape();
    OnMoved();
}

void Collider::OnEnable() {
    *solid = std::make_shared<Solid>(*this);
    OnMoved();
}

void Collider::OnDisable() {
    // Must come before the reset, while there is still a solid to take out of the index.
    if (*solid) Scene::System<ColliderIndex>().Remove(**solid);
    solid->reset();
}

void Collider::OnMoved() {
    if (*solid) Scene::System<ColliderIndex>().MarkStale(**solid);
}

void BoxCollider::SetSize(Vec3 value) {
    size = value;
    ShapeChanged();
}

Bounds BoxCollider::ShapeBounds(const Mat3& scaling) const {
    return Centered(size * AxisScales(scaling));
}

std::shared_ptr<btCollisionShape> BoxCollider::MakeShape(const Mat3& scaling) const {
    auto box = std::make_shared<btBoxShape>(ToBullet(ShapeBounds(scaling).Extents()));
    // Only ever lowers the margin; a box that already has a smaller one keeps it.
    box->setMargin(std::min<btScalar>(box->getMargin(), BoxMargin));
    return box;
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

Bounds SphereCollider::ShapeBounds(const Mat3& scaling) const {
    const Vec3 scale = AxisScales(scaling);
    return Centered(Vec3(2 * radius * std::max({scale.x, scale.y, scale.z})));
}

std::shared_ptr<btCollisionShape> SphereCollider::MakeShape(const Mat3& scaling) const {
    return std::make_shared<btSphereShape>(ShapeBounds(scaling).Extents().x);
}

Bounds CapsuleCollider::ShapeBounds(const Mat3& scaling) const {
    const Vec3 scale = AxisScales(scaling);
    const float width = 2 * radius * std::max(scale.x, scale.z);
    // A height below the diameter is raised to it, which leaves a sphere.
    return Centered({width, std::max(height * scale.y, width), width});
}

std::shared_ptr<btCollisionShape> CapsuleCollider::MakeShape(const Mat3& scaling) const {
    const Vec3 size = ShapeBounds(scaling).Size();
    // Takes the caps off the height, as Bullet expects: radius 0.5 and height 2 give 0.5 and 1.
    // The bounds keep this from going negative.
    return std::make_shared<btCapsuleShape>(size.x / 2, size.y - size.x);
}

}  // namespace Engine
