#pragma once

#include "content/map/towns/Settlement.h"

namespace Railway::Content {

/// Builds the city, the town and the villages, and opens all roads to traffic.
void BuildTowns(MapBuild& map);

void BuildCity(Settlement& city);
void BuildMarketTown(Settlement& town);
void BuildVillage(Settlement& village);

/// Lawns, walks and trees round a bandstand, or round whatever already stands in the middle.
void LayOutPark(Settlement& town, Rect land);
/// A gravel lane along x or z, with lamps and people.
void LayLane(Settlement& town, Vec2 from, Vec2 to);
/// Flowers, bushes and trees, low enough for the house fronts to be seen over them from a train.
void PlantBorder(Settlement& town, Vec2 from, Vec2 to);
/// A row of parcels on a lane of their own, facing the station from across the line.
void SettleFarSide(Settlement& town, const Developer& developer);

/// Tells the components that bring the country to life where its chimneys, ponds, fields, woods and viewpoints are.
/// Call it when everything but the terrain stands.
void BuildWorldLife(MapBuild& map);

}  // namespace Railway::Content
