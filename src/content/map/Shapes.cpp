/*
 * Builds simple solids and building parts out of the faces, boxes, cylinders and tapers of a
 * `LowPolyMesh`. The larger shapes are put together from the smaller: roofs from prisms, railings
 * and lattices from rods, stairs from panes, patches, beams and railings. Everything is added to
 * the mesh passed in, and nothing is kept between calls. Roofs and stairs first set a pose and
 * then work in coordinates of their own, with the base or foot as origin. Many faces get a normal
 * worked out to point outwards, so outlines may run either way round.
 */
#include "content/map/Shapes.h"

#include "engine/base/Random.h"

#include <array>

namespace Railway::Content {

namespace {

// In order round a square of side 1, so that neighbours share an edge and their sum is the unit
// vector pointing out through it: the first two give (0, -1).
constexpr std::array<Vec2, 4> Corners{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};

// The casts avoid integer division, which would give 0 for every index below the count. The count
// must not be 0.
float Share(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

/// A triangle of a shape that is seen from above.
void Slope(LowPolyMesh& m, Vec3 a, Vec3 b, Vec3 c, Color color) {
    // The cross product points up or down depending on the order of the corners; its sign turns it
    // upwards in both cases.
    const Vec3 normal = Cross(b - a, c - a);
    m.Face({a, b, c}, normal * Sign(normal.y), color);
}

}  // namespace

// Heading 0 points along +z and 90 along +x.
Vec3 Around(float heading, float radius, float y) {
    return {radius * std::sin(heading * DegToRad), y, radius * std::cos(heading * DegToRad)};
}

void Block(LowPolyMesh& m, Vec3 base, Vec3 size, Color color) {
    m.Box(base + Axis::Up * (size.y / 2), size, color, {}, false);
}

void Beam(LowPolyMesh& m, Vec3 a, Vec3 b, Vec2 section, Color color) {
    // The box is long in z, and the rotation turns z from a towards b. The ends must differ, or
    // there is no direction to turn to.
    m.Box((a + b) / 2.f, {section, Distance(a, b)}, color, LookRotation(b - a));
}

void Rod(LowPolyMesh& m, Vec3 a, Vec3 b, float thickness, Color color) {
    // Three sides keep thin bars cheap, as railings and lattices use many. A thickness of 0.1
    // becomes a radius of 0.065.
    m.Cylinder(a, b, thickness * 0.65f, color, 3, false);
}

void Drum(LowPolyMesh& m, Vec3 base, float radius, float height, Color color, int sides) {
    Lathe(m, base, {{radius, 0}, {radius, height}}, color, sides);
}

void Lathe(LowPolyMesh& m, Vec3 base, std::initializer_list<Vec2> outline, Color color, int sides) {
    // Each point of the outline is a radius and a height above the base, and each pair of
    // neighbours makes one taper. The outline needs at least one point, or the loop would run past
    // its end.
    const Vec2* ring = outline.begin();
    for (; ring + 1 != outline.end(); ++ring)
        m.Taper(base + Axis::Up * ring[0].y, base + Axis::Up * ring[1].y, ring[0].x, ring[1].x, color, sides, false);
    const Vec3 top = base + Axis::Up * ring->y;
    // An outline that ends at a radius above 0 is closed by a cone 2 mm high. {2, 0}, {2, 3}, {0,
    // 4} ends in a point and needs no lid.
    if (ring->x > 0) m.Taper(top, top + Axis::Up * 0.002f, ring->x, 0, color, sides, false);
}

void Prism(LowPolyMesh& m, std::initializer_list<Vec2> outline, float fromZ, float toZ, Color color) {
    const Vec2* corners = outline.begin();
    const size_t count = outline.size();
    // The middle of the first three corners lies inside if the outline is convex and those three
    // are not in one line. Sides are turned away from it.
    const Vec2 inside = (corners[0] + corners[1] + corners[2]) / 3.f;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % count], across(b.y - a.y, a.x - b.x);
        m.Face({{a, fromZ}, {b, fromZ}, {b, toZ}, {a, toZ}}, {across * Sign(Dot(across, a - inside)), 0}, color);
        // The ends are fans from corner 0, and these two edges touch that corner, so their
        // triangles would be flat. Four corners leave 0, 1, 2 and 0, 2, 3.
        if (i == 0 || i + 1 == count) continue;
        m.Face({{corners[0], fromZ}, {a, fromZ}, {b, fromZ}}, {0, 0, fromZ - toZ}, color);
        m.Face({{corners[0], toZ}, {a, toZ}, {b, toZ}}, {0, 0, toZ - fromZ}, color);
    }
}

