/*
 * Reads values and next steps from an upgrade track, in which level n sits at index n - 1.
 */
#include "game/core/UpgradeTrack.h"

#include "game/localisation/Loc.h"

#include <algorithm>

namespace Railway::Game {

std::string UpgradeTrack::LocalizedName() const {
    return Loc::Pick(displayName, displayNameEn);
}

float UpgradeTrack::ValueAt(int level) const {
    if (level <= 0 || levels.empty()) return baseValue;
    // With three levels, level 2 reads index 1 and level 5 is held to index 2.
    return levels[std::min<std::size_t>(level, levels.size()) - 1].value;
}

std::optional<UpgradeLevel> UpgradeTrack::NextLevel(int currentLevel) const {
    if (currentLevel < 0 || currentLevel >= std::ssize(levels)) return std::nullopt;
    // No offset here: the current level is also the index of the one after it.
    return levels[currentLevel];
}

}  // namespace Railway::Game
