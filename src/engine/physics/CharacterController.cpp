/*
 * Moves a capsule in short strides and, after each, pushes it out of what it overlaps, deepest
 * contact first. A push along a wall's normal leaves the motion along the wall, which makes it
 * slide. Contacts that can be stood on lift it instead and mark it grounded.
 */
#include "engine/physics/CharacterController.h"

#include "engine/physics/Physics.h"
#include "engine/physics/internal/ColliderIndex.h"
#include "engine/physics/internal/Narrowphase.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

constexpr float StrideShareOfRadius = 0.25f;  ///< short enough that nothing is stepped through
constexpr int MostStrides = 256;
constexpr int MostPushes = 4;  ///< a corner needs one for the floor and one for each wall

std::optional<Narrowphase::Contact> DeepestContact(const btCapsuleShape& capsule, Vec3 position, const Object& self) {
    btVector3 min, max;
    capsule.getAabb(ToBullet(position, Quat()), min, max);

    std::optional<Narrowphase::Contact> deepest;
    Scene::System<ColliderIndex>().ForEachWithin({FromBullet(min), FromBullet(max)}, [&](Solid& solid) {
        // The controller's own object and its children are skipped, or the capsule would be pushed
        // out of its own colliders.
        if (solid.collider->isTrigger || solid.collider->Owner().IsWithin(self)) return;
        const auto contact = Narrowphase::DeepestOverlap(capsule, ToBullet(position), solid.Exact());
        if (contact && (!deepest || contact->distance > deepest->distance)) deepest = contact;
    });
    return deepest;
}

}  // namespace

void CharacterController::Move(Vec3 motion) {
    if (!IsRunning() || motion == Vec3()) return;
    // With a radius of 0.35 a stride is at most 0.0875 m, so 1 m takes 12. Beyond 22.4 m the cap
    // is reached and strides grow longer.
    const int strides = Clamp(CeilToInt(Length(motion) / (radius * StrideShareOfRadius)), 1, MostStrides);
    Vec3 position = Owner().Position() + center;
    // Cleared only for a real move; a zero motion returns earlier and keeps the previous answer.
    grounded = false;
    for (int stride = 0; stride < strides; ++stride)
        position = Resolve(position + motion / static_cast<float>(strides));
    Owner().SetPosition(position - center);
}

Vec3 CharacterController::Resolve(Vec3 position) {
    // Bullet wants the height without the caps: 1.8 - 2 * 0.35 = 1.1.
    const btCapsuleShape capsule(radius, std::max(height - 2 * radius, 0.0f));
    for (int push = 0; push < MostPushes; ++push) {
        const auto contact = DeepestContact(capsule, position, Owner());
        if (!contact) break;

        const Vec3 normal = FromBullet(contact->normal);
        const auto depth = static_cast<float>(contact->distance);
        if (CanStandOn(FromBullet(contact->point), normal, position.y - height / 2)) {
            // Dividing by `normal.y` turns depth along the normal into height. At a step's edge
            // `normal.y` can be close to zero, so the lift is capped.
            position.y += std::min(depth / normal.y, stepOffset);  // straight up, so that it does not creep downhill
            grounded = true;
        } else {
            position += normal * depth;
        }
    }
    return position;
}

bool CharacterController::CanStandOn(Vec3 point, Vec3 normal, float feetHeight) const {
    const float leastUpness = std::cos(slopeLimit * DegToRad);
    if (normal.y >= leastUpness) return true;
    if (normal.y <= 0 || point.y - feetHeight > stepOffset) return false;

    // The edge of a step pushes as a steep slope would; what tells them apart is the surface just behind it.
    constexpr float Probe = 0.05f;
    // Steps 5 cm into the obstacle, against the flattened normal, and casts from 5 cm above the
    // contact to 5 cm below it.
    const Vec3 behind = point - Normalized(Flat(normal)) * Probe;
    const auto tread = Physics::Raycast({behind + Axis::Up * Probe, Axis::Down}, 2 * Probe);
    return tread && tread->normal.y >= leastUpness;
}

}  // namespace Engine
