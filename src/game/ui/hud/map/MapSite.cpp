/*
 * Reads the scene afresh at each call and stores nothing: cargo zones are grouped by factory id
 * into sites, and the player is reduced to a position and a heading. Survey walks all zones again
 * for each new id to find its centre.
 */
#include "game/ui/hud/map/MapSite.h"

#include "engine/render/Camera.h"
#include "game/core/ActiveCamera.h"
#include "game/track/CargoStation.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainInteraction.h"
#include "game/trains/TrainSpawner.h"

#include <algorithm>

namespace Railway::Game {
namespace {

/// In the order of `FactoryKind`.
constexpr Color KindColors[] = {{1, 0.75f, 0.2f}, {1, 0.4f, 0.25f}, {1, 0.45f, 0.75f}, {0.25f, 0.9f, 0.85f}};
constexpr float ShortestBearing = 0.01f;

// At least one live zone must have this id, or the mean divides by zero. Survey keeps to that by
// passing only ids it has just read from a live zone.
Vec3 MeanCenter(const std::string& factoryId) {
    Vec3 sum(0);
    float count = 0;
    for (const Ref<CargoStation>& zone : CargoStation::All()) {
        if (!zone || zone->factoryId != factoryId) continue;
        sum += zone->Center();
        ++count;
    }
    return sum / count;
}

const LocomotiveController* PlayersLocomotive() {
    if (const LocomotiveController* deployed = TrainSpawner::DeployedLocomotive()) return deployed;
    const auto* interaction = Scene::Find<TrainInteraction>();
    return interaction ? interaction->CurrentLocomotive() : nullptr;
}

}  // namespace

std::vector<MapSite> MapSite::Survey() {
    std::vector<MapSite> sites;
    // The first zone of an id settles the site's place in the list and its colour; later ones only
    // shift the mean.
    for (const Ref<CargoStation>& zone : CargoStation::All())
        if (zone && !zone->factoryId.empty() && std::ranges::count(sites, zone->factoryId, &MapSite::factoryId) == 0)
            sites.push_back({zone->factoryId, MeanCenter(zone->factoryId), KindColor(zone->Kind())});
    return sites;
}

Color MapSite::KindColor(FactoryKind kind) {
    // The kind's number is the index, so the table needs an entry for each kind, in the same
    // order.
    return KindColors[static_cast<int>(kind)];
}

MapPlayer MapPlayer::Locate() {
    if (const LocomotiveController* loco = PlayersLocomotive())
        return {loco->Owner().Position(),
                Yaw(loco->Vehicle()->ModelForwardWorld() * static_cast<float>(loco->Direction()))};
    const Camera* camera = ActiveCamera::Current();
    if (!camera) return {};
    // Looking straight down, the top of the picture is ahead.
    const Object& eyes = camera->Owner();
    return {eyes.Position(), Yaw(Length(OnMap(eyes.Forward())) < ShortestBearing ? eyes.Up() : eyes.Forward())};
}

}  // namespace Railway::Game
