#pragma once

#include "game/graphics/GraphicsOptions.h"

#include <array>
#include <span>

namespace Railway::Game {

/// The entry for the player's graphics quality in a table of low, medium and high.
inline int ByQuality(const std::array<int, 3>& table) {
    return table[Clamp(GraphicsOptions::Quality(), 0, 2)];
}

/// The same for a table of any length but none, whose last entry serves the higher qualities too.
inline int ByQuality(std::span<const int> table) {
    return table[Clamp(GraphicsOptions::Quality(), 0, static_cast<int>(table.size()) - 1)];
}

}  // namespace Railway::Game
