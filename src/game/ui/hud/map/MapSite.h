#pragma once

#include "game/Prelude.h"
#include "game/core/CatalogDefinitions.h"

#include <vector>

namespace Railway::Game {

/// A station, an industry or the base, as one point of the map however many zones it has.
struct MapSite {
    std::string factoryId;
    Vec3 world;  ///< the mean of its zones' centres
    Color color;

    /// Every site that has a zone, in the order of their first zones.
    static std::vector<MapSite> Survey();
    static Color KindColor(FactoryKind kind);
};

/// Where the player is, and which way they face.
struct MapPlayer {
    Vec3 position;
    float heading = 0;  ///< degrees clockwise from north

    /// From their locomotive, or else from the camera.
    static MapPlayer Locate();
};

}  // namespace Railway::Game
