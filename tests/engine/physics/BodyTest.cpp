/*
 * Runs rigid bodies, joints and a character controller in a small scene and compares them with
 * results worked out by hand. Objects are created without naming a scene, so the fixture's scene
 * has to exist before them. Run then advances it in frames of 1/60 s, and the helpers build the
 * floor, wagons and couplings that the tests share. Joints are held through Ref, which turns false
 * once the joint is gone.
 */
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// Moves its body along +z at a steady speed.
struct Runner final : Component {
    static constexpr float Speed = 30;

    void OnFixedStep() override {
        // Time::Delta() has to be the length of the fixed step here, or the body would not cover
        // 30 m in a second.
        Owner().Get<RigidBody>()->MoveTo(Owner().Position() + Vec3(0, 0, Speed * Time::Delta()), {});
    }
};

class Bodies : public testing::Test {
protected:
    void Run(float seconds) {
        // Rounds to whole frames: 0.2 s is 12 frames, and 0.21 s is 13.
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) scene.RunFrame(1.f / 60);
    }
    // The centre goes to the collider, while the object itself stays at the origin.
    static Collider& Block(Vec3 center, Vec3 size) { return Object::Create("Block").Add<BoxCollider>(center, size); }
    // The top is at y = 0, so a wagon at rest on it has its origin at 0 too.
    static Collider& Floor() { return Block({0, -0.5f, 0}, {400, 1, 400}); }

    /// A wagon-sized dynamic box with its origin at the bottom.
    static RigidBody& Wagon(Vec3 position) {
        Object& object = Object::Create("Wagon");
        object.SetPosition(position);
        object.Add<BoxCollider>(Vec3(0, 2, 0), Vec3(3, 4, 13));
        auto& body = object.Add<RigidBody>();
        body.mass = 40'000;
        // Until this call the body does not fall or react to blows.
        body.SetKinematic(false);
        return body;
    }
    static Joint& Couple(RigidBody& front, RigidBody& rear) {
        auto& joint = front.Owner().Add<Joint>();
        joint.connectedBody = rear;
        // The box ends 6.5 behind the origin, so the anchor is 0.5 beyond it, half way between
        // wagons that stand 14 apart.
        joint.anchor = {0, 2, -7};
        joint.linearLimit = 0.35f;
        joint.twistLimit = 30;
        joint.swingYLimit = 55;
        joint.swingZLimit = 35;
        return joint;
    }

    Scene scene;
};

TEST_F(Bodies, KinematicMotionIsEvenAtAnyFrameRate) {
    Object& train = Object::Create("Train");
    train.Add<RigidBody>();
    train.Add<Runner>();
    Run(0.2f);
    for (const float dt : {1 / 144.f, 1 / 60.f, 1 / 23.f}) {
        for (int frame = 0; frame < 20; ++frame) {
            const float before = train.Position().z;
            scene.RunFrame(dt);
            // A frame must show 30 × dt: 0.208 m at 144 Hz and 1.304 m at 23 Hz. Showing only the
            // pose of the latest fixed step would make the motion jerk.
            ASSERT_NEAR(train.Position().z - before, Runner::Speed * dt, 1e-3f);
        }
    }
}

TEST_F(Bodies, TeleportsAreNotInterpolated) {
    Object& train = Object::Create("Train");
    auto& body = train.Add<RigidBody>();
    train.Add<Runner>();
    Run(0.21f);

    body.Teleport({500, 0, 0}, {});
    // A frame this short would show a place near the old one if the jump were blended.
    scene.RunFrame(0.001f);
    EXPECT_EQ(train.Position().x, 500);
    // Setting the object's position directly must count as a jump as well, even with a body on it
    // that keeps moving along z.
    train.SetPosition({-70, 0, 0});
    Run(0.05f);
    EXPECT_EQ(train.Position().x, -70);
}

