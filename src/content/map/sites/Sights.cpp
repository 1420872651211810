/*
 * Dresses the country beside the railway with small scenes and with power lines. LineWithSights
 * steps along every line and takes scenes in turn from a table, and TryPut looks for a spot that
 * HasRoom accepts, then calls the scene's function with a lot there. RunPowerLine uses the same
 * test for its pylons and strings wires from each to the one before. The sights come first, since
 * the glades they reserve are then avoided by the pylons.
 */
#include "content/map/Furniture.h"
#include "content/map/Hall.h"
#include "content/map/Shapes.h"
#include "content/map/sites/Sites.h"
#include "content/map/sites/Yard.h"

#include <algorithm>

namespace Railway::Content {

namespace {

constexpr float SightEvery = 330;  ///< metres of line; a quarter of a minute at a good speed
constexpr float PylonEvery = 190, PylonOffset = 48, PylonHeight = 30;

// Each of these is seen from -x, where the line runs.

void PutFarm(const Lot& lot) {
    lot.Paint({-14, -16}, {12, 16}, Soil::Earth);
    // Each building is set on the ground by itself, because HasRoom lets the ground at a farm's
    // rim differ from that in the middle by up to 0.15 * 17 = 2.55 m.
    lot.At(4, 7).OnGround().Building(Hall{.size = {10, 5.5f, 17},
                                          .wall = Hue::BarnRed,
                                          .roof = Hue::Slate,
                                          .rise = 4.4f,
                                          .windows = {.size = {1, 1}, .pitch = 5},
                                          .door = {3.6f, 3.8f}});
    lot.At(5, -6).OnGround().Building([](LowPolyMesh& m) {
        Drum(m, Axis::Down * 2.f, 2.6f, 14, Hue::Cream);
        Lathe(m, {0, 12, 0}, {{2.8f, 0}, {2, 1.5f}, {0, 2.3f}}, Hue::Silver);
    });
    const Lot house = lot.At(-6, -12, 90).OnGround();
    house.Building([](LowPolyMesh& m) {
        Hall{.size = {6.5f, 3.3f, 9},
             .wall = Hue::White,
             .windows = {.size = {1, 1.2f}, .pitch = 2.8f, .frame = Hue::Blue}}(m);
        HouseChimney(m, {0.8f, 6.8f, 2});
    });
    // The same point as the chimney's, in the same turned lot; the two must be moved together.
    house.Smoke({0.8f, 6.8f, 2});
    for (const float z : {4.f, 7.f, 10.5f})
        lot.At(-8, z, z * 9).OnGround().Detail([](LowPolyMesh& m) {
            // A bale on its side: with a radius of 0.95 m about a height of 0.8 m it sinks 0.15 m
            // into the ground, which hides small slopes.
            m.Cylinder({-0.8f, 0.8f, 0}, {0.8f, 0.8f, 0}, 0.95f, Hue::Straw);
        });
    lot.At(-12, 16).Plant(TreeKind::Oak);
    for (const float x : {2.f, 9.f}) lot.At(x, -18).Plant(TreeKind::Apple);
}

// Drawn about the hub at the origin, in the plane z = 0, so that the mesh can turn around its own
// z axis.
void DrawSails(LowPolyMesh& m) {
    m.Cylinder({0, 0, -1.5f}, {0, 0, 0.4f}, 0.4f, Hue::Bark, 6);
    for (float angle = 0; angle < 360; angle += 90) {
        const Posed sail(m, {}, AngleAxis(angle, Axis::Forward));
        m.Box({0, 4.9f, 0}, {0.25f, 9.8f, 0.25f}, Hue::Bark);
        m.Box({1.05f, 5.9f, 0}, {1.9f, 7.4f, 0.06f}, Hue::White);
        // Laths at 2.2, 4.05, 5.9, 7.75 and 9.6 m. The bound lies a little above the last, so that
        // rounding in the sum does not drop it.
        for (float y = 2.2f; y < 9.7f; y += 1.85f) m.Box({1, y, 0}, {2.1f, 0.12f, 0.14f}, Hue::Bark);
    }
}

void PutWindmill(const Lot& lot) {
    lot.Building([](LowPolyMesh& m) {
        Lathe(m, {}, {{4.6f, -2}, {4.2f, 3}}, Hue::Stone, 8);
        m.Cylinder({0, 3, 0}, {0, 3.25f, 0}, 5.2f, Hue::Bark);
        Lathe(m, {}, {{3.9f, 3}, {2.5f, 13}}, Hue::Cream, 8);
        Lathe(m, {}, {{3, 13}, {2.5f, 15}, {0, 16.6f}}, Hue::Tile, 8);
        // A side of the eight-sided tower spans 45 degrees, and 22.5 is the middle of one. There
        // the wall at 7 m is about 3.34 * cos(22.5) = 3.09 m from the axis, so a window at 3.2 m
        // stands just proud of it; at a corner it would be buried.
        for (float heading = 22.5f; heading < 360; heading += 90) {
            WindowStyle{.size = {0.8f, 1.2f}, .frame = Hue::Bark}.Draw(m, Around(heading, 3.2f, 7), Around(heading, 1));
            ArchedPane(m, Around(heading, 4.15f, 1.1f), {1.3f, 2.4f}, Around(heading, 1), Hue::Bark);
        }
    });
    // Turned half along the line, the sails show their face to a driver for longer.
    lot.At(0, 0, -140).At(0, 4.4f).Raised(13.6f).Turning(Scenery::Bake("Mill sails", DrawSails), 11);
    lot.Paint({-14, -14}, {14, 14}, Soil::Flowers);
}

void PutLinemansHut(const Lot& lot) {
    lot.Building([](LowPolyMesh& m) {
        Hall{.size = {4.2f, 2.9f, 6.4f},
             .wall = Color::Hex(0xf0c060),
             .roof = Hue::Green,
             .rise = 1.7f,
             .windows = {.size = {0.9f, 1.1f}, .pitch = 2.1f},
             .door = {1, 2}}(m);
        HouseChimney(m, {0.6f, 5.4f, 1.5f});
    });
    lot.Smoke({0.6f, 5.4f, 1.5f});
    lot.At(0, 6.5f).OnGround().Detail(SleeperStack);
    lot.At(0, -5.5f).OnGround().Detail(Barrels(Hue::Blue));
    lot.At(5, -5).Plant(TreeKind::Apple);
}

void PutRuin(const Lot& lot) {
    lot.Building([](LowPolyMesh& m) {
        constexpr Color Rubble = Color::Hex(0xb0a48e);
        Lathe(m, {}, {{5, -3}, {4.1f, 3}, {3.9f, 14}, {4.8f, 15.2f}, {4.8f, 16.2f}}, Rubble);
        // Eight merlons, from 18 to 270 degrees; the places at 306 and 342 stay empty, which
        // leaves the crown broken.
        for (float heading = 18; heading < 300; heading += 36) {
            const Posed merlon(m, Around(heading, 4.2f, 16.2f), heading);
            Block(m, {}, {1.5f, 1.3f, 0.7f}, Rubble);
            // Repeat gives 0.5 and 1.5 by turns, so the slits sit 6 and 9 m below the crown, at
            // 10.2 and 7.2 m.
            ArchedPane(m, {0, -4.5f - Repeat(heading / 36, 2) * 3, -0.35f}, {0.6f, 1.7f}, Axis::Forward, Hue::Black);
        }
        for (const float y : {3.f, 8.5f}) m.Cylinder({0, y, 0}, {0, y + 0.5f, 0}, 4.25f, Rubble.Shaded(0.8f), 10);
        for (const float heading : {18.f, 162.f, 270.f})
            ArchedPane(m, Around(heading, 4.05f, 6), {1.1f, 2.6f}, Around(heading, 1), Hue::Black);
        // What is left of a wall, lower the farther it runs: its top is at about 6 m at z = 4 and
        // 1.9 m at z = 12. The sine makes it ragged, yet the same in each ruin.
        for (float z = 4; z < 14; z += 2)
            Block(m, {0, -3, z}, {1.6f, 12 - z * 0.55f + std::sin(z), 2}, Rubble.Shaded(0.93f));
        Heap(m, {-2.5f, -0.3f, 11}, {2.6f, 1.5f, 3}, Rubble);
        Rod(m, {0, 16, 0}, {0, 22, 0}, 0.14f, Hue::Bark);
        Beam(m, {0, 21.2f, 0}, {1.8f, 21, 1.8f}, {0.04f, 1.3f}, Hue::Red);
    });
    for (const float z : {-6.f, 6.f}) lot.At(-4, z).Plant(TreeKind::Bush, 1.3f);
}

void PutLoggingCamp(const Lot& lot) {
    lot.Paint({-8, -12}, {8, 12}, Soil::Sawdust);
    lot.At(-3, -5, 90).OnGround().Structure(LogStack(7, 7));
    lot.At(2, 7).OnGround().Building(Hall{.size = {4.5f, 2.8f, 7},
                                          .wall = Hue::Timber,
                                          .roof = Hue::Slate,
                                          .rise = 2,
                                          .windows = {.size = {0.9f, 0.9f}, .pitch = 2.3f},
                                          .trim = Hue::Bark,
                                          .door = {1, 2}});
}

void PutApiary(const Lot& lot) {
    lot.Paint({-12, -16}, {12, 16}, Soil::Flowers);
    constexpr std::array Paints{Hue::Yellow, Hue::Blue, Hue::Red, Hue::White, Hue::Green};
    // The hives stand at z = -10 to 10 on the side toward the line, and the trees behind them at
    // 1.3 times that, so the trees do not hide them.
    float z = -10;
    for (const Color paint : Paints) {
        lot.At(-7, z).OnGround().Detail([=](LowPolyMesh& m) {
            Block(m, {0, -0.2f, 0}, {1, 1.4f, 1}, paint);
            Frustum(m, {0, 1.2f, 0}, {1.4f, 1.4f}, {}, 0.45f, Hue::Bark);
        });
        for (const float x : {0.f, 7.f}) lot.At(x, z * 1.3f).Plant(TreeKind::Apple);
        z += 5;
    }
}

// A scene and the room it takes. The setback is measured to the scene's middle, so it has to
// exceed the radius by enough to keep the scene off the track; the least margin in the table is
// the 16 - 5 = 11 m of the hut.
struct Sight {
    void (*put)(const Lot&);
    float radius;   ///< metres of room that it needs
    float setback;  ///< metres from the line's centre, at the least
};

// Taken in this order and then from the start again. The farm and the hut are listed twice to come
// up twice as often, with other scenes between the repeats.
constexpr std::array Sights{Sight{PutWindmill, 8, 34},    Sight{PutLinemansHut, 5, 16}, Sight{PutFarm, 17, 36},
                            Sight{PutLoggingCamp, 9, 22}, Sight{PutRuin, 11, 34},       Sight{PutApiary, 11, 24},
                            Sight{PutFarm, 17, 36},       Sight{PutLinemansHut, 5, 16}};

// True when a circle about the point can be built on. Reservations are tested at the middle alone,
// fields against the square around the circle, and the slope at six points of the rim.
bool HasRoom(const MapBuild& map, Vec2 point, float radius, float steepest) {
    const Country& country = map.country;
    const Vec2 reach(radius);
    const auto inField = [&](const Field& field) {
        return field.rect.Overlaps(Rect::Between(point - reach, point + reach));
    };
    if (!country.IsClear(point, radius + 2) || country.IsBuiltUp(point, radius) || map.cover.IsReserved(point) ||
        std::ranges::any_of(country.fields, inField))
        return false;
    const float ground = country.GroundAt(point);
    // The limit grows with the radius: a pylon's 3 m at 0.5 allows a difference of 1.5 m, up or
    // down.
    for (float heading = 0; heading < 360; heading += 60)
        if (std::abs(country.GroundAt(point + OnMap(Around(heading, radius))) - ground) > steepest * radius)
            return false;
    return true;
}

/// Looks for room near a place of the line, in view of the cab.
bool TryPut(MapBuild& map, int line, float chainage, const Sight& sight, float firstSide) {
    constexpr float Steepest = 0.15f, HighestAboveRails = 9;
    const Country& country = map.country;
    // Up to 3 * 7 * 2 = 42 spots are tried, and the first that fits is taken. Distance from the
    // line is the outermost loop, so a spot 90 m along the line or across it is preferred to one
    // set farther back.
    for (const float further : {0.f, 12.f, 28.f})
        for (const float shift : {0.f, 30.f, -30.f, 60.f, -60.f, 90.f, -90.f})
            for (const float side : {firstSide, -firstSide}) {
                const Place rails = country.railway.PlaceAt(line, chainage + shift);
                const Vec2 point = OnMap(rails.At(side * (sight.setback + further), 0, 0));
                const Vec3 foot = country.OnGround(point);
                // Counts both ways: a foot 10 m below the rails is turned down like one 10 m
                // above.
                if (std::abs(foot.y - rails.position.y) > HighestAboveRails ||
                    !HasRoom(map, point, sight.radius, Steepest))
                    continue;
                // On the -x side of the track the lot is turned round, so that its own -x points
                // at the line on either side, as the scenes expect.
                const Lot lot(map, "Sites", {foot, rails.yaw + (side > 0 ? 0 : 180)});
                // A glade, so that no wood hides it.
                map.cover.Reserve(Area::Between(lot.Frame(), {-sight.setback - further, -sight.radius - 22},
                                                {sight.radius, sight.radius + 22}));
                // By now the glade is reserved from the track to the scene's far side: for a
                // windmill at its nearest, x from -34 to 8 and z from -30 to 30. Later calls of
                // HasRoom refuse a middle within it.
                sight.put(lot);
                return true;
            }
    return false;
}

void LineWithSights(MapBuild& map) {
    // Runs on from line to line, so that a new line does not begin with the windmill again. It
    // also advances on a failed attempt, so a scene that found no room waits for its next turn in
    // the table.
    size_t next = 0;
    float side = 1;
    for (int line = 0; line < std::ssize(map.country.railway.lines); ++line) {
        const Alignment& alignment = map.country.railway.lines[line].alignment;
        for (float chainage = SightEvery / 2; chainage < alignment.Length() - SightEvery / 2; chainage += SightEvery) {
            // Skipped before a scene is drawn from the table or the side changes, so built-up
            // stretches do not disturb the sequence.
            if (map.country.IsBuiltUp(alignment.Point(chainage), SightEvery / 4)) continue;
            // Where one does not fit, the next in turn may.
            for (size_t attempt = 0; attempt < 3; ++attempt)
                if (TryPut(map, line, chainage, Sights[next++ % Sights.size()], side)) break;
            // Changes even if none of the three attempts found room.
            side = -side;
        }
    }
}

// Where the wires hang, in a pylon's own frame. DrawPylon builds its arms to these points and
// StringWires starts and ends there, so both follow a change here.
constexpr std::array<Vec3, 4> WireHangers{{{-6, 19, 0}, {6, 19, 0}, {-4, 24, 0}, {4, 24, 0}}};

void DrawPylon(LowPolyMesh& m) {
    Lattice(m, {0, -2, 0}, {0, 19, 0}, 6, 1.7f, 5, 0.3f, Hue::Steel);
    Lattice(m, {0, 19, 0}, {0, PylonHeight, 0}, 1.7f, 0.3f, 3, 0.26f, Hue::Steel);
    for (const Vec3 hanger : WireHangers) {
        // The arm ends 1.3 m above the wire, and the last rod bridges that gap. Two rods, from the
        // mast at the tip's height and 1.8 m above it, meet at the tip.
        const Vec3 tip = hanger + Axis::Up * 1.3f;
        for (const float y : {0.f, 1.8f}) Rod(m, {0, tip.y + y, 0}, tip, 0.24f, Hue::Steel);
        Rod(m, tip, hanger, 0.26f, Hue::Teal);
    }
}

void StringWires(const Lot& from, const Place& to) {
    constexpr float Pieces = 6, Sag = 4;
    // The points come from the frames of two pylons and are already in map coordinates, so the
    // mesh is placed at the origin rather than in either pylon's lot.
    from.Placed({}).Structure([a = from.Frame(), to](LowPolyMesh& m) {
        for (const Vec3 hanger : WireHangers) {
            const auto point = [&](float piece) {
                const float t = piece / Pieces;
                // A parabola that is zero at both hangers, for any difference in their heights,
                // and 4 m deep halfway: 4 * 4 * 0.5 * 0.5. A sixth of the way along it is 2.2 m
                // deep.
                return Lerp(a.At(hanger.x, hanger.y, 0), to.At(hanger.x, hanger.y, 0), t) +
                       Axis::Down * (4 * Sag * t * (1 - t));
            };
            for (float piece = 0; piece < Pieces; ++piece) Rod(m, point(piece), point(piece + 1), 0.07f, Hue::Iron);
        }
    });
}

/// Follows the railway from one site to the next, on the side away from the first one's buildings.
void RunPowerLine(MapBuild& map, const Site& from, const Site& to) {
    // Lets the loop run either way along the chainage. Both sites have to be on one line, as only
    // the first one's is used.
    const float way = Sign(to.chainage - from.chainage);
    std::optional<Lot> previous;
    for (float chainage = from.chainage; (to.chainage - chainage) * way > 0; chainage += way * PylonEvery) {
        // The nearest shifts come first. At most 80 m, they keep neighbouring pylons in order: in
        // steps of 190 m, two that are shifted toward each other remain 30 m apart along the line.
        for (const float shift : {0.f, 20.f, -20.f, 40.f, -40.f, 60.f, -60.f, 80.f, -80.f}) {
            const Place beside = map.country.railway.PlaceAt(from.line, chainage + shift, -from.sense * PylonOffset);
            if (!HasRoom(map, OnMap(beside.position), 3, 0.5f)) continue;
            const Lot pylon = Lot(map, "Sites", beside).OnGround();
            pylon.Structure(DrawPylon);
            // Wires span less than 380 m. After one place without room the next is 380 m on along
            // the track, so they bridge it just where shifts or a curve bring the two pylons
            // nearer; otherwise the power line has a gap.
            if (previous && Distance(previous->Frame().position, beside.position) < 2 * PylonEvery)
                StringWires(*previous, pylon.Frame());
            // Kept even when no wire was strung, so that the power line resumes from here after a
            // gap.
            previous = pylon;
            break;
        }
    }
}

}  // namespace

// RunPowerLine makes no reservation of its own, so with the order reversed a sight could be put
// where a pylon already stands.
void BuildSights(MapBuild& map) {
    LineWithSights(map);
    for (const auto& [from, to] :
         {std::pair{"oil_field", "refinery"}, {"mine", "ore_plant"}, {"central_station", "forest"}})
        RunPowerLine(map, map.country.SiteNamed(from), map.country.SiteNamed(to));
}

}  // namespace Railway::Content
