#pragma once

#include "game/track/TrackPathWalker.h"
#include "game/traffic/RightOfWay.h"

#include <memory>
#include <vector>

namespace Railway {
class CargoStation;
class LocomotiveController;
class TrainConsist;
}  // namespace Railway

namespace Railway::Game {

struct LocomotiveDefinition;

/// The driver of one of the other trains on the network, on its locomotive's object.
///
/// A passenger train goes from station to station, a freight train from one far place to the next. The driver plans
/// only while standing, sets the switches on the way, and minds signals, trains ahead and the player at junctions. A
/// jam is not reasoned about: after a minute's wait the driver tries for somewhere else.
class AiTrain final : public Component {
public:
    enum class Kind { Passenger, Freight };

    Kind kind = Kind::Passenger;
    float cruiseKmh = 70;
    Vec2 dwellSeconds{18, 32};          ///< the shortest and the longest stop at a station
    float brakingFraction = 0.6f;       ///< share of the brakes that a smooth stop plans with
    float consistAcceleration = 0.45f;  ///< m/s² of the whole train at full power
    float brakeDeceleration = 1.5f;     ///< m/s² at full braking

    std::vector<Ref<Object>> vehicles;                  ///< all that were built for this train, from its head
    std::shared_ptr<const LocomotiveDefinition> model;  ///< none for a train of boxes

    /// The train sets off once `count` vehicles have coupled.
    void Init(Kind trainKind, LocomotiveController& locomotive, int count);

    LocomotiveController* Loco() const { return loco; }
    /// None until the locomotive is on the track.
    std::shared_ptr<TrainConsist> Consist() const;
    /// Assembled and under control.
    bool Ready() const { return ready; }
    /// Seconds of standing with no stop to serve.
    float StuckSeconds() const { return stuckSeconds; }
    bool HasRoute() const { return hasRoute; }
    /// The spans that it drives, in order; empty without a route.
    const std::vector<TrackSpan>& Route() const { return route; }
    /// +1 when the route is driven with the consist's end A leading.
    int MoveSign() const { return moveSign; }
    bool Yielding() const { return yielding; }
    /// The platform that it is bound for; none on the way to anywhere else.
    CargoStation* TargetStation() const { return targetStation; }

    /// Raised when the train comes to stand at the end of its route.
    Event<> Arrived;

    /// Stops, and then leaves the way it came.
    void YieldWay();

private:
    struct Target;
    enum class Aim { Usual, Anywhere };

    void OnUpdate() override;
    void OnDestroy() override;

    bool Assemble();
    void CoupleAll();
    /// The consist of the first of `vehicles` that is not in the locomotive's; none when all are.
    std::shared_ptr<TrainConsist> FirstPartApart() const;
    void RemoveStrays(const TrainConsist& consist);
    void TuneLocomotive(const TrainConsist& consist);

    void CountStanding(float speed);
    void HoldBrake();
    void GiveWay(const TrainConsist& consist);
    void Dwell();
    void AwaitRoute(const TrainConsist& consist);
    void Drive(const TrainConsist& consist);
    /// Metres along the route, or -1 off it.
    float Progress(const TrackCursor& front) const;
    float ClearWayAhead(const TrainConsist& consist, const TrackCursor& front, float progress);
    void Arrive();

    bool PickAndPlan(const TrainConsist& consist, int onlySign, Aim aim);
    std::vector<Target> PickStationZones(const TrainConsist& consist) const;
    std::vector<Target> PickFarSegment() const;

    Ref<LocomotiveController> loco;
    int expectedCount = 0;
    bool ready = false;
    float readyWait = 0;    ///< seconds spent assembling
    float coupleTimer = 0;  ///< seconds to the next attempt to couple

    std::vector<TrackSpan> route, trial;
    float routeLength = 0;
    bool hasRoute = false;
    int moveSign = 1;
    RightOfWay rightOfWay;
    Ref<CargoStation> lastStation, targetStation;

    float dwell = 0;           ///< seconds left to stand
    float replanCooldown = 0;  ///< seconds to the next attempt to plan
    int planFailures = 0;      ///< in a row
    float stuckSeconds = 0;
    float nextStuckReplan = 60;  ///< the value of `stuckSeconds` at which the route is given up
    bool yielding = false;
    int yieldTries = 0;
};

}  // namespace Railway::Game
