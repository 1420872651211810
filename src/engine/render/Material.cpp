/*
 * Creates materials from a shader's defaults, enters them in the asset list and resolves property
 * names to fields. `Set` and `Get` go through `Field`, which yields a member pointer typed by the
 * field, so a value of another type matches nothing.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/render/Ripples.h"

namespace Engine {
namespace {

constexpr Color OpenWater = Color::Hex(0x2479B8);

}  // namespace

// `renderQueue` and `twoSided` read the member `shader`, which must therefore stay declared before
// them.
Material::Material(const Shader& materialShader, std::string materialName)
    : GraphicsAsset(materialName.empty() ? std::string(materialShader.name) : std::move(materialName)),
      shader(materialShader), renderQueue(shader.defaultQueue), twoSided(shader.twoSided) {}

std::shared_ptr<Material> Material::Create(const Shader& shader, std::string name) {
    auto* material = new Material(shader, std::move(name));
    // Shaders are told apart by address, so `Shader::Water` itself must be passed to get the water
    // colour and ripples.
    if (&shader == &Shader::Water) {
        material->color = OpenWater;
        material->texture = Ripples();
    }
    return Enlist(material);
}

std::shared_ptr<Material> Material::Lit(Color color, std::string name) {
    auto material = Create(Shader::Lit, std::move(name));
    material->color = color;
    return material;
}

std::shared_ptr<Material> Material::Unlit(Color color, std::string name) {
    auto material = Create(Shader::Unlit, std::move(name));
    material->color = color;
    return material;
}

// The copy shares the texture with the original, but is an asset of its own in the list.
std::shared_ptr<Material> Material::Copy(std::string copyName) const {
    auto* copy = new Material(*this);
    if (!copyName.empty()) copy->name = std::move(copyName);
    return Enlist(copy);
}

bool Material::HasProperty(std::string_view property) const {
    return std::ranges::find(shader.properties, property) != shader.properties.end();
}

Material::AnyField Material::Field(std::string_view property) const {
    static constexpr std::pair<std::string_view, AnyField> fields[] = {
        {"_BaseColor", &Material::color},        {"_Color", &Material::color},
        {"_BaseMap", &Material::texture},        {"_MainTex", &Material::texture},
        {"_BaseMap_ST", &Material::tiling},      {"_Smoothness", &Material::smoothness},
        {"_EmissionColor", &Material::emission}, {"_SkyTint", &Material::skyTint},
        {"_Exposure", &Material::exposure},      {"_AtmosphereThickness", &Material::atmosphereThickness},
    };
    // An unknown property gives the empty alternative, which `Set` ignores and `Get` reads as
    // zero.
    if (!HasProperty(property)) return {};
    // Takes for granted that a name is found, so each property that a shader lists needs a row in
    // the table.
    return std::ranges::find(fields, property, &std::pair<std::string_view, AnyField>::first)->second;
}

// The texture's memory is not included.
GraphicsAssetInfo Material::Describe() const {
    return {.kind = GraphicsAssetKind::Material, .name = name, .bytes = sizeof(Material)};
}

}  // namespace Engine
