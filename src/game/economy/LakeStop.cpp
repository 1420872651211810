/*
 * Decides, move by move, whether the player's train must be held at a stop, and keeps the record
 * of that stop for analytics and trip checkpoints. ShouldHold begins a hold and notes it through
 * RecordLakeStop; ReportAlighting then reports at most once for the recorded stop. The record
 * belongs to one locomotive and counts only while that one is deployed. Capture and Restore carry
 * it through a saved trip.
 */
#include "game/economy/LakeStop.h"

#include "game/core/Analytics.h"
#include "game/core/TripCheckpoint.h"
#include "game/stations/CargoManager.h"
#include "game/stations/WagonCargo.h"
#include "game/track/CargoStation.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainSpawner.h"

namespace Railway::Game {
namespace {

bool IsInZone(Vec3 position, const std::string& stop) {
    return std::ranges::any_of(CargoStation::All(),
                               [&](const auto& zone) { return zone->factoryId == stop && zone->Contains(position); });
}

/// Whether a car with passengers for the stop would be at its platform after the train had moved `delta` metres.
bool HasAlightingWagonInZone(const CargoManager& cargo, const std::string& stop, float delta) {
    return std::ranges::any_of(cargo.TrainWagons(), [&](const WagonCargo* wagon) {
        const RailVehicle* vehicle = wagon ? wagon->Vehicle() : nullptr;
        return vehicle && wagon->Class() == CargoClass::Passengers && vehicle->Consist() == cargo.CurrentConsist() &&
               vehicle->IsOnTrack() && IsInZone(vehicle->TrackPositionAfterShift(delta), stop) &&
               wagon->PassengersTo(stop) > 0;
    });
}

}  // namespace

bool LakeStop::ShouldHold(const TrainConsist& consist, float delta, const std::string& stop) {
    const CargoManager* cargo = CargoManager::Instance;
    if (!cargo || cargo->CurrentConsist().get() != &consist) return false;

    const bool held = assistedArrival.lock().get() == &consist;
    // Open doors keep the hold even after the last passenger has left the car, when the zone test
    // below would release it.
    if (held && cargo->DoorsOpen()) return true;
    if (!HasAlightingWagonInZone(*cargo, stop, 0)) {
        Release();
        return false;
    }
    if (held) return true;
    // The hold begins only at the move that would take the last suitable car out of the zone, so a
    // train that can still roll on within it is left to its driver.
    if (delta == 0 || HasAlightingWagonInZone(*cargo, stop, delta)) return false;

    assistedArrival = consist.weak_from_this();
    RecordLakeStop(true);
    return true;
}

bool LakeStop::IsRecorded() const {
    return lakeStopLocomotive && lakeStopLocomotive == TrainSpawner::DeployedLocomotive();
}

const char* LakeStop::Method(bool assisted) const {
    return assisted ? "assisted" : lakeStopOnResume ? "resume" : "manual";
}

void LakeStop::RecordLakeStop(bool assisted) {
    const auto consist = TrainSpawner::DeployedConsist();
    if (!consist) return;
    // A different locomotive starts a new record. The flags must be set before the event is sent,
    // because Method reads lakeStopOnResume.
    if (!IsRecorded()) {
        lakeStopLocomotive = TrainSpawner::DeployedLocomotive();
        lakeAssistUsed = lakeAlightReported = false;
        lakeStopOnResume = !assisted && resumedWhileMoving && consist->HeldAfterRestore();
        Analytics::Event("tutorial_lake_stop", {{"method", Method(assisted)}});
    }
    // Help that comes after a stop already recorded as manual is reported on its own, but no
    // longer once the passengers have alighted.
    if (assisted && !lakeAssistUsed && !lakeAlightReported) {
        lakeAssistUsed = true;
        Analytics::Event("tutorial_lake_assist");
    }
}

void LakeStop::ReportAlighting(bool lessonActive) {
    // The exchange runs only for a recorded stop, so a call that comes too early does not use up
    // the one report.
    if (!IsRecorded() || std::exchange(lakeAlightReported, true)) return;
    Analytics::Event("tutorial_lake_alight", {{"method", Method(lakeAssistUsed)}, {"tutorial_active", lessonActive}});
}

void LakeStop::Capture(TripCheckpoint& trip) const {
    const auto consist = TrainSpawner::DeployedConsist();
    if (consist && CargoManager::Instance) {
        // A restored train that is still held stands at rest, so the earlier answer is carried on;
        // otherwise saving twice in a row would lose it.
        trip.wasMoving = std::abs(consist->Speed()) >= CargoManager::Instance->stopSpeed ||
                         (consist->HeldAfterRestore() && resumedWhileMoving);
    }
    trip.lakeStop = IsRecorded();
    trip.lakeAssist = trip.lakeStop && lakeAssistUsed;
    trip.lakeAlighted = trip.lakeStop && lakeAlightReported;
    trip.lakeResumed = trip.lakeStop && lakeStopOnResume;
    // Without the consist test, an expired hold and a missing train would both be null and compare
    // as equal.
    trip.lakeHold = consist && assistedArrival.lock() == consist;
}

void LakeStop::Restore(const TripCheckpoint& trip) {
    assistedArrival = trip.lakeHold ? TrainSpawner::DeployedConsist() : nullptr;
    lakeStopLocomotive = trip.lakeStop ? TrainSpawner::DeployedLocomotive() : nullptr;
    lakeAssistUsed = trip.lakeAssist;
    lakeAlightReported = trip.lakeAlighted;
    lakeStopOnResume = trip.lakeResumed;
    resumedWhileMoving = trip.wasMoving;
}

}  // namespace Railway::Game
