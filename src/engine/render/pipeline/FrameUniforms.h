#pragma once

#include "engine/render/pipeline/View.h"

namespace Engine {

/// The uniform block that every scene shader shares. Frame.glsl says what each member holds.
struct FrameUniforms {
    Mat4 viewProjection;
    Mat4 toShadow;
    Vec4 nearCascade;
    Vec4 farCascade;
    Vec4 shadowShape;
    Vec4 camera;
    Vec4 toSun;
    Vec4 sunLight;
    Vec4 ambientSky;
    Vec4 ambientEquator;
    Vec4 ambientGround;
    Vec4 horizon;
    Vec4 zenith;
    Vec4 sunGlow;
    Vec4 fog;
    Vec4 lightPlace[View::MaxLamps];
    Vec4 lightColor[View::MaxLamps];
    Vec4 lightAxis[View::MaxLamps];
    glm::ivec4 lightCount;

    /// All but the shadows and the sky, which is left the colour of the fog.
    explicit FrameUniforms(const View& view);
};

inline Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace Engine
