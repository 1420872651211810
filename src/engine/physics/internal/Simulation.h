#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/internal/Bullet.h"

namespace Engine {

class DynamicBody;
struct Solid;

/// Bullet's world. It holds the dynamic bodies and, as guests, only those colliders that they could touch in the
/// coming step; so a wreck costs the same on an empty plain as in a country full of houses.
class Simulation {
public:
    Simulation();
    Simulation(const Simulation&) = delete;
    ~Simulation();

    btDynamicsWorld& World() { return world; }

    void InviteSurroundings(std::span<DynamicBody* const> bodies, float seconds);
    void Advance(float seconds);

private:
    /// Bullet parts overlapping shapes by a share of the depth each step; this caps the speed at which it does.
    struct GentleWorld final : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void solveConstraints(btContactSolverInfo& info) override;
    };
    struct Guest {
        std::shared_ptr<btCollisionShape> shape;
        btCollisionObject object;
        bool invited = false;
    };

    /// True when the solid is new here or has moved.
    bool Invite(Solid& solid);
    /// True when any guest left.
    bool DismissUninvited();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    GentleWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<Guest>> guests;
};

}  // namespace Engine
