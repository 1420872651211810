/*
 * Puts the country's landmarks on the map and gives each one a photo target. BuildLandmarks looks
 * a landmark's id up in the Sights table, makes a Lot at its place, runs the row's put function if
 * there is one, then fills the target from the row's numbers. The Put functions set meshes, paint,
 * lights and plants on that Lot, while the Draw functions only add shapes to a LowPolyMesh around
 * their own origin. A further kind of landmark therefore needs a row in Sights, and a put function
 * only where nothing else builds it.
 */
#include "content/map/Furniture.h"
#include "content/map/Hall.h"
#include "content/map/Shapes.h"
#include "content/map/sites/Sites.h"
#include "game/core/HideOnPlatform.h"
#include "game/photo/PhotoTarget.h"

#include <algorithm>

namespace Railway::Content {

namespace {

// The tower mesh and the placing of the rotor both use HubHeight, so they stay joined when it
// changes.
constexpr float HubHeight = 56, WindHeading = 140;
constexpr Color Beacon = Glowing(Color::Hex(0xff3020), 0.6f);

void DrawWaterTower(LowPolyMesh& m) {
    constexpr int Sides = 8;
    // Lathe profiles are pairs of radius and height. The sections overlap a little, the brick
    // starting at 2 while the stone ends at 2.2, so that no gap shows between them.
    Lathe(m, {}, {{4.7f, -2}, {4.5f, 2.2f}}, Hue::Stone, Sides);
    Lathe(m, {}, {{4.1f, 2}, {4.1f, 16}}, Hue::Brick, Sides);
    for (const float y : {6.6f, 11.4f}) m.Cylinder({0, y, 0}, {0, y + 0.45f, 0}, 4.25f, Hue::Cream, Sides);
    Lathe(m, {}, {{4.2f, 15.6f}, {6, 18}, {6, 18.5f}}, Hue::White, Sides);
    Drum(m, {0, 18.5f, 0}, 5.7f, 5.5f, Hue::Cream, Sides);
    m.Cylinder({0, 23.8f, 0}, {0, 24.1f, 0}, 6.6f, Hue::White, Sides);
    Lathe(m, {}, {{6.7f, 24.1f}, {1.2f, 28.6f}}, Hue::Tile, Sides);
    Drum(m, {0, 28.6f, 0}, 1, 1.4f, Hue::White, Sides);
    Lathe(m, {}, {{1.5f, 30}, {0.12f, 31.6f}, {0, 34}}, Hue::Tile, Sides);
    for (int side = 0; side < Sides; ++side) {
        // Corners lie at multiples of 45 degrees and the middles of the flat sides 22.5 further
        // on. A flat side is nearer the axis than a corner: 5.7 * cos(22.5) is about 5.27, the
        // radius used for the tank's windows, and 4.1 * cos(22.5) is about 3.8, the one for the
        // shaft's. Change a wall radius and its window radius must follow.
        const float corner = 45 * static_cast<float>(side), heading = corner + 22.5f;
        const Vec3 out = Around(heading, 1);
        Rod(m, Around(corner, 5.7f, 18.5f), Around(corner, 5.7f, 24), 0.4f, Hue::Bark);
        WindowStyle{.size = {1.3f, 2}, .frame = Hue::Bark}.Draw(m, Around(heading, 5.27f, 21.4f), out);
        // Odd sides get the low window and even sides the high one, so each side of the shaft has
        // one.
        WindowStyle{.size = {0.9f, 2.1f}, .arched = true}.Draw(m, Around(heading, 3.8f, side % 2 ? 9.2f : 13.7f), out);
    }
    ArchedPane(m, Around(22.5f, 4.35f, 1.4f), {1.7f, 2.8f}, Around(22.5f, 1), Hue::Green);
}

void DrawTvTower(LowPolyMesh& m) {
    constexpr int Sides = 12;
    Drum(m, {}, 20, 0.3f, Hue::Flagstone, 20);
    Drum(m, {}, 10, 4, Hue::LitGlass, Sides);
    Lathe(m, {}, {{11.5f, 4}, {11.5f, 4.7f}}, Hue::White, Sides);
    // Six struts lean from radius 14 on the ground to radius 3 at height 30. The shaft is about
    // 3.9 wide in radius there, so their upper ends are buried in it.
    for (float heading = 0; heading < 360; heading += 60)
        Beam(m, Around(heading, 14), Around(heading, 3, 30), {1.4f, 2.2f}, Hue::White);
    // From here up each profile starts at the height where the one before ended (95.5, 98.5, 99.8,
    // 102.4), so moving one part means moving all those above it.
    Lathe(m, {}, {{5.4f, 4}, {3.8f, 32}, {2.6f, 88}, {9.5f, 94}, {10.5f, 95.5f}}, Hue::White, Sides);
    Lathe(m, {}, {{10.2f, 95.5f}, {10.8f, 98.5f}}, Hue::LitGlass, Sides);
    Lathe(m, {}, {{11.2f, 98.5f}, {11.2f, 99.8f}}, Hue::Red, Sides);
    Lathe(m, {}, {{10.2f, 99.8f}, {9, 102.4f}}, Hue::LitGlass, Sides);
    Lathe(m, {}, {{9.4f, 102.4f}, {2.4f, 106}, {2, 114}, {4.4f, 115.5f}, {4.4f, 117}}, Hue::White, Sides);
    for (int band = 0; band < 5; ++band) {
        // Five bands of 7 stack from 117 to 152 while their radius shrinks from 1.5 to 0.42. Even
        // bands are red, so the mast begins and ends in red, with the beacon just over its top.
        const auto y = static_cast<float>(band);
        Drum(m, {0, 117 + y * 7, 0}, 1.5f - y * 0.27f, 7, band % 2 ? Hue::White : Hue::Red, 6);
    }
    m.Blob({0, 152.6f, 0}, Vec3(0.9f), Beacon);
}

void DrawOnionDome(LowPolyMesh& m, Vec3 base, float radius, Color color) {
    // The dome is drawn for a radius of 1 and scaled by the pose, so every number below is a
    // multiple of radius. The cross ends at 4.8, which for a radius of 3.3 is about 15.8 above the
    // base.
    const Posed pose(m, base, 0, radius);
    Drum(m, {}, 0.7f, 1.7f, Hue::White, 8);
    // Starting at 22.5 puts the four windows on flat sides of the eight-sided drum, not on its
    // corners. Their radius of 0.67 is just outside those sides, which lie at 0.7 * cos(22.5),
    // about 0.65.
    for (float heading = 22.5f; heading < 360; heading += 90)
        ArchedPane(m, Around(heading, 0.67f, 0.95f), {0.22f, 0.85f}, Around(heading, 1), Hue::LitGlass);
    Lathe(m, {0, 1.7f, 0}, {{0.72f, 0}, {1, 0.38f}, {1, 0.78f}, {0.68f, 1.22f}, {0.22f, 1.65f}, {0.04f, 2.2f}},
          Glowing(color, 0.25f), 10);
    Block(m, {0, 3.8f, 0}, {0.07f, 1, 0.07f}, Hue::Gold);
    m.Box({0, 4.45f, 0}, {0.55f, 0.07f, 0.07f}, Hue::Gold);
}

/// The bell tower is at -z.
void DrawChurch(LowPolyMesh& m) {
    constexpr Color Roof = Color::Hex(0x3f9478), Azure = Color::Hex(0x3f7fd0);
    // One Hall is drawn three times, for nave, porch and tower. What is not set again between the
    // calls, such as the windows, trim and piers, carries over, so the order of the blocks
    // matters.
    Hall hall{.size = {13, 12, 13},
              .wall = Glowing(Hue::White, Hue::Floodlit),
              .roof = Roof,
              .shape = Hall::Roof::Hip,
              .rise = 3.4f,
              .floors = 2,
              .windows = {.size = {1.2f, 3}, .pitch = 4.2f, .arched = true, .frame = Hue::Cream},
              .trim = Hue::Cream,
              .piers = true,
              .door = {2, 3.2f}};
    {
        // The braces end this pose before the porch is placed; without them the porch would be
        // offset from the nave instead of from the church's origin. The nave covers z from -1.5 to
        // 11.5 and the porch -10 to -1, so the two overlap by half a metre.
        const Posed nave(m, {0, 0, 5});
        hall(m);
        DrawOnionDome(m, {0, 13.6f, 0}, 3.3f, Hue::Gold);
        for (float heading = 45; heading < 360; heading += 90)
            DrawOnionDome(m, Around(heading, 6.4f, 12.6f), 1.55f, Azure);
        Drum(m, {0, -1, 6.5f}, 4.2f, 8, Hue::White);
        Lathe(m, {0, 7, 6.5f}, {{4.6f, 0}, {3.2f, 1.8f}, {0, 2.8f}}, Roof);
    }
    hall.size = {9, 6, 9}, hall.floors = 1, hall.shape = Hall::Roof::Gable;
    {
        const Posed porch(m, {0, 0, -5.5f});
        hall(m);
    }
    // This pose needs no braces, because all that follows belongs to the tower. The tower reaches
    // z = -9.3 and so cuts into the porch, which ends at -10.
    const Posed tower(m, {0, 0, -12.5f}, 90);
    hall.size = {6.4f, 14, 6.4f}, hall.floors = 2, hall.shape = Hall::Roof::Flat;
    hall(m);
    // The belfry stands on the flat roof at 14 and ends at 20, where the spire starts. The small
    // dome is set at 28, half a metre below the spire's tip, and hides it.
    Drum(m, {0, 14, 0}, 3, 6, Hue::White, 8);
    for (float heading = 22.5f; heading < 360; heading += 45)
        ArchedPane(m, Around(heading, 2.83f, 17.3f), {1.2f, 3.2f}, Around(heading, 1), Hue::Iron);
    Lathe(m, {0, 20, 0}, {{3.5f, 0}, {0.7f, 8.5f}}, Roof, 8);
    DrawOnionDome(m, {0, 28, 0}, 1.15f, Hue::Gold);
}

void DrawTurbineTower(LowPolyMesh& m) {
    // The tower goes 3 below its origin, which keeps the foot buried where the ground falls away.
    Lathe(m, {}, {{3, -3}, {2.3f, 0.6f}, {2.2f, 5}}, Color::Hex(0x7fb069));
    Lathe(m, {}, {{2.2f, 5}, {1.2f, HubHeight}}, Hue::White);
    m.Box({0, HubHeight, -1}, {3, 3, 8}, Hue::White);
    m.Blob({0, HubHeight + 2, -3}, Vec3(0.5f), Beacon);
}

// Drawn around the origin with the axle along z, since the placed mesh turns about that point. The
// blades reach 29, so with the hub at 56 their tips pass 27 above the foot.
void DrawTurbineRotor(LowPolyMesh& m) {
    m.Taper({0, 0, -1}, {0, 0, 2.2f}, 1.6f, 0.4f, Hue::White);
    for (const float angle : {0.f, 120.f, 240.f}) {
        // The same two outlines are drawn three times, turned about the axle. The pose lives for
        // one pass of the loop, so the turns do not add up. The red tip starts on the edge, at 24,
        // where the white part ends.
        const Posed blade(m, {}, AngleAxis(angle, Axis::Forward));
        Prism(m, {{-0.5f, 0}, {0.5f, 0}, {2, 6}, {0.5f, 24}, {-0.4f, 24}}, -0.25f, 0.25f, Hue::White);
        Prism(m, {{-0.4f, 24}, {0.5f, 24}, {0, 29}, {-0.3f, 29}}, -0.2f, 0.2f, Hue::Red);
    }
}

/// Stands on y = 0 and faces +z.
void DrawSteamEngine(LowPolyMesh& m) {
    constexpr Color Livery = Color::Hex(0x1f6b48);
    constexpr float Boiler = 2.9f;
    // Draws a pair of wheels whose centres are one radius up, so that they rest on y = 0. The red
    // and black discs sit at 0.92 and 0.94, each slightly further out than the face at 0.9, so
    // that none is hidden by the one behind it.
    const auto wheels = [&m](float z, float radius) {
        for (const float x : {-1.f, 1.f}) {
            m.Cylinder({x * 0.7f, radius, z}, {x * 0.9f, radius, z}, radius, Hue::White, 12);
            Disc(m, {x * 0.92f, radius, z}, radius * 0.86f, {x, 0, 0}, Hue::Red);
            Disc(m, {x * 0.94f, radius, z}, radius * 0.25f, {x, 0, 0}, Hue::Black, 6);
        }
    };
    // The large wheels are 1.76 across and 1.9 apart, which leaves 0.14 between them; a larger
    // radius needs a wider spacing.
    for (const float z : {0.f, 1.9f, 3.8f}) wheels(z, 0.88f);
    for (const float z : {6.8f, -2.f, -4.8f, -6.1f, -8.f, -9.3f}) wheels(z, 0.5f);
    m.Box({0, 1.2f, -1.3f}, {1.3f, 1.1f, 17.4f}, Hue::Black);
    m.Box({0, 1.9f, 2.2f}, {2.9f, 0.14f, 10.6f}, Hue::Red);
    m.Box({0, 1.2f, 7.5f}, {2.8f, 0.6f, 0.25f}, Hue::Red);
    Frustum(m, {0, 0.15f, 7.6f}, {2.4f, 1.6f}, {2, 0.2f}, 0.8f, Hue::Red);
    m.Cylinder({0, Boiler, -1}, {0, Boiler, 5.2f}, 0.98f, Livery, 12);
    m.Cylinder({0, Boiler, 5.2f}, {0, Boiler, 6.9f}, 1.02f, Hue::Black, 12);
    m.Taper({0, Boiler, 6.9f}, {0, Boiler, 7.2f}, 0.85f, 0.3f, Hue::Iron, 12);
    m.Cylinder({0, 4.05f, 6.7f}, {0, 4.05f, 7.1f}, 0.26f, Hue::Lamplight);
    for (const float z : {0.6f, 2.2f, 3.8f})
        m.Cylinder({0, Boiler, z}, {0, Boiler, z + 0.12f}, 1.01f, Hue::Gold, 12, false);
    Lathe(m, {0, 3.8f, 6}, {{0.36f, 0}, {0.3f, 0.7f}, {0.55f, 1.2f}, {0.5f, 1.4f}}, Hue::Black, 8);
    for (const float z : {1.4f, 3.2f}) Lathe(m, {0, 3.7f, z}, {{0.5f, 0}, {0.45f, 0.6f}, {0, 0.85f}}, Hue::Gold, 8);
    Block(m, {0, 1.9f, -2}, {2.9f, 2.4f, 2.6f}, Livery);
    VaultRoof(m, {0, 4.3f, -2}, {3.1f, 0.3f, 2.4f}, Livery, Hue::Black);
    Block(m, {0, 1.3f, -7}, {2.9f, 2.2f, 6.4f}, Livery);
    Heap(m, {0, 3.5f, -6.2f}, {1.3f, 0.8f, 2.2f}, Hue::Black);
    // Here x is only a sign: it mirrors the parts to both sides and, as {x, 0, 0}, also gives the
    // direction in which windows and panes face.
    for (const float x : {-1.f, 1.f}) {
        m.Cylinder({x * 1.1f, 0.95f, 5}, {x * 1.1f, 0.95f, 6.2f}, 0.42f, Hue::Black);
        Beam(m, {x, 0.55f, 0}, {x, 0.55f, 3.8f}, {0.08f, 0.16f}, Hue::Silver);
        Beam(m, {x * 1.08f, 0.55f, 1.9f}, {x * 1.08f, 0.95f, 5}, {0.08f, 0.16f}, Hue::Silver);
        WindowStyle{.size = {1.4f, 0.8f}, .frame = Hue::Gold}.Draw(m, {x * 1.42f, 3.5f, -2}, {x, 0, 0});
        Pane(m, {x * 1.48f, 2.5f, -7}, {5.6f, 0.14f}, {x, 0, 0}, Hue::Gold);
    }
}

void PutWaterTower(const Lot& lot) {
    lot.Building(DrawWaterTower);
    lot.Paint({-13, -13}, {13, 13}, Soil::Flowers);
    lot.At(-2, -12, 90)
        .OnGround()
        .Building(Hall{.size = {5, 3.2f, 8},
                       .wall = Hue::Brick,
                       .rise = 1.9f,
                       .windows = {.size = {0.9f, 1.4f}, .pitch = 2.6f, .arched = true},
                       .trim = Hue::Cream,
                       .doorColor = Hue::Green});
    // Turning first and then moving 8 along the turned axis sets the bushes on a circle around the
    // tower.
    for (const float heading : {20.f, 70.f, 290.f}) lot.At(0, 0, heading).At(0, 8).Plant(TreeKind::Bush);
}

void PutTvTower(const Lot& lot) {
    lot.Structure(DrawTvTower);
    // The collider is given by hand. It is 117 high, up to where the mast begins, and far narrower
    // than the paved disc of radius 20, which it leaves open to walk or drive on.
    lot.Collider({7, 117, 7});
    lot.Raised(0.3f).LightPool(20);
}

void PutChurch(const Lot& lot) {
    lot.Paint({-20, -20}, {20, 20}, Soil::Lawn);
    // Some stores forbid it, so it stands apart from its cell for those builds to hide.
    lot.At(0, 0, 90).Apart("Church", DrawChurch).Add<Game::HideOnPlatform>();
    // The church is drawn along z from about -15.7 to 15.7 and turned by 90, so it lies along the
    // lot's x. That is why the paving is long in x and narrow in z.
    lot.Pave({-20, -9}, {19, 9}, Hue::Flagstone);
    for (const float z : {-11.f, 11.f}) {
        PutLantern(lot.At(-12, z), Hue::Iron);
        lot.At(-12, z).Raised(0.1f).LightPool(10);
        lot.At(15, z * 1.2f).Plant(TreeKind::Birch, 0.8f);
    }
}

void PutTurbine(const Lot& lot) {
    // Keeps the lot's position but replaces its yaw, so turbines all face the same wind and not
    // the streets of a town.
    const Lot facing = lot.Placed({lot.Frame().position, WindHeading});
    facing.Building(DrawTurbineTower);
    // The nacelle's front is at z = 3 and the rotor's mesh begins 1 behind its own origin, so an
    // offset of 4 makes them touch.
    facing.At(0, 4).Raised(HubHeight).Turning(Scenery::Bake("Turbine rotor", DrawTurbineRotor), 7);
}

void PutMonument(const Lot& lot) {
    lot.Building([](LowPolyMesh& m) {
        Block(m, {}, {8, 0.4f, 23}, Hue::Stone);
        Frustum(m, {0, 0.4f, 0}, {5.4f, 21}, {4, 20}, 1.7f, Color::Hex(0xa8705c));
        for (const float x : {-0.8f, 0.8f}) Block(m, {x, 2.1f, 0}, {0.14f, 0.16f, 19.6f}, Hue::Steel);
        for (const float x : {-2.4f, 2.4f}) m.Box({x, 1.2f, 0}, {0.4f, 0.9f, 3}, Hue::Gold);
        // The engine stands on y = 0 of its own space, and the rails end at 2.1 + 0.16 = 2.26. It
        // reaches from z = -10.2 to 8.4, so moving it by 0.9 centres it on the plinth.
        const Posed engine(m, {0, 2.26f, 0.9f});
        DrawSteamEngine(m);
    });
    for (const float x : {-4.6f, 4.6f}) lot.At(x, 0, 90).Detail(FlowerBed(14, Hue::Red));
    lot.Raised(0.4f).LightPool(13);
}

// One row of the table: how a landmark is photographed and, where needed, how it is built.
struct Sight {
    std::string_view id;
    float height;                       ///< metres from the ground to the middle of what a photograph must show
    float radius, maxDistance;          ///< metres
    void (*put)(const Lot&) = nullptr;  ///< none where it is part of the railway or of a site
    bool aboveRails = false;            ///< the height counts from the rails, whatever the ground does
};

// The search takes the first row with a matching id, so ids must be unique. For the water tower, a
// middle at 17 with a radius of 17 spans the whole mesh from 0 to 34.
constexpr std::array Sights{
    Sight{"water_tower", 17, 17, 300, PutWaterTower},
    Sight{"tv_tower", 85, 60, 900, PutTvTower},
    Sight{"church", 14, 28, 400, PutChurch},
    Sight{"wind_turbines", 48, 36, 700, PutTurbine},
    Sight{"loco_monument", 4.5f, 16, 150, PutMonument},
    Sight{"quarry", 20, 70, 500},
    Sight{"river_bridge", 6, 45, 400, nullptr, true},
    Sight{"tunnel", 5, 20, 250, nullptr, true},
    Sight{"overpass", 8, 25, 300, nullptr, true},
};

}  // namespace

void BuildLandmarks(MapBuild& map) {
    for (const Landmark& landmark : map.country.landmarks) {
        const auto sight = std::ranges::find(Sights, landmark.id, &Sight::id);
        // The code below reads through sight without another check, so it counts on RejectPlan not
        // returning.
        if (sight == Sights.end()) RejectPlan("landmark", landmark.id, "is of no known kind");
        // Heights are dropped, so the nearest station is the nearest on the map. The search below
        // dereferences its result and therefore needs a railway with at least one site.
        const Vec2 at = OnMap(landmark.position);
        // It stands square with the streets of the nearest station's town.
        const Site& site = *std::ranges::min_element(
            map.country.railway.sites, {}, [&](const Site& s) { return Distance(OnMap(s.frame.position), at); });
        const Vec3 foot = sight->aboveRails ? map.country.NearestTrack(at).point : landmark.position;
        const Lot lot(map, "Sites", {foot, site.frame.yaw});
        // Rows without a put function still get their target below.
        if (sight->put) sight->put(lot);

        auto& target = lot.Raised(sight->height).Spawn("Landmark " + landmark.id).Add<Game::PhotoTarget>();
        target.id = landmark.id;
        target.radius = sight->radius;
        target.maxDistance = sight->maxDistance;
    }
}

}  // namespace Railway::Content
