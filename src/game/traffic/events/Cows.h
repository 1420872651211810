#pragma once

#include "game/traffic/events/Obstacle.h"

namespace Railway::Game {

/// A few cows on the track. The horn drives them off, and so does a train that stands and waits.
class Cows final : public Obstacle {
public:
    Cows(Object& root, const TrackEventSettings& settings);

    void Meet(const Approach& train) override;

private:
    float waited = 0;  ///< seconds
};

}  // namespace Railway::Game
