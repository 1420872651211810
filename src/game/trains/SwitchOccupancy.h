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
    static void Release(TrainConsist& consist);

private:
    void CollectSwitchesUnder(const TrainConsist& consist);

    TrackPathWalker walker;
    std::vector<Ref<RailSwitch>> found;
};

}  // namespace Railway
