#include "content/map/Relief.h"

#include "content/map/Country.h"
#include "engine/base/Noise.h"
#include "engine/base/Workers.h"

namespace Railway::Content::Relief {

namespace {

constexpr float RollingHeight = 38, RollingSize = 520;  ///< metres
constexpr float CragSize = 150;                         ///< metres; of the spurs and gullies of high ground
constexpr float UplandHeight = 70, UplandSize = 560;    ///< metres
constexpr float UplandNear = 50, UplandFar = 480;  ///< metres from the lowland at which they begin, and are full grown
constexpr float LowlandSpacing = 32;               ///< metres
constexpr float RimWidth = 720, RimHeight = 150;   ///< metres
constexpr float LowestLand = 2.5f;                 ///< metres above the water
constexpr float SettlementBlend = 110;             ///< metres
constexpr float PondValleyWidth = 45;              ///< metres
constexpr float BedSlope = 0.22f, WaterDepth = 3.5f;
constexpr float BankSlope = 0.2f, BankHeight = 1.2f;

// The ground is a coarse grid, so it is kept flat for about a cell beyond the ballast or the verge: otherwise a
// triangle that slopes up a cutting would bury the rails.
constexpr float TrackBed = 10, RoadBed = 7;  ///< metres
constexpr float AbutmentSlope = 0.6f;        ///< of an embankment's end, under a bridge
constexpr float PortalLedge = 12;            ///< metres of level ground behind a portal
constexpr float PortalSlope = 0.6f;

template <class Shape> void Reshape(Country& country, Shape shape) {
    Grid<float>& heights = country.heights;
    Workers::ForEach(heights.Rows(), [&](int z) {
        for (int x = 0; x < heights.Columns(); ++x) heights(x, z) = shape(heights.Point(x, z), heights(x, z));
    });
}

float Swells(const std::vector<HillPlan>& swells, Vec2 point) {
    float height = 0;
    for (const HillPlan& hill : swells) {
        const float out = Square((point.x - hill.at.x) / hill.radii.x) + Square((point.y - hill.at.y) / hill.radii.y);
        if (out < 1) height += hill.height * Square(1 - out);
    }
    return height;
}

float Rim(Rect extent, Vec2 point) {
    const float x = std::max(std::abs(point.x) - extent.width / 2 + RimWidth, 0.f);
    const float z = std::max(std::abs(point.y) - extent.height / 2 + RimWidth, 0.f);
    return SmoothStep(0, RimHeight, std::sqrt(x * x + z * z) / RimWidth);
}

/// Metres from the nearest railway, road, town or water. With a kilometre in sight at most, it is the hills that rise
/// just beyond these that give every view its skyline.
Grid<float> LowlandDistances(const Country& country) {
    Grid<float> distances(country.extent, LowlandSpacing, UplandFar);
    const auto lower = [&](const Area& area, float margin) {
        distances.ForEachIn(area.Grown(margin + UplandFar).Extent(), [&](float& distance, Vec2 point) {
            distance = std::min(distance, area.Distance(point) - margin);
        });
    };
    for (const RailLayout::Line& line : country.railway.lines)
        for (float chainage = 0; chainage < line.alignment.Length(); chainage += 2 * LowlandSpacing)
            lower({{AtHeight(line.alignment.Point(chainage), 0)}}, 0);
    for (const RoadPlan& road : country.plan.roads) {
        for (size_t i = 0; i + 1 < road.route.size(); ++i) {
            if (road.route[i].size() < 2 || road.route[i + 1].size() < 2) continue;  // the road's survey reports it
            const Vec3 from(road.route[i][0], 0, road.route[i][1]), to(road.route[i + 1][0], 0, road.route[i + 1][1]);
            lower({Place::Facing((from + to) / 2.f, to - from), {0, Distance(from, to)}}, -UplandNear);
        }
    }
    for (const Town& town : country.towns) lower(town.area, 0);
    for (const Site& site : country.railway.sites) lower(site.Grounds(), 0);
    for (const WaterPlan& water : country.plan.waters)
        for (const auto& [x, z, halfWidth] : water.course) lower({{{x, 0, z}}}, halfWidth - UplandNear);
    return distances;
}

float Uplands(const Grid<float>& lowland, Vec2 point) {
    const float swell = PerlinNoise(point.x / UplandSize + 17, point.y / UplandSize + 53);
    return SmoothStep(0, UplandHeight, InverseLerp(UplandNear, UplandFar, lowland.Blended(point))) *
           SmoothStep(0.15f, 1, InverseLerp(0.25f, 0.75f, swell));
}

/// The larger of two heights, without a crease where they meet.
float SoftMax(float a, float b) {
    return (a + b + std::sqrt(Square(a - b) + 4)) / 2;
}

void Level(Country& country, const Area& area, float blend) {
    // A cell beyond the edge is level too, so that all the ground inside is.
    const Area flat = area.Grown(Country::HeightSpacing);
    country.heights.ForEachIn(flat.Grown(blend).Extent(), [&](float& height, Vec2 point) {
        height = SmoothStep(area.center.position.y, height, flat.Distance(point) / blend);
    });
}

/// How far the land may lie above or below a formation, so many metres beyond its flat bed. Deep cuttings steepen
/// into rock.
float Allowance(float beyondBed) {
    const float run = std::max(beyondBed, 0.f);
    return 0.32f * run + 0.016f * run * run;
}

/// `intoBridge` is the distance to the nearer end of the bridge that carries the way here, or 0.
float Formation(float height, float bed, float beyondBed, float intoBridge) {
    const float allowance = Allowance(beyondBed);
    return Clamp(height, bed - allowance - intoBridge * AbutmentSlope, bed + allowance - std::min(intoBridge, 2.f));
}

float UnderRoad(const Country& country, Vec2 point, float height) {
    const Nearby road = country.NearestRoad(point);
    if (!road) return height;
    const Road::Bridge* bridge = country.roads[road.path].BridgeAt(road.along);
    const float intoBridge = bridge ? std::min(road.along - bridge->from, bridge->to - road.along) : 0;
    return Formation(height, road.point.y - RoadAboveGround, road.distance - RoadBed, intoBridge);
}

/// The hill covers the bore, and comes down to the top of each portal.
float OverTunnel(float height, const Nearby& track, float intoTunnel) {
    const float cover = track.point.y + TunnelCover, aside = Allowance(track.distance - 2 * TrackBed);
    return Clamp(height, cover - aside, cover + aside + std::max(intoTunnel - PortalLedge, 0.f) * PortalSlope);
}

float UnderTrack(const Country& country, Vec2 point, float height) {
    const Nearby track = country.NearestTrack(point);
    if (!track) return height;
    const RailLayout::Structure* structure = country.StructureAt(track);
    const float chainage = country.railway.segments[track.path].ChainageAt(track.along);
    const float into = structure ? std::min(chainage - structure->from, structure->to - chainage) : 0;
    if (structure && structure->kind == StructureKind::Tunnel) return OverTunnel(height, track, into);
    return Formation(height, track.point.y - RailAboveGround, track.distance - TrackBed, into);
}

}  // namespace

void Raise(Country& country) {
    const Grid<float> lowland = LowlandDistances(country);
    Reshape(country, [&](Vec2 point, float) {
        const float rolling =
            (FractalNoise(point.x / RollingSize + 40, point.y / RollingSize + 40, 3) - 0.5f) * RollingHeight;
        float high = std::max(Swells(country.plan.hills, point), Uplands(lowland, point)) + Rim(country.extent, point);
        if (high > 0) high *= 0.55f + 0.9f * FractalNoise(point.x / CragSize / 2 + 90, point.y / CragSize / 2 + 70, 3);
        return SoftMax(country.railway.grades.HeightAt(point) + rolling + high - Swells(country.plan.hollows, point),
                       country.plan.waterLevel + LowestLand);
    });
}

void LevelSettlements(Country& country) {
    for (const Town& town : country.towns) Level(country, town.area, SettlementBlend);
    for (const Site& site : country.railway.sites)
        if (site.Layout().grounds.width > 0) Level(country, site.Grounds(), SettlementBlend);
    for (const TerracePlan& terrace : country.plan.terraces)
        Level(country, {{AtHeight(terrace.at, terrace.height), terrace.yaw}, terrace.size}, terrace.blend);
}

void CarveWaters(Country& country) {
    Reshape(country, [&](Vec2 point, float height) {
        const Nearby water = country.NearestWater(point);
        if (!water) return height;
        const float level = water.point.y;
        if (water.distance < 0) return level + std::max(water.distance * BedSlope, -WaterDepth);

        const bool pond = water.path >= static_cast<int>(country.plan.waters.size());
        const float bank = level + std::min(water.distance * BankSlope, BankHeight);
        // A town keeps its level, and the shore climbs to it in the room that is left.
        const float valley = SmoothStep(bank, height, water.distance / (pond ? PondValleyWidth : ValleyWidth * 0.8f));
        return country.IsBuiltUp(point, Country::HeightSpacing) ? height : valley;
    });
}

void CutAndFill(Country& country) {
    Reshape(country,
            [&](Vec2 point, float height) { return UnderTrack(country, point, UnderRoad(country, point, height)); });
}

}  // namespace Railway::Content::Relief
