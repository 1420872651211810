/*
 * Draws random numbers by stepping one 64-bit state and scrambling the old state into 32 bits.
 * Every other draw is built on `NextBits`, so any added, dropped or reordered call shifts all
 * later results for the same seed.
 */
#include "engine/base/Random.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Engine {
namespace {

constexpr std::uint64_t Multiplier = 6364136223846793005u;
constexpr std::uint64_t Increment = 1442695040888963407u;

/// Spreads the seed's bits, so that the seeds 1, 2, 3 start unrelated sequences.
std::uint64_t Scramble(std::uint64_t seed) {
    seed += 0x9E3779B97F4A7C15u;
    seed = (seed ^ seed >> 30) * 0xBF58476D1CE4E5B9u;
    seed = (seed ^ seed >> 27) * 0x94D049BB133111EBu;
    return seed ^ seed >> 31;
}

/// A point of the unit ball, found by rejection, and never so near its centre that it has no direction.
template <class Vector> Vector InsideUnitBall(RandomGenerator& random) {
    for (;;) {
        Vector point(0);
        for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = random.Range(-1.0f, 1.0f);
        const float squared = glm::dot(point, point);
        // Rejecting the cube's corners keeps directions evenly spread. The number of draws
        // therefore varies from call to call.
        if (squared <= 1 && squared > 1e-8f) return point;
    }
}

}  // namespace

RandomGenerator::RandomGenerator(std::uint64_t seed) : state(Scramble(seed)) {}

std::uint32_t RandomGenerator::NextBits() {
    // The output comes from the state before the step; its top five bits choose the rotation,
    // 0..31.
    const std::uint64_t old = std::exchange(state, state * Multiplier + Increment);
    return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

double RandomGenerator::NextDouble() {
    return NextBits() * 0x1p-32;
}

float RandomGenerator::Value() {
    // 24 bits fit a float exactly, and dividing by the largest such value makes 1 reachable.
    return static_cast<float>(NextBits() >> 8) / 0xFFFFFF;
}

float RandomGenerator::Range(float min, float max) {
    // Bounds may come in either order; the clamp removes rounding past them.
    return std::clamp(min + (max - min) * Value(), std::min(min, max), std::max(min, max));
}

int RandomGenerator::Range(int min, int max) {
    // The span is taken in 64 bits, as it can exceed an `int`. An empty range still uses up one
    // draw.
    const auto count = static_cast<std::uint64_t>(std::max<std::int64_t>(std::int64_t{max} - min, 0));
    // Scales the draw by the count and keeps the high half: 0x80000000 with a count of 6 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() * count >> 32));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    return InsideUnitBall<Vec2>(*this);
}
Vec3 RandomGenerator::InsideUnitSphere() {
    return InsideUnitBall<Vec3>(*this);
}
Vec3 RandomGenerator::OnUnitSphere() {
    return glm::normalize(InsideUnitSphere());
}

Quat RandomGenerator::Rotation() {
    // A direction drawn evenly in four dimensions is a unit quaternion, which makes all rotations
    // equally likely.
    const Vec4 point = glm::normalize(InsideUnitBall<Vec4>(*this));
    return Quat(point.w, point.x, point.y, point.z);
}

RandomGenerator& Random::Shared() {
    static RandomGenerator shared;
    return shared;
}

}  // namespace Engine
