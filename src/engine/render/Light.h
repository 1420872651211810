#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class LightType { Directional, Point, Spot };

/// A light that shines along its object's +z. One directional light counts, as the sun; only the sun casts shadows.
class Light final : public Component {
public:
    static constexpr bool Cloneable = true;

    LightType type = LightType::Point;
    Color color = Color::White;
    float intensity = 1;        ///< a lamp of intensity d² lights well a surface that is d metres away
    float range = 10;           ///< metres at which a lamp has faded to nothing
    float spotAngle = 30;       ///< degrees across the cone
    float innerSpotAngle = 20;  ///< degrees across its fully lit core
    bool castsShadows = true;
    float shadowStrength = 0.7f;  ///< the share of the sun that a shadow takes away

    Light() = default;
    explicit Light(LightType lightType) : type(lightType) {}

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
