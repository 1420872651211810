/*
 * Gathers the paths of all road vehicles in one shared component. Streets are added whole while
 * the towns are built. The country roads follow at the end, because they are cut where the ends of
 * streets and of other roads touch them, and vehicles can change paths only at such ends.
 */
#include "content/map/towns/Traffic.h"

#include "content/map/MapBuild.h"
#include "content/vehicles/RoadVehicles.h"
#include "game/traffic/LevelCrossing.h"
#include "game/traffic/RoadTraffic.h"

#include <set>

namespace Railway::Content {

using Game::RoadPath;
using Game::RoadTraffic;

namespace {

constexpr float PointSpacing = 5;  ///< metres
constexpr float LaneWidth = 6.5f;  ///< metres; narrower roads are quiet and slow
constexpr int ShortestPiece = 6;   ///< points; vehicles never turn onto less

RoadTraffic& Traffic(MapBuild& map) {
    return map.scenery.Group("Road traffic").Root().GetOrAdd<RoadTraffic>();
}

/// Vehicles turn only at the end of a path, so a road is cut wherever another one joins it.
std::set<int> Cuts(const Road& road, const std::vector<Vec3>& roadEnds) {
    const int last = static_cast<int>(road.points.size()) - 1;
    std::set<int> cuts{0, last};
    // Keeping six points from both ends and between cuts leaves no short piece. With last = 20 and
    // ends touching points 3, 8 and 9, only 8 becomes a cut. A road with last below 12 stays
    // whole.
    for (int point = ShortestPiece, previous = 0; point <= last - ShortestPiece; ++point) {
        // An end that lies on the road is at most half a spacing from the nearest point, so 0.6
        // finds it with a little to spare.
        const auto joins = [&](Vec3 end) { return Distance(end, road.points[point]) < road.spacing * 0.6f; };
        if (point - previous >= ShortestPiece && std::ranges::any_of(roadEnds, joins)) cuts.insert(previous = point);
    }
    return cuts;
}

RoadPath PieceOf(MapBuild& map, int index, int first, int last) {
    const Road& road = map.country.roads[index];
    const bool lane = road.width < LaneWidth;
    // The last point is included, so the next piece starts exactly where this one ends.
    RoadPath path{.points = {road.points.begin() + first, road.points.begin() + last + 1},
                  .speed = lane ? 10.f : 15.f,
                  .lane = road.width / 4,
                  .weight = lane ? 0.4f : 1.f,
                  .busShare = lane ? 0.f : 0.04f};
    for (size_t i = 0; i < map.country.crossings.size(); ++i) {
        const RoadCrossing& crossing = map.country.crossings[i];
        // Measured from the start of this piece. A crossing right on a cut goes to the later
        // piece, since the range leaves out its end.
        const float at = crossing.along - road.spacing * static_cast<float>(first);
        if (crossing.road == index && at >= 0 && at < road.spacing * static_cast<float>(last - first))
            path.crossings.push_back({map.roadCrossings[i], at});
    }
    return path;
}

}  // namespace

std::vector<Vec3> EvenPoints(const std::vector<Vec3>& corners) {
    std::vector<Vec3> points{corners.front()};
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        // Rounding up keeps steps within 5 m: 12 m makes three of 4 m. Two equal corners make no
        // pieces, so nothing is added or divided by zero.
        const int pieces = CeilToInt(Distance(corners[i], corners[i + 1]) / PointSpacing);
        for (int piece = 1; piece <= pieces; ++piece)
            points.push_back(Lerp(corners[i], corners[i + 1], static_cast<float>(piece) / static_cast<float>(pieces)));
    }
    return points;
}

void AddRoad(MapBuild& map, RoadPath road) {
    Traffic(map).paths.push_back(std::move(road));
}

void FinishTraffic(MapBuild& map) {
    const Country& country = map.country;
    RoadTraffic& traffic = Traffic(map);
    std::vector<Vec3> ends;
    // Collected before the loop below adds its pieces, so their cuts do not count as ends
    // themselves.
    for (const RoadPath& path : traffic.paths) ends.insert(ends.end(), {path.points.front(), path.points.back()});
    for (const Road& road : country.roads) ends.insert(ends.end(), {road.points.front(), road.points.back()});

    for (int index = 0; index < std::ssize(country.roads); ++index) {
        const std::set<int> cuts = Cuts(country.roads[index], ends);
        // Walks neighbouring pairs: cuts at 0, 8 and 20 give the pieces 0 to 8 and 8 to 20.
        for (auto first = cuts.begin(), last = std::next(first); last != cuts.end(); first = last++)
            traffic.paths.push_back(PieceOf(map, index, *first, *last));
    }
    // Houses and woods hide what is further off, so the same vehicles make busier streets when they keep closer.
    traffic.spawnRadius = 400;
    traffic.despawnRadius = 480;
    traffic.builtinCars = RoadVehicles::Cars();
    traffic.builtinTrucks = RoadVehicles::Trucks();
    traffic.builtinBuses = RoadVehicles::Buses();
}

}  // namespace Railway::Content
