#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Covers the screen until the game is ready.
class LoadingScreen final : public Component {};

}  // namespace Railway::Game
