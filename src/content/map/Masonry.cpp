/*
 * Builds bridge stonework in the frames of the caller's places, with heights measured down from
 * the path. The deck sweeps one closed outline along it, the arch is a strip of faces between
 * neighbouring places, and a pier joins a box with two pointed columns. All of it goes into the
 * caller's mesh.
 */
#include "content/map/Masonry.h"

namespace Railway::Content::Masonry {

namespace {

constexpr float SlabThickness = 0.7f, ParapetWidth = 0.4f, Overhang = 0.3f;
constexpr float RingDepth = 0.8f;  ///< metres of lighter stones around an arch
constexpr float PierDepth = 18;

}  // namespace

// The path must not be empty, because its first and last place are read for the end posts. The
// parapet straddles the edge: with a half width of 4 it runs from 3.9 to 4.3.
void Deck(LowPolyMesh& mesh, std::span<const Place> path, float halfWidth, float top, float parapet) {
    const float outer = halfWidth + Overhang, inner = outer - ParapetWidth;
    const float floor = -top, bottom = floor - SlabThickness, rail = floor + parapet;
    Sweep(mesh, path,
          {{-outer, bottom, Coping},
           {-outer, rail, Coping},
           {-inner, rail, Stone},
           {-inner, floor, DarkStone},
           {inner, floor, Stone},
           {inner, rail, Coping},
           {outer, rail, Coping},
           {outer, bottom, DarkStone},
           {-outer, bottom}});
    for (const Place& end : {path.front(), path.back()})
        for (const float x : {-halfWidth, halfWidth})
            mesh.Box(end.At(x, (rail + bottom) / 2 + 0.1f, 0), {0.9f, rail - bottom + 0.3f, 0.9f}, Coping,
                     end.Rotation());
}

void Arch(LowPolyMesh& mesh, std::span<const Place> path, float halfWidth, float crown, float rise) {
    // Part of an ellipse, with `across` going from -1 at the first place to 1 at the last. The
    // factor 0.96 keeps the ends from turning vertical: there the root is 0.2, so the curve stops
    // 0.8 * rise below the crown.
    const auto soffit = [&](size_t i) {
        const float across = 2 * static_cast<float>(i) / static_cast<float>(path.size() - 1) - 1;
        return -crown - rise * (1 - std::sqrt(std::max(1 - 0.96f * Square(across), 0.f)));
    };
    const float top = -crown + RingDepth;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Place &a = path[i], &b = path[i + 1];
        const float ya = soffit(i), yb = soffit(i + 1);
        mesh.Face({a.At(-halfWidth, ya, 0), a.At(halfWidth, ya, 0), b.At(halfWidth, yb, 0), b.At(-halfWidth, yb, 0)},
                  Axis::Down, DarkStone);
        for (const float x : {-halfWidth, halfWidth}) {
            const Vec3 ringA = a.At(x, ya + RingDepth, 0), ringB = b.At(x, yb + RingDepth, 0), outward = a.Right() * x;
            mesh.Face({a.At(x, ya, 0), b.At(x, yb, 0), ringB, ringA}, outward, Coping.Shaded(i % 2 ? 1 : 0.93f));
            // At the crown the ring already reaches `top`, and the extra centimetre keeps this
            // face from shrinking to nothing.
            mesh.Face({ringA, ringB, b.At(x, top + 0.01f, 0), a.At(x, top + 0.01f, 0)}, outward, Stone);
        }
    }
}

void Pier(LowPolyMesh& mesh, const Place& place, float halfWidth, float thickness, float top) {
    mesh.Box(place.At(0, -top - PierDepth / 2, 0), {2 * halfWidth + 0.2f, PierDepth, thickness}, Stone.Shaded(0.94f),
             place.Rotation(), false);
    for (const float x : {-halfWidth, halfWidth}) {
        const Vec3 shoulder = place.At(x, -top - 2.5f, 0);
        mesh.Cylinder(place.At(x, -top - PierDepth, 0), shoulder, thickness / 2, DarkStone, 6, false);
        mesh.Taper(shoulder, place.At(x, -top - 1.2f, 0), thickness / 2, 0, Coping, 6, false);
    }
}

}  // namespace Railway::Content::Masonry
