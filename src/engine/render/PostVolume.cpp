/*
 * Keeps the enabled volumes in the scene's list and merges their profiles, each effect being taken
 * whole from one volume.
 */
#include "engine/render/PostVolume.h"

#include <algorithm>

#include "engine/render/pipeline/RenderScene.h"

namespace Engine {

PostProfile PostVolume::Effective() {
    std::vector<PostVolume*> volumes = RenderScene::Get().volumes;
    // Sorted upwards, later volumes overwrite earlier ones; on equal priority the one enabled last
    // wins. The sort works on a copy.
    std::ranges::stable_sort(volumes, {}, &PostVolume::priority);
    PostProfile sum;
    for (const PostVolume* volume : volumes) {
        if (!volume->profile) continue;
        if (volume->profile->bloom) sum.bloom = volume->profile->bloom;
        if (volume->profile->colorAdjustments) sum.colorAdjustments = volume->profile->colorAdjustments;
    }
    return sum;
}

void PostVolume::OnEnable() {
    RenderScene::Get().volumes.push_back(this);
}

void PostVolume::OnDisable() {
    std::erase(RenderScene::Get().volumes, this);
}

}  // namespace Engine
