#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/base/Event.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Mesh;
class Pipeline;

/// The work of one frame: all cameras, shadows, effects and the interface.
struct RenderStats {
    int drawCalls = 0;
    int batches = 0;       ///< the draw calls that drew the world or its shadows
    int stateChanges = 0;  ///< switches of program or material
    std::int64_t triangles = 0;
    int shadowCasters = 0;  ///< copies of meshes in the shadow map, counted in each cascade
    double drawMs = 0;      ///< spent on this thread; the GPU's own time cannot be measured

    void CountDraw(std::int64_t triangleCount) {
        ++drawCalls;
        triangles += triangleCount;
    }
};

/// One sub-mesh, to be drawn many times over.
struct InstancedDraw {
    std::shared_ptr<Mesh> mesh;
    int subMesh = 0;
    std::shared_ptr<Material> material;
    ShadowCasting shadows = ShadowCasting::On;
    bool receiveShadows = true;
    int layer = 0;
};

/// Draws the current scene. Make one after the Window and let it go first; without one the game runs all the same.
class Graphics {
public:
    /// Raised last in a drawn frame, for the interface. The screen's framebuffer is bound, at its full size, with
    /// depth test, culling, scissor and blending off; leave the GL state as you like. Count your work in the stats.
    static inline Event<RenderStats&> DrawOverlay;

    Graphics();
    ~Graphics();
    Graphics(const Graphics&) = delete;

    static bool IsAvailable() { return current != nullptr; }

    /// End every frame with one of these two, as the `draw` of `Scene::RunFrame`. Both raise the cameras' events and
    /// fill their target textures, so the game does not notice whether anybody is looking. Neither needs GL.
    static void DrawFrame();
    static void SkipFrame();

    /// Draws the screen again, as things stand and without any event, and waits until it is done.
    static void Redraw();
    /// `Redraw`, and the picture with the interface; none without GL.
    static std::optional<Image> Capture();

    /// Adds copies of a mesh to this frame, from any update. Each is culled by itself, for cameras and for shadows.
    static void DrawInstanced(const InstancedDraw& draw, std::span<const Mat4> transforms);

    /// Of the last time that the screen was drawn; none before that.
    static std::optional<RenderStats> Stats();
    /// Buffers, textures and targets on the GPU, by the renderer's own tally.
    static std::int64_t GpuBytes();

private:
    static void EndFrame(bool toScreen);

    static inline Graphics* current = nullptr;
    std::unique_ptr<Pipeline> pipeline;
    std::optional<RenderStats> stats;
};

}  // namespace Engine