void Frustum(LowPolyMesh& m, Vec3 base, Vec2 lower, Vec2 upper, float height, Color color) {
    for (size_t i = 0; i < Corners.size(); ++i) {
        const Vec2 from = Corners[i], to = Corners[(i + 1) % Corners.size()], outward = from + to;
        const Vec3 a = base + AtHeight(from * lower, 0), b = base + AtHeight(to * lower, 0);
        const Vec3 c = base + AtHeight(to * upper, height), d = base + AtHeight(from * upper, height);
        // The normal leans by the run of the side against its height. From 4 by 4 to 2 by 2 over a
        // height of 3, each side runs in by 1, so its normal goes 3 out and 1 up.
        const Vec3 normal = AtHeight(outward * height, Dot(glm::abs(outward), lower - upper) / 2);
        // An upper edge without length makes a triangle. An upper size of (0, 0) gives a pyramid,
        // and 0 in one direction gives a ridge. The underside stays open.
        if (c == d)
            m.Face({a, b, c}, normal, color);
        else
            m.Face({a, b, c, d}, normal, color);
    }
    if (upper.x > 0 && upper.y > 0) Patch(m, base + Axis::Up * height, upper, color);
}

void Heap(LowPolyMesh& m, Vec3 base, Vec3 size, Color color, int seed) {
    constexpr int Sides = 8;
    RandomGenerator random(seed);
    std::array<Vec3, Sides> foot, shoulder;
    for (int i = 0; i < Sides; ++i) {
        // The size scales a circle of radius 1, so its x and z are half widths, while y is the
        // full height. The foot sinks a little below the base to leave no gap on uneven ground.
        foot[i] = base + size * Around(360 * Share(i, Sides), random.Range(0.85f, 1.f), -0.05f);
        // Drawn in a statement of its own to fix the order of the random numbers, so that a seed
        // gives the same heap each time.
        const float radius = random.Range(0.42f, 0.58f);
        // Shoulders are turned by half a step, 22.5 degrees, so each stands between two foot
        // points and the triangles below interlock.
        shoulder[i] = base + size * Around(360 * Share(2 * i + 1, 2 * Sides), radius, random.Range(0.55f, 0.7f));
    }
    for (int i = 0; i < Sides; ++i) {
        const int next = (i + 1) % Sides;
        Slope(m, foot[i], foot[next], shoulder[i], color.Shaded(random.Range(0.9f, 1.f)));
        Slope(m, shoulder[i], foot[next], shoulder[next], color.Shaded(random.Range(0.94f, 1.04f)));
        Slope(m, shoulder[i], shoulder[next], base + Axis::Up * size.y, color.Shaded(random.Range(1.f, 1.08f)));
    }
}

void Pipe(LowPolyMesh& m, std::initializer_list<Vec3> bends, float radius, Color color) {
    for (const Vec3* bend = bends.begin(); bend + 1 != bends.end(); ++bend) {
        // Each length runs past its ends by 0.6 of the radius, which fills the notch at a bend.
        // Neighbouring bends must not coincide, as the direction between them could not be
        // normalised.
        const Vec3 overlap = Normalized(bend[1] - bend[0]) * (radius * 0.6f);
        m.Cylinder(bend[0] - overlap, bend[1] + overlap, radius, color, 6);
    }
}

void Pane(LowPolyMesh& m, Vec3 center, Vec2 size, Vec3 normal, Color color) {
    // The normal has to be level and of length 1: its length scales the width, and a vertical one
    // would leave no width at all.
    const Vec3 x = Cross(Axis::Up, normal) * (size.x / 2), y = Axis::Up * (size.y / 2);
    m.Face({center - x - y, center + x - y, center + x + y, center - x + y}, normal, color);
}

void Patch(LowPolyMesh& m, Vec3 center, Vec2 size, Color color) {
    const Vec3 x = Axis::Right * (size.x / 2), z = Axis::Forward * (size.y / 2);
    m.Face({center - x - z, center + x - z, center + x + z, center - x + z}, Axis::Up, color);
}

void Disc(LowPolyMesh& m, Vec3 center, float radius, Vec3 normal, Color color, int sides) {
    m.Taper(center, center + normal * 0.002f, radius, 0, color, sides, false);
}

void ArchedPane(LowPolyMesh& m, Vec3 center, Vec2 size, Vec3 normal, Color color) {
    const Vec3 x = Cross(Axis::Up, normal) * (size.x / 2), y = Axis::Up * (size.x / 2);
    // The arch is half a circle as wide as the pane, so the height should be at least half the
    // width. A pane 2 wide and 3 high has straight sides up to 2.
    const Vec3 sill = center - Axis::Up * (size.y / 2), spring = center + Axis::Up * (size.y / 2) - y;
    // The arch has corners every 36 degrees, whose cosines and sines are the factors here. None is
    // at the very top, so it reaches 0.95 of its radius.
    m.Face({sill - x, sill + x, spring + x, spring + x * 0.81f + y * 0.59f, spring + x * 0.31f + y * 0.95f,
            spring - x * 0.31f + y * 0.95f, spring - x * 0.81f + y * 0.59f, spring - x},
           normal, color);
}

