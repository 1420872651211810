#include "content/vehicles/VehicleMaterials.h"

#include "engine/render/Material.h"
#include "game/track/RuntimeMaterials.h"

#include <optional>

namespace Railway::Content {
namespace {

constexpr Color LampLight{0.5f, 0.47f, 0.4f};
constexpr Color GlassTint{0.16f, 0.3f, 0.42f, 0.55f};
constexpr Color PlainCarBody{0.85f, 0.85f, 0.83f};
constexpr float GlassSmoothness = 0.8f;

std::optional<VehicleMaterials> shared;
const StartupHook resetHook(StartupHook::Reset, [] { shared.reset(); });

}  // namespace

const VehicleMaterials& VehicleMaterials::Shared() {
    if (shared) return *shared;
    VehicleMaterials& made = shared.emplace();
    made.paint = RuntimeMaterials::Lit(Color::White, "Vehicle paint");
    made.carBody = RuntimeMaterials::Lit(PlainCarBody, "Car body");
    made.interior = RuntimeMaterials::Lit(Color::White, "Vehicle interior");
    made.interior->emission = LampLight;
    made.lights = RuntimeMaterials::Unlit(Color::White, "Vehicle lights");
    made.lights->renderQueue = RenderQueue::Opaque;
    made.lights->twoSided = false;
    made.glass = RuntimeMaterials::Lit(GlassTint, "Vehicle glass");
    made.glass->renderQueue = RenderQueue::Transparent;
    made.glass->smoothness = GlassSmoothness;
    return made;
}

}  // namespace Railway::Content
