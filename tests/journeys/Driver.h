#pragma once

#include "game/track/TrackPathWalker.h"
#include "game/trains/SpeedLimits.h"
#include "journeys/Player.h"

#include <initializer_list>

namespace Railway::Game {

/// The player's skill at the lever: takes the train to a site as a careful person would.
///
/// The driver keeps to the limits, waits at red signals and behind other trains, throws the switches that the route
/// guide marks, and stops for whatever is on the line until it has gone.
class Driver {
public:
    explicit Driver(Player& player) : player(player) {}

    /// Ends with the train standing in the middle of one of the site's zones, with its brakes on.
    void DriveTo(const std::string& site);
    /// The same, and expects the way to have led under a limit of each of these kinds, such as a bridge.
    void DriveToByWayOf(const std::string& site, std::initializer_list<SpeedLimits::Kind> kinds);

private:
    void LookAhead();
    void FollowTheRoute();
    void WaitForTheLineToClear();
    void WorkLever(float wantedSpeed);

    /// Metres from the front of the train; infinite when there is no such thing in sight.
    float DistanceToStop(const std::string& site) const;
    float DistanceToRedSignal() const;
    float DistanceToObstacle() const;
    float DistanceToOtherTrain() const;

    Player& player;
    TrackPathWalker ahead;
    Ref<Object> cleared;  ///< the last obstacle that was waited out; its scene stays for a while
};

}  // namespace Railway::Game
