/*
 * Marks each renderer with its group and the levels that show it, and works out which level suits
 * a view. The marks last while the group is enabled.
 */
#include "engine/render/LodGroup.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace Engine {

void LodGroup::SetLevels(std::vector<LodLevel> value) {
    // The old renderers must lose their marks before `levels` is replaced, or nothing would find
    // them again.
    if (IsRunning()) OnDisable();
    levels = std::move(value);
    if (IsRunning()) OnEnable();
}

void LodGroup::RecalculateBounds() {
    Bounds bounds;
    for (const LodLevel& level : levels)
        for (const Renderer* renderer : level.renderers)
            if (renderer) bounds.Include(renderer->WorldBounds());
    if (bounds.IsEmpty()) return;
    const Vec3 extent = bounds.Size();
    center = Owner().InverseTransformPoint(bounds.Center());
    // Divided by the scale because `LevelFrom` multiplies by it: 6 m at scale 2 is stored as 3.
    size = std::max({extent.x, extent.y, extent.z}) / std::max(LargestScale(), TinyLength);
}

float LodGroup::LargestScale() const {
    const Vec3 scale = Owner().WorldScale();
    return std::max({scale.x, scale.y, scale.z});
}

// With a world size of 2, a view 10 m tall and thresholds 0.5 and 0.1, 2 < 5 but 2 >= 1, so level
// 1.
int LodGroup::LevelFrom(Vec3 eye, float heightPerMetre) const {
    const float worldSize = size * LargestScale();
    const float viewHeight = Distance(eye, Owner().TransformPoint(center)) * heightPerMetre;
    for (std::size_t level = 0; level < levels.size(); ++level)
        if (worldSize >= levels[level].screenHeight * viewHeight) return static_cast<int>(level);
    return -1;
}

void LodGroup::OnEnable() {
    for (std::size_t level = 0; level < levels.size(); ++level) {
        for (Renderer* renderer : levels[level].renderers) {
            if (!renderer) continue;
            renderer->detail->group = this;
            // One bit per level, so a renderer in levels 0 and 2 gets 5. Levels must number at
            // most 32.
            renderer->detail->levels |= 1u << level;
        }
    }
}

void LodGroup::OnDisable() {
    for (const LodLevel& level : levels)
        for (Renderer* renderer : level.renderers)
            if (renderer) *renderer->detail = {};
}

}  // namespace Engine
