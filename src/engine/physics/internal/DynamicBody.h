#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/internal/Bullet.h"

namespace Engine {

class RigidBody;

/// The simulated half of a dynamic `RigidBody`. Bullet wants a body's origin at its centre of mass, so this converts
/// between that and the pose of the object.
class DynamicBody {
public:
    DynamicBody(btDynamicsWorld& world, const RigidBody& source, const btTransform& objectPose);
    DynamicBody(const DynamicBody&) = delete;
    ~DynamicBody();

    /// Takes over whatever has changed in the source's settings and colliders.
    void Follow(const RigidBody& source);

    btRigidBody& Body() { return body; }
    btRigidBody& Woken();
    float MaxDepenetrationVelocity() const { return maxDepenetrationVelocity; }

    btTransform ObjectPose() const;
    void SetObjectPose(const btTransform& pose);

    /// Holds everything that the body could touch within so much time.
    Bounds Reach(float seconds) const;
    /// Into how many steps the time must be cut for the body not to pass through a thin surface.
    int StepsNeeded(float seconds) const;

private:
    struct Piece {
        std::shared_ptr<btCollisionShape> shape;
        btTransform pose;  ///< relative to the object, unscaled
        PhysicsMaterial material;
    };

    static std::vector<Piece> PiecesOf(const RigidBody& source);
    static btVector3 CenterOfMass(const std::vector<Piece>& pieces);
    void Reshape(std::vector<Piece> newPieces);
    void FollowSettings(const RigidBody& source);

    btDynamicsWorld& world;
    std::vector<Piece> pieces;
    btVector3 centerOfMass;  ///< fixed when the body is made, because joints are anchored relative to it
    btCompoundShape shape{false};
    btRigidBody body{1, nullptr, &shape};
    btScalar thickness = BT_LARGE_FLOAT;  ///< metres across the thinnest piece
    float maxDepenetrationVelocity = 0;
    bool continuous = false;
};

}  // namespace Engine
