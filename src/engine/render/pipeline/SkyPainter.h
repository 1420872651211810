#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"
#include "engine/render/pipeline/FrameUniforms.h"

namespace Engine {

/// Fills what the opaque world has left empty with the sky, the sun and the clouds.
class SkyPainter {
public:
    /// Works the sky's colours out from its material, the sun and the weather. Fog and water need them too.
    static void Describe(const Material& sky, const View& view, FrameUniforms& uniforms);

    void Draw(const Material& sky, const View& view, const FrameUniforms& uniforms, RenderStats& stats);

private:
    void DrawClouds(const Material& sky, const View& view, const FrameUniforms& uniforms, RenderStats& stats);

    Gl::Program day{"Sky"};
    Gl::Program night{"Sky", {"STARS"}};
    Gl::Program cloudProgram{"Cloud"};
    Gl::InstanceBuffer cloudPose;
};

}  // namespace Engine
