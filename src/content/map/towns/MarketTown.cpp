/*
 * Builds a market town with a square between the station and the town hall. The order of the steps
 * decides who gets the land, since Settlement turns down whatever overlaps land taken before:
 * first the streets, footway, square and hall, then the houses of the blocks, then the trees
 * between them. Once the grid's outline is taken, the homesteads that follow have to find room
 * outside it.
 */
#include "content/map/Furniture.h"
#include "content/map/Hues.h"
#include "content/map/Walkways.h"
#include "content/map/towns/Buildings.h"
#include "content/map/towns/Props.h"
#include "content/map/towns/StreetGrid.h"
#include "content/map/towns/Towns.h"

namespace Railway::Content {

namespace {

constexpr float SquareHalfWidth = 24;            ///< metres to each side of the station's footway
constexpr float BorderX = 17, BorderFrom = 120;  ///< along the line, beyond the platforms

/// The footway from the station runs up its middle, to the town hall across the high street.
void LayMarketSquare(Settlement& town, Rect block) {
    constexpr std::array Canopies{Hue::Red, Hue::Blue, Hue::Green, Hue::Orange};
    // The square is centred on z = 0, where the footway runs. Its block reaches from -53.9 to
    // 53.9, so 29.9 m remain on each side for the merchants.
    const Rect square{block.x, -SquareHalfWidth, block.width, 2 * SquareHalfWidth};
    town.Take(square);
    town.lot.Pave(square.Min(), square.Max(), Hue::Flagstone, 1);
    const Lot middle = town.lot.At(square.Center().x, 0).Raised(0.08f);
    for (const float side : {-1.f, 1.f}) {
        // Gives 0 degrees for the side at -z and 180 for the one at +z, so both rows of stalls
        // face the footway.
        const float facing = 90 + 90 * side;
        for (const float x : Spread(square.width - 8, 6.5f))
            middle.At(x, side * 11, facing).Detail(MarketStall(town.random.Pick(Canopies)));
        for (const float x : Spread(square.width, 15)) {
            PutLantern(middle.At(x, side * 5), Hue::Iron);
            middle.At(x, side * 5).LightPool(9);
            middle.At(x + 4, side * 5).Detail(FlowerBed(3, Hue::Pink));
            middle.At(x, side * 18).Plant(TreeKind::Maple, 0.65f);
        }
        // People walk at 8 m, between the lanterns at 5 and the stalls at 11.
        const float edge = square.width / 2;
        AddStreet(middle.Map(), {middle.Point({-edge, 0, side * 8}), middle.Point({edge, 0, side * 8})});
    }
    // LineUp builds on the right of its line. The two edges are therefore run in opposite
    // directions, which puts the houses outside the square, looking in.
    town.LineUp({square.Max().x, square.Max().y}, {square.x, square.Max().y}, MerchantHouse);
    town.LineUp(square.Min(), {square.Max().x, square.y}, MerchantHouse);
}

}  // namespace

void BuildMarketTown(Settlement& town) {
    constexpr float Half = 3.5f;
    const StreetGrid grid{.avenues = {{38, Half}, {94, Half}, {150, Half}, {206, Half}},
                          .streets = {{-150, Half}, {-60, Half}, {60, Half}, {138, Half}},
                          .pavement = 2.6f,
                          .highway = 2};
    grid.Lay(town);
    town.Take(Rect::Between({0, -5}, {grid.avenues[2].at, 5}));  // the station's footway
    LayMarketSquare(town, grid.Block(1, 1));
    const Parcel hall = TownHall();
    // The block starts at x = 156.1. Half the hall's depth of 18 and the spare 0.5 put its middle
    // at 165.6, just clear of the highway strip that Lay has taken. At -90 degrees it looks back
    // toward the station.
    town.Develop({grid.Block(2, 1).x + hall.size.y / 2 + 0.5f, 0}, -90, hall);

    // Blocks lie between neighbouring lines, so four avenues and four streets make three by three.
    for (size_t avenue = 0; avenue + 1 < grid.avenues.size(); ++avenue) {
        for (size_t street = 0; street + 1 < grid.streets.size(); ++street) {
            const Rect block = grid.Block(avenue, street);
            // In the row farthest from the station, merchants get the middle block beside the
            // hall, and homesteads the two outer ones.
            town.Surround(block, avenue == 2 && street != 1 ? Homestead : MerchantHouse);
            town.PlantFreeLand(block, 12, {TreeKind::Oak, TreeKind::Birch, TreeKind::Apple, TreeKind::Maple});
        }
    }
    town.Take(grid.Outline());
    grid.Encircle(town, Homestead);
    for (const float side : {-1.f, 1.f})
        PlantBorder(town, {BorderX, side * BorderFrom}, {BorderX, side * (town.extent.Max().y - 10)});
    SettleFarSide(town, Homestead);
    town.PlantFreeLand(town.extent, 20, {TreeKind::Birch, TreeKind::Oak, TreeKind::Pine, TreeKind::Bush});
}

}  // namespace Railway::Content
