/*
 * Lays out a company's works: container stacks, two large halls, an office tower with a lawn and
 * flags, and a laboratory. BuildCompanyBase has the shared works layout put down first and then
 * adds its own buildings at fixed places on the lot. Containers vary by seed instead of by chance,
 * so the site looks the same each time it is built.
 */
#include "content/map/Furniture.h"
#include "content/map/Hall.h"
#include "content/map/Shapes.h"
#include "content/map/sites/Sites.h"
#include "content/map/sites/Works.h"
#include "content/map/sites/Yard.h"

namespace Railway::Content {

namespace {

constexpr std::array ContainerColors{Hue::Red, Hue::Blue, Hue::Yellow, Hue::Green, Hue::Orange, Hue::White, Hue::Teal};

Recipe ContainerStack(int columns, int seed) {
    // The recipe holds copies of both numbers, so it can be drawn long after this call. Three
    // columns always come out one, two and three high in some order: seed 1 gives 2, 1 and 3.
    // Seeds should not be negative, as a negative remainder leaves a column empty.
    return [=](LowPolyMesh& m) {
        for (int column = 0; column < columns; ++column)
            for (int layer = 0; layer <= (seed + column * 2) % 3; ++layer) {
                // Centres the row on the origin: three columns stand at -2.7, 0 and 2.7.
                const Posed slot(
                    m, {static_cast<float>(2 * column + 1 - columns) * 1.35f, static_cast<float>(layer) * 2.6f, 0});
                // Neighbours and layers step through the palette at different rates. With seed 1
                // the first column is entry 3, green, below entry 5, white.
                Container(ContainerColors[(seed * 3 + column + layer * 2) % ContainerColors.size()])(m);
            }
    };
}

void DrawHeadquarters(LowPolyMesh& m) {
    const WindowStyle ribbon{.size = {2.6f, 2.1f}, .pitch = 3.3f, .frame = Hue::Navy};
    Hall{.size = {16, 22, 24},
         .wall = Hue::White,
         .roof = Hue::Slate,
         .shape = Hall::Roof::Flat,
         .floors = 6,
         .windows = ribbon,
         .trim = Hue::Blue,
         .door = {2.4f, 2.8f},
         .doorColor = Hue::LitGlass}(m);
    m.Box({-10, 3.5f, 0}, {4.4f, 0.4f, 10}, Hue::Gold);
    for (const float z : {-4.5f, 4.5f}) Block(m, {-11.8f, 0, z}, {0.35f, 3.4f, 0.35f}, Hue::White);
    Lattice(m, {4, 22, -7}, {4, 33, -7}, 1.6f, 0.3f, 5, 0.18f, Hue::Red);
}

void DrawLaboratory(LowPolyMesh& m) {
    Hall{.size = {14, 7.5f, 26},
         .wall = Color::Hex(0xd8e8ee),
         .roof = Hue::Slate,
         .shape = Hall::Roof::Flat,
         .floors = 2,
         .windows = {.size = {2.4f, 1.7f}},
         .trim = Hue::Teal}(m);
    Drum(m, {0, 8, -5}, 5, 1.6f, Hue::Teal, 12);
    Lathe(m, {0, 9.6f, -5}, {{4.8f, 0}, {4.4f, 1.9f}, {3.3f, 3.5f}, {1.8f, 4.5f}, {0, 4.8f}}, Hue::Silver, 12);
}

void DrawFlags(LowPolyMesh& m) {
    // The first entry names its type so that the bare braces after it can become pairs too. Each
    // flag is two strips that meet at a bend, as if in the wind.
    for (const auto& [z, color] : {std::pair{-4.f, Hue::Blue}, {0.f, Hue::Gold}, {4.f, Hue::Blue}}) {
        m.Cylinder({0, 0, z}, {0, 11, z}, 0.09f, Hue::White, 5);
        Beam(m, {0, 10, z}, {0.9f, 10, z + 1.2f}, {0.04f, 1.7f}, color);
        Beam(m, {0.9f, 10, z + 1.2f}, {2.3f, 9.8f, z + 1.7f}, {0.04f, 1.7f}, color);
    }
}

}  // namespace

void BuildCompanyBase(const Lot& lot, const Site& site) {
    LayOutWorks(lot, site, Soil::Concrete, Hue::Blue);
    PutStock(lot, site, {ContainerStack(3, 1), ContainerStack(3, 2), ContainerStack(3, 6)}, 9);
    lot.At(StockX + 1, 20).Structure(GantryCrane(15, 12, Hue::Gold));

    for (const float z : {-78.f, 0.f})
        lot.At(56, z).Building(Hall{.size = {30, 9, 60},
                                    .wall = Color::Hex(0xe6e9ea),
                                    .roof = Hue::Blue,
                                    .shape = Hall::Roof::Vault,
                                    .rise = 6,
                                    .windows = {.size = {4, 1.6f}, .pitch = 6.6f},
                                    .trim = Hue::Navy,
                                    .piers = true,
                                    .door = {4.6f, 5},
                                    .doorEvery = 2,
                                    .doorColor = Hue::Gold});
    const Lot office = lot.At(52, 66);
    office.Building(DrawHeadquarters);
    PutNameBoard(office.At(-7, 0, 90).Raised(24.4f), site.id, 18);
    office.Paint({-21, -24}, {40, 70}, Soil::Lawn);
    office.Pave({-22, -4}, {-8, 4}, Hue::Flagstone);
    office.At(-18, 12).Structure(DrawFlags);
    for (const float z : {-5.f, 5.f}) office.At(-16, z).Detail(FlowerBed(7, Hue::Yellow));
    // The first four trees stand behind the tower. From z = 28 on they change to the front, past
    // the flags and flower beds.
    for (float z = -20; z < 70; z += 12) office.At(z < 20 ? 20 : -16, z).Plant(TreeKind::Maple, 0.7f);
    lot.At(56, 108).Building(DrawLaboratory);

    // Both loops count on with the same seed, 1 to 8 and then 9 to 12, so no two of these stacks
    // share one.
    int seed = 0;
    for (float z = -90; z < 30; z += 16) lot.At(84, z).Building(ContainerStack(3, ++seed));
    for (const float z : {-92.f, -84.f, -76.f, 80.f}) lot.At(StockX + 1, z).Building(ContainerStack(3, ++seed));
    for (const float z : {-58.f, 14.f}) lot.At(35.5f, z, -90).Structure(Lorry(Hue::Blue, Container(Hue::White)));
    for (const float z : {-48.f, 48.f}) {
        lot.At(StockX, z).Detail(Crates);
        lot.At(StockX + 4, z + 3, -110).Detail(Forklift);
    }
}

}  // namespace Railway::Content
