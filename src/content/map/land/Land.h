#pragma once

#include "content/map/MapBuild.h"

/// The builders of the open country.
namespace Railway::Content {

/// Paints the fields, and so keeps them free.
void SowFields(MapBuild& map);
/// The roads of the plan, with their bridges.
void BuildRoads(MapBuild& map);
/// What a traveller passes between places: hedges, haystacks, boulders, reeds, boats, kilometre posts.
void BuildWayside(MapBuild& map);
/// One renderer for each patch, under "Water": "River" where it flows and "Still water" where it does not.
void BuildWater(MapBuild& map);
/// The tiles with their ground and trees, the far forest and the picture for the map screen. It comes last, because
/// it reads what everybody else has reserved, painted and planted.
void BuildTerrain(MapBuild& map);

}  // namespace Railway::Content
