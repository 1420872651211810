#include "content/map/Walkways.h"

#include "content/map/MapBuild.h"
#include "game/traffic/CityWalkers.h"

namespace Railway::Content {

namespace {

/// The stations look for the routes on the object that holds the streets.
Object& Pedestrians(MapBuild& map) {
    return map.scenery.Group("Pedestrians").Root();
}

}  // namespace

void AddStreet(MapBuild& map, const std::vector<Vec3>& points) {
    auto& walkers = Pedestrians(map).GetOrAdd<Game::CityWalkers>();
    walkers.radius = 150;  // metres; from further off a figure is a speck
    walkers.starts.push_back(static_cast<int>(walkers.points.size()));
    walkers.points.insert(walkers.points.end(), points.begin(), points.end());
}

void AddRoute(MapBuild& map, Game::RouteWalkers::Route route) {
    Pedestrians(map).GetOrAdd<Game::RouteWalkers>().routes.push_back(std::move(route));
}

}  // namespace Railway::Content
