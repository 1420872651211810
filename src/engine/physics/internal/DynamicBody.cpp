/*
 * Holds the Bullet body of a dynamic `RigidBody` and keeps it in the world for as long as this
 * object lives. The constructor and `Follow` gather the convex colliders as pieces, `Reshape`
 * joins them into a compound around the centre of mass, and `FollowSettings` passes on mass,
 * damping, gravity and material. `ObjectPose` and `SetObjectPose` are inverses that shift by
 * `centerOfMass`, so that value must be set before any of the poses or pieces are used.
 */
#include "engine/physics/internal/DynamicBody.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/ColliderIndex.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

constexpr float LightestMass = 0.001f;  ///< kg
/// A box on uneven triangles never stops trembling; two seconds below both of these count as rest.
constexpr btScalar SleepSpeed = 0.3f;    ///< m/s
constexpr btScalar SleepSpin = 0.2f;     ///< radians a second
constexpr btScalar SlidingSpeed = 0.1f;  ///< m/s from which the dynamic friction applies
constexpr float ReachMargin = 1;         ///< metres, for spin and for speed gained within the step
constexpr btScalar SafeShareOfThickness = 0.4f;
constexpr int MostSteps = 32;

btVector3 SizeOf(const btCollisionShape& shape) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    return max - min;
}

/// Bullet keeps (1 - damping) of the velocity a second; ours is a rate of decay.
btScalar ToBulletDamping(float rate) {
    // Bullet scales the velocity by (1 - damping) to the power of the time, so a rate of 0.5
    // becomes 0.393 and leaves e^-0.5, or 0.607, after a second. A rate of 0 damps nothing.
    return 1 - std::exp(-rate);
}

}  // namespace

DynamicBody::DynamicBody(btDynamicsWorld& world, const RigidBody& source, const btTransform& objectPose)
    : world(world) {
    std::vector<Piece> first = PiecesOf(source);
    centerOfMass = CenterOfMass(first);
    body.setUserPointer(this);
    // Otherwise adding the body to the world would overwrite the gravity that `FollowSettings`
    // chose.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setSleepingThresholds(SleepSpeed, SleepSpin);
    SetObjectPose(objectPose);
    Reshape(std::move(first));
    FollowSettings(source);
    // Added last, so that the world first meets the body with its shape, mass and pose in place.
    world.addRigidBody(&body);
}

DynamicBody::~DynamicBody() {
    world.removeRigidBody(&body);
}

void DynamicBody::Follow(const RigidBody& source) {
    std::vector<Piece> now = PiecesOf(source);
    // Compares shape pointers in order, so a shape that is added, removed or replaced leads to a
    // rebuild.
    if (!std::ranges::equal(now, pieces, {}, &Piece::shape, &Piece::shape)) {
        world.removeRigidBody(&body);  // drops the contacts, which point at the old pieces
        Reshape(std::move(now));
        world.addRigidBody(&Woken());
    }
    FollowSettings(source);
}

btRigidBody& DynamicBody::Woken() {
    body.activate();
    return body;
}

btTransform DynamicBody::ObjectPose() const {
    const btTransform& pose = body.getCenterOfMassTransform();
    // Applies the pose to the point -`centerOfMass`: with the centre 1 m above the object's
    // origin, an unrotated body at height 5 puts the object at height 4.
    return btTransform(pose.getBasis(), pose(-centerOfMass));
}

void DynamicBody::SetObjectPose(const btTransform& pose) {
    Woken().setCenterOfMassTransform(btTransform(pose.getBasis(), pose(centerOfMass)));
}

Bounds DynamicBody::Reach(float seconds) const {
    btVector3 min, max;
    body.getAabb(min, max);
    // At 20 m/s for 0.02 s the box grows by 0.4 m of travel and 1 m of margin on every side.
    const float travel = Length(FromBullet(body.getLinearVelocity())) * seconds;
    return Bounds{FromBullet(min), FromBullet(max)}.Grown(travel + ReachMargin);
}

