/*
 * Turns separate road axes into a graph that vehicles can drive, by measuring each road and
 * finding where its two ends come near points of other roads. The constructor does all of this
 * once, and the public methods then only read the result: `SpawnPlaces` looks up points in a
 * coarse grid, and `ChooseTurn` draws from the links found at a road's end. `paths`, `lines`,
 * `linksStart` and `linksEnd` share one index, so they must keep the same order and size.
 */
#include "game/traffic/RoadNetwork.h"

#include "engine/base/WeightedPick.h"
#include "game/traffic/LevelCrossing.h"

#include <algorithm>

namespace Railway::Game {

namespace {

constexpr float CrossingReach = 15;    ///< metres from a road within which a crossing's position is trusted
constexpr float JoinCell = 8;          ///< metres, at least
constexpr float ShortestEntered = 20;  ///< metres of road
constexpr float TurningBack = -0.55f, StraightOn = 0.75f;  ///< cosines of the turn
constexpr float LeastWeight = 0.2f, StraightOnBonus = 1.3f;

std::pair<int, int> Key(Vec3 point, float cell, Vec2i offset = {}) {
    return {FloorToInt(point.x / cell) + offset.x, FloorToInt(point.z / cell) + offset.y};
}

}  // namespace

// Roads of fewer than two points must go before anything is indexed, because links and spawn
// places store positions in the list that remains. `Join` comes last, as it needs the lines of all
// roads.
RoadNetwork::RoadNetwork(std::vector<RoadPath> roads, float joinRadius) : paths(std::move(roads)) {
    std::erase_if(paths, [](const RoadPath& road) { return road.points.size() < 2; });
    for (int path = 0; path < std::ssize(paths); ++path) {
        const Polyline& line = lines.emplace_back(paths[path].points);
        LocateCrossings(path);
        for (int point = 0; point < line.LastPoint(); point += 2)
            spawnPlaces[Key(line.Points()[point], GridCell)].push_back({path, point});
    }
    Join(joinRadius);
}

int RoadNetwork::LinkCount() const {
    size_t count = 0;
    for (int path = 0; path < std::ssize(paths); ++path) count += linksStart[path].size() + linksEnd[path].size();
    return static_cast<int>(count);
}

std::span<const RoadNetwork::Link> RoadNetwork::SpawnPlaces(Vec3 point, Vec2i cellOffset) const {
    return At(spawnPlaces, Key(point, GridCell, cellOffset));
}

// Each link is tried both ways along its road. Of two roads with weight 1, one straight on gets
// 1.3 and one to the side 1; a turn back sharper than about 123° is refused.
std::optional<RoadNetwork::Turn> RoadNetwork::ChooseTurn(int path, int dir, Vec3 forward) const {
    struct Candidate {
        Turn turn;
        float weight;
    };
    std::vector<Candidate> candidates;
    for (const Link link : dir > 0 ? linksEnd[path] : linksStart[path]) {
        const Polyline& line = lines[link.path];
        if (line.Length() < ShortestEntered) continue;
        for (const int way : {1, -1}) {
            // Looks up to two points on, held to the road's ends. From the last point onward the
            // heading is zero, so that way is dropped below.
            const Vec3 heading = Flat(line.Points()[Clamp(link.point + 2 * way, 0, line.LastPoint())] - PointOf(link));
            const float cosine = Dot(Normalized(heading), forward);
            if (LengthSquared(heading) < 0.0001f || cosine < TurningBack) continue;
            const float weight = std::max(paths[link.path].weight, LeastWeight);
            candidates.push_back({{link, way}, weight * (cosine > StraightOn ? StraightOnBonus : 1)});
        }
    }
    if (candidates.empty()) return std::nullopt;
    return WeightedPick(candidates, &Candidate::weight).turn;
}

std::span<const RoadNetwork::Link> RoadNetwork::At(const Grid& grid, std::pair<int, int> key) {
    const auto cell = grid.find(key);
    return cell == grid.end() ? std::span<const Link>() : cell->second;
}

// A crossing that is null, or 15 m or more from the road, keeps the `at` it was given.
void RoadNetwork::LocateCrossings(int path) {
    for (auto& [crossing, at] : paths[path].crossings) {
        if (!crossing) continue;
        const Polyline::Nearest nearest = lines[path].NearestTo(crossing->Owner().Position());
        if (nearest.distance < CrossingReach) at = nearest.along;
    }
}

// Cells are no smaller than the radius, so the 3 by 3 block that `Near` reads holds everything in
// reach. With 7 m the cells are 8 m: an end at x = 15 lies in cell 1, and cells 0 to 2 span 0 to
// 24.
void RoadNetwork::Join(float joinRadius) {
    Grid points;
    for (int path = 0; path < std::ssize(lines); ++path)
        for (int point = 0; point <= lines[path].LastPoint(); ++point)
            points[Key(PointOf({path, point}), std::max(JoinCell, joinRadius))].push_back({path, point});

    for (int path = 0; path < std::ssize(lines); ++path) {
        linksStart.push_back(Near(points, path, lines[path].Points().front(), joinRadius));
        linksEnd.push_back(Near(points, path, lines[path].Points().back(), joinRadius));
    }
}

/// The nearest point of every other road within reach.
std::vector<RoadNetwork::Link> RoadNetwork::Near(const Grid& points, int path, Vec3 end, float joinRadius) const {
    const auto distance = [&](Link link) { return Length(OnMap(PointOf(link) - end)); };
    std::vector<Link> found;
    for (int cell = 0; cell < 9; ++cell) {
        for (const Link link : At(points, Key(end, std::max(JoinCell, joinRadius), {cell / 3 - 1, cell % 3 - 1}))) {
            if (link.path == path || distance(link) > joinRadius) continue;
            // One link a road: points 5 m apart could otherwise put the same road among the
            // choices several times.
            const auto known = std::ranges::find(found, link.path, &Link::path);
            if (known == found.end())
                found.push_back(link);
            else if (distance(link) < distance(*known))
                *known = link;
        }
    }
    return found;
}

}  // namespace Railway::Game
