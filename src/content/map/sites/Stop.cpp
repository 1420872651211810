#include "content/map/Furniture.h"
#include "content/map/Hall.h"
#include "content/map/Shapes.h"
#include "content/map/Walkways.h"
#include "content/map/sites/Platform.h"
#include "content/map/sites/Sites.h"
#include "engine/render/Material.h"
#include "game/stations/PlatformCrowd.h"
#include "game/traffic/LevelCrossing.h"

#include <algorithm>

namespace Railway::Content {

namespace {

/// Each stop wears colours of its own, so that a driver knows it at a glance.
struct Livery {
    std::string_view site;
    Color wall, roof, ironwork, bloom;
    TreeKind tree;
};

constexpr std::array Liveries{
    Livery{"stop_east", Color::Hex(0xf6d27a), Hue::Tile, Hue::Green, Hue::Red, TreeKind::Birch},
    Livery{"stop_lake", Color::Hex(0xa5d3e6), Color::Hex(0x35629e), Hue::Navy, Hue::Pink, TreeKind::Poplar},
    Livery{"stop_pines", Hue::Timber, Color::Hex(0x3a7350), Hue::Bark, Hue::Yellow, TreeKind::Pine},
    Livery{"stop_meadow", Color::Hex(0xf3e9d2), Color::Hex(0xb23c32), Hue::Teal, Hue::Orange, TreeKind::Apple},
    Livery{"stop_hill", Hue::Brick, Hue::Slate, Hue::Iron, Hue::White, TreeKind::Maple},
};

constexpr float HouseX = 15.5f, HouseZ = -62;  ///< ahead of a train on the far track, which leaves toward -z
constexpr float TerraceLength = 34;
constexpr float FootwayX = 27.5f, FootwayWidth = 3;
constexpr float StairsOffset = 0.9f, StairsRun = 3.3f;  ///< metres; where the crowd expects the stairs
constexpr float Landing = 5.5f;  ///< metres of paving beside the stairs, over which the crowd lays its own path
/// In a platform crowd's frame, whose rear is the end at which its trains draw in: z at the foot of its stairs.
constexpr float BeyondTheLanding = -PlatformEnd - StairsRun - 0.7f;
constexpr float FarSide = -28;  ///< x of the lane of a village that lies on both sides of the line
constexpr float ShelterLength = 14;
/// Metres from the middle of a platform toward its back. People wait in front of the lane, the line along which they
/// walk to the head of the stairs; benches, bins, beds, lamps and boards stand in a row behind it, against the fence.
constexpr float Lane = StairsOffset, BackRow = 1.55f;
constexpr float ShelterX = 0.95f;    ///< its back wall stands against the fence, and its roof reaches over the lane
constexpr float NamePostSlant = 15;  ///< degrees; any more and its front post would stand in the lane

/// Open toward +z. Its roof hangs from the posts of its back wall, so that nothing stands in front of the benches.
void DrawShelter(LowPolyMesh& m, const Livery& livery) {
    constexpr float Half = ShelterLength / 2, Height = 2.9f;
    Block(m, {0, 0, -0.9f}, {ShelterLength, Height, 0.14f}, livery.wall);
    Block(m, {0, 0, -0.9f}, {ShelterLength + 0.05f, 0.9f, 0.22f}, livery.ironwork);
    for (const float x : {-Half, -Half / 3, Half / 3, Half}) {
        Block(m, {x, 0, -0.85f}, {0.2f, Height, 0.3f}, Hue::White);
        // High enough over the lane for an open umbrella.
        Rod(m, {x, Height - 0.7f, -0.75f}, {x, Height, 1.1f}, 0.1f, Hue::White);
    }
    for (const float x : {-Half * 2 / 3, 0.f, Half * 2 / 3}) {
        for (const float side : {-1.f, 1.f})
            WindowStyle{.size = {2.4f, 1}}.Draw(m, {x, 1.85f, -0.9f + side * 0.05f}, {0, 0, side});
        const Posed seat(m, {x, 0, -0.55f});
        Bench(m);
    }
    const Posed roof(m, {0, Height, 0.2f}, 90);
    m.Box({}, {2.6f, 0.25f, ShelterLength + 0.3f}, Hue::White);
    GableRoof(m, {0, 0.12f, 0}, {2.6f, 0.9f, ShelterLength + 0.3f}, livery.wall, livery.roof, 0.35f);
}

/// Two storeys under a cross gable with the clock, between low wings. The tracks lie at -x.
void DrawStationHouse(LowPolyMesh& m, const Livery& livery) {
    Hall{.size = {7, 3.9f, 25},
         .wall = livery.wall,
         .roof = livery.roof,
         .shape = Hall::Roof::Hip,
         .rise = 2.3f,
         .windows = {.size = {1.2f, 1.9f}, .pitch = 2.7f, .arched = true}}(m);
    for (const float z : {-8.f, 8.f}) HouseChimney(m, {0.6f, 7.4f, z});
    {
        const Posed crosswise(m, {}, 90);
        Hall{.size = {8.4f, 6.8f, 9},
             .wall = livery.wall,
             .roof = livery.roof,
             .rise = 3.3f,
             .floors = 2,
             .windows = {.size = {1.1f, 1.6f}, .pitch = 2.7f}}(m);
    }
    for (const float side : {-1.f, 1.f}) {
        const Vec3 out(side, 0, 0);
        ClockFace(m, out * 4.5f + Axis::Up * 7.9f, 0.75f, out);
        ArchedPane(m, out * 4.7f + Axis::Up * 1.45f, {2, 2.9f}, out, Hue::White);
        ArchedPane(m, out * 4.75f + Axis::Up * 1.3f, {1.6f, 2.6f}, out, livery.ironwork);
        Beam(m, {side * 4.5f, 3.7f, 0}, {side * 6.2f, 3.2f, 0}, {8.8f, 0.16f}, livery.roof);
        for (const float z : {-4.1f, 4.1f}) Block(m, {side * 5.9f, 0, z}, {0.18f, 3.25f, 0.18f}, Hue::White);
    }
    Block(m, {0, 9.6f, 0}, {1.2f, 1.6f, 1.2f}, Hue::White);
    Frustum(m, {0, 11.2f, 0}, {1.7f, 1.7f}, {}, 1.7f, livery.ironwork);
}

/// The house stands level with the platform, on a terrace with steps down to the village.
void PutStationHouse(const Lot& lot, const Site& site, const Livery& livery) {
    const Lot terrace = lot.At(HouseX, HouseZ).Raised(PlatformHeight);
    constexpr float Width = 15, Half = Width / 2, End = TerraceLength / 2;
    terrace.Building([=](LowPolyMesh& m) {
        Block(m, {0, -PlatformHeight - 0.5f, 0}, {Width - 0.3f, PlatformHeight + 0.4f, TerraceLength - 0.3f},
              Hue::Brick.Shaded(0.85f));
        m.Box({0, -0.1f, 0}, {Width, 0.22f, TerraceLength}, Hue::Flagstone.Shaded(0.9f));
    });
    terrace.Building([=](LowPolyMesh& m) { DrawStationHouse(m, livery); });
    terrace.Smoke({0.6f, 7.4f, 8});
    terrace.Detail([=](LowPolyMesh& m) {
        Stairs(m, {Half + 3, -PlatformHeight, 0}, {Half, 0, 0}, 4, Hue::Concrete, livery.ironwork);
        for (const float z : {-End + 0.1f, End - 0.1f}) {
            Railing(m, {-Half, 0, z}, {Half - 0.1f, 0, z}, livery.ironwork);
            Railing(m, {Half - 0.1f, 0, z}, {Half - 0.1f, 0, Sign(z) * 2}, livery.ironwork);
        }
    });
    PutNameBoard(terrace.At(-6.3f, 0, 90).Raised(3.85f), site.id, 5);
    lot.Pave({HouseX + Half, HouseZ - 2.5f}, {FootwayX + 2, HouseZ + 2.5f}, Hue::Gravel, 1);
    for (const float z : {-8.5f, 8.5f}) {
        terrace.At(-4.3f, z, -90).Detail(Bench);
        terrace.At(-5, z * 1.75f).Detail(FlowerBed(3, livery.bloom));
        terrace.At(-5, z).LightPool(4);
    }
    terrace.At(0, 15, 0).Detail(Kiosk(livery.ironwork));
}

/// The stairs go down at the end where the platform's trains draw in, where its crowd looks for them, and a railing
/// closes the end where they leave.
void PutPlatformEnds(const Platform& platform, const Livery& livery) {
    const float back = static_cast<float>(-platform.plan.trackSide), half = platform.plan.width / 2;
    const float onward = platform.faces.front().onward;
    platform.top.At(back * StairsOffset, -onward * PlatformEnd, onward > 0 ? 0 : 180).Detail([=](LowPolyMesh& m) {
        Stairs(m, {0, -PlatformHeight, -StairsRun}, {}, 2, Hue::Concrete, livery.ironwork);
    });
    platform.top.At(0, onward * (PlatformEnd - 0.1f)).Detail([=](LowPolyMesh& m) {
        Railing(m, {back * half, 0, 0}, {-back * (half - 0.8f), 0, 0}, livery.ironwork);
    });
}

void Furnish(const Platform& platform, const Site& site, const Livery& livery) {
    const float back = static_cast<float>(-platform.plan.trackSide), toTrack = -90 * back;
    const bool villageSide = back > 0;
    const auto byTheHouse = [&](float z) { return villageSide && std::abs(z - HouseZ) < TerraceLength / 2; };
    PutPlatformEnds(platform, livery);

    const auto fence = [&](float from, float to) {
        const int lengths = CeilToInt((to - from) / 50);
        const float length = (to - from) / static_cast<float>(lengths);
        for (int i = 0; i < lengths; ++i)
            platform.top.At(back * (platform.plan.width / 2 - 0.06f), from + length * static_cast<float>(i))
                .Detail(PicketFence(length, Hue::White));
    };
    fence(-PlatformEnd, villageSide ? HouseZ - TerraceLength / 2 : 0);
    fence(villageSide ? HouseZ + TerraceLength / 2 : 0, PlatformEnd);

    platform.KeepBackClear(Lane);
    for (const float z : villageSide ? std::vector{36.f} : std::vector{-36.f, 36.f}) {
        const Lot shelter = platform.top.At(back * ShelterX, z, toTrack);
        shelter.Structure([=](LowPolyMesh& m) { DrawShelter(m, livery); });
        shelter.Raised(2.9f).Collider({ShelterLength, 0.8f, 2.8f});
        for (const float x : {-4.f, 0.f, 4.f}) shelter.At(x, 0.6f).LightPool(2.6f);
    }
    for (const float z : {-94.f, -72.f, -48.f, -24.f, 0.f, 24.f, 48.f, 72.f, 94.f})
        if (!byTheHouse(z)) platform.Light({back * 1.6f, z}, livery.ironwork);
    for (const float z : {-84.f, -66.f, -18.f, 12.f, 60.f, 78.f}) {
        if (byTheHouse(z)) continue;
        platform.Occupy({back * BackRow, z}, {0.7f, 2}, toTrack).Detail(Bench);
        platform.Occupy({back * 1.6f, z + 1.6f}, {0.5f, 0.5f}).Detail(LitterBin);
        platform.Occupy({back * BackRow, z - 2.8f}, {0.8f, 2.4f}, 90).Detail(FlowerBed(2.4f, livery.bloom));
    }
    for (const float z : {-72.f, -24.f, 0.f, 48.f})
        if (!byTheHouse(z + 12)) platform.top.At(back * 1.6f, z).Raised(4.3f).Detail(Bunting(24));
    for (const float z : {-90.f, 6.f})
        platform.Occupy({back * 1.7f, z}, {0.4f, 2.6f}, toTrack).Detail(NoticeBoard(livery.ironwork));
    platform.Occupy({back * BackRow, villageSide ? -30 : -46}, {0.9f, 1.8f}).Detail(LuggageCart);
    // At a slant, to be read from a cab; the one by the house faces a train that waits at the other platform.
    for (const float z : villageSide ? std::vector{-38.f, 54.f} : std::vector{-56.f, 86.f}) {
        const float slant = z < 0 && villageSide ? -NamePostSlant : NamePostSlant;
        PutNamePost(platform.top.At(back * BackRow, z, slant), site.id, 3, 2.9f);
    }
}

/// How far from the line the village's road runs.
float RoadX(const Lot& lot) {
    const Country& country = lot.Map().country;
    float x = FootwayX;
    while (x < 200 && country.NearestRoad(OnMap(lot.Point({x + 1, 0, 0}))).distance > 0) x += 0.5f;
    return x;
}

/// The footway runs beside the line from end to end. At one end it meets the path from the stairs of the village's
/// platform, at the other the foot crossing, which the stairs of the far platform lead down to: each at the end where
/// the trains of its platform draw in.
void LayFootways(const Lot& lot, const Site& site, const Livery& livery) {
    const float crossing = *site.Layout().footCrossing, end = Sign(crossing), half = FootwayWidth / 2,
                road = RoadX(lot);
    const float stairs = site.Layout().platforms.front().x + StairsOffset,
                underTheStairs = PlatformEnd + StairsRun - 0.5f;
    const auto pave = [&](Vec2 corner, Vec2 opposite) {
        lot.Pave(glm::min(corner, opposite), glm::max(corner, opposite), Hue::Gravel);
    };
    pave({FootwayX - half, -crossing - end * half}, {FootwayX + half, crossing + end * half});
    pave({FootwayX + half, -half}, {road, half});
    pave({stairs - half, -end * underTheStairs}, {stairs + Landing, -crossing - end * half});
    pave({stairs + Landing, -crossing - half}, {FootwayX - half, -crossing + half});
    pave({-stairs - half, end * underTheStairs}, {-stairs + half, crossing + end * half});
    pave({stairs - half, crossing - half}, {FootwayX - half, crossing + half});
    for (const Vec2 at :
         {Vec2(FootwayX + 2.2f, crossing), Vec2(FootwayX + 2.2f, -crossing), Vec2(FootwayX + 2.2f, HouseZ),
          Vec2(FootwayX + 2.2f, -2.2f), Vec2(-stairs - 2.2f, crossing), Vec2(road - 8, -2.2f)}) {
        PutLantern(lot.At(at.x, at.y), livery.ironwork);
        lot.At(at.x, at.y).Raised(WalkingHeight).LightPool(7);
    }

    const auto point = [&](float x, float z, float y = WalkingHeight) { return lot.Point({x, y, z}); };
    AddStreet(lot.Map(), {point(FootwayX, -crossing), point(FootwayX, crossing)});
    AddStreet(lot.Map(), {point(FootwayX, 0), point(road - 1, 0)});

    constexpr float Deck = MainTrackOffset + 2;
    const float approach = end * (PlatformEnd + StairsRun + 1), wait = std::abs(approach - crossing);
    AddRoute(lot.Map(),
             {.points = {point(-stairs, approach), point(-stairs, crossing), point(-Deck, crossing, RailAboveGround),
                         point(Deck, crossing, RailAboveGround), point(stairs, crossing), point(FootwayX, crossing)},
              .gate = lot.Map().footCrossings[site.id],
              .gateFrom = wait,
              .gateTo = wait + 2 * stairs + 0.2f,
              .weight = 0.3f});
}

void PlantGrounds(const Lot& lot, const Livery& livery) {
    for (float z = -92; z < 110; z += 17) {
        const float sway = std::sin(z);
        lot.At(-15 - 2 * sway, z + 3 * sway).Plant(livery.tree, 0.9f + 0.15f * sway);
        lot.At(-10.5f, z + 8).Plant(TreeKind::Bush, 0.9f);
        if (z < 0) continue;  // the view of the house stays open
        lot.At(18 + 2 * sway, z).Plant(livery.tree, 0.85f - 0.15f * sway);
        lot.At(11, z + 6).Plant(TreeKind::Bush, 0.9f);
    }
    lot.Paint({-22, -100}, {-9, 100}, Soil::Flowers);
    lot.Paint({9, HouseZ + TerraceLength / 2}, {23, 100}, Soil::Flowers);
}

}  // namespace

void BuildStop(const Lot& lot, const Site& site) {
    const auto own = std::ranges::find(Liveries, site.id, &Livery::site);
    const Livery& livery = own != Liveries.end() ? *own : Liveries.front();
    // Where the village reaches over the line, people from the far platform go straight off to their own street,
    // over a path of their own and not across the grass; elsewhere they cross the line to the village.
    const float crossing = *site.Layout().footCrossing;
    const bool farSideBuilt =
        lot.Map().country.IsBuiltUp(OnMap(lot.Point({FarSide, 0, -Sign(crossing) * BeyondTheLanding})));
    for (const SiteLayout::Platform& plan : site.Layout().platforms) {
        const Platform platform(lot, site, plan);
        Furnish(platform, site, livery);
        if (plan.x < 0 && !farSideBuilt) continue;
        platform.Crowd().villagePathMaterial = Material::Lit(Hue::Gravel, "Village path");
        platform.Crowd().villagePathMaterial->depthOffset = 2;
        platform.Crowd().villagePathTurn =
            platform.faces.front().LocalZ(plan.x > 0 ? -std::abs(crossing) : BeyondTheLanding);
    }
    PutStationHouse(lot, site, livery);
    PlantGrounds(lot, livery);
    LayFootways(lot, site, livery);
}

}  // namespace Railway::Content
