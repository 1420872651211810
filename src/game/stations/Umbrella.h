#pragma once

#include "game/stations/PlatformCrowd.h"

namespace Railway::Game {

/// Opens the umbrella of a figure that owns one, or puts it away.
void SetUmbrella(PlatformCrowd::Person& person, bool rain);

}  // namespace Railway::Game
