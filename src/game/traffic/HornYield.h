#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Lets the horn ask another train to give way.
class HornYield final : public Component {};

}  // namespace Railway::Game
