/*
 * Builds the locomotive depot: a three-road hangar, workshops, servicing equipment, loose clutter
 * and some scenery across the main line. BuildDepot lays the ground first and then places each
 * group at fixed positions on the lot; the hangar alone is drawn about its own centre and moved to
 * HangarX and HangarZ. Its walls and roof are separate objects under one parent that carries the
 * DepotHangar component, while the floor belongs to the lot. Wall, roof, floor and collider sizes
 * all come from the same few constants, so they change together.
 */
#include "content/map/Furniture.h"
#include "content/map/Hall.h"
#include "content/map/Shapes.h"
#include "content/map/sites/Sites.h"
#include "content/map/sites/Yard.h"
#include "engine/physics/Collider.h"
#include "game/trains/DepotHangar.h"

// The yard is the backdrop of the main menu, whose camera circles the train with the hangar taken away. Nothing tall
// stands within 25 m of a lone locomotive, and there is something to see in every direction beyond that.

namespace Railway::Content {

namespace {

// The hangar's middle; with 80 m of length it covers z from -256 to -176, and its doors are at the
// -176 end.
constexpr float HangarX = 22, HangarZ = -216;
constexpr Vec3 HangarSize{23, 9.5f, 80};
constexpr float RoadSpacing = 6, DoorWidth = 5, DoorHeight = 7.8f, WallThickness = 0.5f;
constexpr float FloorHeight = RailAboveGround - 0.1f;  ///< the rails are let into it
constexpr Color Daylight = Color::Hex(0xb5e6ff);       ///< a window seen from within
// Offsets from the hangar's middle. The doors, rear windows, lamps and track strips all loop over
// these, but the piers between the doors are worked out for three roads.
constexpr std::array Roads{-RoadSpacing, 0.f, RoadSpacing};
constexpr WindowStyle WorksWindows{.size = {2.4f, 4.2f}, .pitch = 5, .arched = true, .frame = Hue::Cream};

void DrawHangarWalls(LowPolyMesh& m) {
    const float half = HangarSize.x / 2, end = HangarSize.z / 2;
    for (const float x : {-half, half}) {
        Block(m, {x, 0, 0}, {WallThickness, HangarSize.y, HangarSize.z}, Hue::Brick);
        // The lining hangs 2 cm clear of the wall's inner surface, since two surfaces in one plane
        // would flicker. The teal part covers the lowest 2 m and the glowing part the 7 m above.
        const Vec3 inward(-Sign(x), 0, 0), lining = Vec3(x, 0, 0) + inward * (WallThickness / 2 + 0.02f);
        Pane(m, lining + Axis::Up * 5.5f, {HangarSize.z, 7}, inward, Glowing(Hue::White, 0.25f));
        Pane(m, lining + Axis::Up, {HangarSize.z, 2}, inward, Hue::Teal);
        m.Box({x, HangarSize.y - 0.3f, 0}, {1.1f, 0.6f, HangarSize.z + 1}, Hue::Cream);
        // Piers stand every 8 m from end to end; the windows below start 4 m in and so fall midway
        // between them.
        for (float z = -end; z <= end; z += 8) Block(m, {x, 0, z}, {1, HangarSize.y - 0.5f, 0.9f}, Hue::Cream);
        // Each window is drawn on both sides of the wall. The face that looks toward the middle
        // has the opposite sign to x, and gets the bright glass that passes for daylight.
        for (const float face : {-1.f, 1.f})
            for (float z = 4 - end; z < end; z += 8)
                WindowStyle{.size = {3.6f, 5},
                            .arched = true,
                            .frame = Hue::Cream,
                            .glass = face * x < 0 ? Daylight : Hue::Glass}
                    .Draw(m, {x + face * WallThickness / 2, 5, z}, {face, 0, 0});
    }
    Block(m, {0, 0, -end}, {HangarSize.x, HangarSize.y, WallThickness}, Hue::Brick);
    // The brick above the doors fills the gap from 7.8 to 9.5 m, so its centre is the mean of the
    // two heights.
    m.Box({0, (DoorHeight + HangarSize.y) / 2, end}, {HangarSize.x, HangarSize.y - DoorHeight, WallThickness},
          Hue::Brick);
    for (const float x : Roads) {
        for (const float face : {-1.f, 1.f}) WorksWindows.Draw(m, {x, 5, face * WallThickness / 2 - end}, {0, 0, face});
        m.Box({x, DoorHeight, end}, {DoorWidth, 0.4f, 0.8f}, Hue::Yellow);
    }
    // What is left beside the outer doors: 11.5 - 6 - 2.5 = 3 m. The whole front adds up to the
    // hangar's width, 3 + 5 + 1 + 5 + 1 + 5 + 3 = 23.
    const float outerPier = half - RoadSpacing - DoorWidth / 2;
    for (const float side : {-1.f, 1.f}) {
        Block(m, {side * RoadSpacing / 2, 0, end}, {RoadSpacing - DoorWidth, DoorHeight, 0.9f}, Hue::Cream);
        Block(m, {side * (half - outerPier / 2), 0, end}, {outerPier, DoorHeight, WallThickness}, Hue::Brick);
        // An open door leaf, standing out from the front just past the outer edge of the opening:
        // it begins at 8.525 m, the opening ends at 8.5.
        Block(m, {side * (RoadSpacing + DoorWidth / 2 + 0.1f), 0, end + 1.4f}, {0.15f, DoorHeight - 0.3f, 2.4f},
              Hue::Green);
    }
}

void DrawHangarRoof(LowPolyMesh& m) {
    constexpr float Rise = 5;
    const float half = HangarSize.x / 2, end = HangarSize.z / 2;
    // From here on heights count from the top of the walls, so the roof follows a change of
    // HangarSize.y.
    const Posed eaves(m, {0, HangarSize.y, 0});
    VaultRoof(m, {}, {HangarSize.x + 1, Rise, HangarSize.z + WallThickness}, Hue::Cream, Hue::Slate);
    // The ceiling faces the windows' light, not the floor's shade, or the hall would be a cave.
    for (const float side : {-1.f, 1.f})
        m.Face({{side * half, 0, -end}, {side * half, 0, end}, {0, Rise - 0.3f, end}, {0, Rise - 0.3f, -end}},
               {-side, -0.1f, 0}, Glowing(Hue::White, 0.25f));
    // The raised skylight sits on the ridge, from 4.8 to 6.3 m above the eaves, where its own
    // small roof begins. It stops 7 m short of either end.
    Block(m, {0, Rise - 0.2f, 0}, {3.6f, 1.5f, HangarSize.z - 14}, Hue::LitGlass);
    GableRoof(m, {0, Rise + 1.3f, 0}, {3.6f, 0.8f, HangarSize.z - 14}, Hue::Cream, Hue::Slate, 0.4f);
    for (const float side : {-1.f, 1.f}) ClockFace(m, {0, 2.3f, side * (end + 0.3f)}, 1.4f, {0, 0, side});
    // Trusses keep the 8 m rhythm of the wall piers, so each meets a pier; the two end walls get
    // none.
    for (float z = 8 - end; z < end; z += 8) {
        Rod(m, {-half, 0, z}, {half, 0, z}, 0.3f, Hue::Teal);
        for (const float x : Roads) {
            Rod(m, {x, 0, z}, {0, Rise, z}, 0.2f, Hue::Teal);
            m.Box({x, -0.3f, z}, {1.6f, 0.2f, 0.5f}, Hue::Lamplight);
        }
    }
}

void DrawFloor(LowPolyMesh& m) {
    const Vec2 size = OnMap(HangarSize) + Vec2(2, 6);
    // The base is 3 m larger than the top both ways, which gives the floor a sloping edge 1.5 m
    // wide. The layers then rise by 2 cm each, slabs above concrete and track strips above slabs,
    // to keep them from flickering.
    Frustum(m, {}, size + 3.f, size, FloorHeight - 0.03f, Hue::Concrete.Shaded(0.8f));
    int row = 0;
    for (float z = 4 - HangarSize.z / 2; z < HangarSize.z / 2; z += 8, ++row)
        for (int column = -2; column < 2; ++column)
            Patch(m, {(static_cast<float>(column) + 0.5f) * RoadSpacing, FloorHeight - 0.01f, z},
                  {RoadSpacing - 0.1f, 7.9f}, Hue::Concrete.Shaded((row + column) % 2 ? 0.97f : 0.92f));
    for (const float x : Roads) {
        Patch(m, {x, FloorHeight + 0.01f, 0}, {2.1f, size.y}, Hue::Asphalt);
        for (const float side : {-2.1f, 2.1f})
            Patch(m, {x + side, FloorHeight + 0.01f, 0}, {0.2f, size.y}, Hue::Yellow);
    }
}

void PutHangar(const Lot& lot) {
    // The floor goes on the lot and not under the hangar object, so it does not depend on what
    // happens to the walls and roof.
    lot.Structure(DrawFloor);
    for (float z = 8 - HangarSize.z / 2; z < HangarSize.z / 2; z += 16) lot.At(0, z).Raised(FloorHeight).LightPool(13);

    Object& hangar = lot.Spawn("Depot hangar");
    Object& walls = lot.Show(hangar.AddChild("Walls"), Scenery::Bake("Hangar walls", DrawHangarWalls));
    // Colliders stand in for the sides, the rear and the roof. The door end has none.
    for (const float x : {-HangarSize.x / 2, HangarSize.x / 2})
        walls.Add<BoxCollider>(Vec3(x, HangarSize.y / 2, 0), Vec3(WallThickness, HangarSize.y, HangarSize.z));
    walls.Add<BoxCollider>(Vec3(0, HangarSize.y / 2, -HangarSize.z / 2),
                           Vec3(HangarSize.x, HangarSize.y, WallThickness));
    Object& roof = lot.Show(hangar.AddChild("Roof"), Scenery::Bake("Hangar roof", DrawHangarRoof));
    roof.Add<BoxCollider>(Vec3(0, HangarSize.y + 2, 0), Vec3(HangarSize.x, 4, HangarSize.z));
    // The component is added last, so it never sits on a hangar that still lacks its walls or
    // roof.
    hangar.Add<DepotHangar>();
}

void DrawWheelsets(LowPolyMesh& m) {
    for (const float x : {-0.76f, 0.76f}) Block(m, {x, 0, 0}, {0.12f, 0.2f, 8}, Hue::Rust);
    for (float z = -3; z <= 3; z += 1.5f) {
        m.Cylinder({-1.05f, 0.72f, z}, {1.05f, 0.72f, z}, 0.1f, Hue::Steel, 5);
        // Wheels with a radius of 0.52 on axles at 0.72 touch down at 0.2, the top of the rails
        // drawn above.
        for (const float x : {-0.76f, 0.76f})
            m.Cylinder({x - 0.07f, 0.72f, z}, {x + 0.07f, 0.72f, z}, 0.52f, Hue::Iron, 10);
    }
}

void DrawFuelPoint(LowPolyMesh& m) {
    Block(m, {}, {2.4f, 0.3f, 10}, Hue::Concrete);
    m.Box({0, 4.4f, 0}, {5, 0.5f, 11}, Hue::Red);
    // The light strip is 10 cm larger than the canopy around it, so it shows as a band along all
    // four edges.
    m.Box({0, 4.4f, 0}, {5.1f, 0.16f, 11.1f}, Hue::Lamplight);
    for (const float end : {-1.f, 1.f}) {
        Block(m, {0, 0, end * 4}, {0.3f, 4.2f, 0.3f}, Hue::White);
        Block(m, {0, 0, end * 1.6f}, {0.7f, 2, 1}, Hue::Red);
        m.Box({0, 1.5f, end * 1.6f}, {0.76f, 0.5f, 0.7f}, Hue::Lamplight);
    }
}

void PutWorkshops(const Lot& lot) {
    lot.At(68, -226).Building(Hall{.size = {20, 8, 54},
                                   .wall = Hue::Brick,
                                   .roof = Hue::Slate,
                                   .shape = Hall::Roof::Sawtooth,
                                   .rise = 3.4f,
                                   .windows = WorksWindows,
                                   .trim = Hue::Cream,
                                   .piers = true,
                                   .door = {3.8f, 5},
                                   .doorEvery = 5,
                                   .doorColor = Hue::Green});
    PutSmokestack(lot.At(72, -260), 30, false);
    lot.At(24, -279, 90).Building([](LowPolyMesh& m) {
        Hall{.size = {11, 7.2f, 26},
             .wall = Color::Hex(0xf6d27a),
             .shape = Hall::Roof::Hip,
             .rise = 3.2f,
             .floors = 2,
             .windows = {.pitch = 2.8f},
             .doorColor = Hue::Green}(m);
        for (const float z : {-6.f, 6.f}) HouseChimney(m, {1, 11.5f, z});
    });
    for (const float x : {16.f, 32.f}) lot.At(x, -271.5f).Detail(FlowerBed(6, Hue::Red));
    for (const float x : {20.5f, 27.5f}) lot.At(x, -272).Detail(Bench);
    lot.At(66, -156).Building(Hall{.size = {14, 5, 30},
                                   .wall = Hue::Teal,
                                   .roof = Hue::Silver,
                                   .shape = Hall::Roof::Vault,
                                   .rise = 3.5f,
                                   .windows = {.size = {2.4f, 1}, .pitch = 6},
                                   .door = {3.8f, 3.8f},
                                   .doorColor = Hue::Cream});
    lot.At(44, 40).Building(SignalCabin());
}

void PutServicing(const Lot& lot) {
    lot.At(48, -276).Building(Silo(2.8f, 15, Hue::Cream));
    lot.At(56, -277).Building(Silo(2.2f, 12, Hue::Orange));
    // The crane, the two rows of wheelsets and the container share this spot and have to be moved
    // together.
    lot.At(47, -184).Structure(GantryCrane(16, 9, Hue::Yellow));
    for (const float x : {43.f, 47.f}) lot.At(x, -184).Detail(DrawWheelsets);
    lot.At(51.5f, -183).Structure(Container(Hue::Blue));
    lot.At(37, -100).Structure(DrawFuelPoint);
    lot.At(37, -100).Raised(0.1f).LightPool(8);
    for (const float z : {-88.f, -72.f}) lot.At(54, z).Building(StorageTank(5.5f, 8, Hue::White, Hue::Red));
    for (const float x : {44.f, 49.f}) lot.At(x, -112).Building(LyingTank(1.6f, 8, Hue::Silver));
    lot.At(66, -124, 20).Structure(Lorry(Hue::Orange, Container(Hue::White)));
}

void PutClutter(const Lot& lot) {
    lot.At(52, -250).Structure(DrawWheelsets);
    lot.At(55, -236).Structure(Barrels(Hue::Blue));
    lot.At(55, -232, 8).Structure(Barrels(Hue::Red));
    lot.At(55, -217).Structure(Crates);
    lot.At(50, -221, 130).Structure(Forklift);
    lot.At(50, -205, 4).Structure(Lorry(Hue::Blue, Crates));
    lot.At(10, -266, 80).Structure(Crates);
    lot.At(38, -264, 90).Structure(Container(Hue::Red));
    // The position doubles as the angle, so each stack lies a little differently: the one at -40
    // is turned by -40 degrees.
    for (const float z : {-40.f, -35.f, -30.f, -10.f}) lot.At(38, z, z).Detail(SleeperStack);
    lot.At(52, -25).Structure([](LowPolyMesh& m) {
        Heap(m, {}, {7, 4, 9}, Hue::Stone, 1);
        Heap(m, {3, 0, 17}, {6, 3.4f, 7}, Hue::Gravel, 2);
    });
    // The first light stands further out, at x = 44, because a container occupies the ground near
    // x = 38 there.
    for (const float z : {-260.f, -170.f, -125.f, -55.f, 10.f}) PutFloodlight(lot.At(z < -250 ? 44 : 38, z));
}

/// What the menu shows behind the train when it looks across the main line.
void PutFarSide(const Lot& lot) {
    lot.At(-14, -262).OnGround().Building(SignalCabin());
    lot.At(-24, -236).OnGround().Building(Hall{.size = {9, 4.6f, 22},
                                               .wall = Hue::Timber,
                                               .rise = 3,
                                               .windows = {.size = {1.6f, 1}, .pitch = 4.4f},
                                               .trim = Hue::Cream,
                                               .door = {2.8f, 3},
                                               .doorEvery = 2,
                                               .doorColor = Hue::Green});
    lot.At(-16, -248).OnGround().Structure(Crates);
    lot.At(-26, -216).OnGround().Building(Silo(3, 11, Hue::Teal));
    lot.Paint({-32, -268}, {-9, -210}, Soil::Gravel);
    // Sines of z stand in for chance: they shift a tree by up to 5 m and choose its kind, with the
    // same result on every build.
    for (float z = -290; z < -200; z += 11)
        lot.At(-42 + 5 * std::sin(z), z).Plant(std::sin(z * 3) > 0 ? TreeKind::Oak : TreeKind::Birch);
}

void LayGrounds(const Lot& lot) {
    // Gravel covers the whole yard first, and the asphalt roads are laid across it.
    lot.Paint({8, -260}, {64, 60}, Soil::Gravel);
    lot.Pave({8, -272}, {58, -258}, Hue::Asphalt);
    lot.Pave({34, -258}, {58, -92}, Hue::Asphalt);
    lot.Pave({58, -132}, {76, -118}, Hue::Asphalt);
    for (float z = -252; z < -100; z += 38)
        lot.At(37.5f, z).Surface([](LowPolyMesh& m) {
            // Six dashes 6.3 m apart take up 37.8 m, close enough to the 38 m between pieces that
            // the line seems to run on unbroken. They lie 9 cm up to stay above the asphalt.
            for (float dash = 0; dash < 36; dash += 6.3f) Patch(m, {0, 0.09f, dash}, {0.2f, 3}, Hue::White);
        });
    for (float z = -284; z < 150; z += 13) {
        // Leaves a gap in the row from -134 to -110, which drops the trees at -128 and -115 where
        // the side road runs out toward the edge.
        if (std::abs(z + 122) > 12)
            lot.At(88 + 3 * std::sin(z), z).Plant(z < -180 ? TreeKind::Poplar : TreeKind::Birch);
    }
    for (float x = 10; x < 80; x += 9)
        lot.At(x, -292 + 2 * std::sin(x)).Plant(x < 40 ? TreeKind::Oak : TreeKind::Maple);
}

}  // namespace

void BuildDepot(const Lot& lot, const Site&) {
    // The ground comes before what stands on it. Apart from the hangar, the helpers take the
    // site's lot itself, so their numbers are site coordinates.
    LayGrounds(lot);
    PutHangar(lot.At(HangarX, HangarZ));
    PutWorkshops(lot);
    PutServicing(lot);
    PutClutter(lot);
    PutFarSide(lot);
}

}  // namespace Railway::Content
