#include "engine/base/Noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {
namespace {

constexpr float Reach = 1e9f;  ///< further out a float has no fraction left, and the cell number would overflow

struct Gradient {
    float x;
    float y;
};

/// None lies along an axis, so a walk along a whole-numbered line, as the sound models make, is never flat.
constexpr Gradient Gradients[] = {{0.924f, 0.383f},   {0.383f, 0.924f},   {-0.383f, 0.924f}, {-0.924f, 0.383f},
                                  {-0.924f, -0.383f}, {-0.383f, -0.924f}, {0.383f, -0.924f}, {0.924f, -0.383f}};

/// Unit gradients give at most ±√½.
constexpr float ToHalfRange = 0.7071f;

/// The height at (dx, dy) of the tilted plane through one lattice point.
float Slope(int cellX, int cellY, float dx, float dy) {
    std::uint32_t hash =
        static_cast<std::uint32_t>(cellX) * 0x9E3779B1u + static_cast<std::uint32_t>(cellY) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 12) * 0x297A2D39u;
    const Gradient& gradient = Gradients[hash >> 29];
    return gradient.x * dx + gradient.y * dy;
}

float Blend(float from, float to, float t) {
    return from + (to - from) * t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float PerlinNoise(float x, float y) {
    if (!(std::abs(x) < Reach && std::abs(y) < Reach)) return 0.5f;
    const int cellX = static_cast<int>(std::floor(x));
    const int cellY = static_cast<int>(std::floor(y));
    const float dx = x - static_cast<float>(cellX);
    const float dy = y - static_cast<float>(cellY);
    const float below = Blend(Slope(cellX, cellY, dx, dy), Slope(cellX + 1, cellY, dx - 1, dy), dx);
    const float above = Blend(Slope(cellX, cellY + 1, dx, dy - 1), Slope(cellX + 1, cellY + 1, dx - 1, dy - 1), dx);
    return std::clamp(0.5f + Blend(below, above, dy) * ToHalfRange, 0.0f, 1.0f);
}

float FractalNoise(float x, float y, int octaves) {
    // Shifted from layer to layer, or all of them would be 0.5 together at the lattice points.
    constexpr float Shift = 17.31f;
    float sum = PerlinNoise(x, y);
    float total = 1;
    float weight = 1;
    for (int octave = 1; octave < octaves; ++octave) {
        x = x * 2 + Shift;
        y = y * 2 + Shift;
        weight /= 2;
        sum += PerlinNoise(x, y) * weight;
        total += weight;
    }
    return sum / total;
}

}  // namespace Engine
