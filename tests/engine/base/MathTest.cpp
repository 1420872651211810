/*
 * Pins the conventions that other code relies on: a left-handed world, angles in degrees, rounding
 * of halves to even, and smoothing that is independent of the frame rate. Rotations are mostly
 * judged by where they take a vector, within a small tolerance.
 */
#include "engine/base/Math.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

testing::AssertionResult Near(Vec3 a, Vec3 b) {
    return testing::AssertionResult(Distance(a, b) < 1e-3f) << a.x << " " << a.y << " " << a.z;
}

TEST(Math, TheWorldIsLeftHanded) {
    EXPECT_EQ(Cross(Axis::Up, Axis::Forward), Axis::Right);
    EXPECT_TRUE(Near(Euler(0, 90, 0) * Axis::Forward, Axis::Right));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * Axis::Forward, Axis::Down));
    // Fixes the order of the turns as z, x, y: right goes to up, then to forward, then back to
    // right. Starting with x would end elsewhere.
    EXPECT_TRUE(Near(Euler(90, 90, 90) * Axis::Right, Axis::Right));
    EXPECT_NEAR(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90, 1e-4);
}

TEST(Math, RotationsSurviveTheRoundTrips) {
    // At a pitch of 90 degrees, yaw and roll turn about the same axis, so the third case expects
    // the whole turn to be reported as yaw.
    for (const Vec3 angles : {Vec3(20, 250, 40), Vec3(300, 10, 350), Vec3(90, 30, 0), Vec3()}) {
        const Quat rotation = Euler(angles);
        EXPECT_TRUE(Near(EulerAngles(rotation), angles));
        EXPECT_LT(Angle(LookRotation(rotation * Axis::Forward, rotation * Axis::Up), rotation), 0.01f);
    }
    // Opposite directions have a zero cross product, so an axis has to be picked by other means.
    EXPECT_TRUE(Near(FromToRotation(Axis::Up, Axis::Down) * Axis::Up, Axis::Down));
    EXPECT_TRUE(Near(LookRotation(Axis::Up) * Axis::Forward, Axis::Up));
    // The short way to 350 degrees is 10 degrees backwards, of which 4 are taken.
    EXPECT_NEAR(Angle(Quat(), RotateTowards({}, Euler(0, 350, 0), 4)), 4, 0.01);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_EQ(Normalized(Vec3(1e-5f, 0, 0)), Vec3());
}

TEST(Math, RoundingIsHalfToEvenAndDefinedForEveryInput) {
    const std::pair<double, int> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {NAN, 0}, {Infinity, INT32_MAX}, {-1e30, INT32_MIN}};
    // A plain cast of NaN or of a value out of range is undefined in C++, so these inputs have
    // fixed results instead.
    for (const auto& [value, expected] : cases) EXPECT_EQ(RoundToInt(value), expected) << value;
    EXPECT_EQ(TruncateToInt<std::int64_t>(0x1p63), INT64_MAX);
}

TEST(Math, SmoothingDoesNotDependOnTheFrameRate) {
    // The velocity carries state from step to step and must live as long as the value.
    const auto afterASecond = [](int frames) {
        float value = 0, velocity = 0;
        for (int i = 0; i < frames; ++i) value = SmoothDamp(value, 10, velocity, 0.5f, 1.f / frames);
        return value;
    };
    EXPECT_NEAR(afterASecond(5), afterASecond(200), 1e-3);
    // A critically damped spring of rate 2 / 0.5 = 4 covers 1 - 5e^-4 of the way in one second,
    // about 9.08 of 10.
    EXPECT_NEAR(afterASecond(60), 9.08f, 0.01);
}

}  // namespace
}  // namespace Engine
