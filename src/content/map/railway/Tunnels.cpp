/*
 * Lays a lined bore, lamps and two portals along each tunnel of the railway, and tells which
 * terrain cells have to go to keep the mouths open. `BuildTunnels` samples the track from a little
 * outside one mouth to the same distance outside the other, and those places feed everything else:
 * each neighbouring pair becomes a ring of lining with its colliders, the whole path carries the
 * lamps, and its two ends carry the portals. `BlocksTunnel` works on the height grid alone, but
 * shares the bore's and portal's measures, so changing those moves both the masonry and the hole
 * behind it.
 */
#include "content/map/Masonry.h"
#include "content/map/Relief.h"
#include "content/map/railway/Railway.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Railway::Content {

namespace {

// Heights count from the rails.
constexpr float BoreHalfWidth = 5.8f, WallHeight = 4.4f, CrownHeight = 8.8f, Floor = -RailAboveGround + 0.03f;
// The arch has one corner more than pieces: 0 to 10, 18 degrees apart. An even count puts a
// corner, here 5, right at the crown.
constexpr int VaultPieces = 10;
constexpr float RingLength = 24;  ///< metres of lining between two lamps

// The ground climbs from the cutting to the hill within one cell of the terrain, which is left out. The portal is a
// block that is wide and deep enough to cover that hole wherever the grid happens to lie.
constexpr float PortalHalfWidth = 18, PortalReach = 12, PortalTop = Relief::TunnelCover + 0.2f;

constexpr Color Lining = Color::Hex(0x6A635C), Turf = Color::Hex(0x5E9A45), Lamp = Color::Hex(0xFFE2A0);

/// A corner of the vault, from the left springing to the right, on an arch that is `grown` larger than the bore.
Vec2 VaultCorner(int index, float grown = 0) {
    // Corner 0 gives (-5.8, 4.4), corner 5 (0, 8.8) and corner 10 (5.8, 4.4). With `grown` at 1.1
    // the crown rises to 9.9 while the springing stays at 4.4 and only moves outwards.
    const float angle = Pi * static_cast<float>(index) / VaultPieces;
    return {-std::cos(angle) * (BoreHalfWidth + grown),
            WallHeight + std::sin(angle) * (CrownHeight - WallHeight + grown)};
}

void DrawLining(LowPolyMesh& mesh, const std::array<Place, 2>& ends) {
    // The profile goes round once: across the floor, up the right wall, back over the vault, hence
    // the falling index, and down to the first point again.
    std::vector<Rib> section{{-BoreHalfWidth, Floor, Lining.Shaded(0.8f)}, {BoreHalfWidth, Floor, Lining}};
    for (int i = VaultPieces; i >= 0; --i)
        section.push_back({VaultCorner(i).x, VaultCorner(i).y, Lining.Shaded(i % 2 ? 1 : 0.9f)});
    section.push_back({-BoreHalfWidth, Floor});
    Sweep(mesh, ends, section);

    // The terrain casts no shadow, so a buried shell keeps the sun out.
    constexpr float Shell = BoreHalfWidth + 1, Roof = CrownHeight + 0.5f;
    // Listed the opposite way round from the lining: up the left, over the roof and down the
    // right, with no floor.
    Sweep(mesh, ends, {{-Shell, Floor, Lining}, {-Shell, Roof, Lining}, {Shell, Roof, Lining}, {Shell, Floor}});
    // `AddLamps` finds its places by the same midpoint and yaw, so that each lamp hangs on one of
    // these piers. A pier reaches in to 5.55 m from the axis and up to 4.9 m; the lamp's back is
    // at 5.575 m and its top at 4.3 m.
    const Place middle{Lerp(ends[0].position, ends[1].position, 0.5f), ends[0].yaw};
    for (const float x : {-BoreHalfWidth, BoreHalfWidth}) {
        mesh.Box(middle.At(x, WallHeight / 2, 0), {0.5f, WallHeight + 1, 0.8f}, Lining.Shaded(1.4f), middle.Rotation());
    }
}

/// The lamps burn by day as well, so they are a mesh of their own with a material that always glows.
void AddLamps(const SceneryGroup& group, const std::vector<Place>& path) {
    const auto lamps = Scenery::Bake("Tunnel lamps", [&](LowPolyMesh& mesh) {
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            const Place middle{Lerp(path[i].position, path[i + 1].position, 0.5f), path[i].yaw};
            for (const float side : {-1.f, 1.f})
                mesh.Box(middle.At(side * (BoreHalfWidth - 0.4f), WallHeight - 0.3f, 0), {0.35f, 0.4f, 1.4f},
                         Glowing(Lamp), middle.Rotation());
        }
    });
    const auto burning = Material::Lit(Color::White, "Tunnel lamps");
    burning->emission = Lamp;
    group.Root().AddChild("Lamps").Add<MeshRenderer>(lamps, burning).shadows = ShadowCasting::Off;
}

