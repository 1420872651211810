#pragma once

#include "game/track/TrackPathWalker.h"

#include <vector>

namespace Railway {

class TrainConsist;

/// Locks the switches that a consist stands on, so that none is thrown between its bogies.
class SwitchOccupancy {
public:
    SwitchOccupancy();

    /// Also forces each of those switches over to the branch that the consist is really on.
    void Update(TrainConsist& consist);
    static void ReleaseSwitches(TrainConsist& consist);

private:
    void CollectSwitchesUnder(const TrainConsist& consist);

    TrackPathWalker occupancyWalker;
    std::vector<Ref<RailSwitch>> switchBuffer;  ///< those under the consist in this step
};

}  // namespace Railway
