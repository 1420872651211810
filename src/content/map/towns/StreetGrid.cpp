/*
 * Lays a town's streets with their markings, pavements, lamps, trees and traffic. Lay goes over
 * the crossings and builds from each one the stretches to the next street and the next avenue, and
 * the pavement of the block between them, so nothing is laid twice. Block and Outline measure the
 * same lines, which keeps the houses placed by them off the roads. Lay itself takes just the
 * highway's strip, so the caller has to take or fill the rest.
 */
#include "content/map/towns/StreetGrid.h"

#include "content/map/Furniture.h"
#include "content/map/Hues.h"
#include "content/map/Shapes.h"
#include "content/map/Walkways.h"
#include "content/map/towns/Props.h"
#include "content/map/towns/Traffic.h"

namespace Railway::Content {

namespace {

using Line = StreetGrid::Line;

// The paint lies 3 cm above the asphalt, so that the two surfaces don't flicker through each
// other.
constexpr float MarkingHeight = StreetGrid::RoadwayHeight + 0.03f;
constexpr float TownSpeed = 11, BusShare = 0.16f;
constexpr float LaneFromKerb = 2;  ///< metres
constexpr Color Paving = Color::Hex(0xc9c3b6);

/// A piece of street between two junctions. Its frame lies in its middle, with z along it.
struct Stretch {
    Lot lot;
    Line line;
    float length;  ///< metres between the edges of the junctions
    // The lines that cross at the two ends. A half width of 0 stands for an end without a
    // junction.
    Line before, after;
    // 0 for a stretch along an avenue, 1 for one along a street. The traffic lights get the same
    // number.
    int axis;

