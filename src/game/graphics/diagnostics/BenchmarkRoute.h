#pragma once

#include "game/Prelude.h"

#include <vector>

namespace Railway::Game {

struct BenchmarkSpot {
    std::string id;    ///< for analytics
    std::string name;  ///< for the report
    Vec3 pos;          ///< of the eye
    float yaw = 0;     ///< degrees about the vertical: 0 looks along +z, 90 along +x

    /// Where the camera looks once it has turned by this share of a circle.
    Quat Look(float turned) const;
};

/// The heavy and the light places of the world. They are found, not stored, so the route follows the map's edits.
namespace BenchmarkRoute {

/// City, station, throat, town, village, industry, forest and open line, as far as the world has them.
std::vector<BenchmarkSpot> FindSpots();

}  // namespace BenchmarkRoute
}  // namespace Railway::Game
