/*
 * Splits the plan's farmland into fields by recursion. Divide cuts a rectangle across its longer
 * side until a piece is short enough and IsArable finds nothing in it, or until it is too small to
 * cut again and is given up. All pieces share one list and one random generator, so the order of
 * the calls decides the pattern. The country's tracks, roads, waters, towns and landmarks must be
 * in place beforehand.
 */
#include "content/map/Farmland.h"

#include "engine/base/Random.h"

#include <algorithm>

namespace Railway::Content {

namespace {

constexpr float LongestSide = 170, ShortestSide = 64;  ///< metres
constexpr float Headland = 4;                          ///< metres of grass around each field
constexpr float Probe = 16;                            ///< metres between the points tried for obstacles
constexpr float SteepestField = 0.27f;
constexpr float Snap = 4;  ///< metres; the grid of the ground's colours, on which borders come out straight
// Repeats set the odds: three wheat and two ploughland to one meadow.
constexpr std::array Rotation{Crop::Wheat, Crop::Ploughland, Crop::Meadow, Crop::Wheat, Crop::Ploughland, Crop::Wheat};

bool IsArable(const Country& country, Rect rect) {
    // Rounding up keeps the probes at most 16 metres apart and puts some on every border: a side
    // of 100 takes 7 steps of about 14.3.
    const Vec2i steps = glm::ceil(rect.Size() / Probe);
    for (int z = 0; z <= steps.y; ++z) {
        for (int x = 0; x <= steps.x; ++x) {
            const Vec2 point = rect.Min() + rect.Size() * Vec2(x, z) / Vec2(steps);
            const auto covers = [&](const Landmark& mark) {
                return Distance(OnMap(mark.position), point) < mark.radius + Probe;
            };
            if (!country.IsClear(point, Probe / 2) || country.SlopeAt(point) > SteepestField ||
                country.IsBuiltUp(point, Probe / 2) || std::ranges::any_of(country.landmarks, covers))
                return false;
        }
    }
    return true;
}

void Divide(const Country& country, Rect rect, RandomGenerator& random, std::vector<Field>& fields) {
    const int axis = rect.width > rect.height ? 0 : 1;
    const float side = rect.Size()[axis];
    if (side <= LongestSide && IsArable(country, rect)) {
        const Rect field = Rect::Between(rect.Min() + Headland, rect.Max() - Headland);
        // Areas of farmland in the plan may overlap; the field that came first stays.
        if (std::ranges::none_of(fields, [&](const Field& other) { return other.rect.Overlaps(field); }))
            fields.push_back({field, random.Pick(Rotation)});
        return;
    }
    // Below 128 metres one half would be shorter than ShortestSide, so a piece with an obstacle is
    // left without a field.
    if (side < 2 * ShortestSide) return;
    // A side of 200 is cut between 70 and 130; one of 130 would allow 45.5, so the clamp holds it
    // between 64 and 66.
    const float cut = Clamp(side * random.Range(0.35f, 0.65f), ShortestSide, side - ShortestSide);
    Vec2 firstEnd = rect.Max(), secondStart = rect.Min();
    // The cut is rounded on the map's own grid, not from the piece's corner, and both halves share
    // it, so no gap opens between them.
    firstEnd[axis] = secondStart[axis] = Round((rect.Min()[axis] + cut) / Snap) * Snap;
    Divide(country, Rect::Between(rect.Min(), firstEnd), random, fields);
    Divide(country, Rect::Between(secondStart, rect.Max()), random, fields);
}

}  // namespace

std::vector<Field> DivideFarmland(const Country& country) {
    std::vector<Field> fields;
    // The fixed seed gives the same fields for the same country on each run.
    RandomGenerator random(1);
    for (const FarmlandPlan& land : country.plan.farmland)
        Divide(country, Rect::Between(land.min, land.max), random, fields);
    return fields;
}

}  // namespace Railway::Content
