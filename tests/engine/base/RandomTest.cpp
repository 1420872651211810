/*
 * Checks that random sequences repeat for a seed, that integer ranges are even, that noise is
 * continuous and stays within 0 to 1, and that curves pass through their keys.
 */
#include <gtest/gtest.h>

#include "engine/base/Curve.h"
#include "engine/base/Noise.h"
#include "engine/base/Random.h"

namespace Engine {
namespace {

TEST(Random, SeedDecidesTheSequence) {
    Random::Seed(7);
    RandomGenerator same(7);
    RandomGenerator other(8);
    for (int i = 0; i < 10; ++i) {
        const float value = Random::Value();
        // The shared generator and a separate one with the same seed must stay in step.
        EXPECT_EQ(value, same.Value());
        EXPECT_NE(value, other.Value());
    }
}

TEST(Random, IntegerRangesAreEvenAndExcludeTheirTop) {
    RandomGenerator random(1);
    std::map<int, int> counts;
    for (int i = 0; i < 30000; ++i) ++counts[random.Range(-1, 2)];
    ASSERT_EQ(counts.size(), 3u);
    // The standard deviation of each count is about 82, so 400 leaves room for chance but would
    // expose a real bias.
    for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 10000, 400);
    EXPECT_EQ(random.Range(5, 5), 5);
    // The span of this range does not fit an int, so computing it in that type would overflow.
    EXPECT_LT(random.Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST(Noise, IsSmoothAndFillsItsRangeEvenAlongALatticeLine) {
    float low = 1;
    float high = 0;
    for (int i = -20000; i < 20000; ++i) {
        // The second coordinate stays on a whole number, the lattice line where noise can easily
        // turn flat; the limits below demand real variation there.
        const float value = PerlinNoise(i * 0.01f, 0);
        ASSERT_NEAR(value, PerlinNoise((i + 1) * 0.01f, 0), 0.02f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_TRUE(low >= 0 && low < 0.25f) << low;
    EXPECT_TRUE(high <= 1 && high > 0.75f) << high;
    EXPECT_EQ(PerlinNoise(INFINITY, NAN), 0.5f);
}

TEST(Curve, EasesBetweenFlatKeysAndHoldsBeyondThem) {
    const Curve curve{{0, 1}, {10, 3}, {20, 0}};
    // At 2.5 a quarter of the time has passed, which eases to 3/16 - 2/64 = 0.15625, giving 1 + 2
    // * 0.15625 = 1.3125.
    const std::pair<float, float> points[] = {{-5, 1}, {2.5f, 1.3125f}, {10, 3}, {15, 1.5f}, {INFINITY, 0}};
    for (const auto& [time, value] : points) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    EXPECT_FLOAT_EQ(Curve::Linear(2, 0, 6, 8).Evaluate(3), 2);
}

}  // namespace
}  // namespace Engine
