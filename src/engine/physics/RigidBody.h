#pragma once

#include <memory>
#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class DynamicBody;

/// Moves its object in the fixed step and shows it smoothly in between.
///
/// A body starts kinematic: code moves it with `MoveTo`. Made dynamic it falls and tumbles, with the running box,
/// sphere and capsule colliders on and below its object as its shape. During a fixed step the object stands at the
/// stepped pose; during the updates it stands between the last two. Moving the object directly is a teleport.
class RigidBody final : public Component {
public:
    static constexpr bool Cloneable = true;

    bool interpolate = true;
    bool useGravity = true;
    bool continuousCollision = false;  ///< never passes through anything, however fast
    float mass = 1;                    ///< kg
    float linearDamping = 0;           ///< share of the velocity lost a second
    float angularDamping = 0.05f;
    float maxDepenetrationVelocity = 10;  ///< m/s at which overlapping shapes are pushed apart

    bool IsKinematic() const { return kinematic; }
    /// Either way the body starts at rest.
    void SetKinematic(bool value);

    /// Where a kinematic body is to stand at the end of this fixed step.
    void MoveTo(Vec3 position, Quat rotation);
    /// Puts the body and its object there at once, with no interpolation from where they were.
    void Teleport(Vec3 position, Quat rotation);

    // A kinematic body reports no velocity and ignores these changes.

    Vec3 LinearVelocity() const;   ///< m/s
    Vec3 AngularVelocity() const;  ///< radians a second
    void SetLinearVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 velocity);
    /// A blow at a point in the world that changes the body's velocity by so much, whatever its mass, and spins it.
    void AddVelocityAtPoint(Vec3 change, Vec3 point);

    /// A dynamic body that has come to rest; it wakes when its velocity is set or something strikes it.
    bool IsSleeping() const;

private:
    friend class PhysicsWorld;

    struct Pose {
        Vec3 position;
        Quat rotation;

        bool operator==(const Pose&) const = default;
    };
    struct Motion {
        Pose previous, stepped;  ///< after the last two fixed steps
        Pose shown;              ///< last given to the object
        Pose seen;               ///< the same as the object reports it; any other value means that it was moved
        std::optional<Pose> target;
        std::shared_ptr<DynamicBody> dynamic;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// The simulated half, made on first use; none while the body is kinematic or not running.
    const std::shared_ptr<DynamicBody>& Dynamic();
    void AdoptOutsideMove();
    void RestartAtObject();
    void FinishStep();
    void ShowAt(float stepFraction);
    void Show(const Pose& pose);

    bool kinematic = true;
    Transient<Motion> motion;
};

}  // namespace Engine
