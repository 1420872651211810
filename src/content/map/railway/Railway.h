#pragma once

#include "content/map/MapBuild.h"

/// The builders of the railway.
namespace Railway::Content {

/// Nodes and segments, station zones, speed limits, buffer stops, and the spawner at the depot. Fills `map.segments`,
/// so it comes first.
void BuildNetwork(MapBuild& map);
void BuildSignals(MapBuild& map);
void BuildOverheadLine(MapBuild& map);
/// The feet of the overhead line's masts.
std::vector<Vec3> OverheadMasts(const Country& country);
void BuildBridges(MapBuild& map);
void BuildTunnels(MapBuild& map);
/// Fills `map.roadCrossings` and `map.footCrossings`.
void BuildLevelCrossings(MapBuild& map);

/// Whether a cell of the terrain would wall up the mouth of a tunnel. Its portal hides the hole that is left.
bool BlocksTunnel(const Country& country, int x, int z);

}  // namespace Railway::Content
