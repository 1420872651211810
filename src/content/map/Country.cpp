/*
 * Turns a map plan into a surveyed country and answers queries about its ground and what lies near
 * a point. The constructor does all the work in a fixed order: towns and tracks, relief, waters,
 * roads, earthworks, landmarks and last the fields, each step using what is already in place.
 * Tracks, roads and waters are broken into short pieces in path indices, which the Nearest queries
 * search. Heights are a grid, and GroundAt reads it by the same triangles as the terrain.
 */
#include "content/map/Country.h"

#include "content/map/Farmland.h"
#include "content/map/Relief.h"
#include "content/map/RoadSurvey.h"
#include "engine/base/Noise.h"
#include "engine/render/TerrainData.h"

#include <algorithm>

namespace Railway::Content {

namespace {

constexpr float TownSetback = 20;    ///< metres from the line's centre to a town's edge
constexpr float TrackPiece = 16;     ///< metres of curve that count as straight
constexpr float TrackClearance = 4;  ///< metres from a track's axis that belong to the railway
constexpr float WaterClearance = 3;  ///< metres of bank
constexpr int WaterSmoothings = 2;
constexpr float ShoreWobble = 26;      ///< metres between the deepest bay and the longest spit of a lake
constexpr float ShoreWobbleSize = 70;  ///< metres
constexpr float PondSinking = 0.7f;    ///< metres from the land around a pond down to its water

// The reference points into the vector and lasts only while that does not grow. RejectPlan must
// not return, because `found` is then the end.
template <class T> const T& Named(const std::vector<T>& entries, std::string_view kind, std::string_view id) {
    const auto found = std::ranges::find(entries, id, &T::id);
    if (found == entries.end()) RejectPlan(kind, id, "is missing");
    return *found;
}

// The map is centred on the origin: a size of 2048 by 1024 runs from -1024 to 1024 and from -512
// to 512. The message spells out the tile size, so it has to change along with TileSize.
Rect ExtentOf(const MapPlan& plan) {
    if (plan.size.x <= 0 || plan.size.y <= 0 || glm::mod(plan.size, Country::TileSize) != Vec2())
        RejectPlan("entry", "size", "must be multiples of 1024");
    return Rect::Between(-plan.size / 2.f, plan.size / 2.f);
}

/// Cuts every corner of a polyline, keeping its ends.
std::vector<Vec3> Rounded(const std::vector<Vec3>& points) {
    // Needs at least one point. Each pass doubles the count: two points become four, and eight
    // after the second pass.
    std::vector<Vec3> rounded{points.front()};
    for (size_t i = 0; i + 1 < points.size(); ++i)
        for (const float share : {0.25f, 0.75f}) rounded.push_back(Lerp(points[i], points[i + 1], share));
    rounded.push_back(points.back());
    return rounded;
}

}  // namespace

Place Road::PlaceAt(float along) const {
    // The index stops at the last piece, so a place before the start or past the end continues the
    // line of the nearest piece. With a spacing of 5, 12 metres along is piece 2 and a share of
    // 0.4. The road needs two points or more.
    const int index = Clamp(FloorToInt(along / spacing), 0, static_cast<int>(points.size()) - 2);
    const Vec3 a = points[index], b = points[index + 1];
    return Place::Facing(LerpUnclamped(a, b, along / spacing - static_cast<float>(index)), b - a);
}

const Road::Bridge* Road::BridgeAt(float along) const {
    const auto found = std::ranges::find_if(bridges, [&](const Bridge& b) { return along > b.from && along < b.to; });
    return found == bridges.end() ? nullptr : &*found;
}

// Members are initialised in the order they are declared. `plan` comes first, so the extent, the
// railway and the grids can be built from it after `mapPlan` has been moved away.
Country::Country(MapPlan mapPlan)
    : plan(std::move(mapPlan)), extent(ExtentOf(plan)), railway(plan), heights(extent, HeightSpacing),
      trackIndex(extent, Reach), roadIndex(extent, Reach), waterIndex(extent, Relief::ValleyWidth) {
    for (const TownPlan& town : plan.towns) {
        // Across the line, a town with a depth of 200 runs from 20 to 220. A far side of 80 makes
        // it start at -80, so that it spans the tracks.
        const Vec2 low(town.farSide > 0 ? -town.farSide : TownSetback, -town.length / 2);
        const Vec2 high(TownSetback + town.depth, town.length / 2);
        towns.push_back(
            {town.id, town.kind, town.site, Area::Between(SiteNamed(town.site).frame, low, high), town.layout});
    }
    IndexTracks();

    // Each step reads the ground that the one before it left.
    Relief::Raise(*this);
    Relief::LevelSettlements(*this);
    // The ponds take their height from the levelled ground before the waters are carved, and must
    // exist before IndexWaters, which adds them after the rivers and lakes.
    for (const PondPlan& pond : plan.ponds)
        ponds.push_back({OnGround(pond.at) + Axis::Down * PondSinking, pond.radius});
    IndexWaters();
    Relief::CarveWaters(*this);
    for (const RoadPlan& road : plan.roads) {
        SurveyRoad(*this, road);
        // Indexed at once, so that NearestRoad already finds this road while the next is surveyed.
        // It is taken to be the last in `roads`.
        IndexRoad(static_cast<int>(roads.size()) - 1);
    }
    Relief::CutAndFill(*this);

    // The heights are final from here on, so landmarks stand on the finished ground. The fields
    // come last because they keep clear of everything else.
    for (const LandmarkPlan& landmark : plan.landmarks)
        landmarks.push_back({landmark.id, OnGround(landmark.at), landmark.radius});
    fields = DivideFarmland(*this);
}

const Country& Country::Shipped() {
    // Made on the first call, which the language guards against other threads. If the survey
    // throws, the next call tries again.
    static const Country country(MapPlan::Load());
    return country;
}

void Country::IndexTracks() {
    for (size_t path = 0; path < railway.segments.size(); ++path) {
        const TrackCurve& curve = railway.segments[path].curve;
        // Rounding up keeps each piece within TrackPiece: 100 metres make 7 pieces of about 14.3.
        // A curve without length adds nothing.
        const int pieces = CeilToInt(curve.Length() / TrackPiece);
        const auto vertex = [&](int i) {
            const float along = curve.Length() * static_cast<float>(i) / static_cast<float>(pieces);
            return PathIndex::Vertex{curve.GetPosition(along), along};
        };
        for (int i = 0; i < pieces; ++i) trackIndex.Add(static_cast<int>(path), vertex(i), vertex(i + 1));
    }
}

void Country::IndexWaters() {
    int path = 0;
    for (const WaterPlan& water : plan.waters) {
        if (water.course.size() < 2) RejectPlan("water", water.id, "has too few points");
        std::vector<Vec3> course;  // the half width travels as y
        for (const auto& [x, z, halfWidth] : water.course) course.emplace_back(x, halfWidth, z);
        // The half width is averaged together with the position, so a course also widens smoothly.
        for (int i = 0; i < WaterSmoothings; ++i) course = Rounded(course);

        const auto vertex = [&](Vec3 p) { return PathIndex::Vertex{{p.x, plan.waterLevel, p.z}, 0, p.y}; };
        for (size_t i = 0; i + 1 < course.size(); ++i) waterIndex.Add(path, vertex(course[i]), vertex(course[i + 1]));
        ++path;
    }
    // A pond is a piece without length whose half width is its radius, which makes its shore a
    // circle.
    for (const Pond& pond : ponds) waterIndex.Add(path++, {pond.center, 0, pond.radius}, {pond.center, 0, pond.radius});
}

void Country::IndexRoad(int path) {
    const Road& road = roads[path];
    const auto vertex = [&](size_t i) {
        return PathIndex::Vertex{road.points[i], road.spacing * static_cast<float>(i), road.width / 2};
    };
    const size_t last = road.points.size() - 1;
    // Two steps at a time make pieces of about 10 metres. The minimum closes a road with an odd
    // number of steps: six points give 0-2, 2-4 and 4-5.
    for (size_t i = 0; i < last; i += 2) roadIndex.Add(path, vertex(i), vertex(std::min(i + 2, last)));
}

const Site& Country::SiteNamed(std::string_view id) const {
    return Named(railway.sites, "site", id);
}

const Town& Country::TownNamed(std::string_view id) const {
    return Named(towns, "town", id);
}

const Landmark& Country::LandmarkNamed(std::string_view id) const {
    return Named(landmarks, "landmark", id);
}

float Country::GroundAt(Vec2 point) const {
    const Vec2 steps = heights.Steps(point);
    const int x = Clamp(TruncateToInt(steps.x), 0, heights.Columns() - 2);
    const int z = Clamp(TruncateToInt(steps.y), 0, heights.Rows() - 2);
    const float u = Clamp01(steps.x - static_cast<float>(x)), v = Clamp01(steps.y - static_cast<float>(z));
    const float a = heights(x, z), b = heights(x + 1, z), c = heights(x, z + 1), d = heights(x + 1, z + 1);
    // A cell is two triangles, and the diagonal between them has to be the terrain's or things
    // would float or sink. With corners a = 0, b = 1, c = 2, d = 5 and u = 0.5, v = 0.25, the
    // rising diagonal gives 1.5 and the other 1.0.
    if (TerrainData::SplitsAlongRisingDiagonal(x, z))
        return u > v ? a + (b - a) * u + (d - b) * v : a + (c - a) * v + (d - c) * u;
    return u + v < 1 ? a + (b - a) * u + (c - a) * v : d + (c - d) * (1 - u) + (b - d) * (1 - v);
}

float Country::SlopeAt(Vec2 point) const {
    // Samples lie half a spacing to either side, so each difference covers one spacing.
    // Differences of 0.6 and 0.8 metres make a slope of 1 / 8 = 0.125.
    const Vec2 east(HeightSpacing / 2, 0), north(0, HeightSpacing / 2);
    return Length(Vec2(GroundAt(point + east) - GroundAt(point - east),
                       GroundAt(point + north) - GroundAt(point - north))) /
           HeightSpacing;
}

Nearby Country::NearestWater(Vec2 point) const {
    Nearby water = waterIndex.Nearest(point);
    if (!water) return water;
    // The index measures to the shore, so the distance to the middle less that distance gives back
    // the half width.
    const float halfWidth = Distance(point, OnMap(water.point)) - water.distance;
    const float wobble = PerlinNoise(point.x / ShoreWobbleSize, point.y / ShoreWobbleSize) - 0.5f;
    // The share of the half width keeps a narrow stream from closing up: at a half width of 10 the
    // factor is 7, and noise 0.2 off its middle moves the shore 1.4 metres. Only the distance
    // changes; the point stays where the index put it.
    water.distance += wobble * std::min(2 * ShoreWobble, halfWidth * 0.7f);
    return water;
}

const RailLayout::Structure* Country::StructureAt(const Nearby& track) const {
    if (!track) return nullptr;
    const RailLayout::Segment& segment = railway.segments[track.path];
    return railway.StructureAt(segment.line, segment.ChainageAt(track.along));
}

bool Country::IsClear(Vec2 point, float radius) const {
    // A track is indexed by its axis and so gets a clearance, whereas a road's half width is
    // already in its distance. Nothing tests whether a query found anything, so an empty result
    // has to carry a large distance.
    return NearestTrack(point).distance > radius + TrackClearance && NearestRoad(point).distance > radius &&
           NearestWater(point).distance > radius + WaterClearance;
}

bool Country::IsBuiltUp(Vec2 point, float margin) const {
    return std::ranges::any_of(towns, [&](const Town& town) { return town.area.Distance(point) <= margin; }) ||
           std::ranges::any_of(railway.sites,
                               [&](const Site& site) { return site.Grounds().Distance(point) <= margin; });
}

}  // namespace Railway::Content
