/*
 * Checks casts against a terrain and a mesh, and lets a coupled train crash on rolling ground. The
 * fixture builds the terrain from a formula, and AboveGround measures points against the terrain's
 * own sampled height, so collider and surface are compared with each other. The mesh test needs no
 * terrain and builds its own scene.
 */
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/Terrain.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// Rolling ground in cells of 8 m, kilometres from the origin, with one hole.
class Ground : public testing::Test {
protected:
    static constexpr Vec3 Corner{6000, -20, 5000};

    Ground() {
        const auto tile = TerrainData::Create("Tile", {512, 100, 512}, 64, 4);
        // 64 cells need 65 heights along each side, so both loops include 64. The heights stay
        // between 8 and 12.
        for (int z = 0; z <= 64; ++z)
            for (int x = 0; x <= 64; ++x)
                tile->Height(x, z) = static_cast<float>(10 + 2 * std::sin(x * 0.4) * std::cos(z * 0.3));
        // With cells of 8 m, the hole covers x from 8 to 16 and z from 16 to 24 from the corner.
        tile->SetHole(1, 2);
        Object& object = Object::Create("Terrain");
        object.SetPosition(Corner);
        terrain = object.Add<Terrain>(tile);
        object.Add<TerrainCollider>();
    }
    // The sampled height is relative to the terrain, so its base has to be taken off the point as
    // well.
    float AboveGround(Vec3 point) const { return point.y - Corner.y - terrain->SampleHeight(point); }

    Scene scene;
    Ref<Terrain> terrain;
};

TEST_F(Ground, CastsMeetTheSampledSurfaceAndPassThroughHoles) {
    RandomGenerator random(3);
    for (int i = 0; i < 300; ++i) {
        // Starting at 30 or more keeps clear of the hole, and 40 is above the highest ground.
        const Vec3 from = Corner + Vec3{random.Range(30.f, 500.f), 40, random.Range(30.f, 500.f)};
        // Odd rounds look straight down. Even ones aim at a point at height 0, below all the
        // ground, so they must cross the surface on the way.
        const Vec3 to =
            i % 2 ? from + Axis::Down : Corner + Vec3{random.Range(30.f, 500.f), 0, random.Range(30.f, 500.f)};
        const auto ray = Physics::Raycast({from, to - from}, 2000);
        const auto sphere = Physics::SphereCast({from, to - from}, 1, 2000);
        ASSERT_TRUE(ray && sphere);
        EXPECT_TRUE(ray->collider->IsTerrain());
        EXPECT_NEAR(AboveGround(ray->point), 0, 0.01f);
        // The slope is at most 0.1, so the height of the sphere's centre hardly differs from its
        // radius of 1.
        EXPECT_NEAR(AboveGround(from + Normalized(to - from) * sphere->distance), 1, 0.05f);
    }
    EXPECT_TRUE(Physics::Raycast({Corner + Vec3(512, 40, 256), Axis::Down}, 100))
        << "on the edge, at a corner of cells";

    const Ray intoHole{Corner + Vec3(12, 40, 20), Axis::Down};
    EXPECT_FALSE(Physics::Raycast(intoHole, 100));
    // The ray runs down the middle of the hole, 4 from each side: a radius of 3.5 passes and 4.5
    // meets the rim.
    EXPECT_FALSE(Physics::SphereCast(intoHole, 3.5f, 100));
    EXPECT_TRUE(Physics::SphereCast(intoHole, 4.5f, 100));
    // The ground at the corner is 10 high, so the sphere starts 0.5 into it and reports 0 although
    // it moves up.
    EXPECT_EQ(Physics::SphereCast({Corner + Vec3(0, 10.5f, 0), Axis::Up}, 1, 10).value().distance, 0);
}

TEST_F(Ground, WreckComesToRest) {
    std::vector<RigidBody*> wagons;
    for (int i = 0; i < 8; ++i) {
        Object& object = Object::Create("Wagon");
        // The origin is at the wagon's bottom, so 12.5 clears the highest ground. Each wagon
        // stands 14 behind the last.
        object.SetPosition(Corner + Vec3(250, 12.5f, 250 - 14 * i));
        object.Add<BoxCollider>(Vec3(0, 2, 0), Vec3(3, 4, 13)).material = {0.45f, 0.6f, 0.05f};
        auto& body = object.Add<RigidBody>();
        body.mass = 50'000;
        body.linearDamping = 0.05f;
        body.angularDamping = 0.3f;
        body.maxDepenetrationVelocity = 3;
        body.continuousCollision = true;
        body.SetKinematic(false);
        body.SetLinearVelocity({0, 0, 25});
        // Blows to alternate sides, above the centre and ahead of it, make neighbours roll and
        // turn against each other.
        body.AddVelocityAtPoint({i % 2 ? 4 : -4, 0, 0}, object.TransformPoint({0, 2.6f, 3}));
        if (i > 0) {
            auto& joint = object.Add<Joint>();
            // The last entry is the wagon in front, as this one is added only at the end of the
            // round. The anchor 7 ahead is half way to it.
            joint.connectedBody = wagons.back();
            joint.anchor = {0, 1, 7};
            joint.linearLimit = 0.35f;
            joint.twistLimit = 30;
            joint.swingYLimit = 55;
            joint.swingZLimit = 35;
            joint.breakForce = 45 * body.mass;
            joint.breakTorque = 25 * body.mass;
        }
        wagons.push_back(&body);
    }
    for (int step = 0; step < 1000; ++step) scene.RunFrame(Time::FixedStep);

    for (const RigidBody* wagon : wagons) {
        const float centerHeight = AboveGround(wagon->Owner().TransformPoint({0, 2, 0}));
        EXPECT_TRUE(wagon->IsSleeping());
        // The centre is 2 up when a wagon stands and 1.5 when it lies on its side. The limits
        // allow both, but not one that has sunk in or stands on end at 6.5.
        EXPECT_GT(centerHeight, 1.3f);
        EXPECT_LT(centerHeight, 3);
    }
}

TEST(MeshColliders, FollowScaleAndRotationAndAreMetFromBothSides) {
    Scene scene;
    Object& wall = Object::Create("Wall");
    wall.SetPose({10, 0, 0}, Euler(0, 90, 0));
    // Turned by 90 degrees, the wall reaches 4 to either side along z and 1 up and down, so the
    // first ray passes just inside its corner.
    wall.SetLocalScale({8, 2, 1});
    auto& collider = wall.Add<MeshCollider>(*Primitives::Get(Primitive::Quad));

    EXPECT_NEAR(Physics::Raycast({{0, 0.9f, 3.9f}, Axis::Right}, 50).value().distance, 10, 1e-3f);
    // This comes from the other side: 10 to the wall less the radius of 2.
    EXPECT_NEAR(Physics::SphereCast({{20, 0, 0}, Axis::Left}, 2, 50).value().distance, 8, 0.01f);
    EXPECT_FALSE(Physics::Raycast({{0, 1.1f, 0}, Axis::Right}, 50));
    // The top rises from 1 to 2, so the ray at 1.1 that has just missed now hits.
    wall.SetLocalScale({8, 4, 1});
    EXPECT_TRUE(Physics::Raycast({{0, 1.1f, 0}, Axis::Right}, 50));
    // Without a mesh the collider stays but can't be hit.
    collider.SetMesh(nullptr);
    EXPECT_FALSE(Physics::Raycast({{}, Axis::Right}, 50));
}

}  // namespace
}  // namespace Engine
