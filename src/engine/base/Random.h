#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/Math.h"

namespace Engine {

/// A small seeded generator (PCG32) whose sequence is the same on every machine.
///
/// The order in which a call's arguments are evaluated is not: draw into named values, or inside braces.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0);

    std::uint32_t NextBits();
    double NextDouble();  ///< in [0, 1)
    float Value();        ///< in [0, 1]
    /// A float range includes its top; an integer range excludes it, and gives `min` when it is empty.
    float Range(float min, float max);
    int Range(int min, int max);
    bool Chance(float probability) { return NextDouble() < probability; }
    float Sign() { return NextBits() & 1 ? 1.0f : -1.0f; }

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

    /// One of the items, of which there must be at least one.
    template <class List> decltype(auto) Pick(List& items) {
        return std::begin(items)[Range(0, static_cast<int>(std::size(items)))];
    }

    template <class List> void Shuffle(List& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }

private:
    std::uint64_t state = 0;
};

/// The one source that the whole game shares; the application seeds it. Main thread only.
class Random {
public:
    static RandomGenerator& Shared();
    static void Seed(std::uint64_t seed) { Shared() = RandomGenerator(seed); }

    static float Value() { return Shared().Value(); }
    static float Range(float min, float max) { return Shared().Range(min, max); }
    static int Range(int min, int max) { return Shared().Range(min, max); }
    static bool Chance(float probability) { return Shared().Chance(probability); }
    static float Sign() { return Shared().Sign(); }
    static Vec2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }
    static Vec3 OnUnitSphere() { return Shared().OnUnitSphere(); }
    static Quat Rotation() { return Shared().Rotation(); }

    template <class List> static decltype(auto) Pick(List& items) { return Shared().Pick(items); }
};

}  // namespace Engine
