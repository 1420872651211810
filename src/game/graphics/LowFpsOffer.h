#pragma once

#include "game/Prelude.h"

#include <functional>

namespace Railway::Game {

/// The modal panel that offers lighter graphics. The answer is true for "open the graphics screen"; the caller then
/// destroys the returned object.
Object& BuildLowFpsOffer(Object& parent, int fps, int targetFps, const std::function<void(bool)>& answer);

}  // namespace Railway::Game
