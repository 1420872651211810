#include "game/track/RuntimeMaterials.h"

#include "engine/render/Material.h"
#include "engine/scene/Resources.h"

namespace Railway {

namespace {

std::shared_ptr<Material> lit;
std::shared_ptr<Material> unlit;

const StartupHook resetHook(StartupHook::Reset, [] { lit = unlit = nullptr; });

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

std::shared_ptr<Material> RuntimeMaterials::Lit(Color color, std::string name) {
    return Tint(LitBase()->Copy(std::move(name)), color);
}

std::shared_ptr<Material> RuntimeMaterials::Unlit(Color color, std::string name) {
    return Tint(UnlitBase()->Copy(std::move(name)), color);
}

std::shared_ptr<Material> RuntimeMaterials::Tint(std::shared_ptr<Material> material, Color color) {
    if (material) material->color = color;
    return material;
}

}  // namespace Railway