/// The wall with the opening, in the plane z = 0 and facing +z.
void DrawHeadwall(LowPolyMesh& mesh) {
    using namespace Masonry;
    constexpr float RingWidth = 1.1f, Proud = 0.35f, Foot = Floor - 1;
    for (int i = 0; i < VaultPieces; ++i) {
        const Vec2 a = VaultCorner(i), b = VaultCorner(i + 1);
        const Vec2 outerA = VaultCorner(i, RingWidth), outerB = VaultCorner(i + 1, RingWidth);
        mesh.Face({{a, 0}, {b, 0}, {b.x, PortalTop, 0}, {a.x, PortalTop, 0}}, Axis::Forward, Stone);
        mesh.Face({{a, Proud}, {b, Proud}, {outerB, Proud}, {outerA, Proud}}, Axis::Forward,
                  Coping.Shaded(i % 2 ? 1 : 0.86f));
        // The normal is twice the way from the middle of the edge to the centre of the arch at
        // springing height, so the underside of the ring faces into the bore.
        mesh.Face({{a, 0}, {b, 0}, {b, Proud}, {a, Proud}}, Vec3(Vec2(0, WallHeight) - a - b + Vec2(0, WallHeight), 0),
                  DarkStone);
    }
    // The keystone spans 8.65 to 10.35 m and so covers the ring's crown, 8.8 to 9.9 m, and stands
    // out 0.6 m against the ring's 0.35.
    mesh.Box({0, CrownHeight + 0.7f, 0.3f}, {1.2f, 1.7f, 0.6f}, Coping);
    mesh.Box({0, PortalTop + 0.1f, 0}, {2 * PortalHalfWidth + 0.6f, 0.6f, 1.5f}, Coping);
    mesh.Box({0, PortalTop + 1, 0}, {14, 1.3f, 0.9f}, Stone);
    mesh.Box({0, PortalTop + 1.8f, 0}, {14.6f, 0.35f, 1.3f}, Coping);

    constexpr int Courses = 9;
    // Derived from the full height, so that the courses end exactly at the top whatever the cover
    // of the tunnel is.
    constexpr float CourseHeight = (PortalTop - Foot) / Courses;
    for (const float side : {-1.f, 1.f}) {
        for (int i = 0; i < Courses; ++i) {
            const float low = Foot + CourseHeight * static_cast<float>(i), high = low + CourseHeight;
            const float inner = side * BoreHalfWidth, outer = side * PortalHalfWidth;
            mesh.Face({{inner, low, 0}, {outer, low, 0}, {outer, high, 0}, {inner, high, 0}}, Axis::Forward,
                      Stone.Shaded(i % 2 ? 1 : 0.93f));
        }
        // Carries the ring of the arch straight down from the springing to the foot, at the same
        // width and depth.
        mesh.Box({side * (BoreHalfWidth + RingWidth / 2), (WallHeight + Foot) / 2, Proud / 2},
                 {RingWidth, WallHeight - Foot, Proud}, Coping);
        // The heights added below count from this foot, not from the rails. With a radius of 2 m
        // the tower begins 7.3 m from the axis, just clear of the ring, which ends at 6.9.
        const Vec3 tower(side * 9.3f, Foot, 0.2f);
        mesh.Taper(tower, tower + Axis::Up * (PortalTop + 4), 2, 1.6f, DarkStone, 8, false);
        mesh.Cylinder(tower + Axis::Up * (PortalTop + 4), tower + Axis::Up * (PortalTop + 4.7f), 2, Coping);
        mesh.Taper(tower + Axis::Up * (PortalTop + 4.7f), tower + Axis::Up * (PortalTop + 7.6f), 1.9f, 0,
                   Color::Hex(0xB5482F), 8, false);
        mesh.Blob({side * 9.3f, 6, 2.2f}, {0.35f, 0.45f, 0.35f}, Glowing(Lamp));
    }
}

