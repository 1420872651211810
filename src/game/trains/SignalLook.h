#pragma once

#include "game/trains/RailSignal.h"

namespace Engine {
class Material;
}

namespace Railway {

/// The standard model of a signal, a mast or a dwarf, from meshes and materials that all signals share.
struct SignalLook {
    Ref<Object> root;
    std::array<Ref<MeshRenderer>, 3> lamps;  ///< by aspect; dark
    std::array<Ref<Object>, 3> halos;        ///< by aspect; hidden

    /// Stands the model on `foot` with its lamps toward `facing`.
    static SignalLook Build(Object& parent, Vec3 foot, Vec3 facing, bool dwarf);
    static const std::shared_ptr<Material>& LampMaterial(SignalAspect lamp, bool lit);
};

}  // namespace Railway
