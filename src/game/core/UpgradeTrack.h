#pragma once

#include "game/core/Currency.h"

#include <optional>
#include <string>
#include <vector>

namespace Railway::Game {

struct UpgradeLevel {
    Price cost;
    std::int64_t durationSeconds = 0;  ///< real time that the upgrade takes; 0 = at once
    float value = 0;                   ///< the parameter after this level: a capacity, a multiplier, ...
};

/// One parameter that the player improves level by level. Level 0 is the unimproved state.
struct UpgradeTrack {
    std::string key;  ///< stored in saves
    std::string displayName;
    std::string displayNameEn;
    float baseValue = 1;               ///< the value at level 0
    std::vector<UpgradeLevel> levels;  ///< level 1 first

    std::string LocalizedName() const;

    /// Levels past the end keep the last value.
    float ValueAt(int level) const;

    /// The level bought next; none when the track is complete.
    std::optional<UpgradeLevel> NextLevel(int currentLevel) const;
};

}  // namespace Railway::Game
