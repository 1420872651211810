#pragma once

#include "game/Prelude.h"

namespace Railway::Game {

/// A place on the streets of the towns. Their pedestrians know it as `CityWalkers::Street`.
struct Street {
    int path = 0;     ///< the street
    int segment = 0;  ///< the index of the first point of the piece that it lies on
    Vec3 point;
};

}  // namespace Railway::Game
