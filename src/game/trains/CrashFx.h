#pragma once

#include "game/Prelude.h"

#include <memory>

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

namespace Railway {

/// The sparks, dust and smoke of a crash. The effect runs on real time and removes itself.
class CrashFx final : public Component {
public:
    /// `power` runs from 0 for a light crash to 1 for a heavy one.
    static CrashFx& Spawn(Vec3 point, float power);

    /// One soft round sprite and its material serve every crash; both are made on first use.
    static inline std::shared_ptr<Material> soft;
    static inline std::shared_ptr<Texture> softTex;

private:
    static const std::shared_ptr<Material>& Mat();
};

}  // namespace Railway
