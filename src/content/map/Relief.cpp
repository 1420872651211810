#include "content/map/Relief.h"

#include "content/map/Country.h"
#include "engine/base/Noise.h"
#include "engine/base/Workers.h"

namespace Railway::Content::Relief {

namespace {

constexpr float RollingHeight = 38, RollingSize = 520;  ///< metres
constexpr float CragSize = 150;                         ///< metres; of the spurs and gullies of high ground
constexpr float RimWidth = 720, RimHeight = 150;        ///< metres
constexpr float LowestLand = 2.5f;                      ///< metres above the water
constexpr float SettlementBlend = 110;                  ///< metres
constexpr float PondValleyWidth = 45;                   ///< metres
constexpr float BedSlope = 0.22f, WaterDepth = 3.5f;
constexpr float BankSlope = 0.2f, BankHeight = 1.2f;

// The ground is a coarse grid, so it is kept flat for about a cell beyond the ballast or the verge: otherwise a
// triangle that slopes up a cutting would bury the rails.
constexpr float TrackBed = 10, RoadBed = 7;  ///< metres
constexpr float AbutmentSlope = 0.6f;        ///< of an embankment's end, under a bridge

template <class Shape> void Reshape(Country& country, Shape shape) {
    Grid<float>& heights = country.heights;
    Workers::ForEach(heights.Rows(), [&](int z) {
        for (int x = 0; x < heights.Columns(); ++x) heights(x, z) = shape(heights.Point(x, z), heights(x, z));
    });
}

float Hills(const MapPlan& plan, Vec2 point) {
    float height = 0;
    for (const HillPlan& hill : plan.hills) {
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

float UnderTrack(const Country& country, Vec2 point, float height) {
    const Nearby track = country.NearestTrack(point);
    if (!track) return height;
    const RailLayout::Structure* structure = country.StructureAt(track);
    if (structure && structure->kind == StructureKind::Tunnel)
        return std::max(height, track.point.y + TunnelCover - Allowance(track.distance - 2 * TrackBed));

    const float chainage = country.railway.segments[track.path].ChainageAt(track.along);
    const float intoBridge = structure ? std::min(chainage - structure->from, structure->to - chainage) : 0;
    return Formation(height, track.point.y - RailAboveGround, track.distance - TrackBed, intoBridge);
}

}  // namespace

void Raise(Country& country) {
    Reshape(country, [&](Vec2 point, float) {
        const float rolling =
            (FractalNoise(point.x / RollingSize + 40, point.y / RollingSize + 40, 3) - 0.5f) * RollingHeight;
        float high = Hills(country.plan, point) + Rim(country.extent, point);
        if (high > 0) high *= 0.55f + 0.9f * FractalNoise(point.x / CragSize / 2 + 90, point.y / CragSize / 2 + 70, 3);
        return SoftMax(country.railway.grades.HeightAt(point) + rolling + high, country.plan.waterLevel + LowestLand);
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