TEST_F(Bodies, SlideToRestThenFallWhenTheFloorGoes) {
    Collider& floor = Floor();
    RigidBody& wagon = Wagon({0, 0, 0});
    wagon.SetLinearVelocity({0, 0, 12});
    Run(6);
    EXPECT_TRUE(wagon.IsSleeping());
    EXPECT_NEAR(wagon.Owner().Position().y, 0, 0.05f);
    // Friction of 0.6 stops it after v² / 2μg = 144 / 11.77 = 12.2 m. That takes about 2 s, which
    // leaves time to fall asleep.
    EXPECT_NEAR(wagon.Owner().Position().z, 12 * 12 / (2 * 0.6f * 9.81f), 0.5f);

    // Removing the floor must wake the sleeping wagon. A free fall of 1 s is about 4.9 m.
    floor.Owner().Destroy();
    Run(1);
    EXPECT_LT(wagon.Owner().Position().y, -4);

    wagon.SetKinematic(true);
    // Lets the last blended movement run out, so that the position can be compared exactly
    // afterwards.
    Run(0.1f);
    const Vec3 held = wagon.Owner().Position();
    Run(1);
    EXPECT_EQ(wagon.Owner().Position(), held);
}

TEST_F(Bodies, AllTheCollidersOfABodyBearIt) {
    for (const bool bothPillars : {true, false}) {
        SCOPED_TRACE(bothPillars);
        // Each pillar's top is at y = 0, under one end of the dumbbell. With one pillar the centre
        // of mass has no support, so it tips off.
        Collider& left = Block({-3, -0.5f, 0}, {2, 1, 2});
        Collider* right = bothPillars ? &Block({3, -0.5f, 0}, {2, 1, 2}) : nullptr;
        Object& dumbbell = Object::Create("Dumbbell");
        dumbbell.Add<BoxCollider>(Vec3(-3, 0.5f, 0), Vec3(1));
        dumbbell.Add<BoxCollider>(Vec3(3, 0.5f, 0), Vec3(1));
        auto& body = dumbbell.Add<RigidBody>();
        body.mass = 100;
        body.SetKinematic(false);
        Run(2);
        if (bothPillars) {
            EXPECT_NEAR(dumbbell.Position().y, 0, 0.05f);
            EXPECT_LT(Angle(dumbbell.Up(), Axis::Up), 1);
        } else {
            EXPECT_LT(dumbbell.Position().y, -2) << "its middle hangs over nothing";
        }
        // Everything is destroyed at once, or the second round would run into the first one's
        // objects.
        dumbbell.DestroyNow();
        left.Owner().DestroyNow();
        if (right) right->Owner().DestroyNow();
    }
}

TEST_F(Bodies, BlowAboveTheCentreRollsThemAndDampingSlowsThem) {
    RigidBody& wagon = Wagon({});
    wagon.useGravity = false;
    wagon.linearDamping = 0.5f;
    wagon.AddVelocityAtPoint({2, 0, 0}, {0, 3, 0});
    EXPECT_NEAR(wagon.LinearVelocity().x, 2, 1e-4f);
    // The blow lands 1 above the centre at y = 2. Inertia over mass about z is (3² + 4²) / 12 = 25
    // / 12, so the spin is -0.96. The linear velocity takes the full 2 wherever the blow lands.
    EXPECT_NEAR(wagon.AngularVelocity().z, -2 / (25 / 12.f), 0.02f);
    Run(2);
    // Damping of 0.5 over 2 s leaves 1/e of the speed, about 0.74.
    EXPECT_NEAR(wagon.LinearVelocity().x, 2 / std::exp(1.f), 0.02f);
}

TEST_F(Bodies, ContinuousCollisionStopsAFastBodyAtAThinFloor) {
    Block({}, {50, 0.05f, 50});
    RigidBody& wagon = Wagon({0, 11, 0});
    wagon.continuousCollision = true;
    // That is 7.5 m in a frame, against a floor 0.05 thick, so checking only the places where
    // steps end could miss it.
    wagon.SetLinearVelocity({0, -450, 0});
    Run(3);
    EXPECT_NEAR(wagon.Owner().Position().y, 0, 0.1f);
}

