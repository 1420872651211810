#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Tells the platform when the player is playing.
class GameplayMarkup final : public Component {};

}  // namespace Railway::Game
