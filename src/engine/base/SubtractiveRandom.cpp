/*
 * Produces a repeatable sequence of integers from a seed. The constructor fills and mixes the
 * table, and each draw replaces one entry with its difference from another. The ranged and
 * fractional draws scale that same step, so every draw of whatever kind moves the one sequence on.
 */
#include "engine/base/SubtractiveRandom.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Engine {
namespace {

constexpr std::int32_t Modulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t GoldenSeed = 161'803'398;
constexpr int Size = 55;
constexpr int WarmUpPasses = 4;

/// A large seed leaves negative entries in the table, so the difference may wrap.
std::int32_t WrappingDifference(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(std::int64_t{a} - b);
}

std::int32_t Lifted(std::int32_t value) {
    return value < 0 ? value + Modulus : value;
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The lowest int has no positive counterpart, so it is raised to -Modulus before `std::abs`.
    std::int32_t previous = GoldenSeed - std::abs(std::max(seed, -Modulus));
    std::int32_t value = 1;
    table[Size] = previous;
    for (int i = 1; i < Size; ++i) {
        // 21 and 55 share no factor, so the slots 21, 42, 8 and so on cover 1 to 54 once each.
        const int slot = 21 * i % Size;
        table[slot] = value;
        value = Lifted(WrappingDifference(previous, value));
        previous = table[slot];
    }
    for (int pass = 0; pass < WarmUpPasses; ++pass) {
        for (int i = 1; i <= Size; ++i) table[i] = Lifted(WrappingDifference(table[i], table[1 + (i + 30) % Size]));
    }
}

std::int32_t SubtractiveRandom::Next() {
    next = next % Size + 1;
    nextp = nextp % Size + 1;
    const std::int32_t difference = WrappingDifference(table[next], table[nextp]);
    // A difference equal to Modulus would make `NextDouble` return 1, so it is capped one below.
    return table[next] = Lifted(std::min(difference, Modulus - 1));
}

double SubtractiveRandom::NextDouble() {
    return Next() * (1.0 / Modulus);
}

int SubtractiveRandom::Next(int min, int max) {
    // Taken in 64 bits, as the distance between two ints can exceed an int. A reversed range
    // becomes 0 and yields `min`.
    const std::int64_t span = std::max<std::int64_t>(0, std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextDouble() * span));
}

}  // namespace Engine
