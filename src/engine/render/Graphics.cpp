/*
 * Ends each frame by running the cameras in order of depth, with events around each one, then the
 * overlay. `EndFrame` serves both drawing and skipping, so cameras' events are raised either way,
 * while GL work depends on the one live instance in `current`. Figures gather in a local
 * `RenderStats` and replace the stored ones only after the screen is drawn.
 */
#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Quality.h"
#include "engine/render/gl/Capabilities.h"
#include "engine/render/pipeline/Pipeline.h"
#include "engine/render/pipeline/RenderScene.h"
#include "engine/system/Clock.h"
#include "engine/system/Screen.h"

namespace Engine {
namespace {

const StartupHook resetHook(StartupHook::Reset, &Quality::Reset, -1);

/// As references, because a handler may do away with a camera.
std::vector<Ref<Camera>> CamerasByDepth() {
    // Sorting works on a local copy, and being stable it keeps cameras of equal depth in the order
    // of `Camera::All`.
    std::vector<Camera*> cameras = Camera::All();
    std::ranges::stable_sort(cameras, {}, [](const Camera* camera) { return camera->depth; });
    return {cameras.begin(), cameras.end()};
}

}  // namespace

// `current` is set last, so if the pipeline throws while it is being built, `IsAvailable` stays
// false. The capabilities are queried first, for the pipeline to find.
Graphics::Graphics() {
    if (current) throw std::logic_error("there is a Graphics already");
    Gl::Capabilities::Current = Gl::Capabilities::Query();
    pipeline = std::make_unique<Pipeline>();
    current = this;
}

// The pipeline goes before the collection, so that handles it gives up can still be collected.
Graphics::~Graphics() {
    current = nullptr;
    pipeline.reset();
    Gl::Handle::CollectGarbage();
    Gl::Handle::ForgetAll();
}

void Graphics::DrawFrame() {
    EndFrame(IsAvailable());
}

void Graphics::SkipFrame() {
    EndFrame(false);
}

void Graphics::EndFrame(bool toScreen) {
    const Stopwatch stopwatch;
    RenderStats stats;
    if (current) Gl::Handle::CollectGarbage();

    const Ref<Camera> onScreen = Camera::OnScreen();
    bool screenDrawn = false;
    // The list is fixed before any event: a camera made by a handler waits for the next frame, and
    // one destroyed by a handler turns null and is skipped.
    for (const Ref<Camera>& camera : CamerasByDepth()) {
        if (camera) Camera::BeforeRender.RaiseGuarded(*camera);
        if (!camera) continue;
        if (camera->target && current) {
            current->pipeline->DrawToTexture(*camera, stats);
        } else if (toScreen && camera == onScreen) {
            current->pipeline->DrawToScreen(camera, stats);
            screenDrawn = true;
        }
        Camera::AfterRender.RaiseGuarded(*camera);
    }
    if (!toScreen) return;

    // With no camera for the screen the pipeline still draws it, given null, so the overlay has a
    // fresh picture beneath it.
    if (!screenDrawn) current->pipeline->DrawToScreen(nullptr, stats);
    current->pipeline->DrawOverlay(stats);
    stats.drawMs = stopwatch.Milliseconds();
    current->stats = stats;
}

// `glFinish` comes before the time is taken, so `drawMs` here includes waiting for the GPU, unlike
// in `EndFrame`.
void Graphics::Redraw() {
    if (!current) return;
    const Stopwatch stopwatch;
    RenderStats stats;
    current->pipeline->DrawToScreen(Camera::OnScreen(), stats);
    current->pipeline->DrawOverlay(stats);
    glFinish();
    stats.drawMs = stopwatch.Milliseconds();
    current->stats = stats;
}

std::optional<Image> Graphics::Capture() {
    if (!current) return std::nullopt;
    Redraw();
    Image image(Screen::Width(), Screen::Height());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL returns rows from the bottom up, as `Image` stores them, so nothing is flipped. The alpha
    // left by blending means nothing in a picture and is made opaque.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (Color32& pixel : image.pixels) pixel.a = 255;
    return image;
}

void Graphics::DrawInstanced(const InstancedDraw& draw, std::span<const Mat4> transforms) {
    if (!current || !draw.mesh || !draw.material || draw.subMesh < 0 || draw.subMesh >= draw.mesh->SubMeshCount())
        return;
    RenderScene::Get().AddInstances(draw, transforms);
}

std::optional<RenderStats> Graphics::Stats() {
    return current ? current->stats : std::nullopt;
}

std::int64_t Graphics::GpuBytes() {
    return Gl::Handle::TotalBytes();
}

}  // namespace Engine
