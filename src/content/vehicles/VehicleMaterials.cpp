/*
 * Builds one set of materials on the first request and hands that same set out until a reset drops
 * it. The first request also brings in a scene system that switches the glow of the saloon glass
 * by the time of day. Both sides share the one optional below, so a reference from Shared() must
 * not be kept across a reset.
 */
#include "content/vehicles/VehicleMaterials.h"

#include "engine/render/Material.h"
#include "game/track/RuntimeMaterials.h"
#include "game/world/TimeOfDay.h"

#include <optional>

namespace Railway::Content {
namespace {

constexpr Color LampLight{0.5f, 0.47f, 0.4f};
constexpr Color GlassTint{0.16f, 0.3f, 0.42f, 0.45f};
constexpr Color SaloonLight{1, 0.82f, 0.42f};
constexpr Color IndoorShade{0.9f, 0.9f, 0.9f};  ///< in place of the roof's shadow, which interiors do not receive
constexpr Color PlainCarBody{0.85f, 0.85f, 0.83f};
constexpr float GlassSmoothness = 0.8f;

std::optional<VehicleMaterials> shared;
const StartupHook resetHook(StartupHook::Reset, [] { shared.reset(); });

class SaloonLamps final : public SceneSystem {
    void AfterLateUpdate() override {
        const bool dark = Game::TimeOfDay::Current() >= Game::TimeOfDay::Evening;
        // The set is absent between a reset and the next call of Shared(), hence the test.
        if (shared) shared->brightGlass->emission = dark ? SaloonLight : Color::Black;
    }
};

}  // namespace

const VehicleMaterials& VehicleMaterials::Shared() {
    if (shared) return *shared;
    VehicleMaterials& made = shared.emplace();
    made.paint = RuntimeMaterials::Lit(Color::White, "Vehicle paint");
    made.carBody = RuntimeMaterials::Lit(PlainCarBody, "Car body");
    made.interior = RuntimeMaterials::Lit(IndoorShade, "Vehicle interior");
    made.interior->emission = LampLight;
    made.lights = RuntimeMaterials::Unlit(Color::White, "Vehicle lights");
    made.lights->renderQueue = RenderQueue::Opaque;
    made.lights->twoSided = false;
    made.glass = RuntimeMaterials::Lit(GlassTint, "Vehicle glass");
    made.glass->renderQueue = RenderQueue::Transparent;
    made.glass->smoothness = GlassSmoothness;
    // Copied only once tint, queue and smoothness are set, and separate so that its glow leaves
    // the plain glass dark.
    made.brightGlass = made.glass->Copy("Saloon glass");
    Scene::System<SaloonLamps>();
    return made;
}

}  // namespace Railway::Content
