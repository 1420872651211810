#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Voices the player's train.
class TrainSounds final : public Component {};

}  // namespace Railway::Game
