/*
 * Builds the two oil sites, the oil field and the refinery, from a shared set of parts. Both Build
 * functions call LayOutWorks and PutStock first, add the same filling rack, and then place their
 * own plant at fixed coordinates on the lot. Parts of one fixed shape are plain Draw functions,
 * while those that vary are functions that return a Recipe, a closure which draws with the sizes
 * and colours it was given. The pumps are split into a still frame and a beam that nods, and these
 * two must agree on scale and pivot.
 */
#include "content/map/Hall.h"
#include "content/map/Shapes.h"
#include "content/map/sites/Sites.h"
#include "content/map/sites/Works.h"
#include "content/map/sites/Yard.h"

namespace Railway::Content {

namespace {

constexpr float PumpScale = 1.35f, PivotHeight = 6;  ///< the height before scaling
constexpr float NodSeconds = 5, NodDegrees = 13;

/// The well lies at -x.
void DrawPumpFrame(LowPolyMesh& m) {
    // All of the frame is drawn at its unscaled size and enlarged by this pose. DrawPumpBeam uses
    // the same scale, or the two would not meet.
    const Posed large(m, {}, 0, PumpScale);
    Block(m, {0, -0.5f, 0}, {12.5f, 0.9f, 3.6f}, Hue::Concrete);
    // Four legs lean together from the slab's top at 0.4 to the pivot. Their feet are 1.2 off the
    // middle in z and their tops only 0.3, which gives an A-frame on either side of the beam.
    for (const float x : {-1.5f, 1.5f})
        for (const float z : {-1.2f, 1.2f})
            Beam(m, {x, 0.4f, z}, {0, PivotHeight, z * 0.25f}, {0.28f, 0.28f}, Hue::Blue);
    Block(m, {3.8f, 0.4f, 0}, {2, 2, 1.2f}, Hue::Blue);
    Drum(m, {-5.2f, 0.4f, 0}, 0.35f, 1.3f, Hue::Red, 6);
    Rod(m, {-5.2f, 1.5f, 0}, {-5.2f, PivotHeight, 0}, 0.12f, Hue::Silver);
    // The wheels' centre, x = 3.8 and y = 2, is where the beam's rods end when it is level: 4
    // below a pivot at 6.
    for (const float z : {-0.9f, 0.9f}) m.Cylinder({3.8f, 2, z - 0.15f}, {3.8f, 2, z + 0.15f}, 1.45f, Hue::Red, 10);
}

void DrawPumpBeam(LowPolyMesh& m) {
    // The beam is drawn with its pivot at the origin, because that is the point it nods about once
    // placed.
    const Posed large(m, {}, 0, PumpScale);
    m.Box({-0.2f, 0.3f, 0}, {8.6f, 0.6f, 0.45f}, Hue::Iron);
    // The outer points of the head all lie about 5.2 to 5.3 from the pivot, a rough arc, so its
    // face stays above the well rod at x = -5.2 while the beam swings.
    Prism(m, {{-4.1f, 0.9f}, {-4.9f, 1.6f}, {-5.3f, 0.3f}, {-5.25f, -0.9f}, {-4.8f, -1.9f}, {-4.1f, -0.2f}}, -0.35f,
          0.35f, Hue::Orange);
    m.Box({3.8f, 0.1f, 0}, {0.5f, 0.4f, 2.5f}, Hue::Orange);
    for (const float z : {-1.15f, 1.15f}) Rod(m, {3.8f, 0, z}, {3.8f, -4, z}, 0.2f, Hue::Orange);
}

void DrawDerrick(LowPolyMesh& m) {
    for (const float x : {-5.f, 5.f})
        for (const float z : {-5.f, 5.f}) Block(m, {x, 0, z}, {0.9f, 4, 0.9f}, Hue::Iron);
    m.Box({0, 4.3f, 0}, {13, 0.7f, 13}, Hue::Blue);
    Block(m, {4.4f, 4.6f, 0}, {3.4f, 3, 8}, Hue::Yellow);
    // Sections is a float on purpose: as an integer, 1 / Sections would be 0 and every section
    // would have no height.
    constexpr float Sections = 4, Foot = 4.6f, Height = 38;
    for (int i = 0; i < Sections; ++i) {
        // Each section covers a quarter of the height and starts with the width at which the last
        // one ended. The second goes from 14.1 to 23.6 and narrows from 6.5 to 5.
        const float from = static_cast<float>(i) / Sections, to = from + 1 / Sections;
        Lattice(m, {0, Foot + Height * from, 0}, {0, Foot + Height * to, 0}, Lerp(8, 2, from), Lerp(8, 2, to), 3, 0.5f,
                i % 2 ? Hue::Red : Hue::White);
    }
    m.Box({0, 26, 0}, {6.4f, 1, 6.4f}, Hue::Yellow);
    m.Box({0, Foot + Height + 0.6f, 0}, {3, 1.2f, 3}, Hue::Yellow);
    m.Blob({0, Foot + Height + 1.8f, 0}, Vec3(0.6f), Hue::Lamplight);
    Rod(m, {}, {0, Foot + Height, 0}, 0.35f, Hue::Black);
    Stairs(m, {-7.2f, 0, -6}, {-7.2f, 4.6f, 2}, 1.2f, Hue::Steel, Hue::Yellow);
}

/// A distillation column with its galleries and its riser.
Recipe Column(float radius, float height, Color color) {
    // Captures by copy, since the recipe may be run after this call has returned.
    return [=](LowPolyMesh& m) {
        Drum(m, {}, radius * 1.25f, 2.5f, Hue::Concrete);
        Lathe(m, {},
              {{radius, 0},
               {radius, height * 0.6f},
               {radius * 0.75f, height * 0.66f},
               {radius * 0.75f, height},
               {0, height + radius * 0.6f}},
              Glowing(color, Hue::Floodlit));
        // Galleries go down from 2 below the top in steps of 8 and stop above the footing. A
        // height of 46 gives 44, 36, 28, 20 and 12; a height of 27 gives 25, 17 and 9.
        for (float y = height - 2; y > 6; y -= 8) {
            m.Cylinder({0, y, 0}, {0, y + 0.5f, 0}, radius + 1, Hue::Yellow);
            // The heading depends on the height, so the lamps wind around the column, 24 degrees
            // from one gallery to the next.
            m.Box(Around(250 + y * 3, radius + 0.8f, y + 1.2f), Vec3(0.55f), Hue::Lamplight);
        }
        // Galleries reach radius + 1, so the riser comes down half a metre outside them.
        const float z = radius + 1.5f;
        Pipe(m, {{0, height, 0}, {0, height + radius + 1, 0}, {0, height + radius + 1, z}, {0, 0, z}}, 0.4f, Hue::Red);
    };
}

void DrawGasSphere(LowPolyMesh& m) {
    constexpr float Radius = 8, Middle = 10;
    // Builds the sphere from eight slices, bottom to top. A point on a flat circle is read as a
    // profile: its x is the slice's radius and its y, taken from Middle, the height. Angle 0 gives
    // radius 0 at height 2, and angle 90 gives radius 8 at height 10.
    for (float angle = 0; angle < 180; angle += 22.5f) {
        const Vec2 from = OnMap(Around(angle, Radius)), to = OnMap(Around(angle + 22.5f, Radius));
        // At 180 degrees rounding can leave x a hair below zero, hence the clamp on the upper
        // radius.
        m.Taper({0, Middle - from.y, 0}, {0, Middle - to.y, 0}, from.x, std::max(to.x, 0.f),
                angle == 90 ? Hue::Blue : Hue::White, 14, false);
    }
    for (float heading = 0; heading < 360; heading += 60) {
        // The legs stand at the sphere's full radius and end at its middle, the only height where
        // they touch it.
        Rod(m, Around(heading, Radius), Around(heading, Radius, Middle), 0.6f, Hue::Steel);
        Rod(m, Around(heading, Radius), Around(heading + 60, Radius, Middle - 3), 0.2f, Hue::Steel);
    }
}

/// Three pipes on portals, along z from the origin on.
Recipe PipeRack(float length) {
    return [=](LowPolyMesh& m) {
        constexpr float Height = 5.5f;
        // The end is included, so a length of 60 has seven portals, at 0 to 60. A length that is
        // not a multiple of 10 leaves its last stretch without one.
        for (float z = 0; z <= length; z += 10) {
            for (const float x : {-1.7f, 1.7f}) Rod(m, {x, 0, z}, {x, Height, z}, 0.35f, Hue::Iron);
            Rod(m, {-1.9f, Height, z}, {1.9f, Height, z}, 0.35f, Hue::Iron);
        }
        for (const auto& [x, color] : {std::pair{-1.1f, Hue::Yellow}, {0.f, Hue::Silver}, {1.1f, Hue::Teal}})
            Pipe(m, {{x, 0, -1}, {x, Height + 0.55f, -1}, {x, Height + 0.55f, length + 1}, {x, 0, length + 1}}, 0.42f,
                 color);
    };
}

/// A walkway with filling arms that reach toward -x.
void DrawFillingRack(LowPolyMesh& m) {
    constexpr float Half = 45, Deck = 6.4f;  // high enough for a driver to see the yard under it
    m.Box({0, Deck, 0}, {1.6f, 0.25f, 2 * Half}, Hue::Steel);
    // Only the +x side has a railing; the other is left open for the arms.
    Railing(m, {0.75f, Deck, -Half}, {0.75f, Deck, Half}, Hue::Yellow, 1.1f, 3.75f);
    m.Cylinder({0, Deck - 0.35f, -Half}, {0, Deck - 0.35f, Half}, 0.22f, Hue::Red, 6);
    // Seven posts, each with an arm and a lamp, 15 apart.
    for (float z = -Half; z <= Half; z += 15) {
        Block(m, {0, 0, z}, {0.4f, Deck, 0.4f}, Hue::Steel);
        Pipe(m, {{-0.5f, Deck, z}, {-0.5f, 8.2f, z}, {-3.4f, 8.8f, z}, {-3.4f, 6.4f, z}}, 0.16f, Hue::Red);
        m.Box({-0.6f, Deck - 0.25f, z}, {0.5f, 0.25f, 0.9f}, Hue::Lamplight);
    }
    Stairs(m, {0, 0, Half + 9}, {0, Deck, Half}, 1.3f, Hue::Steel, Hue::Yellow);
}

void PutFlare(const Lot& lot, float height) {
    lot.Structure([=](LowPolyMesh& m) {
        // The lattice stops at 85 percent of the height, so the bare pipe stands out above it. For
        // a height of 24 it ends at 20.4 and is 2.88 wide at the foot.
        Lattice(m, {}, {0, height * 0.85f, 0}, height * 0.12f, 1, 7, 0.3f, Hue::Red);
        m.Cylinder({}, {0, height, 0}, 0.45f, Hue::Silver, 6);
        Lathe(m, {0, height, 0}, {{0.4f, 0}, {1.2f, 1.6f}, {0.7f, 3.2f}, {0, 5.5f}}, Glowing(Color::Hex(0xff9524)), 6);
    });
    // Smoke starts half a metre below the tip of the flame, which is 5.5 tall.
    lot.Smoke({0, height + 5, 0});
}

/// A block of pallets.
Recipe BarrelBlock(Color color) {
    return [=](LowPolyMesh& m) {
        // Two pallets lie on the ground and the third rests across the middle of both.
        for (const Vec3 base : {Vec3(0, 0, -2), Vec3(0, 0, 2), Vec3(0, 1.8f, 0)}) {
            const Posed pallet(m, base, 0, 1.3f);
            Barrels(color)(m);
        }
    };
}

void DrawPelletSacks(LowPolyMesh& m) {
    for (const float x : {-1.f, 1.f})
        for (const float z : {-2.f, 0.f, 2.f}) {
            Frustum(m, {x, 0, z}, {1.85f, 1.85f}, {1.6f, 1.6f}, 1.7f, Hue::White);
            // Only the +x row gets a second layer, set at 1.7 where the lower sacks end.
            if (x > 0) Frustum(m, {x, 1.7f, z}, {1.8f, 1.8f}, {1.5f, 1.5f}, 1.6f, Color::Hex(0x8fcbe8));
        }
}

}  // namespace

void BuildOilField(const Lot& lot, const Site& site) {
    LayOutWorks(lot, site, Soil::Sand, Hue::Blue);
    PutStock(lot, site, {BarrelBlock(Hue::Iron), BarrelBlock(Hue::Blue)}, 10);
    lot.At(15.5f, 0).Structure(DrawFillingRack);

    // Baked once, ahead of the loop, so all the pumps share one mesh.
    const auto beam = Scenery::Bake("Pump beam", DrawPumpBeam);
    // The middle number is the pump's heading in degrees and not a height; the outer two are x and
    // z.
    for (const Vec3 well : {Vec3(30, 20, -104), Vec3(32, -15, -72), Vec3(58, 60, -88), Vec3(80, 10, -120),
                            Vec3(82, -40, -62), Vec3(30, 15, 72), Vec3(34, -25, 104), Vec3(64, 30, 128),
                            Vec3(84, -10, 92), Vec3(120, 20, 60), Vec3(120, -30, -40)}) {
        const Lot pump = lot.At(well.x, well.z, well.y);
        pump.Paint({-10, -4}, {4, 4}, Soil::Cinders);
        pump.Structure(DrawPumpFrame);
        // The offset is applied outside the scaled mesh, so the pivot must be scaled here: 6 *
        // 1.35 = 8.1.
        pump.Raised(PivotHeight * PumpScale).Turning(beam, NodSeconds, NodDegrees);
    }
    lot.At(56, 70).Building(DrawDerrick);
    lot.At(56, 70).Raised(0.1f).LightPool(16);
    lot.At(120, -100).Building(DrawDerrick);
    for (const float z : {-24.f, 0.f, 24.f})
        lot.At(52, z).Building(StorageTank(9, 11, Hue::Iron.Shaded(1.3f), Hue::Yellow));
    // Starts at z = -30 and runs 60, which takes it past all three storage tanks.
    lot.At(37, -30).Structure(PipeRack(60));
    for (const float z : {-12.f, 0.f, 12.f}) lot.At(78, z, 90).Building(LyingTank(2, 11, Hue::Silver));
    PutFlare(lot.At(84, 38), 24);
    lot.At(100, 20).Structure(Lorry(Hue::Orange, LyingTank(1.1f, 5, Hue::Silver)));
}

void BuildRefinery(const Lot& lot, const Site& site) {
    LayOutWorks(lot, site, Soil::Concrete, Hue::Teal);
    PutStock(lot, site, {BarrelBlock(Hue::Red), DrawPelletSacks}, 10);
    lot.At(15.5f, 0).Structure(DrawFillingRack);

    lot.At(35, -110).Structure(PipeRack(220));
    // PipeRack draws along z, so these two are turned to run across the lot, away from the long
    // rack at x = 35.
    for (const float z : {-42.f, 42.f}) lot.At(39, z, 90).Structure(PipeRack(50));
    lot.At(48, -22).Building(Column(3.4f, 46, Hue::Silver));
    lot.At(47, -8).Building(Column(2.4f, 34, Hue::White));
    lot.At(50, 6).Building(Column(3, 54, Hue::Silver));
    lot.At(47, 19).Building(Column(1.8f, 27, Hue::Teal));
    lot.At(49, 30).Building(Column(2.4f, 38, Hue::White));
    lot.At(70, 0).Building([](LowPolyMesh& m) {
        for (const float z : {-7.f, 7.f}) Lattice(m, {0, 0, z}, {0, 21, z}, 14, 14, 3, 0.6f, Hue::Blue);
        for (const float y : {7.f, 14.f, 21.f}) {
            m.Box({0, y, 0}, {15, 0.4f, 29}, Hue::Steel);
            m.Box({-7.4f, y - 0.5f, y - 14}, Vec3(0.7f), Hue::Lamplight);
            // The tanks step along z as they rise, at 7, 0 and -7, and the lamps step the other
            // way. The pose ends with each pass, so every deck is placed from the frame's own
            // origin.
            const Posed deck(m, {0, y, 14 - y});
            LyingTank(2, 12, y == 14 ? Hue::Orange : Hue::Silver)(m);
        }
    });
    for (const float z : {-28.f, 26.f}) PutSmokestack(lot.At(84, z), 58, true);

    for (const float x : {54.f, 81.f})
        for (const float z : {-64.f, -92.f})
            lot.At(x, z).Building(StorageTank(11.5f, 13, Hue::White, x < 60 ? Hue::Red : Hue::Teal));
    for (const float z : {-70.f, -30.f, 10.f}) lot.At(120, z).Building(StorageTank(13, 11, Hue::Silver, Hue::Orange));
    for (const Vec2 at : {Vec2(52, 64), Vec2(52, 88), Vec2(76, 76)}) lot.At(at.x, at.y).Building(DrawGasSphere);
    for (const float z : {112.f, 120.f, 128.f}) lot.At(52, z, 90).Building(LyingTank(2.4f, 15, Hue::White));
    PutFlare(lot.At(84, 128), 52);
    lot.At(100, -120).Structure(Lorry(Hue::Red, LyingTank(1.1f, 5, Hue::White)));
}

}  // namespace Railway::Content
