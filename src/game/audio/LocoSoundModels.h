#pragma once

#include "game/core/VehicleKinds.h"

#include <string>

namespace Railway {

/// Chooses a locomotive's voice by its name.
struct LocoSoundModels {
    /// In upper case, without spaces, hyphens, dots and underscores.
    static std::string Norm(std::string_view text);
    /// The model whose class is named in either text, in Latin or Cyrillic letters; else `Generic`.
    static LocoSoundModel Detect(std::string_view id, std::string_view name);
};

}  // namespace Railway
