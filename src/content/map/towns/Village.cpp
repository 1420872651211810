/*
 * Lays out a village between its station and the country road that is its main street. The layout
 * decides how the two are joined: by a straight walk lined with houses, or by a lane that loops
 * past the station, with or without a green inside. Lanes, shop and green come first, then the
 * rows of homes, and trees go last on the land that is still free. The lane, the border and the
 * far side of the line are built by functions that other settlements can call too.
 */
#include "content/map/Hues.h"
#include "content/map/Walkways.h"
#include "content/map/towns/Buildings.h"
#include "content/map/towns/Props.h"
#include "content/map/towns/Towns.h"
#include "content/map/towns/Traffic.h"

namespace Railway::Content {

namespace {

constexpr float LaneHalfWidth = 2.4f, Verge = 2.2f, Frontage = LaneHalfWidth + Verge;  ///< metres
constexpr float LaneHeight = 0.08f, PolePitch = 42;                                    ///< metres
/// In the station's frame. The country road is the main street; the lane leaves it, passes the station and returns.
constexpr float RoadX = 120, RoadFrontage = 9, StationLaneX = 34, LaneFrom = -104, LaneTo = 132, FarLaneX = -28;
constexpr float Footway = 3;          ///< metres to each side of the way from the station to the road
constexpr float OrchardSpacing = 10;  ///< metres between the fruit trees behind a street village's houses
/// Inside the loop, beside the way from the station, clear of the shop on the corner.
constexpr Rect GreenLand{StationLaneX + Frontage + 1, Footway + 6, 52, 72};

void LayStationLane(Settlement& village) {
    const std::array<Vec2, 4> corners{
        {{RoadX, LaneFrom}, {StationLaneX, LaneFrom}, {StationLaneX, LaneTo}, {RoadX, LaneTo}}};
    // LayLane paves 2.4 m past both ends, so the axis stops 5.4 m short of the middle of the road
    // and the gravel 3 m short.
    const Vec2 roadside(3 + LaneHalfWidth, 0);
    LayLane(village, corners[0] - roadside, corners[1]);
    LayLane(village, corners[1], corners[2]);
    LayLane(village, corners[2], corners[3] - roadside);

    std::vector<Vec3> points;
    // Unlike the gravel, the path of the vehicles runs on to the middle of the country road, so
    // that FinishTraffic finds its ends there and cuts the road for turning.
    for (const Vec2 corner : corners) points.push_back(village.lot.Point(AtHeight(corner, LaneHeight)));
    AddRoad(village.lot.Map(), {.points = EvenPoints(points), .speed = 7, .lane = 1.1f, .weight = 0.25f});
}

void FurnishMainStreet(Settlement& village) {
    constexpr float FootpathX = RoadX + 6.2f;
    const Lot& lot = village.lot;
    // The footpath stops 30 m inside the village at both ends, like the row of houses behind it.
    const float from = village.extent.y + 30, to = village.extent.Max().y - 30;
    lot.Pave({FootpathX - 0.8f, from}, {FootpathX + 0.8f, to}, Hue::Gravel);
    AddStreet(lot.Map(), {lot.Point({FootpathX, LaneHeight, from}), lot.Point({FootpathX, LaneHeight, to})});
    for (const float z : Spread(to - from, PolePitch)) PutLampPole(lot.At(RoadX + 4.8f, z, -90));
    lot.At(RoadX + 8, 0, -90).Detail(Shelter);
}

/// Houses face the lane from inside the loop.
void LineTheLoop(Settlement& village, float low, float high) {
    // The gaps between the runs keep the lane and the station way open. The second run goes from
    // -99.4 to -3 and the third from 3 to 127.4, which leaves 6 m for the way.
    const std::array<Vec2, 4> runs{{{low, LaneFrom - Frontage},
                                    {LaneFrom + Frontage, -Footway},
                                    {Footway, LaneTo - Frontage},
                                    {LaneTo + Frontage, high - 1}}};
    for (const Vec2 run : runs)
        village.LineUp({StationLaneX + Frontage, run.x}, {StationLaneX + Frontage, run.y}, Homestead);
}

/// The walk from the station to the country road becomes the village street, lined on both sides.
void LineTheStationWay(Settlement& village) {
    // Paved like a lane but not given to AddRoad, so it carries people and no vehicles.
    const float from = StationLaneX, to = RoadX - 3 - LaneHalfWidth;
    LayLane(village, {from, 0}, {to, 0});
    // The order of the ends picks the side: the houses stand to the right of the run. The second
    // row therefore goes back from the road to the station.
    village.LineUp({from, -Frontage}, {RoadX - RoadFrontage, -Frontage}, Homestead);
    village.LineUp({RoadX - RoadFrontage, Frontage}, {from, Frontage}, Homestead);
}

}  // namespace

void LayLane(Settlement& town, Vec2 from, Vec2 to) {
    // Sorting the ends lets a lane be given in either direction. The axis has no width of its own;
    // the negative inset widens it by 2.4 m on each side and past both ends.
    const Rect axis = Rect::Between(glm::min(from, to), glm::max(from, to)), lane = Inset(axis, -LaneHalfWidth);
    // Claims the verges as well, up to the line where the rows of houses begin.
    town.Take(Inset(axis, -Frontage));
    town.lot.Pave(lane.Min(), lane.Max(), Hue::Gravel);

    const Vec2 middle = axis.Center();
    // From here on z runs along the lane with 0 at its middle, so lamps, lawn and walkers need no
    // separate case for lanes along x.
    const Lot along = town.lot.At(middle.x, middle.y, Yaw(AtHeight(to - from, 0)));
    const float length = Distance(from, to), edge = LaneHalfWidth - 0.4f;
    along.Paint({-Frontage, -length / 2}, {Frontage, length / 2}, Soil::Lawn);
    for (const float z : Spread(length, PolePitch)) PutLampPole(along.At(LaneHalfWidth + 0.8f, z + 5, -90));
    AddStreet(along.Map(), {along.Point({edge, LaneHeight, -length / 2}), along.Point({edge, LaneHeight, length / 2})});
}

void PlantBorder(Settlement& town, Vec2 from, Vec2 to) {
    constexpr float Pitch = 7;  // metres
    constexpr std::array Row{TreeKind::Bush, TreeKind::Apple, TreeKind::Bush, TreeKind::Maple};
    const Vec2 middle = (from + to) / 2.f;
    const Lot border = town.lot.At(middle.x, middle.y, Yaw(AtHeight(to - from, 0)));
    const float length = Distance(from, to);
    border.Paint({-3, -length / 2}, {3, length / 2}, Soil::Flowers);
    size_t turn = 0;
    for (const float z : Spread(length, Pitch)) {
        const Lot spot = border.At(0, z);
        // The turn advances only when something is planted, so a spot that is skipped does not
        // break the alternation of bushes and trees.
        if (spot.Map().country.IsClear(OnMap(spot.Frame().position), 4))
            spot.Plant(Row[turn++ % Row.size()], town.random.Range(0.5f, 0.7f));
    }
}

void SettleFarSide(Settlement& town, const Developer& developer) {
    // Nothing is built when the land of the town does not reach across the line as far as this
    // lane.
    if (town.extent.x > FarLaneX) return;
    const float end = town.extent.Max().y - 45;
    LayLane(town, {FarLaneX, -end}, {FarLaneX, end});
    // The row runs 30 m past both ends of the lane. With land up to z = 200 the lane ends at 155
    // and the houses at 185.
    town.LineUp({FarLaneX - Frontage, end + 30}, {FarLaneX - Frontage, -end - 30}, developer);
}

void BuildVillage(Settlement& village) {
    constexpr std::array ShopColors{Hue::Green, Hue::Blue, Hue::Red, Hue::Teal};
    const VillageLayout layout = village.town.layout;
    // Keeps the way from the station to the road free in each layout, before anything is built.
    village.Take(Rect::Between({0, -Footway}, {RoadX, Footway}));
    if (layout == VillageLayout::Street)
        LineTheStationWay(village);
    else
        LayStationLane(village);
    FurnishMainStreet(village);
    // The shop is set 8 m behind the front line of the main street, at x = 103, and comes before
    // the rows so that they have to fit round it.
    village.Develop({RoadX - RoadFrontage - 8, 16}, 90, VillageShop(village.random.Pick(ShopColors)));
    if (layout == VillageLayout::Green) {
        LayOutPark(village, GreenLand);
        village.Take(GreenLand);
    }

    const float low = village.extent.y, high = village.extent.Max().y;
    if (layout != VillageLayout::Street) LineTheLoop(village, low, high);
    village.LineUp({RoadX - RoadFrontage, high - 1}, {RoadX - RoadFrontage, low}, Homestead);
    // The outer row starts and ends 30 m inside the village, while the row across the road uses
    // nearly its full length.
    village.LineUp({RoadX + RoadFrontage, low + 30}, {RoadX + RoadFrontage, high - 30}, Homestead);
    SettleFarSide(village, Homestead);
    // The orchard goes in first, on its closer grid; the mixed trees below then follow at almost
    // twice the spacing.
    if (layout == VillageLayout::Street)
        village.PlantFreeLand(village.extent, OrchardSpacing, {TreeKind::Apple, TreeKind::Apple, TreeKind::Bush});
    village.PlantFreeLand(village.extent, 19,
                          {TreeKind::Apple, TreeKind::Birch, TreeKind::Birch, TreeKind::Oak, TreeKind::Bush});
}

}  // namespace Railway::Content
