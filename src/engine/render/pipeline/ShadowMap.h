#pragma once

#include "engine/render/gl/Program.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/render/pipeline/FrameUniforms.h"

namespace Engine {

/// The sun's depth picture: one or two cascades, side by side in one texture.
///
/// Each covers a sphere round a slice of the view, so its size does not change as the camera turns, and it moves in
/// whole texels, so the edges of shadows do not crawl.
class ShadowMap {
public:
    /// Draws the casters, and tells the scene's shaders where to find them.
    void Render(const View& view, FrameUniforms& uniforms, RenderStats& stats);
    void Bind(int unit) const;

private:
    void Prepare(Vec2i wantedSize);
    void DrawCasters(const View& view, const Mat4& toCascade, RenderStats& stats);

    Gl::Program program{"ShadowCaster"};
    Gl::Handle texture;
    Gl::Handle framebuffer;
    Vec2i size;
    DrawList casters;
    Gl::InstanceBuffer instances;
};

}  // namespace Engine
