/*
 * Builds a whole city beside a railway that runs along z. `BuildCity` lays the streets, fills each
 * block by its letter in `Districts`, then lines the edges of the grid and the tracks, and plants
 * trees last. Every step works on the same `Settlement`, whose ground and random generator they
 * share, so their order decides what gets the land. Buildings come as parcels: a size, and a
 * function that draws them on the lot they are given.
 */
#include "content/map/Furniture.h"
#include "content/map/Hues.h"
#include "content/map/Shapes.h"
#include "content/map/towns/Buildings.h"
#include "content/map/towns/Props.h"
#include "content/map/towns/StreetGrid.h"
#include "content/map/towns/Towns.h"

namespace Railway::Content {

namespace {

// Half widths in metres, so a side street is 8 m across.
constexpr float Main = StreetGrid::MainHalfWidth, Side = 4;

/// A row for each strip between two avenues, from the station outward; z grows to the right. Old town, merchants'
/// houses, business, flats, towers of flats, park, theatre.
constexpr std::array<std::string_view, 5> Districts{"OOOOMO",  //
                                                    "FPOTOF",  //
                                                    "HBBBOH",  //
                                                    "FOBPBF",  //
                                                    "FHFFHF"};

Parcel CarPark(RandomGenerator& random) {
    constexpr Vec2 Size(18, 7);
    std::vector<std::pair<float, Color>> cars;
    for (const float x : Spread(Size.x, 3))
        if (random.Chance(0.65f)) cars.emplace_back(x, CarColor(random));
    // The closure holds the finished list of cars, so drawing the parcel takes nothing more from
    // the generator.
    return {Size, [cars, Size](const Lot& lot) {
                lot.Pave(-Size / 2.f, Size / 2.f, Hue::Asphalt);
                for (const auto& [x, color] : cars) lot.At(x, 0).Raised(0.06f).Detail(ParkedCar(color));
            }};
}

void FurnishCourtyard(Settlement& city, Rect block) {
    city.lot.Paint(block.Min(), block.Max(), Soil::Lawn);
    // Turned a quarter, the playground reaches 6.5 m from the centre along z. The car parks, 18 m
    // long and centred 19 m out, begin at 10 m, so the three stay apart.
    city.Develop(block.Center(), 90, {{13, 10}, [](const Lot& lot) { lot.Detail(Playground); }});
    for (const float z : {-19.f, 19.f}) city.Develop(block.Center() + Vec2(0, z), 90, CarPark(city.random));
    city.PlantFreeLand(block, 21, {TreeKind::Birch, TreeKind::Oak, TreeKind::Poplar, TreeKind::Maple});
}

/// The theatre looks over a paved square to the boulevard that leads from the station.
void PutTheatre(Settlement& city, Rect block) {
    constexpr float Depth = 30;
    const Rect square{block.x, block.y, block.width, Depth};
    const Parcel theatre = Theatre();
    // Half its own depth past the square, the theatre's near edge meets the square's far edge
    // exactly.
    city.Develop({block.Center().x, block.y + Depth + theatre.size.y / 2}, 180, theatre);
    city.Take(square);
    city.lot.Pave(square.Min(), square.Max() + Vec2(0, 8), Hue::Flagstone);
    const Lot middle = city.lot.At(square.Center().x, square.Center().y).Raised(0.06f);
    // Each piece starts where the one below ends: 1.4 m of base and 15 m of shaft put the tip at
    // 16.4 m.
    middle.Structure([](LowPolyMesh& m) {
        Frustum(m, {}, {7, 7}, {4, 4}, 1.4f, Hue::Stone);
        Frustum(m, {0, 1.4f, 0}, {2, 2}, {1.1f, 1.1f}, 15, Hue::White);
        Frustum(m, {0, 16.4f, 0}, {1.3f, 1.3f}, {}, 2, Glowing(Hue::Gold, 0.5f));
    });
    for (const float x : {-32.f, -16.f, 16.f, 32.f}) {
        PutLantern(middle.At(x, 4), Hue::Iron);
        middle.At(x, 4).LightPool(11);
        middle.At(x, -2).Detail(FlowerBed(8, Hue::Red));
        middle.At(x, -4, 180).Detail(Bench);
    }
}

void BuildBlock(Settlement& city, Rect block, char district) {
    static const std::map<char, Developer> Developers{{'O', Tenement},    {'T', Tenement},     {'M', MerchantHouse},
                                                      {'B', OfficeTower}, {'F', BlockOfFlats}, {'H', TowerOfFlats}};
    constexpr float TowerSpacing = 26;  // metres
    if (district == 'P') return LayOutPark(city, block);
    // No return here: the theatre takes its ground first, and then 'T' goes on to surround the
    // rest of the block with tenements.
    if (district == 'T') PutTheatre(city, block);
    const Developer& developer = Developers.at(district);
    const bool towers = district == 'B' || district == 'H';
    city.Surround(block, [&](RandomGenerator& random, float room) {
        Parcel parcel = developer(random, room);
        // Comes on top of the parcel's own gap: an office tower asks for 10 m and so gets 36.
        if (towers) parcel.gap += TowerSpacing;
        return parcel;
    });
    // Towers go first, widely spaced, and the tenements get the room they leave along the same
    // edges.
    if (towers) city.Surround(block, Tenement);
    FurnishCourtyard(city, block);
}

/// What a driver sees: house fronts on one side of the throats, and warehouses before flats on the other.
void LineTheRailway(Settlement& city) {
    constexpr float NearRow = 27, FarRow = -66;
    constexpr float StationEnd = 166;
    const float low = city.extent.y, high = city.extent.Max().y;
    for (const float side : {-1.f, 1.f}) {
        // Both ends are reckoned from `high`, which relies on an extent centred on z = 0.
        LayLane(city, {NearRow - 5, side * StationEnd}, {NearRow - 5, side * (high - 10)});
        PlantBorder(city, {NearRow - 10, side * StationEnd}, {NearRow - 10, side * (high - 10)});
    }
    // The order of the end points matters: the row with its lane on the -x side runs toward +z,
    // and the row with its lane on the +x side toward -z.
    city.LineUp({NearRow, low}, {NearRow, high}, [](RandomGenerator& random, float room) {
        Parcel parcel = Tenement(random, room);
        // Replaces the gap that `Tenement` chose: about two houses in three stand wall to wall.
        parcel.gap = random.Chance(0.35f) ? 14 : 0;
        return parcel;
    });
    city.LineUp({-NearRow, high}, {-NearRow, low}, Warehouse);
    city.LineUp({FarRow, high}, {FarRow, low}, BlockOfFlats);
    for (const float side : {-1.f, 1.f}) LayLane(city, {FarRow + 6, side * 10}, {FarRow + 6, side * (high - 20)});
}

}  // namespace

void BuildCity(Settlement& city) {
    // Six avenues and seven streets enclose five strips of six blocks, the shape of `Districts`;
    // change them together. The theatre's block, row 1 and column 3, begins at the main street at
    // z = 0, so its square opens onto that street.
    const StreetGrid grid{
        .avenues = {{92, Main}, {156, Side}, {255, Side}, {350, Main}, {445, Side}, {535, Side}},
        .streets = {{-350, Side}, {-250, Main}, {-125, Side}, {0, Main}, {125, Side}, {250, Main}, {350, Side}},
        .pavement = 5,
        .highway = 3,
        .highwayEnd = city.extent.Max().y};
    grid.Lay(city);
    PutTrafficLights(city.lot, grid);
    // The corners are picked by index and all lie on main roads: avenues at 92 and 350, streets at
    // -250 and 250. A road added before them shifts the loop.
    BuildTramway(city.lot, grid,
                 Rect::Between({grid.avenues[0].at, grid.streets[1].at}, {grid.avenues[3].at, grid.streets[5].at}));
    for (size_t avenue = 0; avenue < Districts.size(); ++avenue)
        for (size_t street = 0; street < Districts[avenue].size(); ++street)
            BuildBlock(city, grid.Block(avenue, street), Districts[avenue][street]);

    const Rect outline = grid.Outline();
    // Taken once the blocks are full, so that the rows and homesteads that follow keep outside the
    // grid.
    city.Take(outline);
    city.LineUp({outline.x, outline.Max().y}, outline.Min(), Tenement);
    LineTheRailway(city);
    grid.Encircle(city, Homestead);
    // Last, because trees go wherever land is still free.
    city.PlantFreeLand(city.extent, 24, {TreeKind::Birch, TreeKind::Oak, TreeKind::Poplar, TreeKind::Bush});
}

}  // namespace Railway::Content
