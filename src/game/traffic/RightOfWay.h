#pragma once

#include "game/track/TrackPathWalker.h"

namespace Railway::Game {

/// Lets the player's train go first where an AI train's route joins or crosses its way.
///
/// Signals show only what is occupied already, so two trains that run up to one junction together both see green.
class RightOfWay {
public:
    /// Metres from `progress` to where a train on this route should wait; infinite when it need not. A place nearer
    /// than `stoppingDistance` is passed, because stopping there would only block it.
    float DistanceToWait(const std::vector<TrackSpan>& route, float progress, float stoppingDistance);

private:
    /// From its rear, so that a junction stays taken until the whole train is through. False without a train.
    bool WalkThePlayersWay();
    bool JoinsThePlayersWay(const TrackSpan& span, const TrackSpan& next) const;

    TrackPathWalker playersWay;
};

}  // namespace Railway::Game