    // One main road is enough to give a junction lights.
    bool HasLights(Line crossing) const { return line.IsMain() || crossing.IsMain(); }
};

void DrawRoadway(LowPolyMesh& m, Line line, float length) {
    const float half = line.halfWidth, marked = length - 2 * StreetGrid::StopLine;
    const auto mark = [&](float x, float z, Vec2 size) { Patch(m, {x, MarkingHeight, z}, size, Hue::White); };
    Patch(m, Axis::Up * StreetGrid::RoadwayHeight, {2 * half, length}, Hue::Asphalt);
    for (const float end : {-1.f, 1.f}) {
        // A roadway of 7 m gives 6.4 m for the stripes: five of them, 1.28 apart.
        for (const float x : Spread(2 * half - 0.6f, 1.25f))
            mark(x, end * (length / 2 - StreetGrid::CrosswalkEnd + 1.5f), {0.6f, 3});
        // The stop line covers the half of the road that is on the right of those arriving: +x at
        // the +z end, -x at the other.
        mark(end * (half - 1.8f), end * marked / 2, {3.3f, 0.4f});
        if (line.IsMain()) mark(end * (half - 3.6f), 0, {0.16f, marked});
    }
    // Main roads have the two lane lines from the loop instead of a dashed middle.
    if (line.IsMain()) return;
    for (const float z : Spread(marked, 8)) mark(0, z, {0.16f, 3.5f});
}

void Furnish(const Stretch& stretch, float pavement, RandomGenerator& random) {
    constexpr float LampPitch = 27, TreePitch = 18, AvenueTree = 0.5f;
    constexpr float SightLine = 10;  // metres without trees before a junction, so that its lights can be seen
    const bool main = stretch.line.IsMain(), roomy = pavement > 3;
    const float kerb = stretch.line.halfWidth, run = stretch.length - 2 * pavement;
    const TreeKind tree = stretch.axis == 0 ? TreeKind::Oak : TreeKind::Maple;
    for (const float side : {-1.f, 1.f}) {
        // A spot on the pavement, measured from the kerb and turned to face the roadway on either
        // side.
        const auto spot = [&](float fromKerb, float z) {
            return stretch.lot.At(side * (kerb + fromKerb), z, -90 * side).Raised(StreetGrid::PavementHeight);
        };
        float turn = side;
        for (const float z : Spread(run, roomy ? LampPitch : LampPitch * 0.6f)) {
            // On a minor street every second place is skipped. The sides start with opposite
            // signs, so one gets the first, third and fifth lamp and the other the second and
            // fourth: the lamps stand staggered.
            turn = -turn;
            if (!main && turn < 0) continue;
            if (roomy) {
                PutStreetLamp(spot(0.6f, z + 3));
            } else {
                PutLantern(spot(0.4f, z), Hue::Iron);
                spot(0.4f, z).LightPool(9);
            }
            // Turned by 180 degrees, the bench has its back to the road.
            if (main && random.Chance(0.3f)) spot(1, z + 6).At(0, 0, 180).Detail(Bench);
        }
        if (!roomy) continue;
        // Where the run is too short for the clear ends, Spread still gives one place, in the
        // middle.
        for (const float z : Spread(run - 2 * SightLine, main ? TreePitch : 2 * TreePitch))
            spot(1.5f, z).Plant(main ? tree : TreeKind::Birch, AvenueTree + random.Range(0.f, 0.12f));
    }
}

void SendTraffic(const Stretch& stretch) {
    // The traffic's path lies on the roadway's surface.
    const auto point = [&](float z) { return stretch.lot.Point({0, StreetGrid::RoadwayHeight, z}); };
    const float half = stretch.length / 2;
    // The path runs on into the middle of both junctions, so that the roads meeting there share an
    // end point. The stopping distances count from that point and so include half the crossing
    // road. The lane is 2 m from the kerb but at least 1.7 from the middle: a half width of 3.5
    // would give 1.5 and gets 1.7. An end without a junction has no lights.
    AddRoad(stretch.lot.Map(),
            {.points = EvenPoints({point(-half - stretch.before.halfWidth), point(half + stretch.after.halfWidth)}),
             .speed = TownSpeed,
             .lane = std::max(1.7f, stretch.line.halfWidth - LaneFromKerb),
             .weight = stretch.line.IsMain() ? 1 : 0.25f,
             .busShare = stretch.line.IsMain() ? BusShare : BusShare / 3,
             .lightAxis = stretch.axis,
             .lightAtStart = stretch.before.halfWidth > 0 && stretch.HasLights(stretch.before),
             .lightAtEnd = stretch.after.halfWidth > 0 && stretch.HasLights(stretch.after),
             .lightStopStart = stretch.before.halfWidth + StreetGrid::StopLine,
             .lightStopEnd = stretch.after.halfWidth + StreetGrid::StopLine});
}

Stretch StretchOf(const Lot& lot, int axis, Line line, Line before, Line after) {
    // Measured between the edges of the crossing roads: with lines at -60 and 60 and half widths
    // of 3.5, the stretch runs from -56.5 to 56.5 and is 113 m long.
    const float from = before.at + before.halfWidth, to = after.at - after.halfWidth, middle = (from + to) / 2;
    return {axis == 0 ? lot.At(line.at, middle) : lot.At(middle, line.at, 90), line, to - from, before, after, axis};
}

void LayPavement(const Lot& lot, Vec2 low, Vec2 high) {
    lot.Surface([=](LowPolyMesh& m) {
        Block(m, AtHeight((low + high) / 2.f, 0), AtHeight(high - low, StreetGrid::PavementHeight), Paving);
    });
}

/// Just inside `outer`. The sides that run along x are left open between the two x of `gap`.
void LayPavementRing(const Lot& lot, Rect outer, float width, std::optional<Vec2> gap = {}) {
    const Vec2 low = outer.Min(), high = outer.Max();
    // The sides along z take the corners, and those along x fit between them, so no two slabs
    // overlap.
    for (const float x : {low.x, high.x - width}) LayPavement(lot, {x, low.y}, {x + width, high.y});
    for (const float z : {low.y, high.y - width}) {
        LayPavement(lot, {low.x + width, z}, {gap ? gap->x : high.x - width, z + width});
        if (gap) LayPavement(lot, {gap->y, z}, {high.x - width, z + width});
    }
    const Rect walk = Inset(outer, width * 0.55f);
    const auto point = [&](float x, float z) { return lot.Point({x, StreetGrid::PavementHeight, z}); };
    const Vec2 a = walk.Min(), b = walk.Max();
    // The first point is repeated at the end to close the loop.
    AddStreet(lot.Map(), {point(a.x, a.y), point(a.x, b.y), point(b.x, b.y), point(b.x, a.y), point(a.x, a.y)});
}

}  // namespace

// Needs a following avenue and a following street, so neither index may be the last. Avenues at 94
// and 150 with half widths of 3.5 and a pavement of 2.6 leave 100.1 to 143.9.
Rect StreetGrid::Block(size_t avenue, size_t street) const {
    const Line west = avenues[avenue], east = avenues[avenue + 1], south = streets[street], north = streets[street + 1];
    return Inset(Rect::Between({west.at + west.halfWidth, south.at + south.halfWidth},
                               {east.at - east.halfWidth, north.at - north.halfWidth}),
                 pavement);
}

// Reaches to the outer edge of the outer pavement: a first avenue at 38 with the same widths puts
// the edge at 31.9.
Rect StreetGrid::Outline() const {
    const Line west = avenues.front(), east = avenues.back(), south = streets.front(), north = streets.back();
    return Inset(Rect::Between({west.at - west.halfWidth, south.at - south.halfWidth},
                               {east.at + east.halfWidth, north.at + north.halfWidth}),
                 -pavement);
}

void StreetGrid::Lay(Settlement& town) const {
    const Lot& lot = town.lot;
    const auto lay = [&](const Stretch& stretch, bool ownTraffic) {
        stretch.lot.Surface(
            [line = stretch.line, length = stretch.length](LowPolyMesh& m) { DrawRoadway(m, line, length); });
        // The ground is painted out to the far edge of the pavements, and past both ends so that
        // it runs on under the junctions.
        const Vec2 reach(stretch.line.halfWidth + pavement, stretch.length / 2 + 2 * MainHalfWidth);
        stretch.lot.Paint(-reach, reach, Soil::Lawn);
        Furnish(stretch, pavement, town.random);
        if (ownTraffic) SendTraffic(stretch);
    };
    for (size_t a = 0; a < avenues.size(); ++a) {
        for (size_t s = 0; s < streets.size(); ++s) {
            const Line avenue = avenues[a], street = streets[s];
            const Vec2 junction(2 * avenue.halfWidth, 2 * street.halfWidth);
            // The stretches stop at the edges of the crossing, so this patch fills the hole
            // between them.
            lot.At(avenue.at, street.at).Surface([=](LowPolyMesh& m) {
                Patch(m, Axis::Up * RoadwayHeight, junction, Hue::Asphalt);
            });
            if (avenue.IsMain() || street.IsMain())
                lot.At(avenue.at, street.at).Raised(PavementHeight).LightPool(2 * MainHalfWidth);
            const bool lastAvenue = a + 1 == avenues.size(), lastStreet = s + 1 == streets.size();
            // Without a `highwayEnd` the highway's avenue gets its surface and furniture but no
            // traffic from here.
            if (!lastStreet) lay(StretchOf(lot, 0, avenue, street, streets[s + 1]), a != highway || highwayEnd > 0);
            if (!lastAvenue) lay(StretchOf(lot, 1, street, avenue, avenues[a + 1]), true);
            // The negative margin brings the block back out to the kerbs, and the ring then fills
            // the strip between kerb and building land.
            if (!lastAvenue && !lastStreet) LayPavementRing(lot, Inset(Block(a, s), -pavement), pavement);
        }
    }

    const Line exit = avenues[highway];
    // The gap lets the highway through the outer pavement at both ends of the town.
    LayPavementRing(lot, Outline(), pavement, Vec2(exit.at - exit.halfWidth, exit.at + exit.halfWidth));
    // Takes the highway's strip over the whole depth of the town, so that nothing is built on it
    // beyond the grid either.
    town.Take(
        {exit.at - exit.halfWidth - pavement, town.extent.y, 2 * (exit.halfWidth + pavement), town.extent.height});
    if (highwayEnd == 0) return;
    // The outer ends are lines with a half width of 0, so these two pieces have lights at the town
    // end alone.
    lay(StretchOf(lot, 0, exit, {-highwayEnd, 0}, streets.front()), true);
    lay(StretchOf(lot, 0, exit, streets.back(), {highwayEnd, 0}), true);
}

// Goes round the opposite way from Surround. LineUp builds on the right, so the parcels stand
// outside the grid and face it.
void StreetGrid::Encircle(Settlement& town, const Developer& developer) const {
    const Vec2 low = Outline().Min(), high = Outline().Max();
    town.LineUp({low.x, high.y}, low, developer);
    town.LineUp(low, {high.x, low.y}, developer);
    town.LineUp({high.x, low.y}, high, developer);
    town.LineUp(high, {low.x, high.y}, developer);
}

}  // namespace Railway::Content
