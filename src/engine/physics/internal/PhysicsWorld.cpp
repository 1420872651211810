/*
 * Carries the scene's bodies through each fixed step and poses them between steps. After a fixed
 * step it gathers the dynamic bodies, renews the links whose bodies have changed, simulates, and
 * only then lets every body finish the step. Links come before the simulation so that Bullet never
 * solves a joint between outdated bodies.
 */
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"

namespace Engine {

void PhysicsWorld::Remove(Joint& joint) {
    // Erasing the tie also destroys its link, and with it the constraint.
    std::erase_if(ties, [&](const Tie& tie) { return tie.joint == &joint; });
}

std::shared_ptr<DynamicBody> PhysicsWorld::MakeDynamic(const RigidBody& body, const btTransform& pose) {
    if (!simulation) simulation = std::make_unique<Simulation>();
    return std::make_shared<DynamicBody>(simulation->World(), body, pose);
}

void PhysicsWorld::BeforeFixedStep() {
    for (RigidBody* body : bodies) body->ShowAt(1);
}

void PhysicsWorld::AfterFixedStep() {
    dynamicBodies.clear();
    for (RigidBody* body : bodies) {
        if (const auto& dynamic = body->Dynamic()) {
            dynamic->Follow(*body);
            dynamicBodies.push_back(dynamic.get());
        }
    }
    for (Tie& tie : ties) Relink(tie);
    if (simulation) Simulate();
    for (RigidBody* body : bodies) body->FinishStep();
}

void PhysicsWorld::BeforeUpdate() {
    for (RigidBody* body : bodies) body->ShowAt(Time::StepFraction());
}

void PhysicsWorld::Relink(Tie& tie) {
    const auto dynamicOf = [](RigidBody* body) { return body ? body->Dynamic() : nullptr; };
    const auto own = dynamicOf(tie.joint->Owner().Get<RigidBody>()), connected = dynamicOf(tie.joint->connectedBody);
    if (tie.link && tie.link->Joins(own.get(), connected.get())) return;
    tie.link.reset();
    if (own && connected && own != connected)
        tie.link = std::make_unique<Link>(simulation->World(), *tie.joint, own, connected);
}

void PhysicsWorld::Simulate() {
    // Comes before the count below, since a changed surrounding wakes bodies and only active ones
    // are counted.
    simulation->InviteSurroundings(dynamicBodies, Time::FixedStep);
    int steps = 0;
    // The most demanding active body sets the number of substeps for all. With none active it
    // stays 0, and nothing is advanced or divided.
    for (DynamicBody* body : dynamicBodies)
        if (body->Body().isActive()) steps = std::max(steps, body->StepsNeeded(Time::FixedStep));
    for (int step = 0; step < steps; ++step) {
        simulation->Advance(Time::FixedStep / static_cast<float>(steps));
        BreakOverloadedJoints();
    }
}

void PhysicsWorld::BreakOverloadedJoints() {
    // Collected first, because removing a joint erases from `ties`, which must not happen during
    // the loop over it.
    std::vector<Joint*> broken;
    for (const Tie& tie : ties)
        if (tie.link && tie.link->IsOverloaded(*tie.joint)) broken.push_back(tie.joint);
    for (Joint* joint : broken) joint->DestroyNow();
}

}  // namespace Engine
