/*
 * Gives each new colour the next slot in a locked list, and copies the list into a one-row texture
 * later, on the main thread. `UV` can therefore answer before the texel is painted, or before the
 * texture exists. `Material` creates the texture, the material and the system that calls `Apply`
 * after each late update.
 */
#include "game/track/LowPolyPalette.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/track/RuntimeMaterials.h"

#include <algorithm>
#include <mutex>

namespace Railway {

namespace {

constexpr Color32 UnusedSlot(255, 0, 255, 255);  // magenta, so that a texel nobody was given shows

// Any thread, under the lock.
std::mutex slotsLock;
std::vector<Color32> slots;

// The main thread.
std::shared_ptr<Texture> texture;
// Slots below this are already in the texture; a slot's colour does not change once given.
size_t appliedSlots = 0;
std::shared_ptr<Material> paletteMaterial;

const StartupHook resetHook(StartupHook::Reset, [] {
    const std::scoped_lock lock(slotsLock);
    slots.clear();
    texture = nullptr;
    appliedSlots = 0;
    paletteMaterial = nullptr;
});

/// Meshes are also built on workers, which must leave the texture alone: their colours reach it from here.
class PaletteUpload final : public SceneSystem {
    void AfterLateUpdate() override { LowPolyPalette::Apply(); }
};

Color32 KeyOf(Color color) {
    // Colours that round to the same bytes share a slot.
    const auto byte = [](float channel) { return RoundToInt<std::uint8_t>(Clamp01(channel) * 255); };
    return {byte(color.r), byte(color.g), byte(color.b)};
}

size_t SlotOf(Color32 key) {
    const std::scoped_lock lock(slotsLock);
    if (const auto found = std::ranges::find(slots, key); found != slots.end()) return found - slots.begin();
    if (slots.size() < LowPolyPalette::Size) slots.push_back(key);
    // Reached with a new colour: its own slot, or slot 255 when all 256 are taken.
    return slots.size() - 1;
}

}  // namespace

Vec2 LowPolyPalette::UV(Color color) {
    // Half a texel in, to hit its middle: slot 3 gives 3.5 / 256.
    return {(static_cast<float>(SlotOf(KeyOf(color))) + 0.5f) / Size, 0.5f};
}

void LowPolyPalette::Apply() {
    // Colours asked for before the first `Material` call wait in `slots`.
    if (!texture) return;
    const std::scoped_lock lock(slotsLock);
    for (; appliedSlots < slots.size(); ++appliedSlots)
        texture->SetPixel(static_cast<int>(appliedSlots), 0, slots[appliedSlots]);
}

const std::shared_ptr<Material>& LowPolyPalette::Material() {
    if (!paletteMaterial) {
        texture = Texture::Create("LowPolyPalette", Size, 1, {.filter = TextureFilter::Point}, UnusedSlot);
        paletteMaterial = RuntimeMaterials::Lit(Color::White, "LowPoly");
        paletteMaterial->texture = texture;
        paletteMaterial->smoothness = 0.2f;
        Scene::System<PaletteUpload>();
    }
    Apply();
    return paletteMaterial;
}

MeshRenderer& LowPolyPalette::Spawn(Object& parent, std::string name, std::shared_ptr<Mesh> mesh, bool shadows) {
    auto& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>(std::move(mesh), Material());
    renderer.shadows = shadows ? ShadowCasting::On : ShadowCasting::Off;
    return renderer;
}

}  // namespace Railway
