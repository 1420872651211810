#pragma once

#include "game/trains/RailSignal.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Railway {

/// The standard model of a signal, a mast or a dwarf, from meshes and materials that all signals share.
struct SignalLook {
    Ref<Object> root;
    Ref<MeshRenderer> lampRed, lampYellow, lampGreen;  ///< dark
    Ref<Object> haloR, haloY, haloG;                   ///< hidden

    /// Stands the model on `foot` with its lamps toward `facing`.
    static SignalLook Build(Object& parent, Vec3 foot, Vec3 facing, bool dwarf);
    static const std::shared_ptr<Material>& LampMaterial(SignalAspect lamp, bool lit);
    /// Built once for each kind; its three sub-meshes take the dark, the grey and the white material.
    static const std::shared_ptr<Mesh>& BodyMesh(bool dwarf);
    /// Dark, grey and white, in the order of the body's sub-meshes.
    static std::vector<std::shared_ptr<Material>> BodyMaterials();
};

}  // namespace Railway
