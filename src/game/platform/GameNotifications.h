#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Schedules reminders while the game is in the background.
class GameNotifications final : public Component {};

}  // namespace Railway::Game