TEST_F(Bodies, OverlapsArePartedNoFasterThanAllowed) {
    Floor();
    RigidBody& wagon = Wagon({0, -0.9f, 0});
    wagon.maxDepenetrationVelocity = 1;
    Run(0.3f);
    // At 1 m/s it rises by 0.3 at most, from -0.9 to -0.6.
    EXPECT_LT(wagon.Owner().Position().y, -0.5f);
    Run(2);
    EXPECT_NEAR(wagon.Owner().Position().y, 0, 0.05f);
}

TEST_F(Bodies, JointHoldsAGentlePullAndBreaksUnderAHardOne) {
    RigidBody &front = Wagon({0, 0, 14}), &rear = Wagon({});
    front.useGravity = rear.useGravity = false;
    const Ref<Joint> joint = Couple(front, rear);
    joint->breakForce = 45 * front.mass;

    front.SetLinearVelocity({0, 0, 1});
    Run(3);
    ASSERT_TRUE(joint);
    // Equal masses share the speed of 1, so each ends near 0.5. The slack of 0.35 lets the
    // distance grow from 14 to 14.35.
    EXPECT_NEAR(rear.LinearVelocity().z, 0.5f, 0.1f);
    EXPECT_LT(Distance(front.Owner().Position(), rear.Owner().Position()), 14.4f);

    // The same coupling now takes a jerk ten times as fast, and breaking destroys the joint.
    front.SetLinearVelocity({0, 0, 10});
    Run(1);
    EXPECT_FALSE(joint);
    EXPECT_GT(Distance(front.Owner().Position(), rear.Owner().Position()), 15);
}

TEST_F(Bodies, JointBreaksWhenTwistedHardAndOutlivesItsPartner) {
    RigidBody &front = Wagon({0, 0, 14}), &middle = Wagon({}), &rear = Wagon({0, 0, -14});
    const Ref<Joint> twisted = Couple(front, middle), orphaned = Couple(middle, rear);
    twisted->breakTorque = 25 * front.mass;
    // A spin about the length of the train soon uses up the 30 degrees of twist allowed.
    front.SetAngularVelocity({0, 0, 3});
    Run(1);
    EXPECT_FALSE(twisted);

    rear.Owner().DestroyNow();
    Run(0.1f);
    // The joint belongs to the middle wagon, so it remains when the rear one is destroyed.
    EXPECT_TRUE(orphaned);
}

TEST_F(Bodies, CharacterClimbsAStepAndSlidesAlongAWall) {
    Floor();
    // The step's top is at 0.2 and it begins at z = 2. The wall behind stands from z = 6 to 7.
    Block({0, 0.1f, 7}, {40, 0.2f, 10});
    Block({0, 1, 6.5f}, {40, 2, 1});
    Object& player = Object::Create("Player");
    player.SetPosition({0, 3, 0});
    auto& controller = player.Add<CharacterController>();

    controller.Move({0, -1, 0});
    EXPECT_FALSE(controller.IsGrounded());
    controller.Move({0, -8, 0});
    EXPECT_TRUE(controller.IsGrounded());
    EXPECT_NEAR(player.Position().y, 0, 0.01f);

    // Sideways it covers 200 × 0.02 = 4 in full. Forwards it would go 12, but the wall stops it
    // one radius short of 6. The steady pull down keeps it on the ground.
    for (int frame = 0; frame < 200; ++frame) controller.Move({0.02f, -0.03f, 0.06f});
    EXPECT_TRUE(controller.IsGrounded());
    EXPECT_LT(Distance(player.Position(), {4, 0.2f, 6 - controller.radius}), 0.05f);
}

}  // namespace
}  // namespace Engine
