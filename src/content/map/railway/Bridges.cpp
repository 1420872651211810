/*
 * Puts up the viaducts and arch bridges among the plan's structures and passes over the other
 * kinds. A viaduct is masonry arches from end to end; an arch bridge carries a bowstring over its
 * middle half, with masonry arches on both approaches. Stretches of chainage on the structure's
 * line are sampled into places on the track, and those places shape the mesh and its bounds alike.
 * Colliders are simple boxes laid separately, so a change to a deck's size has to reach both.
 */
#include "content/map/Masonry.h"
#include "content/map/Shapes.h"
#include "content/map/railway/Railway.h"

namespace Railway::Content {

namespace {

constexpr float HalfWidth = 6.3f;
constexpr float DeckTop = 0.64f;  ///< metres below the rails
constexpr float Parapet = 1;
constexpr float ArchSpan = 20, ArchCrown = 2.1f, ArchRise = 5.5f;
constexpr int ArchPieces = 10;

// The bowstring span.
constexpr float BowShare = 0.5f;  ///< of the bridge's length
constexpr float BowRise = 17, BowOffset = 6.9f;
constexpr float Headroom = 9.5f;  ///< metres above the rails under which nothing is braced across
constexpr int BowPanels = 14;
constexpr Color Paint = Color::Hex(0xD9482F), DarkPaint = Color::Hex(0xA93320), Hanger = Color::Hex(0xF0EAE0);

void DrawBowstring(LowPolyMesh& mesh, const std::vector<Place>& path) {
    const auto rise = [&](size_t i) {
        const float t = static_cast<float>(i) / static_cast<float>(path.size() - 1);
        // A parabola over the path's points: zero at both ends and BowRise in the middle, all
        // lowered to the deck's top. At t = 0.5 that is 17 - 0.64 = 16.36 m above the rails. The
        // path needs at least two points, or t divides by zero.
        return 4 * BowRise * t * (1 - t) - DeckTop;
    };
    const auto bow = [&](size_t i, float x) { return path[i].At(x, rise(i), 0); };
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        for (const float x : {-BowOffset, BowOffset}) {
            // Each beam runs 8 cm past its joints, so that the straight pieces of the bend leave
            // no gap between them.
            const Vec3 overlap = Normalized(bow(i + 1, x) - bow(i, x)) * 0.08f;
            Beam(mesh, bow(i, x) - overlap, bow(i + 1, x) + overlap, Vec2(1.1f), Paint);
            Beam(mesh, path[i].At(x, -1.2f, 0), path[i + 1].At(x, -1.2f, 0), Vec2(1.3f), DarkPaint);
            mesh.Blob(Lerp(bow(i, x), bow(i + 1, x), 0.5f) + Axis::Up * 0.8f, Vec3(0.28f), Glowing(Hanger));
            // The first point has no hanger, since the bow meets the deck there, and the loop ends
            // before the last one.
            if (i > 0) mesh.Cylinder(path[i].At(x, -DeckTop, 0), bow(i, x), 0.11f, Hanger, 4, false);
        }
        // With 15 points, joint 2 is 7.69 m up and stays open, while joint 3 at 10.81 m gets a
        // strut. A diagonal needs both its joints high enough, so joint 11 has a strut but no
        // diagonals toward joint 12.
        if (rise(i) < Headroom) continue;
        Beam(mesh, bow(i, -BowOffset), bow(i, BowOffset), Vec2(0.5f), Paint);
        if (rise(i + 1) < Headroom) continue;
        for (const float x : {-BowOffset, BowOffset}) Beam(mesh, bow(i, x), bow(i + 1, -x), Vec2(0.24f), DarkPaint);
    }
    for (const Place& end : {path.front(), path.back()}) {
        Masonry::Pier(mesh, end, BowOffset + 0.8f, 4.4f, 0.7f);
        for (const float x : {-BowOffset, BowOffset}) {
            mesh.Box(end.At(x, 1.2f, 0), {1.9f, 4.4f, 3}, Masonry::Stone, end.Rotation());
            mesh.Box(end.At(x, 3.55f, 0), {2.3f, 0.35f, 3.4f}, Masonry::Coping, end.Rotation());
            mesh.Blob(end.At(x, 4.3f, 0), {0.45f, 0.6f, 0.45f}, Glowing(Color::Hex(0xFFF3D0)));
        }
    }
}

class BridgeBuilder {
public:
    BridgeBuilder(MapBuild& map, int line)
        : railway(map.country.railway), group(map.scenery.Group("Bridges")), line(line) {}

