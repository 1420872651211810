/*
 * Collects the copies asked for during a frame in one flat array, and hands them to each draw list
 * together with the filed renderers and the terrains.
 */
#include "engine/render/pipeline/RenderScene.h"

#include "engine/render/Terrain.h"
#include "engine/render/pipeline/DrawList.h"

namespace Engine {

void RenderScene::AddInstances(const InstancedDraw& draw, std::span<const Mat4> transforms) {
    // Noted before the insertion, while the array's size is still the run's first index.
    runs.push_back({draw, instances.size(), transforms.size()});
    instances.insert(instances.end(), transforms.begin(), transforms.end());
}

void RenderScene::Submit(DrawList& list) {
    renderers.Submit(list);
    for (const InstanceRun& run : runs) list.AddCopies(run.draw, std::span(instances).subspan(run.first, run.count));
    for (const Terrain* terrain : terrains) terrain->Submit(list);
}

void RenderScene::BeforeUpdate() {
    runs.clear();
    instances.clear();
}

}  // namespace Engine
