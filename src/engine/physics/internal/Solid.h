#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/internal/Bullet.h"

namespace Engine {

/// A running collider as Bullet sees it: a shape at a pose.
struct Solid {
    Collider* collider;
    Bounds bounds;  ///< in the world, as of the last `Place`
    btDbvtNode* leaf = nullptr;
    int staleSlot = -1;  ///< its place among those waiting for `Place`

    explicit Solid(Collider& collider) : collider(&collider) {}

    /// None while the collider is not running.
    static Solid* Of(const Collider& collider) { return collider.solid->get(); }
    static Bounds BoundsOf(const Collider& collider);

    /// Catches up with the object's pose and scale.
    void Place();
    void DropShape() { shape.reset(); }

    /// Builds the shape on first use. The bounds must not be empty.
    const std::shared_ptr<btCollisionShape>& Shape();
    const btCollisionObject& Exact();
    const btTransform& Pose() const { return exact.getWorldTransform(); }

private:
    Mat3 scaling;
    std::shared_ptr<btCollisionShape> shape;
    btCollisionObject exact;
};

}  // namespace Engine