    // The count is rounded and the span then stretched to fit, so the arches fill the stretch
    // exactly: 72 m gives four of 18 m, 68 m gives three of 22.67 m. A very short stretch still
    // gets one arch.
    void Arches(float from, float to) const {
        const int count = std::max(RoundToInt((to - from) / ArchSpan), 1);
        const float span = (to - from) / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            const float start = from + span * static_cast<float>(i);
            const std::vector<Place> path = Path(start, start + span, ArchPieces);
            // The lambda keeps its own copy of the path, which is local to this loop.
            group.Draw(WorldCategory::Station, SweptBounds(path, HalfWidth + 2, 20, 2), [path](LowPolyMesh& mesh) {
                // The deck takes just the two ends and runs straight between them, while the arch
                // below follows all the sampled places. On a curve it is the short spans that keep
                // the deck under the rails.
                Masonry::Deck(mesh, std::array{path.front(), path.back()}, HalfWidth, DeckTop, Parapet);
                Masonry::Arch(mesh, path, HalfWidth, ArchCrown, ArchRise);
                for (const Place& end : {path.front(), path.back()}) Masonry::Pier(mesh, end, HalfWidth, 2.4f, 1.3f);
            });
            DeckCollider(start, start + span);
        }
    }

    void Bowstring(float from, float to) const {
        const std::vector<Place> path = Path(from, to, BowPanels);
        // The bounds must hold all that is drawn: 18 m upward covers the bow's crown at 16.36 m
        // and the lights about a metre above it.
        group.Draw(WorldCategory::Station, SweptBounds(path, BowOffset + 3, 20, BowRise + 1),
                   [path](LowPolyMesh& mesh) {
                       Masonry::Deck(mesh, path, HalfWidth, DeckTop, 0.25f);
                       DrawBowstring(mesh, path);
                   });
        DeckCollider(from, to);
    }

private:
    std::vector<Place> Path(float from, float to, int pieces) const {
        // The extra centimetre makes the given number of steps reach just past the end whatever
        // the rounding: ten steps of 2.01 m for a span of 20 m.
        const float step = (to - from) / static_cast<float>(pieces) + 0.01f;
        return SamplePath(from, to, step, [&](float chainage) { return railway.PlaceAt(line, chainage); });
    }

    void DeckCollider(float from, float to) const {
        constexpr float Thickness = 1.2f;
        // One box with the heading of the stretch's middle, so it follows a curve only as well as
        // a straight line can.
        group.Collider(railway.PlaceAt(line, (from + to) / 2).Moved(0, -DeckTop - Thickness, 0),
                       {2 * HalfWidth, Thickness, to - from});
    }

    const RailLayout& railway;
    SceneryGroup group;
    int line;
};

}  // namespace

void BuildBridges(MapBuild& map) {
    for (const RailLayout::Structure& bridge : map.country.railway.structures) {
        const BridgeBuilder builder(map, bridge.line);
        if (bridge.kind == StructureKind::Viaduct) builder.Arches(bridge.from, bridge.to);
        if (bridge.kind != StructureKind::ArchBridge) continue;
        // For a bridge of 200 m each approach is 200 * 0.5 / 2 = 50 m, which leaves 50 to 150 to
        // the bowstring.
        const float approach = (bridge.to - bridge.from) * (1 - BowShare) / 2;
        builder.Arches(bridge.from, bridge.from + approach);
        builder.Bowstring(bridge.from + approach, bridge.to - approach);
        builder.Arches(bridge.to - approach, bridge.to);
    }
}

}  // namespace Railway::Content
