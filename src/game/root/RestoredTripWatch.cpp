/*
 * Follows one restored train through three analytics events: restored, moving again, and served at
 * a passenger station where it did not start. The constructor sends the first and records the
 * starting point; Update, meant to be called repeatedly, sends the other two in that order.
 * Clearing restoredTrain ends the watch for good.
 */
#include "game/root/RestoredTripWatch.h"

#include "game/core/Analytics.h"
#include "game/core/CatalogDefinitions.h"
#include "game/stations/CargoManager.h"
#include "game/track/CargoStation.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainSpawner.h"

namespace Railway::Game {
namespace {

constexpr float MovedMeters = 1;

// Every vehicle is tested, not just the locomotive, so a long train may stand at several stations
// at once.
std::set<std::string> PassengerStationsUnder(const TrainConsist& consist) {
    std::set<std::string> ids;
    for (const auto& vehicle : consist.Vehicles()) {
        const Vec3 position = vehicle->ComputeTrackPose().position;
        for (const auto& zone : CargoStation::All()) {
            if (zone->Kind() == FactoryKind::Station && zone->Contains(position)) ids.insert(zone->factoryId);
        }
    }
    return ids;
}

// Gives a station only if the cargo service is working with this very train.
const CargoStation* PassengerStationServing(const TrainConsist& consist) {
    const CargoManager* service = CargoManager::Instance;
    if (!service || std::to_address(service->CurrentConsist()) != &consist) return nullptr;
    const CargoStation* zone = service->CurrentStation();
    return zone && zone->Kind() == FactoryKind::Station ? zone : nullptr;
}

}  // namespace

RestoredTripWatch::RestoredTripWatch(LocomotiveController* restored, int visit)
    : restoredTrain(restored), restoredVisit(visit) {
    if (!restored) return;
    // A locomotive passed in must already have its vehicle.
    const RailVehicle& vehicle = *restored->Vehicle();
    restoredBogiePosition = vehicle.FrontBogie().Position();
    if (const auto consist = vehicle.Consist()) startingStations = PassengerStationsUnder(*consist);
    Analytics::Event("trip_restored", {{"profile_visit", restoredVisit}});
}

void RestoredTripWatch::Update() {
    // Another train on the line ends the watch.
    if (restoredTrain && restoredTrain != TrainSpawner::DeployedLocomotive()) restoredTrain = nullptr;
    if (!restoredTrain) return;
    const RailVehicle& vehicle = *restoredTrain->Vehicle();
    const auto consist = vehicle.Consist();
    // Being off the track or derailed only pauses it.
    if (!vehicle.IsOnTrack() || !consist || consist->Derailed()) return;

    if (!continuedTrip) {
        // A train still held after the restore, or within a metre of its old place, has not
        // resumed.
        if (consist->HeldAfterRestore() ||
            Distance(vehicle.FrontBogie().Position(), restoredBogiePosition) < MovedMeters)
            return;
        continuedTrip = true;
        Analytics::Event("trip_resumed_movement", {{"profile_visit", restoredVisit}});
    }

    const CargoStation* station = PassengerStationServing(*consist);
    // Stations it was restored at do not count, even if it returns to them later.
    if (!station || startingStations.contains(station->factoryId)) return;
    restoredTrain = nullptr;
    Analytics::Event("trip_resumed_next_station", {{"profile_visit", restoredVisit}, {"station", station->factoryId}});
}

}  // namespace Railway::Game
