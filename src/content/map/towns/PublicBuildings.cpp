/*
 * Describes the larger buildings as parcels: a size, and a function that builds on the middle of
 * the land with the street toward +z. A Hall is longest along its own z, so it is turned by 90
 * degrees to show its long side to the street, while the extra parts are placed in the lot's own
 * directions. Settlement takes just the parcel's size, so a building that grows needs a larger
 * parcel as well.
 */
#include "content/map/Furniture.h"
#include "content/map/Hall.h"
#include "content/map/Shapes.h"
#include "content/map/towns/Buildings.h"
#include "content/map/towns/Props.h"

namespace Railway::Content {

namespace {

constexpr Color Verdigris = Color::Hex(0x4fa08e);

void DrawBelfry(LowPolyMesh& m) {
    constexpr float Width = 6, Height = 24;
    Block(m, {}, {Width, Height, Width}, Hue::Cream);
    for (const float y : {8.f, 17.5f, Height}) m.Box({0, y, 0}, {Width + 0.7f, 0.5f, Width + 0.7f}, Hue::White);
    // Gives all four faces a clock and a window. The clock reaches from 18.9 to 22.7, which fits
    // between the bands at 17.5 and 24.
    for (float heading = 0; heading < 360; heading += 90) {
        ClockFace(m, Around(heading, Width / 2, 20.8f), 1.9f, Around(heading, 1));
        WindowStyle{.size = {1.5f, 3.6f}, .arched = true}.Draw(m, Around(heading, Width / 2, 13), Around(heading, 1));
    }
    ArchedPane(m, {0, 2.2f, Width / 2 + 0.1f}, {2.8f, 4.4f}, Axis::Forward, Hue::Bark);
    // The top is stacked by height: the lower roof ends 3.6 above the tower, the lamp room adds
    // 2.4, and the spire starts at 6 and ends at 14, where the ball sits. A change to one part
    // moves those above it.
    Lathe(m, {0, Height, 0}, {{3.6f, 0.2f}, {3, 2.2f}, {1.5f, 3.6f}}, Verdigris, 8);
    Drum(m, {0, Height + 3.6f, 0}, 1.3f, 2.4f, Hue::Lamplight, 8);
    Lathe(m, {0, Height + 6, 0}, {{1.9f, 0}, {0.5f, 1.8f}, {0, 8}}, Verdigris, 8);
    m.Blob({0, Height + 14, 0}, Vec3(0.5f), Hue::Gold);
}

void DrawPorticoAndDome(LowPolyMesh& m) {
    constexpr float Width = 24, Height = 12, Front = 21;
    // The three blocks all stand on the ground. Each is 0.3 higher than the last, and 1 m narrower
    // and shallower, so half a metre of the lower one stays visible as a step: 28 by 12, 27 by 11,
    // 26 by 10.
    for (float step = 0; step < 3; ++step)
        Block(m, {0, 0, 17}, {Width + 4 - step, 0.3f * (step + 1), 12 - step}, Hue::Concrete);
    // A width of 24 gives six columns, at 2, 6 and 10 m to each side, which leaves the middle open
    // in front of the door.
    for (const float x : Spread(Width, 4)) m.Taper({x, 0, Front - 1}, {x, Height, Front - 1}, 0.8f, 0.65f, Hue::White);
    // A box is centred on its point, so this one reaches from 12 to 13.2: from the top of the
    // columns to the foot of the gable.
    m.Box({0, Height + 0.6f, 17}, {Width, 1.2f, 8}, Hue::White);
    GableRoof(m, {0, Height + 1.2f, 14}, {Width, 4, 14}, Hue::Cream, Verdigris);
    Disc(m, {0, Height + 2.8f, Front + 0.1f}, 1.1f, Axis::Forward, Glowing(Hue::Gold));
    // The drum starts at 14, inside the hall's roof, and comes out above its ridge at 17. Its z of
    // -1 is the offset that Theatre gives the hall, so the two have to change together.
    Drum(m, {0, 14, -1}, 8, 6.5f, Hue::White, 12);
    Lathe(m, {0, 20.5f, -1}, {{8.5f, 0}, {7.4f, 3.4f}, {4.6f, 6.2f}, {1, 7.4f}}, Verdigris, 12);
    Lathe(m, {0, 27.9f, -1}, {{1, 0}, {1, 2}, {0, 5}}, Hue::Gold, 6);
}

}  // namespace

Parcel TownHall() {
    return {{30, 18}, [](const Lot& lot) {
                // The hall covers z from -8 to 4. The belfry covers 2 to 8, so it is sunk 2 m into
                // the front and stands out by 4, still within the parcel's 9.
                lot.At(0, -2, 90).Building(Hall{.size = {12, 9, 28},
                                                .wall = Color::Hex(0xd9705a),
                                                .roof = Verdigris,
                                                .shape = Hall::Roof::Hip,
                                                .rise = 4.5f,
                                                .floors = 2,
                                                .windows = {.size = {1.4f, 2.4f}, .arched = true}});
                lot.At(0, 5).Building(DrawBelfry);
            }};
}

Parcel Theatre() {
    return {{48, 48}, [](const Lot& lot) {
                // The hall's front is at z = 14, and the steps reach from 11 to 23. That is why
                // the parcel is 48 deep, though the hall needs just 30.
                lot.At(0, -1, 90).Building(Hall{.size = {30, 13, 44},
                                                .wall = Color::Hex(0xf0c56e),
                                                .roof = Verdigris,
                                                .shape = Hall::Roof::Hip,
                                                .rise = 4,
                                                .floors = 2,
                                                .windows = {.size = {1.8f, 3.6f}, .pitch = 4.8f, .arched = true},
                                                .piers = true,
                                                .door = {2.4f, 4}});
                lot.Structure(DrawPorticoAndDome);
            }};
}

Parcel VillageShop(Color color) {
    return {{24, 20}, [color](const Lot& lot) {
                lot.Pave({-12, 1}, {12, 12}, Hue::Gravel);
                // With a depth of 8 and its middle at -3, the shop has its front at z = 1, where
                // the gravel begins.
                lot.At(-2, -3, 90)
                    .Building(Hall{.size = {8, 3.8f, 14},
                                   .wall = Hue::White,
                                   .roof = color,
                                   .shape = Hall::Roof::Hip,
                                   .windows = {.size = {2.6f, 1.6f}, .pitch = 4.4f, .frame = color},
                                   .doorColor = color});
                lot.At(8.5f, 3).Detail(MarketStall(color));
                lot.At(-6.5f, 2).Detail(Bench);
                lot.At(-9.5f, 7).Detail(Well);
                lot.At(6, 8.5f, 80).Detail(ParkedCar(Hue::Yellow));
                lot.At(-2, 3).Raised(0.1f).LightPool(6);
            }};
}

// The unnamed parameter is the room left in the row, kept so that the function can serve as a
// Developer. It is ignored: a warehouse that doesn't fit is turned down by LineUp, which tries
// again farther on.
Parcel Warehouse(RandomGenerator& random, float) {
    // Brick is listed twice to make it come up more often.
    constexpr std::array Walls{Hue::Brick, Hue::Brick, Hue::Silver, Hue::Cream};
    constexpr std::array Shapes{Hall::Roof::Gable, Hall::Roof::Vault, Hall::Roof::Sawtooth};
    // The values in braces are drawn from top to bottom. Reordering them, or adding a draw,
    // changes every later choice of the same generator.
    const Hall hall{.size = {14, random.Range(6.f, 8.f), random.Range(24.f, 38.f)},
                    .wall = random.Pick(Walls),
                    .roof = Hue::Slate,
                    .shape = random.Pick(Shapes),
                    .rise = 3,
                    .windows = {.size = {2.4f, 2.4f}, .pitch = 6},
                    .door = {3.6f, 3.8f},
                    .doorColor = Hue::Teal};
    // Length and width swap places because the hall is turned. The 2 m added leave a margin of 1 m
    // all round, so a length of 30 takes 32 m of street, and 8 m stay open before the next parcel.
    return {{hall.size.z + 2, hall.size.x + 2}, [hall](const Lot& lot) { lot.At(0, 0, 90).Building(hall); }, 8};
}

}  // namespace Railway::Content
