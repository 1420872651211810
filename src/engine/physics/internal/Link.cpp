#include "engine/physics/internal/Link.h"

#include "engine/physics/Joint.h"
#include "engine/scene/Object.h"

namespace Engine {

Link::Link(btDynamicsWorld& world, const Joint& joint, std::shared_ptr<DynamicBody> ownBody,
           std::shared_ptr<DynamicBody> connectedBody)
    : world(world), own(std::move(ownBody)), connected(std::move(connectedBody)) {
    const btTransform anchor = own->ObjectPose() * ToBullet(joint.anchor * joint.Owner().WorldScale(), Quat());
    btRigidBody &a = own->Woken(), &b = connected->Woken();
    constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        a, b, a.getCenterOfMassTransform().inverseTimes(anchor), b.getCenterOfMassTransform().inverseTimes(anchor));

    const btVector3 play = ToBullet(Vec3(joint.linearLimit));
    const btVector3 swing = ToBullet(Vec3(joint.twistLimit, joint.swingYLimit, joint.swingZLimit) * DegToRad);
    constraint->setLinearLowerLimit(-play);
    constraint->setLinearUpperLimit(play);
    constraint->setAngularLowerLimit(-swing);
    constraint->setAngularUpperLimit(swing);

    strain.m_appliedForceBodyA.setZero();
    strain.m_appliedTorqueBodyA.setZero();
    constraint->setJointFeedback(&strain);
    world.addConstraint(constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
}

Link::~Link() {
    world.removeConstraint(constraint.get());
    own->Woken();
    connected->Woken();
}

bool Link::IsOverloaded(const Joint& joint) const {
    // Bullet reports the torque about the centre of mass, which includes the leverage of the force.
    const btVector3 arm = constraint->getCalculatedTransformA().getOrigin() - own->Body().getCenterOfMassPosition();
    const btVector3 torque = strain.m_appliedTorqueBodyA - arm.cross(strain.m_appliedForceBodyA);
    return strain.m_appliedForceBodyA.length() > joint.breakForce || torque.length() > joint.breakTorque;
}

}  // namespace Engine
