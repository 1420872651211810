/*
 * Draws a camera's view either into its own texture or to the screen, and then lets listeners draw
 * an overlay on top. Both camera paths meet in one world pass, which gathers the draw list, fills
 * the uniforms, and draws opaque batches, sky and blended batches in that order. The screen path
 * goes through an offscreen target only when scaling, multisampling, edge smoothing or effects
 * call for one. GL state is reset around each pass, so none relies on what another left behind.
 */
#include "engine/render/pipeline/Pipeline.h"

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/RenderScene.h"
#include "engine/system/Screen.h"

namespace Engine {
namespace {

constexpr unsigned ScreenFramebuffer = 0;

Vec2i ScreenSize() {
    return glm::max(Vec2i(Screen::Width(), Screen::Height()), 1);
}

// Must come before Clear, because glClear obeys the scissor test and the colour and depth masks.
void ResetState() {
    for (GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_DITHER, GL_SCISSOR_TEST, GL_STENCIL_TEST})
        glDisable(capability);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlendEquation(GL_FUNC_ADD);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

void Clear(unsigned framebuffer, Vec2i size, Color color) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

void Pipeline::DrawToTexture(const Camera& camera, RenderStats& stats) {
    const Gl::Target& target = camera.target->Target();
    DrawWorld(camera, target.DrawFramebuffer(), {target.Format().width, target.Format().height}, stats);
    target.Resolve();
}

void Pipeline::DrawToScreen(const Camera* camera, RenderStats& stats) {
    const Vec2i screen = ScreenSize();
    if (!camera) {
        ResetState();
        return Clear(ScreenFramebuffer, screen, Color::Black);
    }

    const PostProfile profile = camera->postProcessing ? PostVolume::Effective() : PostProfile();
    const bool smoothEdges = camera->antialiasing == Antialiasing::Fxaa;
    const bool hasEffects = profile.bloom || profile.colorAdjustments;
    // Rounds to the nearest pixel: a width of 1365 at scale 0.5 gives 682.5 + 0.5, so 683.
    const Vec2i size = glm::max(Vec2i(Vec2(screen) * Clamp(Quality::Pipeline.renderScale, 0.1f, 2) + 0.5f), 1);
    if (size == screen && Quality::Pipeline.msaa <= 1 && !smoothEdges && !hasEffects) {
        // An empty target has a format of 0 by 0, so the next Prepare makes its storage anew.
        scene = {};
        return DrawWorld(*camera, ScreenFramebuffer, screen, stats);
    }

    scene.Prepare({.width = size.x,
                   .height = size.y,
                   .samples = Quality::Pipeline.msaa,
                   .hdr = Quality::Pipeline.hdr && camera->allowHdr && hasEffects,
                   .depth = true});
    DrawWorld(*camera, scene.DrawFramebuffer(), size, stats);
    scene.Resolve();
    post.Present(scene, profile, smoothEdges, screen, stats);
}

void Pipeline::DrawOverlay(RenderStats& stats) {
    const Vec2i screen = ScreenSize();
    ResetState();
    glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer);
    glViewport(0, 0, screen.x, screen.y);
    Graphics::DrawOverlay.Raise(stats);
    ResetState();
}

void Pipeline::DrawWorld(const Camera& camera, unsigned framebuffer, Vec2i size, RenderStats& stats) {
    const View view(camera);
    const Material* skyMaterial = camera.clear == CameraClear::Sky ? Environment::Sky.get() : nullptr;
    FrameUniforms uniforms(view);
    if (skyMaterial) SkyPainter::Describe(*skyMaterial, view, uniforms);

    ResetState();
    glEnable(GL_DEPTH_TEST);
    if (view.shadowDistance > 0) {
        shadows.Render(view, uniforms, stats);
        shadows.Bind(SurfacePainter::ShadowUnit);
    }

    // The list keeps a pointer to this local view, so it must not be asked about the view after
    // this function returns.
    list.Begin(view);
    RenderScene::Get().Submit(list);
    list.Finish();
    surfaces.Upload(list);
    // Waits until the sky and shadow steps have had the uniforms, since later changes would not
    // reach the shaders.
    Upload(uniforms);

    // Binds the framebuffer and viewport only now, whatever the shadow pass had bound.
    Clear(framebuffer, size, camera.background);
    surfaces.Draw(list.Batches().first(list.OpaqueCount()), stats);
    if (skyMaterial) sky.Draw(*skyMaterial, view, uniforms, stats);
    // With 12 batches of which 9 are opaque, this draws the last 3, over the sky.
    surfaces.Draw(list.Batches().subspan(list.OpaqueCount()), stats);
    ResetState();
}

void Pipeline::Upload(const FrameUniforms& uniforms) {
    glBindBufferBase(GL_UNIFORM_BUFFER, Gl::Program::FrameBinding, uniformBuffer.Name());
    // Respecifying the whole buffer lets the driver hand out new storage instead of waiting for
    // draws that still read the old.
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
}

}  // namespace Engine
