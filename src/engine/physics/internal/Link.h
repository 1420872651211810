#pragma once

#include <memory>

#include "engine/physics/internal/DynamicBody.h"

namespace Engine {

class Joint;

/// The simulated half of a `Joint`. Bullet would break it by impulse on any one axis; this measures the whole force
/// and the torque about the anchor instead.
class Link {
public:
    Link(btDynamicsWorld& world, const Joint& joint, std::shared_ptr<DynamicBody> own,
         std::shared_ptr<DynamicBody> connected);
    Link(const Link&) = delete;
    ~Link();

    bool Joins(const DynamicBody* first, const DynamicBody* second) const {
        return own.get() == first && connected.get() == second;
    }
    /// Whether the last step strained it beyond the joint's strength.
    bool IsOverloaded(const Joint& joint) const;

private:
    btDynamicsWorld& world;
    std::shared_ptr<DynamicBody> own, connected;  ///< Bullet needs both to outlast the constraint
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    btJointFeedback strain;
};

}  // namespace Engine
