/*
 * Builds the sawmill and the wood plant from the shared yard parts. Both builders lay out the yard
 * and the stock row, then stand halls, stacks, cranes and lorries at fixed coordinates of the lot.
 * The pieces are plain draw functions or recipes, closures that draw when they are run. Several
 * places depend on each other by number alone, such as a conveyor's end and the heap below it, so
 * neighbours have to be moved together.
 */
#include "content/map/Hall.h"
#include "content/map/Shapes.h"
#include "content/map/sites/Sites.h"
#include "content/map/sites/Works.h"
#include "content/map/sites/Yard.h"

namespace Railway::Content {

namespace {

constexpr Color Sawdust = Color::Hex(0xe3c07a);

/// Open all round, so that the great blade shows.
void DrawSawShed(LowPolyMesh& m) {
    constexpr Vec3 Size(14, 7, 36);
    Block(m, {}, {Size.x, 0.4f, Size.z}, Hue::Timber);
    // Steps of 6 are exact in float, so the loop also reaches z = 18: seven frames, the outer two
    // at the ends of the shed.
    for (float z = -Size.z / 2; z <= Size.z / 2; z += 6) {
        for (const float x : {-Size.x / 2, Size.x / 2}) {
            Block(m, {x, 0, z}, {0.5f, Size.y, 0.5f}, Hue::Bark);
            Rod(m, {x, Size.y - 2.2f, z}, {x * 0.65f, Size.y, z}, 0.3f, Hue::Bark);
        }
        m.Box({0, Size.y, z}, {Size.x, 0.4f, 0.4f}, Hue::Bark);
    }
    // The only closed side. Toward -x, where the track runs, the posts leave the blade in view.
    Block(m, {Size.x / 2, 0, 0}, {0.2f, Size.y, Size.z}, Hue::BarnRed);
    GableRoof(m, {0, Size.y, 0}, {Size.x, 4, Size.z}, Hue::BarnRed, Hue::Green, 1.2f);
    Block(m, {-3, 0, 0}, {2.6f, 1.5f, Size.z + 14}, Hue::Iron);
    // The centre at 2.3 is the bench top of 1.5 plus the radius of 0.8, so the log lies on the
    // bench.
    m.Cylinder({-3, 2.3f, 3}, {-3, 2.3f, 15}, 0.8f, Hue::Bark);
    Disc(m, {-3, 2.3f, 2.97f}, 0.8f, Axis::Back, Hue::Sawn, 8);
    for (const float x : {-3.6f, -2.4f}) Block(m, {x, 1.5f, -11}, {0.9f, 0.5f, 11}, Hue::Sawn);
    for (const float z : {-9.f, 9.f}) m.Box({0, Size.y - 0.4f, z}, {1.5f, 0.4f, 1.5f}, Hue::Lamplight);
}

// Drawn about its own centre with the axle along z, so that it turns in place.
void DrawSawBlade(LowPolyMesh& m) {
    m.Cylinder({0, 0, -0.05f}, {0, 0, 0.05f}, 2.1f, Hue::Silver, 16);
    m.Cylinder({0, 0, -0.2f}, {0, 0, 0.2f}, 0.45f, Hue::Red, 6);
    for (float angle = 0; angle < 360; angle += 22.5f) {
        const Posed tooth(m, {}, AngleAxis(angle, Axis::Forward));
        // A tooth is one flat triangle, so it is drawn once for each side. Its root corners, at
        // radii 2 and about 2.04, are hidden in the disc of 2.1.
        for (const Vec3 side : {Axis::Back, Axis::Forward})
            m.Face({{0, 2, 0}, {0, 2.55f, 0}, {0.75f, 1.9f, 0}}, side, Hue::Silver);
    }
}

/// A slewing crane with a log in its grab. The jib points to +z.
void DrawLogCrane(LowPolyMesh& m) {
    Block(m, {}, {5, 1, 5}, Hue::Concrete);
    Lattice(m, {0, 1, 0}, {0, 13, 0}, 3.6f, 2, 5, 0.34f, Hue::Orange);
    Block(m, {0, 13, -0.8f}, {3, 2.8f, 5}, Hue::Orange);
    m.Box({0, 14.7f, 0.8f}, {3.1f, 1.2f, 2}, Hue::LitGlass);
    const Vec3 tip(0, 23, 17), mast(0, 21, -2), grab(0, 12, 17);
    Lattice(m, {0, 14, 1.5f}, tip, 1.4f, 0.5f, 8, 0.24f, Hue::Orange);
    Rod(m, {0, 15, 0}, mast, 0.3f, Hue::Orange);
    for (const Vec3 end : {mast, grab}) Rod(m, tip, end, 0.1f, Hue::Black);
    Rod(m, mast, {0, 15.8f, -3.2f}, 0.1f, Hue::Black);
    m.Box(grab, {0.6f, 1.6f, 1.5f}, Hue::Iron);
    // The pose puts the log's middle at 11.1 + 0.425, so its top reaches into the grab, whose
    // underside is at 11.2.
    const Posed log(m, grab + Axis::Down * 0.9f, 90);
    LogStack(1, 8)(m);
}

/// Packs of sawn boards, strapped and piled.
Recipe BoardStack(int columns, int layers) {
    return [=](LowPolyMesh& m) {
        // Odd columns are one pack lower: BoardStack(3, 4) has heights of 4, 3 and 4.
        for (int column = 0; column < columns; ++column)
            for (int layer = 0; layer < layers - column % 2; ++layer) {
                const Vec3 base(static_cast<float>(2 * column + 1 - columns) * 1.2f, static_cast<float>(layer) * 1.25f,
                                0);
                Block(m, base + Axis::Up * 0.2f, {2.1f, 1, 6}, Hue::Sawn.Shaded(layer % 2 ? 1 : 0.93f));
                // The straps begin at the base, 0.2 below the boards, so they also fill the gap
                // that keeps the packs apart.
                for (const float z : {-1.9f, 1.9f})
                    Block(m, base + Axis::Forward * z, {2.16f, 1.24f, 0.22f}, Hue::Bark);
            }
    };
}

Recipe SawdustHeap(float radius) {
    return [=](LowPolyMesh& m) { Heap(m, {}, {radius, radius * 0.75f, radius}, Sawdust, RoundToInt(radius)); };
}

}  // namespace

void BuildSawmill(const Lot& lot, const Site& site) {
    LayOutWorks(lot, site, Soil::Sawdust, Hue::Green);
    PutStock(lot, site, {LogStack(6, 11)}, 14);

    const Lot shed = lot.At(44, 0);
    shed.Structure(DrawSawShed);
    // Baked apart from the shed because it moves. The quarter turn lays its axle across the shed,
    // and its plane along the bench.
    shed.At(-3, 0, 90).Raised(2).Turning(Scenery::Bake("Saw blade", DrawSawBlade), 1.3f);
    shed.Raised(0.4f).LightPool(11);
    lot.At(66, -6).Building(Hall{.size = {20, 9, 44},
                                 .wall = Hue::BarnRed,
                                 .roof = Hue::Green,
                                 .rise = 6,
                                 .floors = 2,
                                 .windows = {.size = {2, 1.6f}, .pitch = 4.6f},
                                 .door = {3.6f, 4}});
    PutSmokestack(lot.At(70, 24), 28, false);
    // Ends 13 up at x = 46, z = -62, over the heap that the next line puts at 45, -64.
    lot.Structure(Conveyor({60, 3, -28}, {46, 13, -62}, Hue::BarnRed));
    lot.At(45, -64).Structure(SawdustHeap(13));
    for (const float z : {62.f, -92.f}) lot.At(36, z, z > 0 ? -140 : -40).Structure(DrawLogCrane);

    for (const float x : {46.f, 64.f, 82.f})
        for (const float z : {48.f, 82.f, 116.f}) lot.At(x, z, 90).Building(LogStack(x < 50 ? 14 : 10, 12));
    for (const float z : {-84.f, 80.f}) lot.At(StockX + 2, z, 90).Building(LogStack(11, 10));
    for (const float z : {-112.f, -96.f}) lot.At(66, z, 90).Building(LogStack(10, 14));
    for (const float z : {-36.f, -28.f}) lot.At(36, z).Building(BoardStack(2, 3));
    lot.At(100, -60).Structure(Lorry(Hue::Red, LogStack(3, 7)));
    lot.At(34, 26, 190).Structure(Lorry(Hue::Blue, LogStack(3, 7)));
    // Sines scatter the trees the same way on every run. The sway of 4 at most keeps the rows, 10
    // apart, from crossing.
    for (float z = -150; z <= 150; z += 9)
        for (const float x : {124.f, 134.f})
            lot.At(x + 4 * std::sin(z * x), z).Plant(TreeKind::Spruce, 1.2f + 0.2f * std::sin(z));
}

void BuildWoodPlant(const Lot& lot, const Site& site) {
    LayOutWorks(lot, site, Soil::Gravel, Hue::Orange);
    // Two kinds, so packs three and four high alternate along the row; 6 long at a pitch of 10,
    // they leave gaps of 4.
    PutStock(lot, site, {BoardStack(3, 3), BoardStack(3, 4)}, 10);

    lot.At(56, 0).Building(Hall{.size = {34, 10, 72},
                                .wall = Color::Hex(0xe2b273),
                                .roof = Color::Hex(0x47805f),
                                .shape = Hall::Roof::Sawtooth,
                                .rise = 4.5f,
                                .windows = {.size = {3.6f, 4}, .pitch = 6},
                                .trim = Hue::Bark,
                                .piers = true,
                                .door = {4.4f, 5},
                                .doorEvery = 4,
                                .doorColor = Hue::Orange});
    for (const float z : {-58.f, -74.f, -90.f})
        lot.At(52, z, 90).Building(Hall{.size = {13, 6, 28},
                                        .wall = Hue::Silver,
                                        .roof = Hue::Orange,
                                        .shape = Hall::Roof::Vault,
                                        .rise = 3.2f,
                                        .windows = {.size = {3.2f, 1.2f}, .pitch = 6},
                                        .trim = Hue::Steel});
    for (const float z : {48.f, 58.f}) lot.At(43, z).Building(Silo(4, 21, Hue::Silver));
    // The pipes end at y = 22 on the axes of the silos, under roof tips at 21 + 4 * 0.45 = 22.8,
    // so a silo can't be moved without them.
    lot.Structure([](LowPolyMesh& m) {
        Pipe(m, {{50, 10, 30}, {50, 25, 40}, {43, 25, 48}, {43, 25, 58}, {43, 22, 58}}, 0.6f, Hue::Orange);
        Pipe(m, {{43, 25, 48}, {43, 22, 48}}, 0.6f, Hue::Orange);
    });
    lot.At(66, 52).Building(Hall{.size = {14, 12, 16},
                                 .wall = Hue::Brick,
                                 .roof = Hue::Slate,
                                 .rise = 4,
                                 .windows = {.size = {1.8f, 6}, .pitch = 4, .arched = true},
                                 .trim = Hue::Cream});
    PutSmokestack(lot.At(80, 52), 42, false);
    lot.At(62, 78).Structure(SawdustHeap(10));

    // The legs stand at x = 38 - 17 and 38 + 17, that is 21 and 55, clear of the log stacks at 30
    // and 45, which are about 8.4 wide.
    lot.At(38, 104).Structure(GantryCrane(34, 13, Hue::Red));
    for (const float x : {30.f, 45.f})
        for (const float z : {88.f, 104.f, 120.f}) lot.At(x, z).Building(LogStack(9, 12));
    for (const float z : {-92.f, -82.f, -72.f}) lot.At(StockX + 3, z).Building(BoardStack(3, 4));
    for (const float z : {-122.f, -112.f})
        for (const float x : {56.f, 70.f, 84.f}) lot.At(x, z).Building(BoardStack(4, 3));
    for (const float z : {-52.f, 18.f}) lot.At(31, z, z * 5).Detail(Forklift);
    lot.At(34, -14).Structure(Lorry(Hue::Green, BoardStack(1, 2)));
}

}  // namespace Railway::Content