int DynamicBody::StepsNeeded(float seconds) const {
    if (!continuous) return 1;
    const btScalar travel = body.getLinearVelocity().length() * seconds;
    // A step may cover 0.4 of the thinnest piece. For 0.1 m that is 0.04 m, so 9 m/s over 0.02 s,
    // or 0.18 m, needs 5 steps. Without pieces the thickness is huge and one step is enough.
    return Clamp(CeilToInt(travel / (SafeShareOfThickness * thickness)), 1, MostSteps);
}

std::vector<DynamicBody::Piece> DynamicBody::PiecesOf(const RigidBody& source) {
    // Moved solids are placed by this call; without it the bounds and poses read below could be
    // out of date.
    Scene::System<ColliderIndex>().Refresh();
    const Object& object = source.Owner();
    const btTransform toObject = ToBullet(object.Position(), object.Rotation()).inverse();

    std::vector<Piece> pieces;
    for (const Collider* collider : object.GetAllInChildren<Collider>()) {
        Solid* solid = Solid::Of(*collider);
        if (!solid || solid->bounds.IsEmpty() || collider->isTrigger) continue;
        // Triangle meshes and terrain are concave and so never become part of a moving body.
        if (solid->Shape()->isConvex())
            pieces.push_back({solid->Shape(), toObject * solid->Pose(), collider->material});
    }
    return pieces;
}

// Weights each piece by the volume of its box. A volume of 1 at x = 0 and one of 3 at x = 4 give x
// = 3. Without any volume the result is the object's origin.
btVector3 DynamicBody::CenterOfMass(const std::vector<Piece>& pieces) {
    btVector3 moment(0, 0, 0);
    btScalar total = 0;
    for (const Piece& piece : pieces) {
        const btVector3 size = SizeOf(*piece.shape);
        const btScalar volume = size.x() * size.y() * size.z();
        moment += piece.pose.getOrigin() * volume;
        total += volume;
    }
    return total > 0 ? moment / total : moment;
}

void DynamicBody::Reshape(std::vector<Piece> newPieces) {
    while (shape.getNumChildShapes() > 0) shape.removeChildShapeByIndex(0);
    // The compound holds bare pointers to its children, so they are taken out before this
    // assignment can free the old shapes.
    pieces = std::move(newPieces);
    thickness = BT_LARGE_FLOAT;
    for (const Piece& piece : pieces) {
        shape.addChildShape(btTransform(piece.pose.getBasis(), piece.pose.getOrigin() - centerOfMass),
                            piece.shape.get());
        const btVector3 size = SizeOf(*piece.shape);
        thickness = std::min(thickness, size[size.minAxis()]);
    }
    // Adding a child only widens the compound's box, so without this it would still span the
    // removed pieces.
    shape.recalculateLocalAabb();
}

void DynamicBody::FollowSettings(const RigidBody& source) {
    // Bullet takes a mass of 0 to mean a body that cannot move.
    const btScalar mass = std::max(source.mass, LightestMass);
    btVector3 inertia(mass, mass, mass);
    // An empty compound has no extent to derive inertia from, so the body then keeps the plain
    // value set above.
    if (!pieces.empty()) shape.calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
    body.setGravity(ToBullet(source.useGravity ? Physics::Gravity : Vec3()));
    body.setDamping(ToBulletDamping(source.linearDamping), ToBulletDamping(source.angularDamping));

    // A Bullet body has a single friction and restitution, so the first piece's material stands
    // for the whole body.
    const PhysicsMaterial material = pieces.empty() ? PhysicsMaterial() : pieces.front().material;
    const bool sliding = body.getLinearVelocity().length() > SlidingSpeed;
    body.setFriction(FrictionFactor(sliding ? material.dynamicFriction : material.staticFriction));
    body.setRestitution(material.bounciness);

    maxDepenetrationVelocity = source.maxDepenetrationVelocity;
    continuous = source.continuousCollision;
}

}  // namespace Engine
