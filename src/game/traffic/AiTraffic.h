#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Keeps other trains running on the network.
class AiTraffic final : public Component {};

}  // namespace Railway::Game
