#pragma once

#include "engine/render/pipeline/PostProcessor.h"
#include "engine/render/pipeline/ShadowMap.h"
#include "engine/render/pipeline/SkyPainter.h"
#include "engine/render/pipeline/SurfacePainter.h"

namespace Engine {

/// Turns a camera into a picture: shadows, the opaque world, the sky, what is blended, and then the effects.
///
/// It assumes nothing about the GL state that it finds.
class Pipeline {
public:
    void DrawToTexture(const Camera& camera, RenderStats& stats);
    /// Without a camera the screen is black.
    void DrawToScreen(const Camera* camera, RenderStats& stats);
    void DrawOverlay(RenderStats& stats);

private:
    void DrawWorld(const Camera& camera, unsigned framebuffer, Vec2i size, RenderStats& stats);
    void Upload(const FrameUniforms& uniforms);

    DrawList list;
    ShadowMap shadows;
    SurfacePainter surfaces;
    SkyPainter sky;
    PostProcessor post;
    Gl::Target scene;
    Gl::Handle uniformBuffer{Gl::Kind::Buffer};
};

}  // namespace Engine
