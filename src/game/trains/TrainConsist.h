#pragma once

#include "game/track/TrackNavigator.h"

#include <memory>
#include <vector>

namespace Railway {

class LocomotiveController;
class RailVehicle;
class RearCab;

/// A train as the simulation sees it: a row of coupled vehicles that moves as one body with one signed speed.
///
/// A consist has no front of its own. Its first vehicle stands at end A and its last at end B; speed is positive
/// toward end A, and every bogie cursor faces that way. `TrainManager` makes, merges and splits consists. One that
/// was merged away or lost its last vehicle lives on, empty, for as long as anybody holds it.
class TrainConsist : public std::enable_shared_from_this<TrainConsist> {
public:
    /// End A first.
    const std::vector<Ref<RailVehicle>>& Vehicles() const { return vehicles; }
    int Count() const { return static_cast<int>(vehicles.size()); }
    bool IsEmpty() const { return vehicles.empty(); }
    /// -1 for a vehicle of another consist.
    int IndexOf(const RailVehicle* vehicle) const;
    /// None when the consist is empty.
    RailVehicle* EndVehicle(bool endA) const;

    float TotalMass() const;      ///< kg, cargo included
    float CouplerLength() const;  ///< metres over the outer couplers
    bool HasLocomotive() const;
    /// The locomotive nearest to end A that somebody drives.
    LocomotiveController* ControllingLocomotive() const;
    /// The first driving cab that closes the train, or none.
    RearCab* TailCab() const;

    /// The outer coupler of that end, facing away from the consist: where every look ahead starts. Invalid when the
    /// consist is empty.
    TrackCursor EndCouplerCursor(bool endA) const;

    /// Metres per second, positive toward end A.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    /// Metres per second, positive when that end leads.
    float SpeedToward(bool endA) const { return endA ? speed : -speed; }
    void SetSpeedToward(bool endA, float value) { speed = endA ? value : -value; }

    /// A restored trip stands still until its driver first opens the throttle.
    bool HeldAfterRestore() const { return heldAfterRestore; }
    void SetHeldAfterRestore(bool value) { heldAfterRestore = value; }
    bool Derailed() const { return derailed; }
    void SetDerailed(bool value) { derailed = value; }

    /// These four describe the last fixed step.
    bool AutoBrakeActive() const { return autoBrakeActive; }
    TrackStop StopAhead() const { return stopAhead; }
    bool ObstacleAhead() const { return obstacleAhead; }
    /// Another consist stood or ran within the look-ahead.
    bool ConsistAhead() const { return consistAhead; }

    /// The switches that the consist stands on, and thereby locks.
    const std::vector<Ref<RailSwitch>>& OccupiedSwitches() const { return occupiedSwitches; }
    bool Occupies(const Ref<RailSwitch>& railSwitch) const;

    /// Exchanges the roles of the two ends without moving anything.
    void ReverseOrientation();
    /// Moves every bogie along the track, toward end A for a positive distance, as far as the leading one gets.
    TrackMove Shift(float signedDistance);

private:
    friend class Derailment;
    friend class SwitchOccupancy;
    friend class TrainManager;
    friend class TrainMotion;

    /// Appends the vehicle at end B.
    void AddInternal(RailVehicle& vehicle);
    /// Hands the vehicles from that index on to the other consist's end B.
    void MoveTail(int firstIndex, TrainConsist& receiver);

    std::vector<Ref<RailVehicle>> vehicles;
    std::vector<Ref<RailSwitch>> occupiedSwitches;
    float speed = 0;
    bool heldAfterRestore = false;
    bool autoBrakeActive = false;
    TrackStop stopAhead = TrackStop::None;
    bool obstacleAhead = false;
    bool consistAhead = false;
    bool derailed = false;
    double noAutoCoupleUntil = 0;  ///< game time
};

/// One of the two ends of a consist.
struct ConsistEnd {
    std::shared_ptr<TrainConsist> consist;
    bool endA = true;

    RailVehicle* Vehicle() const { return consist->EndVehicle(endA); }
    /// Metres per second, positive when this end leads.
    float OutwardSpeed() const { return consist->SpeedToward(endA); }
};

/// The end of another consist that was found along the track; tests false when there was none.
struct NeighbourEnd : ConsistEnd {
    float gap = Infinity;  ///< metres of track to its coupler

    explicit operator bool() const { return consist != nullptr; }
};

}  // namespace Railway
