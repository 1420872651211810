#pragma once

#include "game/traffic/Polyline.h"

#include <map>
#include <optional>
#include <span>

namespace Railway {
class LevelCrossing;
}

namespace Railway::Game {

/// One two-way road. Lights stand only at its ends, so a street is cut at every junction that has them.
struct RoadPath {
    struct Crossing {
        Ref<LevelCrossing> crossing;
        float at = 0;  ///< metres from the start; worked out from its position when that is within 15 m of the road
    };

    std::vector<Vec3> points;  ///< its axis at the height of the roadway, one every 4 to 6 m
    float speed = 14;          ///< m/s
    float lane = 1.7f;         ///< metres from the axis to the middle of a lane
    float weight = 1;          ///< its share of the traffic
    float busShare = 0;        ///< of the vehicles that appear on it
    std::vector<Crossing> crossings;
    int lightAxis = -1;  ///< of `CityTrafficLights`; -1 has no lights
    bool lightAtStart = false, lightAtEnd = false;
    float lightStopStart = 0, lightStopEnd = 0;  ///< metres from each end to its stop line
};

/// The roads, measured and joined up. There are no junction objects: wherever a road ends near a point of another,
/// vehicles may turn onto that one.
class RoadNetwork {
public:
    static constexpr float GridCell = 160;  ///< metres

    /// A point of a road.
    struct Link {
        int path = 0, point = 0;
    };
    /// A way to drive on: +1 follows the order of the road's points.
    struct Turn {
        Link onto;
        int dir = 1;
    };

    RoadNetwork(std::vector<RoadPath> roads, float joinRadius);

    const RoadPath& Path(int path) const { return paths[path]; }
    const Polyline& Line(int path) const { return lines[path]; }
    bool IsEmpty() const { return spawnPlaces.empty(); }
    int LinkCount() const;

    /// Where vehicles may appear, in the cell that lies so many cells from the point's.
    std::span<const Link> SpawnPlaces(Vec3 point, Vec2i cellOffset) const;
    /// A random way on for one who reaches the end of a road, heading `forward`; none at a dead end.
    std::optional<Turn> ChooseTurn(int path, int dir, Vec3 forward) const;

private:
    using Grid = std::map<std::pair<int, int>, std::vector<Link>>;

    static std::span<const Link> At(const Grid& grid, std::pair<int, int> key);
    void LocateCrossings(int path);
    void Join(float joinRadius);
    std::vector<Link> Near(const Grid& points, int path, Vec3 end, float joinRadius) const;
    Vec3 PointOf(Link link) const { return lines[link.path].Points()[link.point]; }

    std::vector<RoadPath> paths;
    std::vector<Polyline> lines;
    std::vector<std::vector<Link>> linksStart, linksEnd;  ///< of each path, at its first and its last point
    Grid spawnPlaces;
};

}  // namespace Railway::Game
