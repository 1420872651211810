#pragma once

#include "game/Prelude.h"

#include <vector>

namespace Engine {
class BoxCollider;
class Collider;
class RigidBody;
}  // namespace Engine

namespace Railway {

class RailVehicle;

/// Turns a vehicle's body, which the track guides, into a free one and back.
///
/// A wreck tumbles as one plain box: the model's own colliders are made for walking on and would snag.
class WreckBody {
public:
    /// Kilograms; a lighter wreck would fly like a toy.
    static constexpr float LeastMass = 1000;

    /// Makes the body follow the poses that it is given.
    static void MakeGuided(RigidBody& body);

    void Release(RailVehicle& vehicle, RigidBody& body);
    void Recover(RailVehicle& vehicle);

private:
    std::vector<Ref<Collider>> disabledColliders;
    Ref<BoxCollider> crashCollider;  ///< kept for the next time; a wreck restored from a save has none
};

}  // namespace Railway
