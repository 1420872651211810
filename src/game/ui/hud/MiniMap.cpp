/*
 * Builds the corner map and the full map on one canvas and keeps them in step with the player's
 * train. OnStart creates the canvas and then the parts, and a set `canvas` is what the other
 * methods take as the sign that both exist. OnUpdate hides the maps without a train, and otherwise
 * passes the sites and the player's position on.
 */
#include "game/ui/hud/MiniMap.h"

#include "game/core/RailwayGame.h"
#include "game/localisation/Loc.h"
#include "game/track/CargoStation.h"
#include "game/traffic/RouteGuide.h"
#include "game/trains/TrainInputHub.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/hud/map/CornerMap.h"
#include "game/ui/hud/map/FullMap.h"
#include "game/ui/kit/UiKit.h"

namespace Railway::Game {
namespace {

constexpr float OpeningLabelDelay = 0.05f;  ///< real seconds

}  // namespace

struct MiniMap::Parts {
    explicit Parts(MiniMap& map)
        : picture(map.settings), corner(map.canvas, picture, map.settings, [&map] { map.ToggleFull(); }),
          full(map.canvas, picture, map.settings, [&map] { map.ToggleFull(); }) {}

    // Must stay the first member: members are initialised in the order of declaration, and both
    // maps are given this picture.
    MapPicture picture;
    CornerMap corner;
    FullMap full;
};

// Defined here, where Parts is complete, because the unique_ptr has to be able to destroy it.
MiniMap::MiniMap() = default;
MiniMap::~MiniMap() = default;

UiRect* MiniMap::MiniFrame() const {
    return canvas ? &parts->corner.Frame() : nullptr;
}

bool MiniMap::FullOpen() const {
    return canvas && parts->full.IsOpen();
}

void MiniMap::ToggleFull() {
    if (!canvas) return;
    // An open map always closes; a closed one opens only while the corner map is active, so the
    // map key does nothing without a train out.
    parts->full.SetOpen(!FullOpen() && MiniFrame()->Owner().IsActiveSelf());
    parts->full.RefreshLabelsIn(OpeningLabelDelay);
    ApplyLayering();
}

void MiniMap::CloseFull() {
    if (IsFullOpen()) Instance->ToggleFull();
}

void MiniMap::OnStart() {
    Instance = this;
    canvas = UiKit::CreateCanvas("MiniMapUI", settings.sortingOrder, settings.uiScale);
    parts = std::make_unique<Parts>(*this);
    Loc::Changed.Add(this, [this] { parts->full.Relabel(); });
}

void MiniMap::OnUpdate() {
    if (!canvas) return;
    ListenToMapKey();
    const bool shown = RailwayGame::IsReady() && (!TrainSpawner::Instance || TrainSpawner::Instance->IsDeployed());
    // The corner map is switched and the full map closed before ApplyLayering, which reads whether
    // the full map is open to choose the canvas order.
    MiniFrame()->Owner().SetActive(shown);
    if (!shown) parts->full.SetOpen(false);
    ApplyLayering();
    if (!shown) return;

    // The count starts at -1, so the first shown frame builds the markers even if there are no
    // stations.
    if (std::ssize(CargoStation::All()) != stationCount) RebuildMarkers();
    RouteGuide::Tick();
    const MapPlayer player = MapPlayer::Locate();
    parts->corner.Update(player);
    if (FullOpen()) parts->full.Update(player);
}

void MiniMap::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (!canvas) return;
    // Its buttons call into this component, so it must not outlive it by even a frame.
    canvas->Owner().DestroyNow();
}

void MiniMap::ListenToMapKey() {
    // Searches again on later frames until a hub is found, then subscribes once.
    if (hub) return;
    hub = Scene::Find<TrainInputHub>();
    if (hub) hub->MapRequested.Add(this, &MiniMap::ToggleFull);
}

void MiniMap::ApplyLayering() {
    canvas->SetSortingOrder(FullOpen() ? settings.fullSortingOrder : settings.sortingOrder);
    parts->corner.SetCovered(FullOpen());
}

void MiniMap::RebuildMarkers() {
    stationCount = static_cast<int>(CargoStation::All().size());
    const std::vector<MapSite> sites = MapSite::Survey();
    parts->corner.SetSites(sites);
    parts->full.SetSites(sites);
}

}  // namespace Railway::Game
