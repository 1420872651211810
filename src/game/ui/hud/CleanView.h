#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Hides the interface for an undisturbed view.
class CleanView final : public Component {};

}  // namespace Railway::Game
