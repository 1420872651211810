#pragma once
// PROVISIONAL

#include "game/core/VehicleKinds.h"

namespace Railway::Game {

/// Chooses a locomotive's voice by its name.
struct LocoSoundModels {
    static LocoSoundModel Detect(std::string_view /*id*/, std::string_view /*name*/) { return LocoSoundModel::Generic; }
};

}  // namespace Railway::Game
