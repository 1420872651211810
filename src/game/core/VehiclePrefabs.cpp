/*
 * Loads vehicle models and puts off the release of unused ones until a suitable moment. Load notes
 * that something was loaded, RequestCollect queues a release only if that is so, and Tick carries
 * it out once MayCollect agrees.
 */
#include "game/core/VehiclePrefabs.h"

#include "engine/scene/Prefab.h"
#include "engine/scene/Resources.h"
#include "game/core/FrameHint.h"
#include "game/core/RailwayGame.h"
#include "game/ui/screens/ModelPreview.h"
#include "game/ui/screens/RailwayUI.h"

#include <set>

namespace Railway::Game {
namespace {

constexpr float MinCollectInterval = 45;  ///< real seconds

struct {
    std::set<std::string> missing;  ///< already reported
    bool loadedSinceCollect = false;
    bool collectQueued = false;
    // Far enough in the past that the interval does not hold up the first release.
    float lastCollect = -999;
} models;

const StartupHook resetHook(StartupHook::Reset, [] { models = {}; });

bool MayCollect() {
    return Time::RealNow() - models.lastCollect >= MinCollectInterval && !ModelPreview::Busy() &&
           RailwayGame::IsReady() && !RailwayUI::IsDrivingScreen();
}

}  // namespace

std::shared_ptr<Prefab> VehiclePrefabs::Load(const std::string& resourcePath) {
    if (resourcePath.empty()) return nullptr;
    auto model = Resources::Load<Prefab>(resourcePath);
    if (model)
        models.loadedSinceCollect = true;
    else if (models.missing.insert(resourcePath).second)
        Log::Warning("[Railway] Модель не найдена в Resources: " + resourcePath);
    return model;
}

void VehiclePrefabs::RequestCollect() {
    if (models.loadedSinceCollect) models.collectQueued = true;
}

void VehiclePrefabs::Tick() {
    // A request that may not run yet stays queued for a later call.
    if (!models.collectQueued || !MayCollect()) return;
    // Clearing both flags means that the next release needs a new load and then a new request.
    models.collectQueued = models.loadedSinceCollect = false;
    models.lastCollect = Time::RealNow();
    FrameHint::Note("unload_assets");
    Resources::ReleaseUnused();
}

}  // namespace Railway::Game
