#pragma once

#include "game/traffic/RouteWalkers.h"

namespace Railway::Content {

struct MapBuild;

/// A pavement along which townspeople stroll, and from which passengers come. Its points are at walking height.
void AddStreet(MapBuild& map, const std::vector<Vec3>& points);
/// A way that people walk from end to end.
void AddRoute(MapBuild& map, Game::RouteWalkers::Route route);

}  // namespace Railway::Content
