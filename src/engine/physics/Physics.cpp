/*
 * Sweeps a sphere, or a ray when the radius is 0, through the collider tree and keeps the nearest
 * hits in the caller's buffer, sorted by distance. `ColliderIndex` hands over each solid with the
 * stretch where the sweep crosses its bounds, `Admits` filters it, and `CastAgainst` makes the
 * exact test. `SphereCast` is the same search with a buffer of one.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/internal/ColliderIndex.h"
#include "engine/physics/internal/Narrowphase.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

bool Admits(const CastFilter& filter, const Collider& collider) {
    if (collider.isTrigger && !filter.triggers) return false;
    if (!(filter.layers >> collider.Owner().Layer() & 1)) return false;
    return !filter.ignore || !filter.ignore(collider);
}

/// Casts against the part of the sweep that lies within the solid's bounds.
std::optional<RayHit> CastAgainst(Solid& solid, const Ray& ray, float radius, Stretch within) {
    const Narrowphase::Sweep sweep{ToBullet(ray.At(within.from)), ToBullet(ray.direction), within.to - within.from,
                                   radius};
    const auto contact = Narrowphase::Cast(sweep, solid.Exact());
    if (!contact) return std::nullopt;
    // The contact distance counts from the start of the stretch: a stretch from 12 m with a
    // contact at 0.5 m gives 12.5 m along the ray.
    return RayHit{solid.collider, &solid.collider->Owner(), FromBullet(contact->point), FromBullet(contact->normal),
                  within.from + static_cast<float>(contact->distance)};
}

}  // namespace

std::optional<RayHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, const CastFilter& filter) {
    RayHit nearest;
    if (SphereCastAll(ray, radius, maxDistance, {&nearest, 1}, filter).empty()) return std::nullopt;
    return nearest;
}

std::span<RayHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, std::span<RayHit> buffer,
                                         const CastFilter& filter) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    const bool usable = LengthSquared(unit.direction) > 0 && std::isfinite(LengthSquared(unit.origin));
    // Written as a negation so that a NaN distance is turned away too.
    if (!usable || !(maxDistance > 0) || buffer.empty()) return {};

    std::size_t count = 0;
    float reach = maxDistance;  // shrinks once the buffer is full, so that nothing farther is tested
    Scene::System<ColliderIndex>().ForEachAlong(unit, radius, reach, [&](Solid& solid, Stretch within) {
        if (!Admits(filter, *solid.collider)) return;
        const auto hit = CastAgainst(solid, unit, radius, within);
        if (!hit) return;

        // Insertion sort from the back. A full buffer gives up its last entry: with 3 and 7 in a
        // buffer of two, a hit at 5 overwrites 7, and `reach` drops to 5.
        std::size_t slot = count < buffer.size() ? count++ : count - 1;
        for (; slot > 0 && buffer[slot - 1].distance > hit->distance; --slot) buffer[slot] = buffer[slot - 1];
        buffer[slot] = *hit;
        if (count == buffer.size()) reach = buffer.back().distance;
    });
    return buffer.first(count);
}

}  // namespace Engine
