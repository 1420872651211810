#pragma once

#include "game/track/TrackPathWalker.h"

#include <optional>
#include <string>
#include <vector>

namespace Railway {

class CargoStation;
class LocomotiveController;
class TrainConsist;
class TrainInteraction;

/// Drives the player's train to a station or an industry and stops it in the middle of the zone.
///
/// It plans a route, sets the switches on it, and keeps to limits, signals and the traffic ahead. It works the
/// controls in the player's name, so the player is back in charge with the first touch of a lever.
class Autopilot final : public Component {
public:
    static inline Ref<Autopilot> Instance;

    float wrongWayFactor = 4;      ///< factor on the length of track that is run against its usual direction
    float switchPenalty = 60;      ///< metres added for each switch, so that a route keeps to its track
    float brakingFraction = 0.4f;  ///< share of the brakes that a smooth stop plans with
    float switchLookahead = 250;   ///< metres before a switch at which it is set

    bool Active() const { return active; }
    CargoStation* Target() const { return target; }
    /// To the stopping point, along the route.
    float RemainingMeters() const { return remainingMeters; }

    Outcome IsAvailable() const;
    Outcome TryStart(CargoStation* zone);
    /// Leaves the controls as they are. The message, if any, goes to the driver.
    void Stop(const std::string& message = {});

private:
    class SpeedTarget;

    void OnWake() override;
    void OnUpdate() override;
    void OnManualInput();

    bool Plan(const TrainConsist& consist, int sign, const CargoStation& zone);
    std::optional<float> TrackProgress(const TrainConsist& consist);
    void RecoverRoute(const TrainConsist& consist);
    void Drive(const TrainConsist& consist, float progress);
    float SetSwitchesAhead(float progress);
    void ObeySignal(const TrainConsist& consist, float topSpeed, SpeedTarget& speed) const;
    void Arrive();

    bool active = false;
    Ref<CargoStation> target;
    float remainingMeters = 0;
    std::vector<TrackSpan> spans;  ///< from where the train's front was to where it shall stop
    float stopDistance = 0;        ///< the length of `spans`
    int dirSign = 0;               ///< +1 when the consist's end A leads
    Ref<TrainInteraction> interaction;
    Ref<LocomotiveController> loco;
    float lostTime = 0;       ///< seconds that the front has been off the route
    float lastProgress = 0;   ///< path distance at which it was last seen
    double waitMsgAt = -100;  ///< game time
};

}  // namespace Railway
