#pragma once

#include "game/core/VehicleKinds.h"
#include "game/trains/RailCar.h"

#include <memory>
#include <string>

namespace Engine {
class Material;
}

namespace Railway {

/// Stands in for a missing model: a vehicle of coloured boxes that drives, couples and carries like any other.
class VehicleVisuals {
public:
    /// The object is inactive, for the caller to set up and activate. A locomotive ignores `carType`.
    static Object& BuildFallback(std::string name, bool isLoco, RailCarType carType, Color color);

    /// A unit cube under the parent, at that local position and scale, in the shared material and its own colour.
    static Object& AddBox(Object& parent, std::string name, bool collider, Vec3 localPosition, Vec3 localSize,
                          Color color);
    /// What every box is drawn with, so that all of them draw together.
    static const std::shared_ptr<Material>& BaseMaterial();

    /// Leaves of an inactive copy of any model only what is seen, so that it neither drives, collides nor sounds.
    static void StripToVisuals(const Object& model, bool keepLights = false);

    /// The kind of wagon that carries such goods.
    static RailCarType CarTypeFor(Game::CargoClass cargoClass);
    /// Metres; of a box wagon's body.
    static float LengthFor(RailCarType carType);
};

}  // namespace Railway
