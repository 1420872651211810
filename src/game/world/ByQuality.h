#pragma once

#include "game/graphics/GraphicsOptions.h"

#include <array>

namespace Railway::Game {

/// The entry for the player's graphics quality in a table of low, medium and high.
inline int ByQuality(const std::array<int, 3>& table) {
    return table[Clamp(GraphicsOptions::Quality(), 0, 2)];
}

}  // namespace Railway::Game
