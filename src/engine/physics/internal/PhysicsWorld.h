#pragma once

#include <memory>
#include <vector>

#include "engine/physics/internal/Link.h"
#include "engine/physics/internal/Simulation.h"
#include "engine/scene/SceneSystem.h"

namespace Engine {

/// Steps and interpolates the scene's rigid bodies. While all of them are kinematic, Bullet is not involved at all.
class PhysicsWorld final : public SceneSystem {
public:
    void Add(RigidBody& body) { bodies.push_back(&body); }
    void Remove(RigidBody& body) { std::erase(bodies, &body); }
    void Add(Joint& joint) { ties.push_back({&joint, nullptr}); }
    void Remove(Joint& joint);

    std::shared_ptr<DynamicBody> MakeDynamic(const RigidBody& body, const btTransform& pose);

private:
    struct Tie {
        Joint* joint;
        std::unique_ptr<Link> link;  ///< while both of its bodies are dynamic
    };

    /// Whatever reads poses before the updates must find them interpolated.
    int Order() const override { return -100; }
    void BeforeFixedStep() override;
    void AfterFixedStep() override;
    void BeforeUpdate() override;

    void Relink(Tie& tie);
    void Simulate();
    void BreakOverloadedJoints();

    std::unique_ptr<Simulation> simulation;  ///< made for the first dynamic body
    std::vector<RigidBody*> bodies;
    std::vector<DynamicBody*> dynamicBodies;  ///< of the current step
    std::vector<Tie> ties;
};

}  // namespace Engine
