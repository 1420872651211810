#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway {
class TrainConsist;
}

namespace Railway::Game {

struct TripCheckpoint;

/// Leads a new player through the first trip.
class Tutorial final : public Component {
public:
    static inline Ref<Tutorial> Instance;

    static bool Active() { return false; }

    bool HoldsDeparture(const TrainConsist&) const { return false; }
    bool ShouldHoldAtLake(const TrainConsist&, float /*delta*/) { return false; }
    void CaptureTrip(TripCheckpoint&) const {}
};

}  // namespace Railway::Game
