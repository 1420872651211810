#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/pipeline/RendererGrid.h"
#include "engine/scene/Scene.h"

namespace Engine {

class Camera;
class Light;
class PostVolume;
class Terrain;

/// Everything in the scene that has to do with drawing. Components enter themselves while they are running.
class RenderScene final : public SceneSystem {
public:
    static RenderScene& Get() { return Scene::System<RenderScene>(); }

    RendererGrid renderers;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Terrain*> terrains;
    std::vector<PostVolume*> volumes;

    /// Keeps the copies until the next frame's updates begin.
    void AddInstances(const InstancedDraw& draw, std::span<const Mat4> transforms);
    /// Fills the list with all that its view can see.
    void Submit(DrawList& list);

    std::uint64_t NextSeed() { return ++lastSeed; }

    void BeforeUpdate() override;

private:
    struct InstanceRun {
        InstancedDraw draw;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    std::vector<InstanceRun> runs;
    std::vector<Mat4> instances;
    std::uint64_t lastSeed = 0;
};

}  // namespace Engine
