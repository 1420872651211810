#pragma once

#include "game/core/GameState.h"

namespace Railway::Game {

/// Turns a new game on the shipped catalog into one that has been played for some days: level 9, past the lesson and
/// the missions, with a forest of its own, goods in the warehouse, and something to claim in every window.
void MakeMidGame(GameState& state);

}  // namespace Railway::Game
