#pragma once

#include "game/Prelude.h"

#include <memory>
#include <string>

namespace Engine {
class Material;
}

namespace Railway {

/// The two base materials of everything that the game draws without a model, and tinted copies of them.
///
/// A base is the resource "RailwayRuntimeLit" or "RailwayRuntimeUnlit" when content has registered one. It is
/// shared: copy it before changing it.
class RuntimeMaterials {
public:
    static const std::shared_ptr<Material>& LitBase();
    /// Blends by alpha and shows both sides, which suits lines, markers and glows.
    static const std::shared_ptr<Material>& UnlitBase();
    /// A white disc that fades to nothing at its edge, for smoke, dust and sparks. Shared like the bases.
    static const std::shared_ptr<Material>& SoftParticles();

    /// A fresh material on every call.
    static std::shared_ptr<Material> Lit(Color color, std::string name = {});
    static std::shared_ptr<Material> Unlit(Color color, std::string name = {});
    static std::shared_ptr<Material> Tint(std::shared_ptr<Material> material, Color color);
};

}  // namespace Railway
