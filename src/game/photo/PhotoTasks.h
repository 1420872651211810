#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Rewards pictures of particular subjects.
class PhotoTasks final : public Component {};

}  // namespace Railway::Game
