/*
 * Ties two dynamic bodies together with a Bullet constraint for as long as the link lives, and
 * tells when the load on it exceeds what the joint bears. The constructor turns the joint's anchor
 * and limits into Bullet's terms, the solver writes the load into `strain`, and `IsOverloaded`
 * reads it from there. The link shares ownership of both bodies, because the constraint refers to
 * them.
 */
#include "engine/physics/internal/Link.h"

#include "engine/physics/Joint.h"
#include "engine/scene/Object.h"

namespace Engine {

namespace {

/// Passes on little more than the load that breaks it. Bullet's own would first absorb the whole of any jerk.
struct YieldingConstraint final : btGeneric6DofSpring2Constraint {
    // Above 1 so that a break can be noticed: a row capped at exactly `breakForce` could not carry
    // more than it, and `IsOverloaded` asks for more.
    static constexpr btScalar Overload = 1.05f;

    btScalar breakForce = 0, breakTorque = 0;

    using btGeneric6DofSpring2Constraint::btGeneric6DofSpring2Constraint;

    void getInfo2(btConstraintInfo2* rows) override {
        btConstraintInfo1 size;
        getInfo1(&size);
        btGeneric6DofSpring2Constraint::getInfo2(rows);
        for (int row = 0; row < size.m_numConstraintRows; ++row) {
            const int at = row * rows->rowskip;
            const btScalar* axis = rows->m_J1linearAxis + at;
            // A row that acts along a line has a linear axis; one that only turns the bodies has
            // zero there.
            const bool linear = !btVector3(axis[0], axis[1], axis[2]).isZero();
            // The solver limits impulses, and `fps` is one over the step time: 100 N at 50 steps a
            // second gives 100 * 1.05 / 50 = 2.1 N s.
            const btScalar impulse = (linear ? breakForce : breakTorque) * Overload / rows->fps;
            // Narrows the limits and never widens them, so a row that may push one way only, with
            // a lower limit of 0, stays that way.
            rows->m_lowerLimit[at] = std::max(rows->m_lowerLimit[at], -impulse);
            rows->m_upperLimit[at] = std::min(rows->m_upperLimit[at], impulse);
        }
    }
};

}  // namespace

Link::Link(btDynamicsWorld& world, const Joint& joint, std::shared_ptr<DynamicBody> ownBody,
           std::shared_ptr<DynamicBody> connectedBody)
    : world(world), own(std::move(ownBody)), connected(std::move(connectedBody)) {
    const btTransform anchor = own->ObjectPose() * ToBullet(joint.anchor * joint.Owner().WorldScale(), Quat());
    btRigidBody &a = own->Woken(), &b = connected->Woken();
    // Both frames are taken from the same world anchor, which makes the bodies' present placement
    // the joint's neutral position.
    auto yielding = std::make_unique<YieldingConstraint>(a, b, a.getCenterOfMassTransform().inverseTimes(anchor),
                                                         b.getCenterOfMassTransform().inverseTimes(anchor));
    yielding->breakForce = joint.breakForce;
    yielding->breakTorque = joint.breakTorque;
    constraint = std::move(yielding);

    // The limits are symmetric about that position, and a limit of 0 locks its axis.
    const btVector3 play = ToBullet(Vec3(joint.linearLimit));
    const btVector3 swing = ToBullet(Vec3(joint.twistLimit, joint.swingYLimit, joint.swingZLimit) * DegToRad);
    constraint->setLinearLowerLimit(-play);
    constraint->setLinearUpperLimit(play);
    constraint->setAngularLowerLimit(-swing);
    constraint->setAngularUpperLimit(swing);

    // Cleared because `IsOverloaded` may be asked before the solver has first filled it in.
    strain.m_appliedForceBodyA.setZero();
    strain.m_appliedTorqueBodyA.setZero();
    // Bullet keeps this address, so the link has to stay where it is in memory while the
    // constraint exists.
    constraint->setJointFeedback(&strain);
    world.addConstraint(constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
}

Link::~Link() {
    world.removeConstraint(constraint.get());
    // A sleeping body that the link held up would otherwise hang in the air.
    own->Woken();
    connected->Woken();
}

bool Link::IsOverloaded(const Joint& joint) const {
    // Bullet reports the torque about the centre of mass, which includes the leverage of the force.
    const btVector3 arm = constraint->getCalculatedTransformA().getOrigin() - own->Body().getCenterOfMassPosition();
    // With 10 N acting at right angles to a 2 m arm, 20 of a reported 25 N m along the same axis
    // are leverage, and 5 are left to compare with `breakTorque`.
    const btVector3 torque = strain.m_appliedTorqueBodyA - arm.cross(strain.m_appliedForceBodyA);
    return strain.m_appliedForceBodyA.length() > joint.breakForce || torque.length() > joint.breakTorque;
}

}  // namespace Engine