void GableRoof(LowPolyMesh& m, Vec3 base, Vec3 size, Color wall, Color roof, float overhang) {
    constexpr float Thickness = 0.22f;
    const Posed pose(m, base);
    const float half = size.x / 2, end = size.z / 2;
    // The slope is carried on past the wall, so the eaves drop below the base: with a half width
    // of 4, a rise of 3 and an overhang of 0.4, by 0.3.
    const float eavesX = half + overhang, eavesY = -overhang * size.y / half;
    for (const float side : {-1.f, 1.f}) {
        m.Face({{-half, 0, side * end}, {half, 0, side * end}, {0, size.y, side * end}}, {0, 0, side}, wall);
        Prism(m, {{0, size.y}, {side * eavesX, eavesY}, {side * eavesX, eavesY + Thickness}, {0, size.y + Thickness}},
              -end - overhang, end + overhang, roof);
    }
}

void VaultRoof(LowPolyMesh& m, Vec3 base, Vec3 size, Color wall, Color roof) {
    constexpr int Facets = 8;
    constexpr float Sweep = 130;  // degrees of a circle
    const Posed pose(m, base);
    // The end of the arc on a circle of radius 1. Dividing by it stretches the arc to fit: its
    // ends land at half the width and height 0, its middle at the full height.
    const Vec2 edge = OnMap(Around(Sweep / 2, 1));
    const auto arc = [&](int i) {
        const Vec2 point = OnMap(Around(Sweep * (Share(i, Facets) - 0.5f), 1));
        return Vec2(point.x / edge.x * size.x / 2, (point.y - edge.y) / (1 - edge.y) * size.y);
    };
    for (int i = 0; i < Facets; ++i) {
        const Vec2 a = arc(i), b = arc(i + 1), lift(0, 0.3f);
        Prism(m, {a, b, b + lift, a + lift}, -size.z / 2 - 0.5f, size.z / 2 + 0.5f, roof);
        // The end walls are drawn facing both ways, so they also show from inside an open hall.
        for (const float end : {-size.z / 2, size.z / 2})
            for (const Vec3 normal : {Axis::Forward, Axis::Back})
                m.Face({{0, 0, end}, {a, end}, {b, end}}, normal, wall);
    }
}

void Railing(LowPolyMesh& m, Vec3 a, Vec3 b, Color color, float height, float pitch) {
    // Whole bays put a post at both ends: 10 m at a pitch of 1.8 gives 6 bays and 7 posts. At
    // least one bay also avoids dividing by 0 when the ends meet.
    const int bays = std::max(1, RoundToInt(Distance(a, b) / pitch));
    const Vec3 rise = Axis::Up * height;
    for (int i = 0; i <= bays; ++i) {
        const Vec3 foot = Lerp(a, b, Share(i, bays));
        // Posts start below the line so that they reach into the surface they stand on.
        Rod(m, foot - Axis::Up * 0.3f, foot + rise, 0.1f, color);
    }
    Rod(m, a + rise, b + rise, 0.1f, color);
    Rod(m, a + rise / 2.f, b + rise / 2.f, 0.07f, color);
}

void Stairs(LowPolyMesh& m, Vec3 foot, Vec3 top, float width, Color steps, Color rails) {
    constexpr float StepRise = 0.17f;
    const Posed pose(m, foot, Yaw(top - foot));
    // The pose turns +z towards the top, so the flight has only a rise and a run. The top should
    // be the higher end.
    const Vec3 end(0, top.y - foot.y, Length(Flat(top - foot)));
    // Rounding up keeps each step at 0.17 or lower: a rise of 3 gives 18 steps of about 0.167.
    const int count = std::max(2, CeilToInt(end.y / StepRise));
    const Vec3 step = end / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const Vec3 corner = step * static_cast<float>(i);
        Pane(m, corner + Axis::Up * (step.y / 2), {width, step.y}, Axis::Back, steps.Shaded(0.82f));
        Patch(m, corner + Vec3(0, step.y, step.z / 2), {width, step.z}, steps);
    }
    // The inner corners of the steps lie on the line from foot to top, so the slab is lowered to
    // stay beneath them.
    const Vec3 sag = Axis::Down * 0.12f;
    Beam(m, sag, end + sag, {width, 0.15f}, steps);
    for (const float side : {-width / 2, width / 2}) {
        const Vec3 edge = Axis::Right * side;
        Beam(m, edge, edge + end, {0.16f, 0.45f}, rails);
        Railing(m, edge, edge + end, rails, 1.1f, 1.8f);
    }
}

void Lattice(LowPolyMesh& m, Vec3 a, Vec3 b, float widthA, float widthB, int bays, float bar, Color color) {
    const Quat turn = LookRotation(b - a);
    const auto joint = [&](size_t corner, int bay) {
        const float share = Share(bay, bays);
        return Lerp(a, b, share) + turn * Vec3(Corners[corner % Corners.size()] * Lerp(widthA, widthB, share), 0);
    };
    for (size_t corner = 0; corner < Corners.size(); ++corner) {
        Rod(m, joint(corner, 0), joint(corner, bays), bar, color);
        // The braces swap sides from bay to bay and so form one zigzag: corner 0 to 1 in the first
        // bay, 1 to 0 in the next. Corner 4 wraps round to 0 to close the last face.
        for (int bay = 0; bay < bays; ++bay)
            Rod(m, joint(corner + bay % 2, bay), joint(corner + 1 - bay % 2, bay + 1), bar * 0.6f, color);
    }
}

}  // namespace Railway::Content
