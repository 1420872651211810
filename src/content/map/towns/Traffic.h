#pragma once

#include "game/traffic/RoadNetwork.h"

namespace Railway::Content {

struct MapBuild;

/// A polyline with as many points as traffic needs.
std::vector<Vec3> EvenPoints(const std::vector<Vec3>& corners);

/// Opens a street to the map's one `RoadTraffic`.
void AddRoad(MapBuild& map, Game::RoadPath road);
/// Opens the country roads, with their level crossings, and supplies the vehicles. Call it after the last `AddRoad`.
void FinishTraffic(MapBuild& map);

}  // namespace Railway::Content
