// How the spawner writes the running trip into a save and rebuilds it after a load.
#include "game/trains/TrainSpawner.h"

#include "game/core/CatalogDefinitions.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/economy/Fleet.h"
#include "game/economy/GarageService.h"
#include "game/economy/Tutorial.h"
#include "game/stations/CargoManager.h"
#include "game/track/CargoStation.h"
#include "game/track/RailSwitch.h"
#include "game/traffic/RouteGuide.h"
#include "game/trains/Autopilot.h"
#include "game/trains/DerailService.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/TrainInteraction.h"
#include "game/trains/TrainLayout.h"
#include "game/trains/TrainManager.h"
#include "game/trains/TripPlaces.h"
#include "game/ui/screens/RailwayUI.h"

#include <algorithm>

namespace Railway {

using namespace Game;

namespace {

/// The consists that hold any of the objects, each once.
std::vector<std::shared_ptr<TrainConsist>> ConsistsOf(const std::vector<Ref<Object>>& objects) {
    std::vector<std::shared_ptr<TrainConsist>> consists;
    for (const Ref<Object>& object : objects) {
        const auto consist = object ? object->Get<RailVehicle>()->Consist() : nullptr;
        // A train that has come apart yields several consists, in the order in which `spawned`
        // first meets them. Vehicles without a consist add nothing, and show up later as a
        // shortfall in the count.
        if (consist && std::ranges::find(consists, consist) == consists.end()) consists.push_back(consist);
    }
    return consists;
}

// Two consists can stand on the same switch, so the list of those already recorded spans all of
// them. A switch with no active branch has nothing to save.
void RecordBranches(const std::vector<std::shared_ptr<TrainConsist>>& consists, TripCheckpoint& trip) {
    std::vector<Ref<RailSwitch>> recorded;
    for (const auto& consist : consists) {
        for (const Ref<RailSwitch>& railSwitch : consist->OccupiedSwitches()) {
            if (!railSwitch || !railSwitch->ActiveBranch()) continue;
            if (std::ranges::find(recorded, railSwitch) != recorded.end()) continue;
            recorded.push_back(railSwitch);
            trip.branches.push_back(TripPlaces::SaveBranch(*railSwitch));
        }
    }
}

// The autopilot's target takes precedence; the route guide's choice is used when there is no
// autopilot or it has no target.
std::string Destination() {
    const Autopilot* autopilot = Autopilot::Instance;
    return autopilot && autopilot->Target() ? autopilot->Target()->factoryId : RouteGuide::Selected();
}

/// Whether the train that the garage would build now is the one that the trip was saved with.
bool MatchesGarage(const TripCheckpoint& trip, const TrainSetupState& setup, const LocomotiveDefinition& definition) {
    const Fleet& fleet = RailwayGame::Instance->Fleet();
    const auto isOwned = [&](int uid) { return fleet.Definition(fleet.FindWagon(uid)) != nullptr; };
    // The flags count as 0 or 1. Four wagons and a locomotive with a rear cab but no twin section
    // need 4 + 1 + 0 + 1 = 6 saved vehicles. Another count would mean slots that do not fit the
    // train built now.
    return trip.wagons == setup.wagons && std::ranges::all_of(trip.wagons, isOwned) &&
           trip.vehicles.size() == trip.wagons.size() + definition.rearCab + definition.twinSection + 1;
}

bool SetBranches(const std::vector<ResolvedBranch>& branches) {
    return std::ranges::all_of(branches, [](const ResolvedBranch& saved) {
        // A switch that already lies right is not asked to move, so it cannot fail the restore by
        // refusing.
        return saved.railSwitch->ActiveBranch() == saved.branch || saved.railSwitch->SetActiveBranch(saved.branch);
    });
}

}  // namespace

void TrainSpawner::CaptureTrip(GameState& state) {
    // `RestoreTrip` compares the trip with the selected locomotive, so a trip of any other would
    // not be restored.
    if (!IsDeployed() || locoRecord != RailwayGame::Instance->Garage().SelectedLocomotive()) return;
    // Not `Sync`, which would request another save. The distance not yet on the odometer travels
    // in the trip instead.
    CopyStateToRecord();

    // Filled apart from the state and handed over at the very end, so that an early return leaves
    // the previous trip whole.
    const auto trip = std::make_shared<TripCheckpoint>();
    trip->locomotive = locoRecord->uid;
    trip->direction = loco->Direction();
    trip->wagons = state.train.wagons;
    trip->target = Destination();
    trip->pendingMeters = pendingMeters;

    const auto consists = ConsistsOf(spawned);
    for (const auto& consist : consists) RecordVehicles(*consist, *trip);
    // `RecordVehicles` leaves out what is off the track. If it wrote five of six vehicles, the
    // capture is given up, since a trip must hold the whole train to be rebuilt.
    if (trip->vehicles.size() < spawned.size()) return;
    RecordBranches(consists, *trip);

    if (Tutorial::Instance) Tutorial::Instance->CaptureTrip(*trip);
    if (CargoManager::Instance) CargoManager::Instance->CaptureTrip(*trip);
    if (const auto* screen = Scene::Find<RailwayUI>()) screen->CaptureTrip(*trip);
    state.train.trip = trip;
}

/// Passes over vehicles that are not the player's, and those that are not properly on the track.
void TrainSpawner::RecordVehicles(const TrainConsist& consist, TripCheckpoint& trip) const {
    // Only the locomotive's own consist is saved as a wreck.
    const bool isWreck = consist.Derailed() && &consist == loco->Vehicle()->Consist().get();
    if (isWreck && DerailService::Instance) trip.impactKmh = DerailService::Instance->ImpactKmh();

    bool first = true;
    for (const Ref<RailVehicle>& vehicle : consist.Vehicles()) {
        const std::optional<int> slot = SlotOf(*vehicle);
        if (!slot || !vehicle->IsOnTrack() || !vehicle->BogieA().IsValid() || !vehicle->BogieB().IsValid()) continue;
        // `first` marks where a new consist begins in the flat list. Consists of three and two
        // vehicles give true, false, false, true, false. It is used up only by a vehicle that is
        // written, so skipping the front one does not lose the mark.
        trip.vehicles.push_back({*slot, std::exchange(first, false), vehicle->IsFlippedInConsist(),
                                 TripPlaces::SaveCursor(vehicle->BogieA()), TripPlaces::SaveCursor(vehicle->BogieB())});
        if (isWreck) trip.wreck.push_back({*slot, vehicle->Owner().Position(), vehicle->Owner().Rotation()});
    }
}

bool TrainSpawner::RestoreTrip(GameState& state) {
    const RailwayGame& game = *RailwayGame::Instance;
    const std::shared_ptr<const TripCheckpoint> trip = state.train.trip;
    const auto record = game.Garage().SelectedLocomotive();
    const auto definition = game.Fleet().Definition(record);
    // The definition is tested ahead of `record->uid`, so that a missing selection ends here.
    if (!trip || !definition || record->uid != trip->locomotive) return false;
    if (!MatchesGarage(*trip, state.train, *definition)) return false;

    auto* player = Scene::Find<TrainInteraction>();
    // Tested before anything is built. It also guarantees that `player` is set when it is
    // dereferenced below.
    if (enterCabOnDeploy && (!player || player->IsDriving())) return false;
    // `RestoreWreck` uses the service without a test of its own and relies on this one.
    if (!trip->wreck.empty() && !DerailService::Instance) return false;

    const auto vehicles = TripPlaces::ResolveVehicles(*trip);
    const auto branches = TripPlaces::ResolveBranches(*trip);
    if (!vehicles || !branches || !SetBranches(*branches)) return false;

    // The saved data has been resolved by now, so a trip refused above leaves the present train
    // standing. This also clears `onLine` and `pendingMeters`, which is why both are set
    // afterwards.
    Despawn();
    CreateVehicles(record, *definition, true);
    // The returned layout is not used for placing; the saved bogie positions put the vehicles on
    // the track.
    RebuildConsists(*vehicles);
    onLine = true;
    pendingMeters = trip->pendingMeters;
    loco->Vehicle()->Consist()->SetHeldAfterRestore(true);

    if (enterCabOnDeploy) {
        // Without a player in the cab the restore counts as failed, and the train just built is
        // removed again.
        if (!player->EnterLocomotive(loco)) {
            Despawn();
            return false;
        }
        loco->SetDirection(player, trip->direction);
    }
    RestoreWreck(*trip);
    RouteGuide::RestoreTarget(trip->target);
    return true;
}

void TrainSpawner::RebuildConsists(const std::vector<ResolvedVehicle>& vehicles) {
    for (const Ref<Object>& object : spawned) object->SetActive(true);

    TrainManager& manager = TrainManager::GetOrCreate();
    std::vector<std::shared_ptr<TrainConsist>> consists;
    for (const ResolvedVehicle& saved : vehicles) {
        // The first entry of the list must carry the mark, or `back()` would be called on an empty
        // vector. `RecordVehicles` sees to that by marking the first vehicle it writes of each
        // consist.
        if (saved.first) consists.push_back(std::make_shared<TrainConsist>());
        manager.RestoreVehicle(consists.back(), *spawned[saved.slot]->Get<RailVehicle>(), saved.bogieA, saved.bogieB,
                               saved.flipped);
    }
    // A separate pass, so that occupancy is worked out from complete consists and not from
    // half-filled ones.
    for (const auto& consist : consists) manager.UpdateOccupancy(*consist);
}

void TrainSpawner::RestoreWreck(const TripCheckpoint& trip) {
    if (trip.wreck.empty()) return;
    for (const TripWreckPose& pose : trip.wreck)
        spawned[pose.slot]->Get<RailVehicle>()->RestoreWreckPose(pose.position, pose.rotation);
    // The crash resumes after every saved pose is back, with the impact speed that was recorded
    // for it.
    DerailService::Instance->ResumeCrash(loco->Vehicle()->Consist(), trip.impactKmh);
}

}  // namespace Railway
