#pragma once

#include <variant>

#include "engine/base/Color.h"
#include "engine/render/GraphicsAsset.h"
#include "engine/render/Shader.h"

namespace Engine {

class Texture;

/// A shader and its settings. The fields are read whenever it is drawn, so they may change at any time.
class Material final : public GraphicsAsset {
public:
    const Shader& shader;
    int renderQueue;  ///< see RenderQueue; above `LastOpaque` a lit material is glass
    bool twoSided;
    bool additive = false;  ///< when blended, adds its light: glows, pools under lamps
    float depthOffset = 0;  ///< 1, 2, 3...: wins against surfaces that it lies on, as a road does against the ground

    Color color = Color::White;        ///< "_BaseColor" or "_Color"
    std::shared_ptr<Texture> texture;  ///< "_BaseMap" or "_MainTex"
    Vec4 tiling{1, 1, 0, 0};           ///< "_BaseMap_ST": the texture's scale in u and v, then its offset
    float smoothness = 0.2f;           ///< "_Smoothness", 0..1; above a half the surface mirrors the sky and the sun
    /// "_EmissionColor": added whatever the light, times the vertex's alpha. So walls with an alpha of 0 and windows
    /// with 1 can share one mesh and one material.
    Color emission = Color::Black;

    Color skyTint{0.46f, 0.58f, 0.8f};  ///< "_SkyTint"
    float exposure = 1.05f;             ///< "_Exposure"; stars come out below a half
    float atmosphereThickness = 0.7f;   ///< "_AtmosphereThickness": the height of the horizon's band and the sun's glow

    static std::shared_ptr<Material> Create(const Shader& shader, std::string name = {});
    static std::shared_ptr<Material> Lit(Color color = Color::White, std::string name = {});
    static std::shared_ptr<Material> Unlit(Color color = Color::White, std::string name = {});
    /// Keeps the name when it is given none.
    std::shared_ptr<Material> Copy(std::string copyName = {}) const;

    bool IsBlended() const { return renderQueue > RenderQueue::LastOpaque; }

    /// The same fields by the names above. Setting one that the shader lacks does nothing; reading gives zero.
    bool HasProperty(std::string_view property) const;
    template <class T> void Set(std::string_view property, const T& value) {
        if (const auto field = Field(property); std::holds_alternative<T Material::*>(field))
            this->*std::get<T Material::*>(field) = value;
    }
    template <class T> T Get(std::string_view property) const {
        const auto field = Field(property);
        return std::holds_alternative<T Material::*>(field) ? this->*std::get<T Material::*>(field) : T{};
    }

    GraphicsAssetInfo Describe() const override;
    GraphicsAssetKind Kind() const override { return GraphicsAssetKind::Material; }

private:
    using AnyField = std::variant<std::monostate, float Material::*, Color Material::*, Vec4 Material::*,
                                  std::shared_ptr<Texture> Material::*>;

    Material(const Shader& materialShader, std::string materialName);
    Material(const Material&) = default;

    AnyField Field(std::string_view property) const;
};

}  // namespace Engine
