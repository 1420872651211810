#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class RigidBody;

/// Ties the dynamic body on its object to another, with some play on all six axes. The two do not collide with each
/// other while it holds. Strained beyond its strength it breaks, and the component is destroyed.
///
/// The settings are read at the first step in which both bodies are dynamic, and their poses then are the neutral one.
class Joint final : public Component {
public:
    Ref<RigidBody> connectedBody;
    Vec3 anchor;            ///< in this object's own space
    float linearLimit = 0;  ///< metres either way along each axis
    float twistLimit = 0;   ///< degrees either way about the object's x axis
    float swingYLimit = 0;  ///< about its y axis; below 90
    float swingZLimit = 0;
    float breakForce = Infinity;   ///< N
    float breakTorque = Infinity;  ///< N·m

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
