#pragma once

#include "game/track/TrackPathWalker.h"
#include "game/trains/TrainContacts.h"

#include <optional>

namespace Railway {

/// Advances one consist by one fixed step.
///
/// It sums the forces on the consist, looks as far ahead as the consist needs to stop, puts the automatic brake on if
/// it must, and moves the consist no further than the first thing in its way.
class TrainMotion {
public:
    explicit TrainMotion(const TrainManager& manager) : manager(manager) {}

    /// Returns the touch, if the consist ran into another.
    std::optional<Contact> Step(TrainConsist& consist, float dt);

private:
    /// Forces are in newtons, positive toward end A.
    struct Forces {
        float mass = 0;  ///< kg
        float grade = 0;
        float traction = 0;
        float rollingResistance = 0;  ///< always against the motion
        float brakeDeceleration = 0;  ///< m/s² with the brakes fully on
        float brakeCommand = 0;       ///< 0..1
        bool hasLocomotive = false;
    };

    /// What lies ahead, in metres from the leading coupler.
    struct Scan {
        int sign = 0;  ///< the way it looked: +1 beyond end A, -1 beyond end B, 0 not at all
        float trackLimit = Infinity;
        TrackStop stop = TrackStop::None;  ///< why the track ends at `trackLimit`
        NeighbourEnd train;
        float obstacle = Infinity;
        float signal = Infinity;
    };

    static bool WaitsForThrottle(TrainConsist& consist);
    static bool IsHeld(const TrainConsist& consist);
    Forces SumForces(const TrainConsist& consist, float dt) const;
    float NextSpeed(const TrainConsist& consist, const Forces& forces, int sign, float dt) const;
    static std::optional<Contact> Move(TrainConsist& consist, float shift, const Scan& scan);

    Scan ScanAhead(const TrainConsist& consist, int sign, float speed, float dt, float brakeDeceleration);
    void TrailSwitchesAhead(const TrainConsist& consist, float reach, Scan& scan) const;
    bool SwitchHeldByCrashTarget(const TrainConsist& consist, Ref<RailSwitch> railSwitch) const;
    float ProbeObstacles(float maxDistance) const;
    bool NeedsAutoBrake(const TrainConsist& consist, const Scan& scan, float brakeDeceleration) const;

    const TrainManager& manager;
    TrackPathWalker walker;
};

}  // namespace Railway
