#pragma once

#include <string>

namespace Railway {
class LocomotiveController;
}

namespace Railway::Game {

/// What the locomotive hauls, as rich text: wagons and mass, passengers by where they go, and each good with the
/// nearest place that takes it. Only the largest few of each are listed. Empty while it is not on the track.
std::string ConsistSummary(const LocomotiveController& locomotive);

}  // namespace Railway::Game
