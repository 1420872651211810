#pragma once
// PROVISIONAL

#include "game/Prelude.h"

#include <vector>

namespace Railway {
class LevelCrossing;
}

namespace Railway::Game {

/// People on footbridges, underpasses and foot crossings. It shares its object with `CityWalkers`.
class RouteWalkers final : public Component {
public:
    struct Route {
        std::vector<Vec3> points;        ///< in the world
        Ref<LevelCrossing> gate;         ///< where it crosses the tracks, if it does
        float gateFrom = 0, gateTo = 0;  ///< metres along the route between which it does
        float weight = 1;                ///< the relative chance of being chosen
    };

    std::vector<Route> routes;
};

}  // namespace Railway::Game
