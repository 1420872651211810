#pragma once

#include "game/Prelude.h"

namespace Railway::Game {

/// What a designer tunes of the events on the line. `TrackEvents` carries these. A pair is the least and the most.
struct TrackEventSettings {
    Vec2 firstDelay{150, 300};   ///< seconds of driving before the first event
    Vec2 interval{300, 540};     ///< seconds of driving from the end of one to the next
    Vec2 spawnAhead{700, 1100};  ///< metres from the train's front

    float hornRange = 400;           ///< metres within which the horn drives cows away
    float stopRange = 450;           ///< metres within which a stop before an obstacle counts
    float carWait = 6;               ///< seconds that it takes to start the stalled car
    int repairKmh = 25;              ///< the limit through repair works
    float repairLength = 300;        ///< metres
    float tractorDelay = 1.5f;       ///< seconds at the fallen tree before the tractor comes
    float tractorCallDistance = 60;  ///< metres within which even a moving train is at the tree

    int cowFine = 150, carFine = 300, treeFine = 250;  ///< coins
};

}  // namespace Railway::Game
