#pragma once

#include "game/track/TrackPathWalker.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Railway {

namespace Game {
struct GameState;
struct LocomotiveDefinition;
struct OwnedLocomotive;
struct TripCheckpoint;
}  // namespace Game

class LocomotiveController;
class RailVehicle;
class TrainConsist;
class TrainInteraction;
class TrainLayout;
struct ResolvedVehicle;

/// Turns the player's saved train into vehicles on the track, and back.
///
/// The train is absent, stands in the depot to be looked at (the showroom), or is out on the line. While it is out
/// the spawner keeps the locomotive's record in step with the running one, and writes the trip into every save so
/// that it survives a restart.
class TrainSpawner final : public Component {
public:
    static inline Ref<TrainSpawner> Instance;
    /// Where a departing train is to be built, around its middle, instead of leaving from the depot.
    static inline std::function<std::optional<TrackCursor>()> DepartAt;

    std::vector<Ref<TrackNode>> depotDeadEnds;  ///< the first free one is used
    float bufferGap = 6;                        ///< metres from the buffer stop to the first coupler
    bool enterCabOnDeploy = true;               ///< also when a trip is restored
    bool lockPlayerToTrain = true;              ///< the player never walks
    Ref<Object> depotViewPoint;                 ///< the view while no train is out; none looks at the first dead end

    bool IsDeployed() const { return loco && onLine; }
    bool InShowroom() const { return loco && !onLine; }
    /// In the depot or on the line.
    LocomotiveController* Locomotive() const { return loco; }
    const std::shared_ptr<Game::OwnedLocomotive>& LocomotiveRecord() const { return locoRecord; }
    /// The train's vehicles from its tail to its locomotive. An index here is a vehicle's slot in a saved trip.
    const std::vector<Ref<Object>>& Spawned() const { return spawned; }

    /// The player's locomotive and its consist while the train is out on the line; otherwise none.
    static LocomotiveController* DeployedLocomotive();
    static std::shared_ptr<TrainConsist> DeployedConsist();

    /// Replaces the showroom train. A record with uid 0 stands for a locomotive that the player does not own.
    Outcome ShowInDepot(std::shared_ptr<Game::OwnedLocomotive> record,
                        std::shared_ptr<const Game::LocomotiveDefinition> definition, bool withWagons);
    Outcome CanDepart() const;
    /// Sends the selected locomotive out, building its train unless that already stands in the depot.
    Outcome Depart();
    /// Builds the selected train anew and sends it out.
    Outcome TryDeploy();
    Outcome CanReturn() const;
    /// `force` also takes back a train that is still moving.
    Outcome TryReturn(bool force = false);
    void Despawn();

    /// Copies fuel and condition into the locomotive's record and reports the distance driven.
    void Sync();

    /// Writes the running trip into the state. A train that is not wholly on the track leaves the last one there.
    void CaptureTrip(Game::GameState& state);
    /// Rebuilds the saved trip, provided that the garage and the track still match it.
    bool RestoreTrip(Game::GameState& state);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPause(bool inBackground) override;

    void OnGameReady();
    void OnGarageChanged();

    Outcome ShowSelected();
    TrainLayout CreateVehicles(std::shared_ptr<Game::OwnedLocomotive> record,
                               const Game::LocomotiveDefinition& definition, bool withWagons);
    /// A cursor at the first dead end with no vehicle near it, facing out of the depot.
    std::optional<TrackCursor> FreeDeadEnd();
    bool AllPlaced() const;
    Routine CoupleWhenPlaced();
    void CoupleSpawned();
    std::optional<int> SlotOf(const RailVehicle& vehicle) const;
    void CopyStateToRecord();

    void RecordVehicles(const TrainConsist& consist, Game::TripCheckpoint& trip) const;
    void RebuildConsists(const std::vector<ResolvedVehicle>& vehicles);
    void RestoreWreck(const Game::TripCheckpoint& trip);

    void ApplyWalking(TrainInteraction& player) const;
    void ParkPlayer() const;
    void PutPlayerBesideDepot() const;

    std::vector<Ref<Object>> spawned;
    Ref<LocomotiveController> loco;
    std::shared_ptr<Game::OwnedLocomotive> locoRecord;
    bool onLine = false;
    float syncTimer = 0;      ///< seconds of game time since the last sync
    float pendingMeters = 0;  ///< driven, but not yet on the odometer
    TrackPathWalker walker;
    RoutineHandle coupleRoutine;
};

}  // namespace Railway
