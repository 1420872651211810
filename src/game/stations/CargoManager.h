#pragma once
// PROVISIONAL

#include "game/Prelude.h"
#include "game/core/TripCheckpoint.h"

namespace Railway {
class CargoStation;
class TrainConsist;
}  // namespace Railway

namespace Railway::Game {

/// Serves the train that stands in a station: loading, unloading, boarding and alighting.
class CargoManager final : public Component {
public:
    using Operation = CargoOperation;
    using OpType = CargoOpType;

    static inline Ref<CargoManager> Instance;

    TrainConsist* CurrentConsist() const { return nullptr; }
    CargoStation* CurrentStation() const { return nullptr; }

    void CaptureTrip(TripCheckpoint&) const {}
    void ResumeTripService(const TripCheckpoint&) {}
    void FinishTripService(TrainConsist&) {}
};

}  // namespace Railway::Game
