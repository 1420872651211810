#pragma once

#include <array>
#include <cstdint>

namespace Engine {

/// Knuth's subtractive generator, for content that is defined by its seed: a day's tasks, a synthesised sound.
///
/// Its sequence is part of that content and must never change.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    std::int32_t Next();  ///< in [0, 2^31 - 1)
    double NextDouble();  ///< in [0, 1)
    /// Both exclude their top, and give their bottom for an empty range.
    int Next(int count) { return Next(0, count); }
    int Next(int min, int max);

private:
    std::array<std::int32_t, 56> table{};  ///< entry 0 is unused
    int next = 0;
    int nextp = 21;
};

}  // namespace Engine
