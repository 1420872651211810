#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "engine/base/Math.h"

namespace Engine {

class Collider;
class Object;

/// Where a cast met a collider. The pointers are never null and hold until the end of the frame.
struct RayHit {
    Collider* collider = nullptr;
    Object* object = nullptr;  ///< the collider's own object
    Vec3 point;
    Vec3 normal;
    float distance = 0;  ///< metres that the ray, or the sphere's centre, travelled
};

/// Which colliders a cast can meet.
struct CastFilter {
    static constexpr std::uint32_t AllLayers = ~0u;

    std::uint32_t layers = AllLayers;  ///< one bit for each layer
    bool triggers = false;
    /// True leaves a collider out. It is asked before the exact test, so it is cheaper than dropping hits afterwards.
    std::function<bool(const Collider&)> ignore;
};

/// Casts against the scene's colliders. They see every collider where it is now, also while the game is paused, and
/// allocate nothing.
///
/// Meshes and terrain are met from both sides. A ray does not meet a box, sphere or capsule that it starts in; a
/// sphere that starts in contact meets that collider at distance 0. Directions need not be normalised.
class Physics {
public:
    static constexpr Vec3 Gravity{0, -9.81f, 0};  ///< m/s²

    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, const CastFilter& filter = {}) {
        return SphereCast(ray, 0, maxDistance, filter);
    }
    static std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                            const CastFilter& filter = {});

    /// One hit for each collider, nearest first, as many as fit in `buffer`; returns the part that was filled.
    static std::span<RayHit> RaycastAll(const Ray& ray, float maxDistance, std::span<RayHit> buffer,
                                        const CastFilter& filter = {}) {
        return SphereCastAll(ray, 0, maxDistance, buffer, filter);
    }
    static std::span<RayHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, std::span<RayHit> buffer,
                                           const CastFilter& filter = {});
};

}  // namespace Engine
