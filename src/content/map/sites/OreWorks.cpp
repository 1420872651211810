/*
 * Builds the quarry and the steelworks, the two sites that handle ore. Each Build function lays
 * out the works and its stock first and then sets plant, mounds and conveyors at fixed
 * coordinates, where the ends of a conveyor have to match the buildings it joins. DigPit works on
 * a lot of its own centred on the pit, so its coordinates count from there and not from the
 * station. Mound returns a Recipe and is used for heaps of many sizes, while the Draw functions
 * have fixed shapes. DrawQuarryFace alone computes its surface, bench by bench, from a function of
 * heading.
 */
#include "content/map/Hall.h"
#include "content/map/Shapes.h"
#include "content/map/sites/Sites.h"
#include "content/map/sites/Works.h"
#include "content/map/sites/Yard.h"

namespace Railway::Content {

namespace {

constexpr Color Melt = Glowing(Color::Hex(0xff7a1c));
constexpr float PitX = 200;  ///< the middle of the quarry's floor, which the plan levels

Recipe Mound(Vec3 size, Color color) {
    return [=](LowPolyMesh& m) { Heap(m, {}, size, color, RoundToInt(size.x + size.z)); };
}

/// The benches of the working face: a horseshoe of terraces that opens toward -x.
void DrawQuarryFace(LowPolyMesh& m) {
    // One colour for each bench; the length of this list also sets how many benches there are.
    constexpr std::array Strata{Color::Hex(0xb9744c), Color::Hex(0xd09a68), Color::Hex(0xa8644a), Color::Hex(0xd8b184),
                                Color::Hex(0xb98a62)};
    constexpr float Rise = 9, Tread = 9, Step = 10, From = -10, To = 190;
    // Gives a point of the face. Setback 0 is the foot of a bench and any positive value its lip,
    // one Rise higher, because the comparison adds 1 to bench. At heading 90, bench 1 has its foot
    // at 8.8 and its lip at 17.8.
    const auto point = [&](float heading, float bench, float setback) {
        // The sine makes the outline uneven by up to 2.2. It depends on nothing but heading and
        // bench, so neighbouring faces compute the same corners and leave no cracks.
        const float inset = bench * Tread + setback + 2.2f * std::sin(heading * 0.37f + bench * 2);
        // Lowers the face to the ground at both ends of the horseshoe. Full height holds from
        // heading 40 to 140; at 15, halfway through the 50 degrees, it is half.
        const float fade = SmoothStep(0, 1, std::min(heading - From, To - heading) / 50);
        const Vec3 way = Around(heading, 1);
        return Vec3(way.x * (40 + inset), (bench + (setback > 0)) * Rise * fade - 0.2f, way.z * (72 + inset));
    };
    for (size_t level = 0; level < Strata.size(); ++level) {
        const auto bench = static_cast<float>(level);
        for (float a = From; a < To; a += Step) {
            const float b = a + Step;
            const Vec3 footA = point(a, bench, 0), footB = point(b, bench, 0), lipA = point(a, bench, 3),
                       lipB = point(b, bench, 3);
            const Color rock = Strata[level].Shaded(1 + 0.07f * std::sin(a * 3 + bench));
            // Across the edge, pointing into the pit, and tilted up a little because the wall
            // leans back by 3 over its 9 of height.
            const Vec3 inward = Normalized(Cross(Axis::Up, footB - footA)) + Axis::Up * 0.35f;
            m.Face({footA, footB, lipB}, inward, rock);
            m.Face({footA, lipB, lipA}, inward, rock.Shaded(0.94f));
            // A tread normally ends at the foot of the next bench, which has the same height as
            // this lip, so it is level. The last bench has none above it and instead runs far
            // outward to a flattened point, with grass in place of gravel.
            const bool last = level + 1 == Strata.size();
            const auto back = [&](float heading) {
                return last ? Flat(point(heading, bench + 9, 0)) : point(heading, bench + 1, 0);
            };
            const Color top = last ? Color::Hex(0x86a050) : Hue::Gravel;
            m.Face({lipA, lipB, back(b)}, Axis::Up, top);
            m.Face({lipA, back(b), back(a)}, Axis::Up, top);
        }
    }
}

/// Digs toward +z.
void DrawExcavator(LowPolyMesh& m) {
    for (const float x : {-2.2f, 2.2f}) {
        // The track's outline is drawn in x and y, so it is turned to lie along z, the way the
        // machine faces.
        const Posed track(m, {x, 0, 0}, 90);
        Prism(m, {{-3, 0}, {3, 0}, {3.7f, 0.8f}, {3.2f, 1.5f}, {-3.2f, 1.5f}, {-3.7f, 0.8f}}, -0.7f, 0.7f, Hue::Black);
    }
    Block(m, {0, 1.6f, -0.8f}, {5, 2.6f, 6.6f}, Hue::Yellow);
    Block(m, {-1.5f, 4.2f, 1.3f}, {1.9f, 1.5f, 2.2f}, Hue::LitGlass);
    m.Box({-1.5f, 5.8f, 1.3f}, {2.1f, 0.2f, 2.4f}, Hue::Yellow);
    // The arm is kept at x = 0.7 so that it passes beside the cab, which is at -1.5.
    Beam(m, {0.7f, 3, 1.5f}, {0.7f, 10, 8}, {1, 1.4f}, Hue::Yellow);
    Beam(m, {0.7f, 10.5f, 7.4f}, {0.7f, 4, 12.5f}, {0.8f, 1}, Hue::Yellow);
    Rod(m, {0.7f, 2.4f, 3}, {0.7f, 7, 5.8f}, 0.35f, Hue::Silver);
    m.Box({0.7f, 3.2f, 12}, {2.4f, 2, 2.4f}, Hue::Iron, Euler(30, 0, 0));
}

void DrawDumper(LowPolyMesh& m) {
    for (const float z : {-2.3f, 2.6f}) {
        m.Cylinder({-2.6f, 1.4f, z}, {2.6f, 1.4f, z}, 1.4f, Hue::Black, 10);
        // The hub is one cylinder through the whole axle, 0.05 longer than the tyres at each end
        // so that it shows.
        m.Cylinder({-2.65f, 1.4f, z}, {2.65f, 1.4f, z}, 0.65f, Hue::Yellow, 6);
    }
    Block(m, {0, 1.4f, 0.6f}, {3.2f, 1.7f, 8}, Hue::Yellow);
    Block(m, {-0.8f, 3.1f, 3.3f}, {2.2f, 1.4f, 1.9f}, Hue::Glass);
    Frustum(m, {0, 2.9f, -1.2f}, {3.6f, 5}, {5.2f, 7.4f}, 2, Hue::Orange);
    m.Box({0, 4.85f, 3.4f}, {5, 0.25f, 2.6f}, Hue::Orange);
    Heap(m, {0, 4.95f, -1.2f}, {2.5f, 1.5f, 3.5f}, Hue::Ore);
}

/// Bunkers on legs under a head house.
void DrawTipple(LowPolyMesh& m) {
    // The bunkers are 6 long at the top and 6 apart, so they join into one row.
    for (const float z : {-6.f, 0.f, 6.f}) Frustum(m, {0, 5, z}, {1.2f, 1.2f}, {9, 6}, 4, Hue::Iron);
    // The legs end at 9, the underside of the box, which is 6 high around 12; the head house then
    // stands on its top at 15.
    for (const float x : {-4.4f, 4.4f})
        for (const float z : {-8.8f, -3.f, 3.f, 8.8f}) {
            Block(m, {x, 0, z}, {0.7f, 9, 0.7f}, Hue::Concrete);
            // Runs from one side to the other, so the braces of two facing legs cross.
            Rod(m, {x, 1, z}, {-x, 8, z}, 0.25f, Hue::Iron);
        }
    m.Box({0, 12, 0}, {9.4f, 6, 18.4f}, Hue::Rust);
    const Posed head(m, {0, 15, 0});
    Hall{.size = {8, 6, 14},
         .wall = Hue::Yellow,
         .roof = Hue::Iron,
         .windows = {.size = {1.8f, 1.4f}},
         .trim = Hue::Iron}(m);
}

void DrawBlastFurnace(LowPolyMesh& m) {
    Drum(m, {}, 7.5f, 4, Hue::Concrete, 12);
    Lathe(m, {}, {{5.2f, 4}, {6.6f, 12}, {6.6f, 15}, {4, 32}, {4, 35}, {1.5f, 38}}, Hue::Rust, 12);
    // Slightly wider than the shell, which has a radius of about 5.3 to 5.5 at this height, so
    // that the glow shows around it.
    m.Cylinder({0, 4.4f, 0}, {0, 6, 0}, 5.7f, Melt, 12, false);
    for (float heading = 0; heading < 360; heading += 45)
        m.Cylinder(Around(heading, 7.6f, 9), Around(heading + 45, 7.6f, 9), 0.9f, Hue::Iron, 6, false);
    Lattice(m, {}, {0, 36, 0}, 15, 10, 5, 0.7f, Hue::Iron);
    // The platforms are 1.5 wider than the lattice where they sit: it has narrowed from 15 to 12
    // at 21.6 and to 10 at 36.
    for (const float y : {21.6f, 36.f})
        m.Box({0, y, 0}, {y < 30 ? 13.5f : 11.5f, 0.5f, y < 30 ? 13.5f : 11.5f}, Hue::Yellow);
    for (const float x : {-3.f, 3.f}) Pipe(m, {{x, 34, 0}, {x, 44, 0}, {0, 48, 0}}, 0.9f, Hue::Steel);
    // The two uptakes meet this pipe at 48. It ends at x = 16, y = 20, inside the vessel drawn
    // next, whose top is at 21.
    Pipe(m, {{0, 52, 0}, {0, 48, 0}, {14, 30, 0}, {16, 20, 0}}, 1.1f, Hue::Steel);
    Lathe(m, {16, 0, 0}, {{1, 0}, {1, 5}, {3.6f, 9}, {3.6f, 18}, {1, 21}}, Hue::Steel);
    // The runner, down which the iron is tapped.
    Beam(m, {-5, 4.2f, 0}, {-15, 2.6f, 0}, {2, 0.8f}, Hue::Iron);
    // The melt is narrower than the runner and lies a little higher, so it shows on top, and it
    // ends above the ladle at x = -16.
    Beam(m, {-5, 4.55f, 0}, {-15.2f, 2.92f, 0}, {1.3f, 0.3f}, Melt);
    Lathe(m, {-16, 0, 0}, {{1.3f, 0}, {2, 2.4f}}, Hue::Iron);
    Disc(m, {-16, 2.45f, 0}, 1.7f, Axis::Up, Melt, 10);
}

void DrawStove(LowPolyMesh& m) {
    Lathe(m, {}, {{4, 0}, {4, 25}, {3.4f, 27.2f}, {2, 28.6f}, {0, 29.2f}}, Hue::Silver, 12);
    for (const float y : {8.f, 16.f, 24.f}) m.Cylinder({0, y, 0}, {0, y + 0.6f, 0}, 4.12f, Hue::Rust, 12, false);
}

void DrawCoolingTower(LowPolyMesh& m) {
    Drum(m, {}, 15, 2.5f, Hue::Iron, 16);
    Lathe(m, {}, {{16, 2.5f}, {12.4f, 14}, {10, 25}, {9.4f, 32}, {10.2f, 40}}, Hue::Concrete, 16);
    // The band keeps about 0.1 outside the shell, which widens here from 9.75 to 10; if the
    // profile changes, these radii must follow.
    m.Taper({0, 35.5f, 0}, {0, 38, 0}, 9.85f, 10.1f, Hue::Red, 16, false);
    Disc(m, {0, 40.1f, 0}, 9.5f, Axis::Up, Hue::Iron, 16);
}

void DrawBillets(LowPolyMesh& m) {
    for (int layer = 0; layer < 4; ++layer) {
        // Every layer is turned by a further 90 degrees, so the bars lie crosswise to those
        // beneath.
        const Posed crosswise(m, {0, static_cast<float>(layer) * 0.7f, 0}, static_cast<float>(layer) * 90);
        for (const float x : {-2.4f, -0.8f, 0.8f, 2.4f})
            Block(m, {x, 0, 0}, {1, 0.7f, 6.4f}, Hue::Steel.Shaded(1.1f + x * 0.04f));
    }
}

void DrawWireReels(LowPolyMesh& m) {
    for (const float x : {-2.f, 1.6f})
        for (const float z : {-1.9f, 1.9f}) {
            // The cheeks have a radius of 1.7 with their centre at 1.7, so the reels stand on the
            // ground.
            m.Cylinder({x - 1, 1.7f, z}, {x + 1, 1.7f, z}, 1.25f, Hue::Copper, 8, false);
            for (const float cheek : {x - 1.1f, x + 1.1f})
                m.Cylinder({cheek - 0.1f, 1.7f, z}, {cheek + 0.1f, 1.7f, z}, 1.7f, Hue::Timber, 10);
        }
}

void DigPit(const Lot& pit) {
    pit.Paint({-80, -100}, {75, 100}, Soil::Ore);
    pit.Paint({-60, -60}, {25, 60}, Soil::Gravel);
    pit.Structure(DrawQuarryFace);
    pit.At(20, 22, 70).Structure(DrawExcavator);
    pit.At(8, -44, 130).Structure(DrawExcavator);
    pit.At(16, 34, -60).Structure(DrawDumper);
    pit.At(-30, -30, -100).Structure(DrawDumper);
    pit.At(30, 2).Structure(Mound({8, 5, 11}, Hue::Ore));
    // Stands on the -x side, where the face is open.
    pit.At(-22, 0).Building(Hall{.size = {10, 7, 12}, .wall = Hue::Rust, .roof = Hue::Iron, .trim = Hue::Yellow});
}

}  // namespace

void BuildQuarry(const Lot& lot, const Site& site) {
    LayOutWorks(lot, site, Soil::Gravel, Hue::Rust);
    PutStock(lot, site, {Mound({6.5f, 5, 7}, Hue::Ore), Mound({6, 5.6f, 6.5f}, Hue::Ore.Shaded(0.9f))}, 14);
    // Everything in the pit moves with PitX, and the conveyor below starts from it too.
    DigPit(lot.At(PitX, 0));

    lot.At(38, 0).Building(DrawTipple);
    lot.At(80, 0).Building(Hall{.size = {16, 18, 18},
                                .wall = Color::Hex(0x6f8fa8),
                                .roof = Hue::Rust,
                                .rise = 4,
                                .floors = 3,
                                .windows = {.size = {2.4f, 1.6f}, .pitch = 4.4f},
                                .trim = Hue::Iron,
                                .door = {3.4f, 4.4f}});
    // Ore goes from the pit to the hall at x = 80 and on to the tipple. The hall spans x from 72
    // to 88, so the ends at 87 and 73 are hidden inside its walls.
    lot.Structure(Conveyor({PitX - 26, 3, 0}, {87, 15, 0}, Hue::Yellow));
    lot.Structure(Conveyor({73, 6, 0}, {41, 18, 0}, Hue::Yellow));
    for (const float side : {-1.f, 1.f}) {
        // Leaves the hall just inside its end wall and stops at 18, above the top of the mound,
        // which is 15 high.
        lot.Structure(Conveyor({78, 5, side * 8}, {56, 18, side * 62}, Hue::Yellow));
        lot.At(55, side * 64).Structure(Mound({21, 15, 22}, side > 0 ? Hue::Ore : Hue::Stone));
        // A square looks the same after 90 degrees, so three turned by 0, 30 and 60 add up to a
        // nearly round patch.
        for (const float turn : {0.f, 30.f, 60.f})
            lot.At(55, side * 64, turn).Paint(Vec2(-18), Vec2(18), side > 0 ? Soil::Ore : Soil::Cinders);
    }
    lot.At(50, 118).Structure(Mound({16, 10, 18}, Hue::Gravel));
    lot.At(27, 88, 200).Structure(DrawExcavator);
    lot.At(26, -84, 10).Structure(DrawDumper);
    lot.At(70, -118, 80).Structure(DrawDumper);
}

void BuildSteelworks(const Lot& lot, const Site& site) {
    LayOutWorks(lot, site, Soil::Cinders, Hue::Red);
    PutStock(lot, site, {DrawBillets, DrawWireReels}, 11);

    for (const float z : {-2.f, 58.f}) {
        // Smoke, light and furnace are placed from this lot, so both furnaces are alike wherever
        // they stand. The light lies 15 toward -x, by the lower end of the runner.
        const Lot furnace = lot.At(54, z);
        furnace.Building(DrawBlastFurnace);
        furnace.Smoke({0, 52, 0});
        furnace.At(-15, 0).Raised(0.1f).LightPool(13);
        // Only the z of this conveyor follows the furnace; its x values are those of the lot and
        // must be changed along with the 54 above.
        lot.Structure(Conveyor({120, 2, z + 12}, {57, 35, z + 2}, Hue::Blue));
        lot.At(122, z + 26).Structure(Mound({11, 8, 13}, z > 0 ? Hue::Black : Hue::Ore));
    }
    for (const float z : {18.f, 28.f, 38.f}) lot.At(50, z).Building(DrawStove);
    // Drawn in the lot's coordinates: it links the two furnaces and passes at x = 44, in front of
    // the stoves, which reach to 46.
    lot.Structure([](LowPolyMesh& m) { Pipe(m, {{48, 9, 2}, {44, 9, 8}, {44, 9, 48}, {48, 9, 54}}, 1.1f, Hue::Rust); });
    for (const float z : {20.f, 38.f}) PutSmokestack(lot.At(84, z), 64, true);

    lot.At(54, -68).Building(Hall{.size = {30, 15, 84},
                                  .wall = Color::Hex(0x5f86ad),
                                  .roof = Hue::Rust,
                                  .rise = 6,
                                  .windows = {.size = {3.6f, 7}, .pitch = 7, .frame = Hue::Iron},
                                  .trim = Hue::Silver,
                                  .piers = true,
                                  .door = {5.4f, 6},
                                  .doorEvery = 4,
                                  .doorColor = Hue::Yellow});
    // The roof's ridge is at 15 + 6 = 21, so a lantern set at 20 is sunk into it.
    lot.At(54, -68).Raised(20).Structure([](LowPolyMesh& m) {
        Block(m, {}, {6, 2.6f, 70}, Hue::LitGlass);
        GableRoof(m, {0, 2.6f, 0}, {6, 1.2f, 70}, Hue::Silver, Hue::Rust);
    });
    lot.At(62, 118).Building(DrawCoolingTower);
    // Starts at the tower's rim, which is 40 up.
    lot.At(62, 118).Smoke({0, 40, 0});
    lot.At(StockX + 2, -66).Structure(GantryCrane(16, 11, Hue::Yellow));
    // Shares its x with the crane above, so these billets stay under it when StockX changes.
    for (const float z : {-84.f, -72.f, -60.f}) lot.At(StockX + 2, z).Building(DrawBillets);
    lot.At(28, 84).Structure(Mound({9, 6, 13}, Hue::Ore));
}

}  // namespace Railway::Content
