/*
 * Hands each road to the scenery in pieces, and each of its bridges as a drawing of its own with a
 * collider. The roadway runs on across the bridges, which add only what lies beneath and beside
 * it, while the shoulders stop there. The drawing callbacks refer to the country and its roads, so
 * these must stay in place as long as a callback may run.
 */
#include "content/map/Masonry.h"
#include "content/map/Shapes.h"
#include "content/map/land/Land.h"

namespace Railway::Content {

namespace {

// Counts the segments of a piece; with both its ends a full piece touches 17 points.
constexpr size_t PiecePoints = 16;
constexpr float MarkedWidth = 6.5f;  ///< metres; narrower roads are unmarked lanes
constexpr float ShoulderWidth = 1.7f, ShoulderDrop = 0.75f;
constexpr float LineWidth = 0.18f;
constexpr float BareEnd = 10;       ///< metres without markings at each end, where another road may join
constexpr float Underlap = 0.002f;  ///< metres by which each road lies below the one before, where they join
constexpr float SidewalkWidth = 1.2f, DeckTop = 0.12f, Parapet = 1.05f;
constexpr float ArchSpan = 18;
constexpr float OverpassPierOffset = 11;  ///< metres from the middle of the span
constexpr Color Asphalt = Color::Hex(0x5B5E64), Lane = Color::Hex(0x77746F), Shoulder = Color::Hex(0xB3A27E);
constexpr Color Marking = Color::Hex(0xEDEBE2), Concrete = Color::Hex(0xCFCDC6), Girder = Color::Hex(0x2F7FB5);

/// Faces halfway between the pieces on either side, so that a bend keeps its width.
Place PlaceOfPoint(const Road& road, size_t i) {
    // At either end of the road the missing neighbour is replaced by the point itself, so the
    // direction is that of the single segment there. A road needs two distinct points for this.
    return Place::Facing(road.points[i],
                         road.points[std::min(i + 1, road.points.size() - 1)] - road.points[i > 0 ? i - 1 : 0]);
}

// Draws the segments from point `first` to point `last`. Directions come from the whole road, not
// from the piece, so neighbouring pieces share the same edge and leave no gap.
void DrawRoadway(LowPolyMesh& mesh, const Country& country, size_t index, size_t first, size_t last) {
    const Road& road = country.roads[index];
    const bool marked = road.width >= MarkedWidth;
    // The sixth road (index 5) lies 1 cm low, so surfaces that overlap at a junction are not at
    // the same height.
    const float edge = road.width / 2, y = -Underlap * static_cast<float>(index);
    const Color surface = marked ? Asphalt : Lane;
    for (size_t i = first; i < last; ++i) {
        const std::array ends{PlaceOfPoint(road, i), PlaceOfPoint(road, i + 1)};
        const float along = road.spacing * (static_cast<float>(i) + 0.5f);
        // Every second segment has a dash, counted from the start of the road so that the rhythm
        // carries on from piece to piece. Segments whose middle is within one spacing of a track
        // stay bare.
        const bool dash = marked && i % 2 == 0 && std::min(along, road.Length() - along) > BareEnd &&
                          country.NearestTrack(OnMap(road.PlaceAt(along).position)).distance > road.spacing;
        if (dash)
            Sweep(mesh, ends,
                  {{-edge, y, surface}, {-LineWidth / 2, y, Marking}, {LineWidth / 2, y, surface}, {edge, y}});
        else
            Sweep(mesh, ends, {{-edge, y, surface}, {edge, y}});
        // A bridge has no ground beside it for the sloping shoulders to meet.
        if (road.BridgeAt(along)) continue;
        Sweep(mesh, ends, {{-edge - ShoulderWidth, -ShoulderDrop, Shoulder}, {-edge, y}});
        Sweep(mesh, ends, {{edge, y, Shoulder}, {edge + ShoulderWidth, -ShoulderDrop}});
    }
}

void DrawRiverBridge(LowPolyMesh& mesh, const Road& road, Road::Bridge bridge) {
    const float halfWidth = road.width / 2 + SidewalkWidth;
    const auto place = [&](float along) { return road.PlaceAt(along); };
    // Piers stand at both ends too, and the spans are shrunk to fit: a bridge of 40 m gets three
    // spans of 13.3 m and four piers.
    const std::vector<Place> piers = SamplePath(bridge.from, bridge.to, ArchSpan, place);
    const float span = (bridge.to - bridge.from) / static_cast<float>(piers.size() - 1);
    Masonry::Deck(mesh, SamplePath(bridge.from, bridge.to, road.spacing, place), halfWidth, DeckTop, Parapet);
    for (size_t i = 0; i < piers.size(); ++i) {
        Masonry::Pier(mesh, piers[i], halfWidth, 1.8f, 0.5f);
        const float start = bridge.from + span * static_cast<float>(i);
        // The last pier ends the bridge, so no arch starts from it.
        if (i + 1 < piers.size()) Masonry::Arch(mesh, SamplePath(start, start + span, 2, place), halfWidth, 1.5f, 3.2f);
    }
}

void DrawOverpass(LowPolyMesh& mesh, const Road& road, Road::Bridge bridge) {
    const float edge = road.width / 2 + SidewalkWidth, middle = (bridge.from + bridge.to) / 2;
    const std::vector<Place> path =
        SamplePath(bridge.from, bridge.to, 3, [&](float along) { return road.PlaceAt(along); });
    // One straight piece from end to end, which suits a road that is straight over the railway.
    // The corners go clockwise and return to the first, so the last strip faces down. The middle
    // lies 12 cm below the road's own line, which leaves room for the surface that `DrawRoadway`
    // lays there.
    Sweep(mesh, std::array{path.front(), path.back()},
          {{-edge, -1.1f, Girder},
           {-edge, 0.25f, Concrete},
           {-edge + SidewalkWidth, 0.25f, Concrete},
           {-edge + SidewalkWidth, -DeckTop, Concrete},
           {edge - SidewalkWidth, -DeckTop, Concrete},
           {edge - SidewalkWidth, 0.25f, Concrete},
           {edge, 0.25f, Girder},
           {edge, -1.1f, Concrete.Shaded(0.8f)},
           {-edge, -1.1f}});
    // The rails are straight between the ends like the deck, and the posts stand at most 3 m
    // apart.
    for (const float x : {-edge + 0.1f, edge - 0.1f}) {
        for (const float y : {0.8f, 1.35f})
            Beam(mesh, path.front().At(x, y, 0), path.back().At(x, y, 0), Vec2(0.1f), Marking);
        for (const Place& post : path)
            mesh.Cylinder(post.At(x, 0.25f, 0), post.At(x, 1.35f, 0), 0.06f, Marking, 4, false);
    }
    for (const float along : {middle - OverpassPierOffset, middle + OverpassPierOffset}) {
        const Place pier = road.PlaceAt(along);
        mesh.Box(pier.At(0, -1.6f, 0), {2 * edge, 1, 1.6f}, Concrete, pier.Rotation());
        for (const float side : {-1.f, 1.f}) {
            mesh.Cylinder(pier.At(side * edge * 0.6f, -11, 0), pier.At(side * edge * 0.6f, -2, 0), 0.6f, Concrete, 8,
                          false);
            // The lamp post stands at the edge of the deck and its arm reaches 1.8 m inward, over
            // the road. `AddBridge` sets its light pools at the same distances along the road, so
            // the two must move together.
            const Vec3 top = pier.At(side * edge, 7, 0), lamp = pier.At(side * (edge - 1.8f), 7.2f, 0);
            mesh.Cylinder(pier.At(side * edge, 0, 0), top, 0.09f, Concrete, 5, false);
            Beam(mesh, top, lamp, Vec2(0.1f), Concrete);
            mesh.Box(lamp, {0.8f, 0.2f, 0.4f}, Glowing(Color::Hex(0xFFF3D0)), pier.Rotation());
        }
    }
    for (const Place& end : {path.front(), path.back()})
        mesh.Box(end.At(0, -3.2f, 0), {2 * edge + 0.4f, 6, 5}, Concrete, end.Rotation());
}

void AddBridge(MapBuild& map, const Road& road, Road::Bridge bridge) {
    const SceneryGroup group = map.scenery.Group("Bridges");
    const std::vector<Place> path =
        SamplePath(bridge.from, bridge.to, ArchSpan, [&](float along) { return road.PlaceAt(along); });
    // The bounds must hold all that is drawn, such as the lamps 7.2 m up and the columns 11 m
    // down. The full road width serves as half width: for a road of 6.5 m that is 6.5 m, where
    // deck and sidewalk need 4.45 m.
    group.Draw(WorldCategory::Station, SweptBounds(path, road.width, 20, 8), [&road, bridge](LowPolyMesh& mesh) {
        (bridge.overRailway ? DrawOverpass : DrawRiverBridge)(mesh, road, bridge);
    });
    const float middle = (bridge.from + bridge.to) / 2;
    group.Collider(road.PlaceAt(middle).Moved(0, -1, 0), {road.width + 2 * SidewalkWidth, 1, bridge.to - bridge.from});
    // Only an overpass has lamps, so a river bridge gets no light pools.
    if (!bridge.overRailway) return;
    for (const float along : {middle - OverpassPierOffset, middle + OverpassPierOffset})
        group.LightPool(road.PlaceAt(along).position, road.width / 2 + SidewalkWidth);
}

}  // namespace

void BuildRoads(MapBuild& map) {
    const Country& country = map.country;
    const SceneryGroup group = map.scenery.Group("Roads");
    for (size_t index = 0; index < country.roads.size(); ++index) {
        const Road& road = country.roads[index];
        // Neighbouring pieces share a point: 40 points give the pieces 0 to 16, 16 to 32 and 32 to
        // 39. A road of fewer than two points draws nothing.
        for (size_t first = 0; first + 1 < road.points.size(); first += PiecePoints) {
            const size_t last = std::min(first + PiecePoints, road.points.size() - 1);
            Bounds bounds;
            for (size_t i = first; i <= last; ++i) bounds.Include(road.points[i]);
            // The indices are captured by value, since the loops go on changing their own.
            group.Draw(
                WorldCategory::Ground, bounds.Grown(road.width),
                [&country, index, first, last](LowPolyMesh& mesh) { DrawRoadway(mesh, country, index, first, last); });
        }
        for (const Road::Bridge& bridge : road.bridges) AddBridge(map, road, bridge);
    }
}

}  // namespace Railway::Content
