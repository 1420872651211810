#pragma once

#include <optional>

#include "engine/physics/internal/Bullet.h"

/// Exact tests against one placed shape.
namespace Engine::Narrowphase {

/// A sphere moved along a line; a ray is the one of radius 0.
struct Sweep {
    btVector3 origin;
    btVector3 direction;  ///< unit length
    btScalar length = 0;
    btScalar radius = 0;

    btVector3 At(btScalar distance) const { return origin + direction * distance; }
};

struct Contact {
    btVector3 point;
    btVector3 normal;       ///< out of the shape that was touched
    btScalar distance = 0;  ///< along a sweep; for an overlap, its depth
};

/// The first touch along the sweep. A sphere that starts in contact touches at distance 0; a ray that starts inside
/// a convex shape does not touch it.
std::optional<Contact> Cast(const Sweep& sweep, const btCollisionObject& target);

/// Where a convex shape reaches deepest into the target, if they overlap.
std::optional<Contact> DeepestOverlap(const btConvexShape& shape, const btVector3& position,
                                      const btCollisionObject& target);

}  // namespace Engine::Narrowphase
