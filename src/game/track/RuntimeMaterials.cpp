/*
 * Loads each base material on first use, falls back to a built-in one when the resource is
 * missing, and keeps it for later calls. `Lit` and `Unlit` copy a base and tint the copy, so the
 * shared ones keep their colour.
 */
#include "game/track/RuntimeMaterials.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

namespace Railway {

namespace {

std::shared_ptr<Material> lit;
std::shared_ptr<Material> unlit;
std::shared_ptr<Material> softParticles;

// Dropping the references makes the next call load or build them again.
const StartupHook resetHook(StartupHook::Reset, [] { lit = unlit = softParticles = nullptr; });

std::shared_ptr<Texture> DrawSoftDisc() {
    constexpr int Size = 64;  // pixels
    Image image(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Maps pixel centres to the range -1 to 1: column 0 gives -0.984 and column 63 gives
            // 0.984, so the disc is symmetrical.
            const Vec2 offset = (Vec2(x, y) + 0.5f) * (2.f / Size) - 1.f;
            // Squaring softens the edge: halfway out, alpha is 0.25 * 255, cut to 63. The corners
            // clamp to 0.
            image.At(x, y) = {255, 255, 255, TruncateToInt<std::uint8_t>(Square(Clamp01(1 - Length(offset))) * 255)};
        }
    }
    return Texture::Create("Soft disc", image);
}

}  // namespace

const std::shared_ptr<Material>& RuntimeMaterials::LitBase() {
    if (!lit) lit = Resources::Load<Material>("RailwayRuntimeLit");
    if (!lit) lit = Material::Lit();
    return lit;
}

const std::shared_ptr<Material>& RuntimeMaterials::UnlitBase() {
    if (!unlit) unlit = Resources::Load<Material>("RailwayRuntimeUnlit");
    if (!unlit) unlit = Material::Unlit();
    return unlit;
}

const std::shared_ptr<Material>& RuntimeMaterials::SoftParticles() {
    if (!softParticles) {
        // A copy of its own, so the texture does not end up on the unlit base.
        softParticles = Unlit(Color::White, "Soft particles");
        softParticles->texture = DrawSoftDisc();
    }
    return softParticles;
}

std::shared_ptr<Material> RuntimeMaterials::Lit(Color color, std::string name) {
    return Tint(LitBase()->Copy(std::move(name)), color);
}

std::shared_ptr<Material> RuntimeMaterials::Unlit(Color color, std::string name) {
    return Tint(UnlitBase()->Copy(std::move(name)), color);
}

std::shared_ptr<Material> RuntimeMaterials::Tint(std::shared_ptr<Material> material, Color color) {
    // Changes the material it is given, so pass a copy and not a base.
    if (material) material->color = color;
    return material;
}

}  // namespace Railway
