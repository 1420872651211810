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

void LayStationLane(Settlement& village) {
    const std::array<Vec2, 4> corners{
        {{RoadX, LaneFrom}, {StationLaneX, LaneFrom}, {StationLaneX, LaneTo}, {RoadX, LaneTo}}};
    const Vec2 roadside(3 + LaneHalfWidth, 0);
    LayLane(village, corners[0] - roadside, corners[1]);
    LayLane(village, corners[1], corners[2]);
    LayLane(village, corners[2], corners[3] - roadside);

    std::vector<Vec3> points;
    for (const Vec2 corner : corners) points.push_back(village.lot.Point(AtHeight(corner, LaneHeight)));
    AddRoad(village.lot.Map(), {.points = EvenPoints(points), .speed = 7, .lane = 1.1f, .weight = 0.25f});
}

void FurnishMainStreet(Settlement& village) {
    constexpr float FootpathX = RoadX + 6.2f;
    const Lot& lot = village.lot;
    const float from = village.extent.y + 30, to = village.extent.Max().y - 30;
    lot.Pave({FootpathX - 0.8f, from}, {FootpathX + 0.8f, to}, Hue::Gravel);
    AddStreet(lot.Map(), {lot.Point({FootpathX, LaneHeight, from}), lot.Point({FootpathX, LaneHeight, to})});
    for (const float z : Spread(to - from, PolePitch)) PutLampPole(lot.At(RoadX + 4.8f, z, -90));
    lot.At(RoadX + 8, 0, -90).Detail(Shelter);
}

}  // namespace

void LayLane(Settlement& town, Vec2 from, Vec2 to) {
    const Rect axis = Rect::Between(glm::min(from, to), glm::max(from, to)), lane = Inset(axis, -LaneHalfWidth);
    town.Take(Inset(axis, -Frontage));
    town.lot.Pave(lane.Min(), lane.Max(), Hue::Gravel);

    const Vec2 middle = axis.Center();
    const Lot along = town.lot.At(middle.x, middle.y, Yaw(AtHeight(to - from, 0)));
    const float length = Distance(from, to), edge = LaneHalfWidth - 0.4f;
    along.Paint({-Frontage, -length / 2}, {Frontage, length / 2}, Soil::Lawn);
    for (const float z : Spread(length, PolePitch)) PutLampPole(along.At(LaneHalfWidth + 0.8f, z + 5, -90));
    AddStreet(along.Map(), {along.Point({edge, LaneHeight, -length / 2}), along.Point({edge, LaneHeight, length / 2})});
}

void SettleFarSide(Settlement& town, const Developer& developer) {
    if (town.extent.x > FarLaneX) return;
    const float end = town.extent.Max().y - 45;
    LayLane(town, {FarLaneX, -end}, {FarLaneX, end});
    town.LineUp({FarLaneX - Frontage, end + 30}, {FarLaneX - Frontage, -end - 30}, developer);
}

void BuildVillage(Settlement& village) {
    constexpr std::array ShopColors{Hue::Green, Hue::Blue, Hue::Red, Hue::Teal};
    const float low = village.extent.y, high = village.extent.Max().y;
    village.Take(Rect::Between({0, -3}, {RoadX, 3}));  // the station's footway
    LayStationLane(village);
    FurnishMainStreet(village);
    village.Develop({RoadX - RoadFrontage - 8, 16}, 90, VillageShop(village.random.Pick(ShopColors)));

    village.LineUp({StationLaneX + Frontage, low}, {StationLaneX + Frontage, high}, Homestead);
    village.LineUp({RoadX - RoadFrontage, high - 20}, {RoadX - RoadFrontage, low + 20}, Homestead);
    village.LineUp({RoadX + RoadFrontage, low + 30}, {RoadX + RoadFrontage, high - 30}, Homestead);
    SettleFarSide(village, Homestead);
    village.PlantFreeLand(village.extent, 19,
                          {TreeKind::Apple, TreeKind::Birch, TreeKind::Birch, TreeKind::Oak, TreeKind::Bush});
}

}  // namespace Railway::Content
