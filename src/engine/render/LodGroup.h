#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Renderer;

struct LodLevel {
    float screenHeight = 0;  ///< shown while the group fills at least this share of the screen's height
    std::vector<Ref<Renderer>> renderers;
};

/// Shows one of several sets of renderers, by how large the model appears, and none when it is smaller than the last.
class LodGroup final : public Component {
public:
    static constexpr bool Cloneable = true;

    Vec3 center;     ///< in the object's space
    float size = 1;  ///< metres along the model's longest side, before the object's scale

    /// Finest first.
    const std::vector<LodLevel>& Levels() const { return levels; }
    void SetLevels(std::vector<LodLevel> value);
    /// Sets `center` and `size` from the renderers' bounds.
    void RecalculateBounds();

    /// The level for a camera whose view is `heightPerMetre` × distance tall, already divided by the bias; -1 for none.
    int LevelFrom(Vec3 eye, float heightPerMetre) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    float LargestScale() const;

    std::vector<LodLevel> levels;
};

}  // namespace Engine
