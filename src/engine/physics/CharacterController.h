#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// An upright capsule that walks: it slides along walls, climbs gentle slopes and low steps, and knows whether it
/// stands on something. It has no gravity of its own, pushes nothing, and casts do not meet it.
class CharacterController final : public Component {
public:
    Vec3 center{0, 0.9f, 0};  ///< from the object; by default the object is at the feet
    float radius = 0.35f;     ///< metres
    float height = 1.8f;      ///< metres, with both caps
    float slopeLimit = 45;    ///< degrees; anything steeper is a wall
    float stepOffset = 0.3f;  ///< metres; the highest step that it walks up

    /// Moves the object as far as the colliders allow. Does nothing while the component is not running.
    void Move(Vec3 motion);
    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return grounded; }

private:
    /// Pushes the capsule, centred at `position`, out of whatever it overlaps.
    Vec3 Resolve(Vec3 position);
    bool CanStandOn(Vec3 point, Vec3 normal, float feetHeight) const;

    bool grounded = false;
};

}  // namespace Engine
