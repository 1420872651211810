#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Offers a newer version of the game.
class AppUpdateService final : public Component {};

}  // namespace Railway::Game
