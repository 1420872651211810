#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Puts random obstacles on the line.
class TrackEvents final : public Component {};

}  // namespace Railway::Game
