#pragma once

#include "game/Prelude.h"

#include <set>

namespace Railway {
class LocomotiveController;
}

namespace Railway::Game {

/// Tells analytics whether a player who was put back on the line carries on: moves the train, reaches another station.
class RestoredTripWatch {
public:
    /// With no locomotive there is nothing to watch.
    RestoredTripWatch(LocomotiveController* restored, int visit);
    RestoredTripWatch() = default;

    void Update();

private:
    Ref<LocomotiveController> restoredTrain;  ///< none once the watch is over
    int restoredVisit = 0;                    ///< the save's session count
    Vec3 restoredBogiePosition;               ///< of the front bogie
    std::set<std::string> startingStations;
    bool continuedTrip = false;
};

}  // namespace Railway::Game
