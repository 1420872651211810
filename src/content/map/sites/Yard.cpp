/*
 * Draws the furniture of the yards, from tanks and silos to lorries. Most functions return a
 * recipe with its sizes captured by value, so it can be run after the caller's arguments are gone;
 * Crates, SleeperStack and Forklift draw at once. Pieces are modelled around the origin with the
 * ground at y = 0 and placed by the lot or pose in force, except that a conveyor is given its two
 * ends. PutSmokestack takes the lot itself, because its smoke has to rise from the same spot as
 * the mesh.
 */
#include "content/map/sites/Yard.h"

#include "content/map/Hall.h"
#include "content/map/Shapes.h"

namespace Railway::Content {

namespace {

// track is measured over the outer faces of the wheels, which reach inward by 0.8 of the radius
// and touch the ground at y = 0.
void Axle(LowPolyMesh& m, float z, float track, float radius) {
    for (const float side : {-1.f, 1.f})
        m.Cylinder({side * (track / 2 - radius * 0.8f), radius, z}, {side * track / 2, radius, z}, radius, Hue::Black);
}

}  // namespace

Recipe StorageTank(float radius, float height, Color color, Color band) {
    return [=](LowPolyMesh& m) {
        constexpr int Sides = 16;
        // Starts 1 below the ground, so 0.4 of the 1.4 shows and a slight slope leaves no gap
        // under the tank.
        Drum(m, Axis::Down, radius + 0.4f, 1.4f, Hue::Concrete, Sides);
        Lathe(m, {}, {{radius, 0}, {radius, height}, {0, height + radius * 0.2f}}, color, Sides);
        m.Cylinder({0, height * 0.66f, 0}, {0, height * 0.82f, 0}, radius + 0.06f, band, Sides, false);
        // The stairs wind up in straight flights from heading 215 to 325: step(1) lies at 237 and
        // a fifth of the height, step(5) at the rim.
        constexpr int Flights = 5;
        const auto step = [&](int i) {
            const float share = static_cast<float>(i) / Flights;
            return Around(215 + 110 * share, radius + 0.45f, height * share);
        };
        for (int i = 0; i < Flights; ++i) {
            Beam(m, step(i), step(i + 1), {0.9f, 0.18f}, Hue::Iron);
            Rod(m, step(i) + Axis::Up, step(i + 1) + Axis::Up, 0.12f, Hue::Yellow);
        }
    };
}

Recipe LyingTank(float radius, float length, Color color) {
    return [=](LowPolyMesh& m) {
        const float y = radius + 0.8f;
        m.Cylinder({0, y, -length / 2}, {0, y, length / 2}, radius, color, 10, false);
        for (const float end : {-1.f, 1.f}) {
            m.Taper({0, y, end * length / 2}, {0, y, end * (length + radius) / 2}, radius, radius / 2, color, 10);
            // Reaches half a radius above the tank's underside, so the curved shell rests in it.
            Block(m, {0, 0, end * length * 0.3f}, {radius * 1.7f, y - radius / 2, 0.6f}, Hue::Concrete);
        }
        Drum(m, {0, y + radius * 0.9f, 0}, 0.45f, 0.5f, Hue::Iron, 6);
    };
}

Recipe Silo(float radius, float height, Color color) {
    return [=](LowPolyMesh& m) {
        // Where the hopper, which widens at about 45 degrees from its mouth at y = 3, meets the
        // wall. The height has to exceed this: Silo(4, 21) has it at 7.
        const float waist = 3 + radius;
        Lathe(m, {}, {{0.4f, 3}, {radius, waist}, {radius, height}, {0.6f, height + radius * 0.45f}}, color, 12);
        for (const float y : {waist, (waist + height) / 2, height - 0.3f})
            m.Cylinder({0, y, 0}, {0, y + 0.3f, 0}, radius + 0.08f, color.Shaded(0.72f), 12, false);
        for (float heading = 45; heading < 360; heading += 90) {
            Block(m, Around(heading, radius), {0.35f, waist + 1, 0.35f}, Hue::Iron);
            Rod(m, Around(heading, radius), Around(heading + 90, radius, waist - 1), 0.16f, Hue::Iron);
        }
    };
}

Recipe GantryCrane(float span, float height, Color color) {
    return [=](LowPolyMesh& m) {
        // Half the distance between the feet of a leg pair. At the top the legs close to 0.15 of
        // it: 13 high, they go from 3.64 to 0.55.
        const float stance = height * 0.28f, hoist = -span * 0.15f;
        for (const float x : {-span / 2, span / 2}) {
            for (const float z : {-stance, stance}) {
                Beam(m, {x, 0.7f, z}, {x, height, z * 0.15f}, {0.55f, 0.55f}, color);
                Block(m, {x, 0, z}, {0.8f, 0.7f, 1.8f}, Hue::Iron);
            }
            m.Box({x, 1, 0}, {0.6f, 0.6f, 2 * stance + 1}, color);
            m.Box({x, height * 0.55f, 0}, {0.3f, 0.3f, stance * 1.1f}, color);
        }
        // The girder is 1.7 deep and centred 0.8 above the legs' tops, so its underside meets
        // them.
        Lattice(m, {-span / 2 - 2.5f, height + 0.8f, 0}, {span / 2 + 2.5f, height + 0.8f, 0}, 1.7f, 1.7f,
                RoundToInt(span / 2), 0.36f, color);
        m.Box({hoist, height - 0.3f, 0}, {2.2f, 0.9f, 2.2f}, Hue::Iron);
        for (const float z : {-0.4f, 0.4f}) Rod(m, {hoist, height, z}, {hoist, height * 0.55f, z}, 0.08f, Hue::Black);
        m.Box({hoist, height * 0.55f, 0}, {0.6f, 0.8f, 1.1f}, Hue::Red);
        m.Box({span / 2 - 2, height - 1.2f, 0}, {2, 2.2f, 2}, Hue::White);
        m.Box({span / 2 - 2.1f, height - 0.9f, 0}, {2, 0.9f, 2.1f}, Hue::LitGlass);
    };
}

Recipe Conveyor(Vec3 from, Vec3 to, Color color) {
    return [=](LowPolyMesh& m) {
        Beam(m, from, to, {2, 1.5f}, color);
        Beam(m, from + Axis::Up * 0.85f, to + Axis::Up * 0.85f, {2.5f, 0.2f}, Hue::Silver);
        Beam(m, Lerp(from, to, 0.03f), Lerp(from, to, 0.97f), {2.1f, 0.35f}, Hue::LitGlass);
        // Horizontal and square to the belt. A vertical conveyor has no such direction, as the
        // cross product would be zero.
        const Vec3 across = Normalized(Cross(Axis::Up, to - from));
        // Trestles stand 14 apart, as a share of the length: the sawmill's conveyor is about 38.1
        // long, so they come at 0.18, 0.55 and 0.92.
        const float step = 14 / Distance(from, to);
        for (float share = step / 2; share < 1; share += step) {
            const Vec3 top = Lerp(from, to, share), spread = across * (1 + top.y * 0.1f);
            for (const float side : {-1.f, 1.f}) {
                // Feet go 1 into the ground and spread wider the higher the belt: 1.5 to each side
                // under a height of 5.
                Rod(m, Flat(top) + spread * side + Axis::Down, top + across * (0.8f * side), 0.35f, Hue::Iron);
                Rod(m, Flat(top) + spread * side, top - across * (0.8f * side), 0.16f, Hue::Iron);
            }
        }
    };
}

Recipe SignalCabin() {
    return [](LowPolyMesh& m) {
        Hall{.size = {4.4f, 3.2f, 8},
             .wall = Hue::Brick,
             .roof = Hue::Stone,
             .shape = Hall::Roof::Flat,
             .windows = {.size = {0.8f, 1}, .pitch = 2.6f},
             .doorColor = Hue::Green}(m);
        // The upper floor juts out by 0.2 all round, and the windows below sit in its walls at 2.4
        // and 4.2.
        Block(m, {0, 3.5f, 0}, {4.8f, 2.9f, 8.4f}, Hue::Cream);
        const WindowStyle panes{.size = {1.7f, 1.3f}, .frame = Hue::Green};
        for (const float side : {-1.f, 1.f}) {
            for (const float z : {-3.f, -1.f, 1.f, 3.f}) panes.Draw(m, {side * 2.4f, 5.2f, z}, {side, 0, 0});
            for (const float x : {-1.f, 1.f}) panes.Draw(m, {x, 5.2f, side * 4.2f}, {0, 0, side});
        }
        m.Box({0, 6.4f, 0}, {6.2f, 0.2f, 9.8f}, Hue::White);
        Frustum(m, {0, 6.5f, 0}, {6.2f, 9.8f}, {0, 4}, 1.8f, Hue::Tile);
        HouseChimney(m, {1.2f, 9, 2});
        Stairs(m, {3.1f, 0, -4}, {3.1f, 3.6f, 1.5f}, 1.1f, Hue::Timber, Hue::Green);
        // The landing's top, at 3.5 + 0.1, is level with the head of the stairs.
        m.Box({3.1f, 3.5f, 2.3f}, {1.4f, 0.2f, 1.6f}, Hue::Timber);
    };
}

Recipe Container(Color color) {
    return [=](LowPolyMesh& m) {
        Block(m, {}, {2.4f, 2.6f, 6}, color);
        for (const float side : {-1.f, 1.f}) {
            // Ribs sit 0.03 off the wall to avoid flicker. The limit of 2.6 lets in the sixth, at
            // z = 2.5.
            for (float z = -2.5f; z < 2.6f; z += 1)
                Pane(m, {side * 1.23f, 1.3f, z}, {0.4f, 2.2f}, {side, 0, 0}, color.Shaded(0.8f));
            for (const float x : {-0.55f, 0.55f})
                Pane(m, {x, 1.3f, side * 3.03f}, {0.95f, 2.2f}, {0, 0, side}, color.Shaded(0.85f));
        }
    };
}

Recipe Barrels(Color color) {
    return [=](LowPolyMesh& m) {
        Block(m, {}, {2.2f, 0.18f, 3}, Hue::Timber);
        for (const float x : {-0.5f, 0.5f})
            for (const float z : {-0.95f, 0.f, 0.95f}) {
                Drum(m, {x, 0.18f, z}, 0.43f, 1.2f, color, 6);
                m.Cylinder({x, 0.65f, z}, {x, 0.9f, z}, 0.45f, Hue::White, 6, false);
            }
    };
}

Recipe LogStack(int rows, float length) {
    return [=](LowPolyMesh& m) {
        constexpr float Radius = 0.5f;
        // rows counts the logs of the lowest layer, and each layer above has one fewer: 3 gives 3,
        // 2 and 1, while 14 stops after 14, 13, 12 and 11.
        for (int layer = 0; layer < std::min(rows, 4); ++layer) {
            const int count = rows - layer;
            for (int i = 0; i < count; ++i) {
                const float whim = std::sin(static_cast<float>(i * 7 + layer * 3));
                // One log fewer, centred again, shifts a layer by half a spacing, into the hollows
                // of the one below. Logs lie 0.92 apart and layers 0.8, less than the diameter of
                // 1, so they overlap a little.
                const Vec3 middle(static_cast<float>(2 * i + 1 - count) * Radius * 0.92f,
                                  (0.85f + 1.6f * static_cast<float>(layer)) * Radius, whim * 0.3f);
                const Vec3 half = Axis::Forward * (length / 2);
                m.Cylinder(middle - half, middle + half, Radius, Hue::Bark.Shaded(1.1f + 0.15f * whim), 6, false);
                Disc(m, middle + half, Radius, Axis::Forward, Hue::Sawn, 6);
                Disc(m, middle - half, Radius, Axis::Back, Hue::Sawn, 6);
            }
        }
    };
}

void Crates(LowPolyMesh& m) {
    for (const Vec3 base : {Vec3(-0.1f, 0, -0.85f), Vec3(0.1f, 0, 0.85f), Vec3(0, 1.5f, -0.2f)}) {
        const Posed crate(m, base, base.z * 9);
        Block(m, {}, {1.5f, 1.5f, 1.5f}, Hue::Timber);
        for (float heading = 0; heading < 360; heading += 90)
            Pane(m, Around(heading, 0.78f, 0.75f), {1.15f, 1.15f}, Around(heading, 1), Hue::Sawn);
    }
}

void SleeperStack(LowPolyMesh& m) {
    for (float layer = 0; layer < 4; ++layer) {
        // Quarter turns lay each layer across the one below.
        const Posed crosswise(m, {0, layer * 0.22f, 0}, layer * 90);
        for (const float x : {-0.9f, 0.f, 0.9f})
            Block(m, {x, 0, 0}, {0.34f, 0.22f, 2.7f}, Hue::Bark.Shaded(1 + x * 0.1f));
    }
}

Recipe Lorry(Color cab, Recipe load) {
    return [=](LowPolyMesh& m) {
        m.Box({0, 0.85f, 0}, {1.6f, 0.4f, 8.4f}, Hue::Iron);
        m.Box({0, 1.15f, -1.2f}, {2.5f, 0.2f, 6.2f}, Hue::Steel);
        Block(m, {0, 0.7f, 3.2f}, {2.4f, 1.2f, 2.1f}, cab);
        Frustum(m, {0, 1.9f, 3.2f}, {2.35f, 2.05f}, {2.2f, 1.7f}, 0.85f, Hue::Glass);
        Block(m, {0, 2.75f, 3.15f}, {2.3f, 0.2f, 1.9f}, cab);
        Block(m, {0, 1.9f, 2.5f}, {2.4f, 0.9f, 0.7f}, cab);
        m.Box({0, 0.75f, 4.3f}, {2.45f, 0.35f, 0.2f}, Hue::Silver);
        Pane(m, {0, 1.35f, 4.28f}, {1.4f, 0.6f}, Axis::Forward, Hue::Iron);
        for (const float z : {-3.f, -1.8f, 3.f}) Axle(m, z, 2.55f, 0.52f);
        // Holds to the end of the function, so the load is drawn last. Its y = 0 becomes the bed's
        // surface at 1.15 + 0.1.
        const Posed bed(m, {0, 1.25f, -1.2f});
        load(m);
    };
}

void Forklift(LowPolyMesh& m) {
    Block(m, {0, 0.25f, 0}, {1.2f, 0.8f, 2.1f}, Hue::Orange);
    Block(m, {0, 1, -0.4f}, {0.6f, 0.6f, 0.25f}, Hue::Black);
    m.Box({0, 2.2f, 0}, {1.2f, 0.1f, 1.4f}, Hue::Orange);
    for (const float x : {-0.5f, 0.5f}) {
        Rod(m, {x, 1, -0.65f}, {x, 2.2f, -0.65f}, 0.1f, Hue::Iron);
        Rod(m, {x, 0.1f, 1.1f}, {x, 2.7f, 0.9f}, 0.16f, Hue::Iron);
        Block(m, {x * 0.7f, 0.15f, 1.7f}, {0.14f, 0.07f, 1.2f}, Hue::Iron);
    }
    for (const float z : {-0.65f, 0.65f}) Axle(m, z, 1.35f, 0.33f);
}

void PutSmokestack(const Lot& lot, float height, bool bands) {
    const float foot = 0.7f + height * 0.042f, mouth = foot * 0.58f;
    lot.Building([=](LowPolyMesh& m) {
        constexpr float Rings = 12;
        Block(m, Axis::Down, {foot * 2.3f, 1 + foot * 1.6f, foot * 2.3f}, bands ? Hue::Concrete : Hue::Stone);
        // Bounds are in twelfths of the height; both radii come from the same line, so sections
        // join without a step.
        const auto section = [&](float from, float to, Color color) {
            m.Taper({0, height * from / Rings, 0}, {0, height * to / Rings, 0}, Lerp(foot, mouth, from / Rings),
                    Lerp(foot, mouth, to / Rings), color, 10, false);
        };
        section(0, 7, bands ? Hue::Concrete : Hue::Brick);
        // With bands, odd rings are red, so the pattern from ring 7 to 11 starts and ends in red.
        for (int ring = 7; ring < Rings; ++ring) {
            const Color color = !bands ? Hue::Brick.Shaded(ring % 2 ? 0.88f : 1) : ring % 2 ? Hue::Red : Hue::White;
            section(static_cast<float>(ring), static_cast<float>(ring + 1), color);
        }
        m.Cylinder({0, height - 0.5f, 0}, {0, height + 0.1f, 0}, mouth + 0.2f, Hue::Iron, 10);
    });
    lot.Smoke({0, height, 0});
}

}  // namespace Railway::Content