void DrawPortal(LowPolyMesh& mesh) {
    DrawHeadwall(mesh);
    constexpr float Skirt = PortalHalfWidth + 14, Foot = Floor - 1;
    // The turf block lies wholly behind the headwall, 24 m deep. As the wall stands 12 m outside
    // the tunnel's end, the block reaches 12 m to either side of that end.
    Sweep(
        mesh, std::array{Place{{0, 0, -2 * PortalReach}}, Place{}},
        {{-Skirt, Foot, Turf}, {-PortalHalfWidth, PortalTop, Turf}, {PortalHalfWidth, PortalTop, Turf}, {Skirt, Foot}});
    // Closes the triangle between the headwall's edge and the sloping turf.
    for (const float side : {-1.f, 1.f})
        mesh.Face({{side * PortalHalfWidth, PortalTop, 0}, {side * Skirt, Foot, 0}, {side * PortalHalfWidth, Foot, 0}},
                  Axis::Forward, Masonry::DarkStone);
}

void AddLining(const SceneryGroup& group, const std::array<Place, 2>& ends) {
    // `ends` is captured by value because the caller passes a temporary array.
    group.Draw(WorldCategory::Station, SweptBounds(ends, BoreHalfWidth + 1, 1, PortalTop),
               [ends](LowPolyMesh& mesh) { DrawLining(mesh, ends); });
    const Vec3 run = ends[1].position - ends[0].position;
    // The colliders follow the straight line between the two ends, not the yaw of either.
    const Place middle = Place::Facing(ends[0].position + run / 2.f, run);
    group.Collider(middle.Moved(0, CrownHeight - 0.5f, 0),
                   {2 * PortalHalfWidth, PortalTop - CrownHeight + 0.5f, Length(run)});
    // Each flank fills the width from the bore's wall at 5.8 m to the portal's edge at 18, which
    // leaves the bore itself free.
    constexpr float Flank = PortalHalfWidth - BoreHalfWidth;
    for (const float side : {-1.f, 1.f})
        group.Collider(middle.Moved(side * (BoreHalfWidth + Flank / 2), Floor, 0), {Flank, CrownHeight, Length(run)});
}

}  // namespace

void BuildTunnels(MapBuild& map) {
    const RailLayout& railway = map.country.railway;
    const SceneryGroup group = map.scenery.Group("Tunnels");
    for (const RailLayout::Structure& tunnel : railway.structures) {
        if (tunnel.kind != StructureKind::Tunnel) continue;
        const std::vector<Place> path =
            SamplePath(tunnel.from - PortalReach, tunnel.to + PortalReach, RingLength,
                       [&](float chainage) { return railway.PlaceAt(tunnel.line, chainage); });
        // Neighbouring rings share a sampled place, so they meet without a gap.
        for (size_t i = 0; i + 1 < path.size(); ++i) AddLining(group, {path[i], path[i + 1]});
        AddLamps(group, path);
        // A portal faces +z, which at the far end already points out of the tunnel; the near one
        // is turned round. The width of 64 is twice `Skirt` in `DrawPortal` and has to follow it.
        for (const Place& mouth : {path.front().Moved(0, 0, 0, 180), path.back()})
            group.Put(WorldCategory::Station, mouth, {64, PortalTop + 7, 4 * PortalReach}, DrawPortal);
    }
}

bool BlocksTunnel(const Country& country, int x, int z) {
    const Grid<float>& heights = country.heights;
    // The cell's four corners, so `x + 1` and `z + 1` must lie on the grid too.
    const auto [low, high] = std::minmax({heights(x, z), heights(x + 1, z), heights(x, z + 1), heights(x + 1, z + 1)});
    // Only a steep cell can stand as a wall across the bore; gentler ground stays.
    if (high - low < WallHeight) return false;
    const Nearby track = country.NearestTrack(heights.Point(x, z) + heights.Spacing() / 2);
    // Half a cell is added because the distance is taken from the cell's centre. Ground wholly
    // above the crown is the hill over the tunnel and stays: with the track at 10 m, a cell from
    // 19 m up is kept, while one that climbs from 12 to 20 m goes.
    if (track.distance > BoreHalfWidth + heights.Spacing() / 2 || low > track.point.y + CrownHeight) return false;
    const RailLayout::Segment& segment = country.railway.segments[track.path];
    // The margin equals the portal's reach, so that no cell is dropped farther out along the track
    // than the headwall stands.
    const auto* structure = country.railway.StructureAt(segment.line, segment.ChainageAt(track.along), PortalReach);
    return structure && structure->kind == StructureKind::Tunnel;
}

}  // namespace Railway::Content
