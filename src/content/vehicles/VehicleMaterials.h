#pragma once

#include <memory>

namespace Engine {
class Material;
}

namespace Railway::Content {

/// The materials of the layers of `Bodywork`. All vehicles share them, so that equal vehicles are drawn together.
struct VehicleMaterials {
    std::shared_ptr<Engine::Material> paint, interior, lights, glass;
    std::shared_ptr<Engine::Material> brightGlass;  ///< glows warmly in the evening and at night
    std::shared_ptr<Engine::Material> carBody;      ///< what road traffic recolours

    static const VehicleMaterials& Shared();
};

}  // namespace Railway::Content
