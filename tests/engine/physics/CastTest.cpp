/*
 * Casts rays and spheres at colliders and compares the hits with distances known from the
 * geometry. Most tests go through DistanceAlong, which turns a miss into -1 so that hits and
 * misses can be compared as plain numbers. No frame is run anywhere, so each cast has to see
 * colliders as they stand at that moment, including those just moved, resized, switched off or
 * destroyed.
 */
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <array>

namespace Engine {
namespace {

constexpr float Tolerance = 0.02f;

template <class Shape, class... Args> Shape& Place(Vec3 position, Args... args) {
    Object& object = Object::Create("Shape");
    object.SetPosition(position);
    return object.Add<Shape>(args...);
}

float DistanceAlong(const Ray& ray, float radius = 0, const CastFilter& filter = {}) {
    // A radius of 0 makes the sphere cast a ray.
    const auto hit = Physics::SphereCast(ray, radius, 1000, filter);
    return hit ? hit->distance : -1;
}

TEST(Casts, MeetEveryShapeAtItsScaledSurfaceFarFromTheOrigin) {
    Scene scene;
    const Vec3 far{6500, 40, -5800};
    // Scaling doubles the centre and the length along z, so the box runs from -2 to 6 and its near
    // face is at -2.
    Place<BoxCollider>(far, Vec3(0, 0, 1), Vec3(2, 2, 4)).Owner().SetLocalScale({1, 1, 2});
    // The largest scale counts for a sphere: a radius of 0.5 becomes 3.
    Place<SphereCollider>(far + Vec3(20, 0, 0)).Owner().SetLocalScale({1, 6, 1});
    // Turned to lie along z, the capsule reaches 1 to either side.
    Place<CapsuleCollider>(far + Vec3(40, 0, 0)).Owner().SetRotation(Euler(90, 0, 0));

    for (const auto& [x, surface] : {std::pair(0.f, -2.f), {20.f, -3.f}, {40.f, -1.f}}) {
        for (const float radius : {0.f, 0.5f}) {
            // The direction has a length of 7, yet the distance must come back in metres: 400 - 2
            // - 0.5 = 397.5 for the box and the wider cast.
            const auto hit = Physics::SphereCast({far + Vec3(x, 0, -400), Vec3(0, 0, 7)}, radius, Infinity);
            ASSERT_TRUE(hit) << x;
            EXPECT_NEAR(hit->distance, 400 + surface - radius, Tolerance) << x;
            // The point is on the surface, so the radius does not shift it as it does the
            // distance.
            EXPECT_NEAR(hit->point.z, far.z + surface, Tolerance) << x;
            EXPECT_LT(Angle(hit->normal, Axis::Back), 3) << x;
            EXPECT_EQ(hit->object, &hit->collider->Owner());
        }
    }
}

TEST(Casts, AShortRayNeverMissesAHugeBox) {
    Scene scene;
    Place<BoxCollider>({0, -1, 500}, Vec3(), Vec3(1000, 2, 1000));
    for (float z = 1; z < 1000; z += 7.3f) EXPECT_NEAR(DistanceAlong({{0, 1.5f, z}, Axis::Down}), 1.5f, Tolerance) << z;
}

TEST(Casts, NeverMissABoxAsLargeAsAField) {
    Scene scene;
    Place<BoxCollider>({3000, -0.5f, 3000}, Vec3(), Vec3(2000, 1, 2000)).Owner().SetRotation(Euler(0, 20, 0));
    RandomGenerator random(2);
    for (int i = 0; i < 2000; ++i) {
        // Every start is within 600 of the centre along each axis, well inside the box even when
        // it is turned by 20 degrees.
        const Vec3 from{random.Range(2400.f, 3600.f), random.Range(2.f, 20.f), random.Range(2400.f, 3600.f)};
        const Vec3 direction = Normalized(AtHeight(random.InsideUnitCircle() * 3.f, -1));
        const float radius = static_cast<float>(i % 3) * 0.6f;
        // The sphere's centre has to sink by its height less its radius, and dividing by the
        // downward part of the direction gives the way along the slant. The largest radius, 1.2,
        // is below the lowest start of 2.
        ASSERT_NEAR(DistanceAlong({from, direction}, radius), (from.y - radius) / -direction.y, 0.05f) << i;
    }
}

TEST(Casts, KeepTheNearestHitsInOrderWhenTheBufferIsSmall) {
    Scene scene;
    // Placed out of order, so that keeping the first three found would fail. Near faces are at
    // 9.5, 19.5 and 29.5.
    for (const float z : {50.f, 10.f, 40.f, 20.f, 60.f, 30.f}) Place<BoxCollider>({0, 0, z});

    std::array<RayHit, 3> buffer;
    for (const float radius : {0.f, 0.3f}) {
        const auto hits = Physics::SphereCastAll({{}, Axis::Forward}, radius, 100, buffer);
        ASSERT_EQ(hits.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(hits[i].distance, 10.f * static_cast<float>(i) + 9.5f - radius, Tolerance);
            EXPECT_EQ(hits[i].object->Position().z, 10.f * static_cast<float>(i + 1));
        }
    }
    // The range ends 0.1 short of the first face.
    EXPECT_TRUE(Physics::RaycastAll({{}, Axis::Forward}, 9.4f, buffer).empty());
    // A ray without a direction finds nothing.
    EXPECT_TRUE(Physics::RaycastAll({{}, {}}, 100, buffer).empty());
}

TEST(Casts, FilterByTriggerLayerAndPredicate) {
    Scene scene;
    Place<BoxCollider>({0, 0, 10.5f}).isTrigger = true;
    Place<BoxCollider>({0, 0, 20.5f}).Owner().SetLayer(31);
    const Collider& third = Place<BoxCollider>({0, 0, 30.5f});
    const Ray ray{{}, Axis::Forward};

    EXPECT_NEAR(DistanceAlong(ray, 0, {.triggers = true}), 10, Tolerance);
    EXPECT_NEAR(DistanceAlong(ray), 20, Tolerance);
    // The layers are bits, so 1 means layer 0 alone and leaves out the box on layer 31. The
    // default filter takes both but skips triggers.
    EXPECT_NEAR(DistanceAlong(ray, 0, {.layers = 1}), 30, Tolerance);
    EXPECT_EQ(DistanceAlong(ray, 0, {.layers = 1, .ignore = [&](const Collider& c) { return &c == &third; }}), -1);
}

TEST(Casts, SphereStartingInContactReportsZeroButRayFromInsideMisses) {
    Scene scene;
    Place<BoxCollider>({}, Vec3(), Vec3(4));
    // The top of the box is at 2, so the sphere overlaps it by 0.3 and reports 0 even though it
    // moves away. From 2.55 there is a gap of 0.05, and the same cast misses.
    EXPECT_EQ(DistanceAlong({{0, 2.2f, 0}, Axis::Up}, 0.5f), 0);
    EXPECT_EQ(DistanceAlong({{}, Axis::Up}, 0.5f), 0);
    EXPECT_EQ(DistanceAlong({{0, 2.55f, 0}, Axis::Up}, 0.5f), -1);
    EXPECT_EQ(DistanceAlong({{}, Axis::Up}), -1);
}

TEST(Casts, SeeEveryChangeAtOnce) {
    Scene scene;
    Object& parent = Object::Create("Parent");
    auto& box = parent.AddChild("Box", {0, 0, 10.5f}).Add<BoxCollider>();
    const Ray ray{{}, Axis::Forward};
    EXPECT_NEAR(DistanceAlong(ray), 10, Tolerance);

    for (const float z : {1.f, 2.f, 200.f}) {
        // Moving the parent has to move the child's collider for the very next cast.
        parent.SetPosition({0, 0, z});
        EXPECT_NEAR(DistanceAlong(ray), 10 + z, Tolerance);
    }
    box.SetSize(Vec3(3));
    // The centre is at 210.5 and half the new size is 1.5.
    EXPECT_NEAR(DistanceAlong(ray), 209, Tolerance);
    box.SetEnabled(false);
    EXPECT_EQ(DistanceAlong(ray), -1);
    box.SetEnabled(true);

    Object& copy = parent.Clone();
    // The clone brings its own collider with the new size, with its face at 10.5 - 1.5 = 9.
    copy.SetPosition({});
    EXPECT_NEAR(DistanceAlong(ray), 9, Tolerance);
    // Moved and destroyed with no cast in between, the copy must leave nothing behind for the ray
    // to hit.
    copy.SetPosition({0, 0, 1});
    copy.DestroyNow();
    EXPECT_NEAR(DistanceAlong(ray), 209, Tolerance);
}

TEST(Casts, FindEachOfThousandsWhileOthersComeAndGo) {
    Scene scene;
    std::vector<Collider*> boxes;
    // A grid of 60 by 50 boxes, 110 apart, so a ray straight down can meet only the box below it.
    for (int i = 0; i < 3000; ++i) boxes.push_back(&Place<BoxCollider>(Vec3(i % 60 * 110, 0, i / 60 * 110)));
    RandomGenerator random(1);
    for (int round = 0; round < 3000; ++round) {
        Collider* toggled = random.Pick(boxes);
        toggled->SetEnabled(!toggled->IsEnabled());
        Collider* sought = random.Pick(boxes);
        const auto hit = Physics::Raycast({sought->Owner().Position() + Vec3(0, 50, 0), Axis::Down}, 100);
        // A box that is switched off must give no hit at all, whatever was toggled before.
        ASSERT_EQ(hit ? hit->collider : nullptr, sought->IsEnabled() ? sought : nullptr);
    }
}

}  // namespace
}  // namespace Engine
