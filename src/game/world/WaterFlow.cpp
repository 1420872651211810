/*
 * Each item's own tiling is recorded at the start, so that every update can set the scrolled
 * offset afresh from it in the renderer's overrides instead of adding to the last one.
 */
#include "game/world/WaterFlow.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Railway::Game {

void WaterFlow::OnStart() {
    for (const Item& item : items) {
        const auto material = item.renderer ? item.renderer->GetMaterial() : nullptr;
        tiling.push_back(material && material->HasProperty("_BaseMap") ? material->tiling : Vec4(1, 1, 0, 0));
    }
}

void WaterFlow::OnUpdate() {
    for (size_t i = 0; i < std::min(items.size(), tiling.size()); ++i) {
        if (!items[i].renderer || !items[i].renderer->IsVisible()) continue;
        const Vec4 own = tiling[i];
        // The sum stays in double until fract has cut it below 1, so a long running time does not
        // cost the float its precision.
        const glm::dvec2 offset = glm::dvec2(own.z, own.w) + glm::dvec2(items[i].speed) * Time::PreciseNow();
        items[i].renderer->overrides.tiling = Vec4(own.x, own.y, glm::fract(offset));
    }
}

}  // namespace Railway::Game
