#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Music and wind.
class GameAudio final : public Component {};

}  // namespace Railway::Game
