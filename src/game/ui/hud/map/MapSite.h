#pragma once

#include "game/Prelude.h"
#include "game/core/CatalogDefinitions.h"

#include <vector>

namespace Railway::Game {

/// A station, an industry or the base, as one point of the map however many zones it has; or the depot.
struct MapSite {
    static constexpr const char* DepotId = "depot";

    std::string factoryId;
    Vec3 world;  ///< the mean of its zones' centres
    Color color;
    /// The text and the icon of a place that the catalog does not know, and which is no target either: the depot.
    std::string nameKey = {}, iconKey = {};

    /// Every site that has a zone, in the order of their first zones, and then the depot.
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
