#pragma once

#include <cstdint>
#include <string>

namespace Railway::Game {

/// A bundle of everything that the game can give away. Progression::Grant pays it out.
struct Reward {
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    std::int64_t science = 0;
    std::int64_t xp = 0;
    int bpPoints = 0;  ///< season-pass points

    /// Science comes last because few rewards have any.
    static constexpr Reward Of(std::int64_t coins, std::int64_t gems = 0, std::int64_t xp = 0, int bpPoints = 0,
                               std::int64_t science = 0) {
        return {coins, gems, science, xp, bpPoints};
    }

    bool IsEmpty() const { return coins <= 0 && gems <= 0 && science <= 0 && xp <= 0 && bpPoints <= 0; }

    /// The positive parts as rich text, joined by ", ".
    std::string Describe() const;

    bool operator==(const Reward&) const = default;
};

}  // namespace Railway::Game
