/*
 * Turns the two distances into the screen heights at which a level of detail gives way to the
 * next, since the groups switch by apparent size.
 */
#include "game/world/FarForest.h"

#include "engine/render/LodGroup.h"
#include "engine/render/Quality.h"

namespace Railway::Game {

namespace {

// Twice the tangent of 30°: the metres of height in view at a distance of one metre.
constexpr float ViewHeightPerMetre = 1.1547005f;  ///< of a 60° field of view
constexpr float LowestBias = 0.1f;

}  // namespace

void FarForest::SetVisible(bool on) {
    if (std::exchange(visible, on) == on) return;
    for (const Ref<LodGroup>& group : groups)
        if (group) group->Owner().SetActive(on);
}

void FarForest::Apply(float near, float far) {
    const float bias = std::max(Quality::LodBias, LowestBias);
    if (Approximately(near, appliedNear) && Approximately(far, appliedFar) && Approximately(bias, appliedBias)) return;
    appliedNear = near;
    appliedFar = far;
    appliedBias = bias;

    // With bias 1, a patch of size 100 and a near of 500 give 100 / 577 = 0.173.
    const float nearView = ViewHeightPerMetre / bias * std::max(near, 1.f);
    const float farView = ViewHeightPerMetre / bias * std::max(far, near + 1);
    for (const Ref<LodGroup>& group : groups) {
        if (!group || group->Levels().size() < 2) continue;
        std::vector<LodLevel> levels = group->Levels();
        levels[0].screenHeight = Clamp(group->size / nearView, 0.0002f, 0.99f);
        // Capped below the first level, so the heights always descend.
        levels[1].screenHeight = Clamp(group->size / farView, 0.0001f, 0.98f * levels[0].screenHeight);
        group->SetLevels(std::move(levels));
    }
}

}  // namespace Railway::Game
