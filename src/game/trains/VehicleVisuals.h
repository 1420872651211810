#pragma once

#include "game/core/VehicleKinds.h"
#include "game/trains/RailCar.h"

#include <string>

namespace Railway {

/// Stands in for a missing model: a vehicle of coloured boxes that drives, couples and carries like any other.
class VehicleVisuals {
public:
    /// The object is inactive, for the caller to set up and activate. A locomotive ignores `carType`.
    static Object& BuildFallback(std::string name, bool isLoco, RailCarType carType, Color color);

    /// Leaves of an inactive copy of any model only what is seen, so that it neither drives, collides nor sounds.
    static void StripToVisuals(const Object& model, bool keepLights = false);

    /// The kind of wagon that carries such goods.
    static RailCarType CarTypeFor(Game::CargoClass cargoClass);
    /// Metres; of a box wagon's body.
    static float LengthFor(RailCarType carType);
};

}  // namespace Railway
