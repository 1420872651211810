#pragma once

#include "engine/base/Math.h"

union SDL_Event;

namespace Engine {

/// Reports one of the window's events to InputFeed, if it is input. `pixelsPerPoint` is above 1 on a dense display.
void FeedWindowInput(const SDL_Event& event, Vec2 pixelsPerPoint);

}  // namespace Engine
