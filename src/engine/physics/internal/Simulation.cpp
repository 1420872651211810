/*
 * Steps a Bullet world whose surroundings are borrowed for the moment. Before a step, solids
 * within reach of a dynamic body are added or moved as guests, those no longer in reach are
 * removed, and such changes wake bodies. Each advance then runs Bullet once, with contact depths
 * and friction adjusted just before its solver reads them. Inviting must therefore come before
 * advancing.
 */
#include "engine/physics/internal/Simulation.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/ColliderIndex.h"
#include "engine/physics/internal/DynamicBody.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

constexpr int SolverIterations = 20;
/// Bullet multiplies the restitutions of two surfaces; with this one a body bounces by half of its own.
constexpr btScalar GuestRestitution = 0.5f;
constexpr btScalar GlancingSpeed = 1;  ///< m/s

// Colliders under a running, non-kinematic body are left out, as that body takes part in the
// simulation itself.
bool IsObstacle(const Collider& collider) {
    const RigidBody* body = collider.Owner().GetInParents<RigidBody>();
    return !collider.isTrigger && (!body || body->IsKinematic() || !body->IsRunning());
}

// Guests carry no user pointer and so set no limit; the smaller of the two limits is then the
// body's own.
btScalar PartingSpeedLimit(const btCollisionObject& object) {
    const auto* body = static_cast<const DynamicBody*>(object.getUserPointer());
    return body ? body->MaxDepenetrationVelocity() : BT_LARGE_FLOAT;
}

/// Two bodies that meet at speed glance off each other. Friction grows with the blow, so a hard one would weld their
/// flat faces together, and a row of them would stop as one block instead of buckling.
btScalar FrictionBetween(const btCollisionObject& a, const btCollisionObject& b) {
    const btRigidBody *first = btRigidBody::upcast(&a), *second = btRigidBody::upcast(&b);
    const auto isFast = [](const btRigidBody* body) { return body->getLinearVelocity().length() > GlancingSpeed; };
    // A guest is not a rigid body, so the upcast yields null and friction against the surroundings
    // holds at any speed.
    return first && second && (isFast(first) || isFast(second)) ? 0 : a.getFriction() * b.getFriction();
}

}  // namespace

void Simulation::GentleWorld::solveConstraints(btContactSolverInfo& info) {
    for (int i = 0; i < getDispatcher()->getNumManifolds(); ++i) {
        btPersistentManifold& contacts = *getDispatcher()->getManifoldByIndexInternal(i);
        const btScalar speed =
            std::min(PartingSpeedLimit(*contacts.getBody0()), PartingSpeedLimit(*contacts.getBody1()));
        // Bullet parts shapes at depth * erp2 / time step, solved here for the depth. A limit of 3
        // m/s, a step of 1/60 s and an erp2 of 0.2 give 0.25 m, so an overlap of 0.4 m is treated
        // as 0.25 m.
        const btScalar deepest = speed * info.m_timeStep / info.m_erp2;
        const btScalar friction = FrictionBetween(*contacts.getBody0(), *contacts.getBody1());
        for (int j = 0; j < contacts.getNumContacts(); ++j) {
            btManifoldPoint& contact = contacts.getContactPoint(j);
            contact.setDistance(std::max(contact.getDistance(), -deepest));
            contact.m_combinedFriction = friction;
        }
    }
    btDiscreteDynamicsWorld::solveConstraints(info);
}

Simulation::Simulation() {
    world.getSolverInfo().m_numIterations = SolverIterations;
}

Simulation::~Simulation() {
    // `guests` is destroyed before `world`, which would be left with pointers to dead objects.
    for (const auto& guest : guests) world.removeCollisionObject(&guest->object);
}

void Simulation::InviteSurroundings(std::span<DynamicBody* const> bodies, float seconds) {
    for (const auto& guest : guests) guest->invited = false;
    for (DynamicBody* body : bodies) {
        Scene::System<ColliderIndex>().ForEachWithin(body->Reach(seconds), [&](Solid& solid) {
            if (IsObstacle(*solid.collider) && Invite(solid)) body->Woken();
        });
    }
    if (DismissUninvited())  // a sleeper may have been lying on it
        for (DynamicBody* body : bodies) body->Woken();
}

void Simulation::Advance(float seconds) {
    // With 0 as the maximum of substeps, Bullet takes the whole time as a single step.
    world.stepSimulation(seconds, 0);
}

bool Simulation::Invite(Solid& solid) {
    // Guests are recognised by their shape. A collider that has rebuilt its shape therefore comes
    // in as a new guest, and the old one is dismissed.
    const auto known = std::ranges::find(guests, solid.Shape(), [](const auto& guest) { return guest->shape; });
    if (known != guests.end()) {
        btCollisionObject& object = (*known)->object;
        const bool moved = !(object.getWorldTransform() == solid.Pose());
        object.setWorldTransform(solid.Pose());
        (*known)->invited = true;
        return moved;
    }

    // Allocated singly, because the world keeps the object's address while the vector may grow and
    // move its elements.
    Guest& guest = *guests.emplace_back(std::make_unique<Guest>());
    guest.shape = solid.Shape();
    guest.invited = true;
    guest.object.setCollisionShape(guest.shape.get());
    guest.object.setWorldTransform(solid.Pose());
    guest.object.setFriction(FrictionFactor(solid.collider->material.dynamicFriction));
    guest.object.setRestitution(GuestRestitution);
    // Bullet skips pairs in which neither object is active, so a guest beside a sleeping body
    // needs no contact test.
    guest.object.setActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(&guest.object);
    return true;
}

bool Simulation::DismissUninvited() {
    const auto dismissed = std::erase_if(guests, [this](const std::unique_ptr<Guest>& guest) {
        // The object must leave the world before the erasure destroys it.
        if (!guest->invited) world.removeCollisionObject(&guest->object);
        return !guest->invited;
    });
    return dismissed > 0;
}

}  // namespace Engine
