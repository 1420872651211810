/*
 * Keeps a process-wide list of weak pointers to assets, so that reports can find them without
 * keeping them alive. `Enlist` adds to it through `Remember`, from any thread, under the mutex
 * that the reports take too.
 */
#include "engine/render/GraphicsAsset.h"

#include <mutex>

namespace Engine {
namespace {

struct Register {
    std::mutex mutex;
    std::vector<std::weak_ptr<const GraphicsAsset>> assets;
    std::size_t sweepAt = 0;
};

Register& TheRegister() {
    static Register instance;
    return instance;
}

}  // namespace

// Sweeps out dead entries only when the list has outgrown its last live count: if 40 survive a
// sweep, the next comes at 144 entries. Erasing keeps the order, oldest first.
void GraphicsAsset::Remember(std::weak_ptr<const GraphicsAsset> asset) {
    Register& all = TheRegister();
    std::scoped_lock lock(all.mutex);
    if (all.assets.size() >= all.sweepAt) {
        std::erase_if(all.assets, [](const auto& entry) { return entry.expired(); });
        all.sweepAt = 2 * all.assets.size() + 64;
    }
    all.assets.push_back(std::move(asset));
}

// `Describe` runs under the lock, so it must not create an asset: the mutex is not recursive.
std::vector<GraphicsAssetInfo> GraphicsAsset::ListLoaded() {
    Register& all = TheRegister();
    std::scoped_lock lock(all.mutex);
    std::vector<GraphicsAssetInfo> rows;
    for (const auto& entry : all.assets)
        if (const auto asset = entry.lock()) rows.push_back(asset->Describe());
    return rows;
}

std::vector<GraphicsAssetInfo> GraphicsAsset::ListLoaded(GraphicsAssetKind kind) {
    Register& all = TheRegister();
    std::scoped_lock lock(all.mutex);
    std::vector<GraphicsAssetInfo> rows;
    for (const auto& entry : all.assets)
        if (const auto asset = entry.lock(); asset && asset->Kind() == kind) rows.push_back(asset->Describe());
    return rows;
}

}  // namespace Engine
