/*
 * Builds a town station: canopied platforms, a vaulted hall with a clock tower, a footbridge
 * between them and a paved square in front. BuildCentral furnishes each platform of the layout and
 * adds its walking routes over the bridge and down through the hall, then puts up the buildings
 * and the square once. Positions are metres on the site's lot, with x across the tracks and z
 * along them. The drawing and the routes share the constants at the top, so walkers follow when
 * the stairs or the hall are moved.
 */
#include "content/map/Furniture.h"
#include "content/map/Hall.h"
#include "content/map/Shapes.h"
#include "content/map/Walkways.h"
#include "content/map/sites/Platform.h"
#include "content/map/sites/Sites.h"

namespace Railway::Content {

namespace {

constexpr Color Terracotta = Color::Hex(0xc48b6c);
constexpr Color Wall = Glowing(Color::Hex(0xf0c987), Hue::Floodlit), Verdigris = Color::Hex(0x4fa08e),
                Ironwork = Color::Hex(0x27695f);

/// Whatever is tall keeps 70 m from the middle of the platforms, round which the graphics screen flies its camera.
constexpr float HallX = 36, HallZ = 88;
constexpr Vec3 HallSize{24, 15, 26};
constexpr float TowerZ = 50;  ///< from the hall
constexpr float DeckHeight = 9.4f, DeckWidth = 4, StairsRun = 14;
// The head of the stairs meets the near edge of the deck, 88 - 4 / 2 = 86, and the foot lies 14 m
// before it at 72, clear of the canopy's end at 66.
constexpr float StairsTop = HallZ - DeckWidth / 2, StairsFoot = StairsTop - StairsRun;
// The canopy must be a whole number of bays long, here 132 / 11 = 12, and lie evenly about 0,
// because its one collider is centred there.
constexpr float CanopyBay = 11, CanopyHeight = 4.1f, CanopyFrom = -66, CanopyTo = 66;
constexpr float SquareFrom = 20, SquareTo = 80, PavementX = 77;
/// Metres outward from the middle of a face's crowd to where its way to the stairs starts: clear of the columns, and
/// 3 m from the track.
constexpr float FaceWalk = 0.45f;
/// The trains of an island whose tracks run toward the stairs stand with their cabs between its middle and the stairs.
/// Its people leave the face in the middle, through the gap between two bays, and walk to the stairs down the aisle
/// between the columns, as far from the edge, and so from the driver's mirror, as they can be. That aisle stays clear:
/// what stands along it stands to either side.
constexpr float Gap = 0, AisleSide = 1;

/// A ridge of glass on a pair of columns.
void DrawCanopyBay(LowPolyMesh& m) {
    // A bay reaches halfway to the next pair of columns, so bays set 11 m apart join into one
    // roof.
    constexpr float Half = CanopyBay / 2, Reach = 3.3f, Y = CanopyHeight;
    for (const float side : {-1.f, 1.f}) {
        const float x = side * 1.3f;
        m.Cylinder({x, 0, 0}, {x, Y + 0.5f, 0}, 0.13f, Ironwork, 6, false);
        m.Taper({x, 0, 0}, {x, 0.9f, 0}, 0.24f, 0.15f, Ironwork, 6, false);
        Rod(m, {x, Y - 1.1f, 0}, {side * 2.9f, Y + 0.1f, 0}, 0.12f, Ironwork);
        Rod(m, {x, Y - 0.8f, 0}, {0, Y + 0.1f, 0}, 0.1f, Ironwork);
        Beam(m, {side * Reach, Y + 0.05f, 0}, {side * 0.9f, Y + 0.7f, 0}, {CanopyBay, 0.12f}, Verdigris);
        Beam(m, {side * 0.95f, Y + 0.75f, 0}, {0, Y + 1.35f, 0}, {CanopyBay - 0.5f, 0.06f}, Color::Hex(0xbfe3ee));
        // The underside is a face of its own, turned inward and down, so that it glows over the
        // platform while the roof keeps its plain colour.
        m.Face({{side * Reach, Y - 0.05f, -Half},
                {side * Reach, Y - 0.05f, Half},
                {side * 0.9f, Y + 0.6f, Half},
                {side * 0.9f, Y + 0.6f, -Half}},
               {-side, -0.3f, 0}, Glowing(Hue::White, Hue::Floodlit));
        m.Box({side * Reach, Y - 0.08f, 0}, {0.08f, 0.42f, CanopyBay}, Hue::White);
    }
    for (const float z : {-Half + 0.1f, Half - 0.1f})
        Prism(m, {{-1.1f, Y + 0.6f}, {1.1f, Y + 0.6f}, {0, Y + 1.42f}}, z - 0.1f, z + 0.1f, Hue::White);
    m.Box({0, Y + 0.1f, 0}, {2 * Reach, 0.16f, 0.16f}, Ironwork);
    m.Box({0, Y - 0.08f, 0}, {0.9f, 0.16f, 0.4f}, Hue::Lamplight);
}

void DrawPlatformClock(LowPolyMesh& m) {
    Rod(m, {0, CanopyHeight + 1.2f, 0}, {0, 3.5f, 0}, 0.07f, Hue::Iron);
    for (const Vec3 side : {Axis::Back, Axis::Forward}) ClockFace(m, {0, 3.2f, 0}, 0.42f, side);
}

/// Whether people walk down the middle of the platform to the stairs.
bool LeaveInTheMiddle(const Platform& platform) {
    // The first face answers for the whole island, so its tracks must run the same way. A platform
    // needs at least one face, or front() has nothing to return.
    return platform.faces.front().onward > 0;
}

/// `firstTrack` is the number of the track on its +x side.
void Furnish(const Platform& platform, const Site& site, int firstTrack) {
    const bool aisle = LeaveInTheMiddle(platform);
    int bay = 0;
    // Bay centres run from -60.5 to 60.5. Furniture goes to the joint after each bay, at -55 + 11
    // * bay: bay 5 has it at 0, bay 11 at 66.
    for (float z = CanopyFrom + CanopyBay / 2; z < CanopyTo; z += CanopyBay, ++bay) {
        const Lot columns = platform.Occupy({0, z}, {2.8f, 0.3f});
        columns.Structure(DrawCanopyBay);
        for (const float along : {-2.5f, 0.f, 2.5f}) columns.At(0, along).LightPool(4.2f);
        const float between = z + CanopyBay / 2;
        // The joints of bays 6 to 11, from 11 to 66, lie on the walk to the stairs. The one at Gap
        // itself fails the strict comparison, but it stays empty anyway: 5 % 3 is 2 and 5 % 6 is
        // 5, which no rule below picks.
        const bool inTheAisle = aisle && between > Gap && between < StairsFoot;
        if (bay % 3 == 1) {
            const float x = inTheAisle ? AisleSide : 0.35f;
            for (const float side : {-1.f, 1.f})
                platform.Occupy({side * x, between}, {0.7f, 2}, 90 * side).Detail(Bench);
            platform.Occupy({inTheAisle ? AisleSide : 0, between + 1.7f}, {0.5f, 0.5f}).Detail(LitterBin);
        }
        if (bay % 6 == 0) platform.Occupy({inTheAisle ? AisleSide : 0, between}, {1, 2}, 12).Detail(LuggageCart);
        // The clock hangs overhead, so it claims no ground through Occupy and may stay above the
        // aisle.
        if (bay % 6 == 2) platform.top.At(0, between).Detail(DrawPlatformClock);
        // A kiosk is too wide to stand to one side, so in the aisle it is dropped, not moved. Bay
        // 3 gets the blue one on any island, bay 9 the red one where nobody walks down the middle.
        if (bay % 6 == 3 && !inTheAisle)
            platform.Occupy({0, between}, {3, 3.2f}, 90).Detail(Kiosk(bay > 6 ? Hue::Red : Hue::Blue));
    }
    // One box serves the whole roof; 6.6 is twice the reach of a bay from its middle to its eaves.
    platform.top.Raised(CanopyHeight).Collider({6.6f, 1, CanopyTo - CanopyFrom});
    for (const float z : {CanopyFrom, 0.f}) PutNameBoard(platform.top.At(0, z).Raised(3.5f), site.id, 4.2f);
    PutNameBoard(platform.top.At(0, CanopyTo).Raised(3.5f), site.id, 4.2f);

    for (const int side : {0, 1}) {
        const Lot plate = platform.top.At(side ? -2.75f : 2.75f, CanopyFrom).Raised(3.55f);
        plate.Detail([](LowPolyMesh& m) { m.Box({}, {0.75f, 0.85f, 0.06f}, Hue::Yellow); });
        PutLettering(plate, std::to_string(firstTrack + side), 0.65f, Hue::Black);
    }
    for (const float z : {-96.f, -80.f, 96.f}) platform.Light({0, z}, Ironwork);
    for (const float z : {-88.f, -73.f}) platform.Occupy({0, z}, {0.8f, 5}, 90).Detail(FlowerBed(5, Hue::Red));
    for (const float z : {0.1f - PlatformEnd, PlatformEnd - 0.1f})
        platform.top.At(0, z).Detail([](LowPolyMesh& m) { Railing(m, {-2.7f, 0, 0}, {2.7f, 0, 0}, Ironwork); });
}

/// The stairs to the footbridge and its legs; passengers go on through the hall to the square.
void ConnectToTown(const Lot& lot, const Platform& platform) {
    // The stairs are drawn from the platform's top, so they climb just the rest of the way to the
    // deck. The routes below give heights from the lot instead.
    constexpr float Climb = DeckHeight - PlatformHeight;
    // The returned lot is dropped: the call is there to claim the strip from 72 to 86 for the
    // stairs, which are then drawn on platform.top.
    platform.Occupy({0, StairsFoot + StairsRun / 2}, {2.8f, StairsRun});
    platform.top.Structure([](LowPolyMesh& m) {
        Stairs(m, {0, 0, StairsFoot}, {0, Climb, StairsTop}, 2.8f, Hue::Concrete, Ironwork);
        for (const float x : {-1.5f, 1.5f})
            for (const float z : {StairsTop + 0.2f, StairsTop + DeckWidth - 0.2f})
                Block(m, {x, 0, z}, {0.35f, Climb - 0.3f, 0.35f}, Ironwork);
    });

    // A way for each face of the platform, which starts on that side of the columns.
    const float x = platform.plan.x, rear = HallX - HallSize.x / 2, front = HallX + HallSize.x / 2;
    for (const Platform::Face& face : platform.faces) {
        // The faces share the platform's walkers evenly; with two of them each route weighs 0.5.
        Game::RouteWalkers::Route route{.weight = 1.f / static_cast<float>(platform.faces.size())};
        // Walkers who use the aisle first cross from their face to the centre line at Gap. The
        // others start 2 m short of the stairs, at z = 70.
        std::vector<Vec3> onThePlatform;
        if (LeaveInTheMiddle(platform))
            onThePlatform = {Vec3(x + face.x, PlatformHeight, Gap), Vec3(x, PlatformHeight, Gap)};
        else
            onThePlatform = {Vec3(x + face.x + Sign(face.x) * FaceWalk, PlatformHeight, StairsFoot - 2)};
        for (const Vec3 point : onThePlatform) route.points.push_back(lot.Point(point));
        // In walking order: foot and head of the stairs, middle of the deck, into the hall at x =
        // 26 on deck height, down to street height at x = 46, and out to x = 76, a metre short of
        // the street along the pavement.
        for (const Vec3 point : {Vec3(x, PlatformHeight, StairsFoot), Vec3(x, DeckHeight, StairsTop),
                                 Vec3(x, DeckHeight, HallZ), Vec3(rear + 2, DeckHeight, HallZ),
                                 Vec3(front - 2, WalkingHeight, HallZ), Vec3(PavementX - 1, WalkingHeight, HallZ)})
            route.points.push_back(lot.Point(point));
        AddRoute(lot.Map(), std::move(route));
    }
}

/// A roofed truss along x, from the far platform to the hall. It is open on the side of the stairs' heads.
void DrawFootbridge(LowPolyMesh& m, float from, float to, float stairsX) {
    constexpr float Height = 2.9f, Half = DeckWidth / 2;
    constexpr int Panels = 14;
    // A fixed number of panels shares whatever length the platforms call for, so the truss always
    // ends flush at both ends.
    const float length = to - from, middle = (from + to) / 2, panel = length / Panels;
    m.Box({middle, -0.25f, 0}, {length, 0.5f, DeckWidth}, Ironwork);
    Patch(m, {middle, 0.02f, 0}, {length, DeckWidth - 0.3f}, Hue::Flagstone);
    for (int i = 0; i < Panels; ++i) {
        const float x = from + panel * static_cast<float>(i);
        for (const float z : {-Half, Half}) {
            // Leaves the side open at the stairs' heads. The absolute value of x covers the
            // mirrored island too, so stairsX must be positive. With stairs at 8 and panels 2.4 m
            // wide, panels centred between 6.1 and 9.9 on either side are skipped.
            if (z < 0 && std::abs(std::abs(x + panel / 2) - stairsX) < panel * 0.8f) continue;
            // Both posts belong to the panel, though a shared one is then drawn twice; otherwise
            // the truss beside an opening could end without a post.
            for (const float post : {x, x + panel}) Rod(m, {post, 0, z}, {post, Height, z}, 0.2f, Ironwork);
            m.Box({x + panel / 2, 0.5f, z}, {panel, 1, 0.08f}, Hue::Cream);
            Rod(m, {x, 1, z}, {x + panel, Height, z}, 0.11f, Hue::White);
            Rod(m, {x, Height, z}, {x + panel, 1, z}, 0.11f, Hue::White);
        }
        if (i % 2) m.Box({x, Height - 0.2f, 0}, {0.5f, 0.3f, 0.5f}, Hue::Lamplight);
    }
    m.Box({from, 0.5f, 0}, {0.08f, 1, DeckWidth}, Hue::Cream);
    // Shapes drawn while a Posed is in scope take on its pose. The quarter turn lays the roof's
    // length, given along z, along the bridge.
    const Posed roof(m, {middle, Height, 0}, 90);
    GableRoof(m, {}, {DeckWidth, 1, length}, Hue::Cream, Verdigris, 0.4f);
}

/// A vault with a great arched window at each end. The tracks lie at -x.
void DrawBookingHall(LowPolyMesh& m) {
    // The hall is drawn a quarter turn round, so width and depth swap in all sizes below: local x
    // follows HallSize.z and local z follows HallSize.x.
    const Posed crosswise(m, {}, 90);
    const float front = HallSize.x / 2, half = HallSize.z / 2;
    Block(m, {}, {HallSize.z, HallSize.y, HallSize.x}, Wall);
    Block(m, {}, {HallSize.z + 0.3f, 1.2f, HallSize.x + 0.3f}, Hue::Stone);
    for (const float y : {6.6f, HallSize.y - 0.6f})
        m.Box({0, y, 0}, {HallSize.z + 0.6f, 0.6f, HallSize.x + 0.6f}, Hue::White);
    VaultRoof(m, {0, HallSize.y, 0}, {HallSize.z - 5, 6.5f, HallSize.x + 0.8f}, Wall, Verdigris);
    for (const float side : {-1.f, 1.f})
        for (const float z : {-5.1f, -1.7f, 1.7f, 5.1f})
            WindowStyle{.size = {1.7f, 3.4f}, .arched = true}.Draw(m, {side * half, 12, z}, {side, 0, 0});
    // One drawing serves both fronts, with outward at -z. The panes and the clock lie a few
    // centimetres in front of one another, from -0.55 to -0.7, as surfaces in one plane would
    // flicker.
    for (const float turn : {0.f, 180.f}) {
        const Posed facade(m, Around(turn, -front), turn);
        Block(m, {}, {15, HallSize.y, 1}, Hue::White);
        ArchedPane(m, {0, 13.3f, -0.55f}, {14, 13}, Axis::Back, Hue::White);
        ArchedPane(m, {0, 13.2f, -0.62f}, {12, 11.4f}, Axis::Back, Hue::LitGlass);
        for (const float x : {-4.f, -2.f, 0.f, 2.f, 4.f}) {
            // Cuts the bars to fit the arch, which springs at 12.9. The 34 is the square of 5.83,
            // just inside the pane's half width of 6: the middle bar ends at 18.73, the outermost
            // at 17.14. An x beyond 5.83 would ask for the root of a negative number.
            const float top = 12.9f + std::sqrt(34 - x * x);
            Block(m, {x, 7.5f, -0.65f}, {0.22f, top - 7.5f, 0.15f}, Hue::White);
        }
        for (const float y : {10.2f, 12.9f}) m.Box({0, y, -0.65f}, {12, 0.22f, 0.2f}, Hue::White);
        ClockFace(m, {0, 15.6f, -0.7f}, 1.6f, Axis::Back);
        for (const float x : {-4.4f, 0.f, 4.4f})
            WindowStyle{.size = {2.8f, 4.6f}, .arched = true, .frame = Ironwork}.Draw(m, {x, 2.4f, -0.5f}, Axis::Back);
        for (const float x : {-6.8f, -2.2f, 2.2f, 6.8f}) Drum(m, {x, 0, -1.3f}, 0.42f, 5.8f, Hue::White, 8);
        m.Box({0, 6.2f, -1}, {15.4f, 0.9f, 1.9f}, Hue::White);
        for (const float x : {2.3f - half, half - 2.3f}) {
            Block(m, {x, 0, 1.8f}, {5, 17.5f, 5}, Wall.Shaded(0.94f));
            for (const float y : {6.6f, 14.4f, 17.5f}) m.Box({x, y, 1.8f}, {5.6f, 0.62f, 5.6f}, Hue::White);
            Lathe(m, {x, 17.8f, 1.8f}, {{2.5f, 0}, {2.3f, 1.3f}, {1.4f, 2.6f}, {0.25f, 3.3f}, {0, 5.5f}}, Verdigris, 8);
            for (const float y : {3.4f, 10.4f})
                for (const Vec3 out : {Axis::Back, Axis::Right * Sign(x)})
                    WindowStyle{.size = {1.6f, 3.4f}, .arched = true}.Draw(m, Vec3(x, y, 1.8f) + out * 2.5f, out);
        }
    }
}

void DrawClockTower(LowPolyMesh& m) {
    Block(m, {}, {8.6f, 8, 8.6f}, Hue::Stone);
    Block(m, {}, {7.4f, 33, 7.4f}, Wall);
    for (const float y : {8.f, 25.f, 33.f}) m.Box({0, y, 0}, {9, 0.8f, 9}, Hue::White);
    for (float heading = 0; heading < 360; heading += 90) {
        const Vec3 out = Around(heading, 1);
        Block(m, Around(heading + 45, 4.9f), {1.1f, 33, 1.1f}, Hue::White);
        m.Taper(Around(heading + 45, 5.3f, 33.4f), Around(heading + 45, 5.3f, 36.5f), 0.6f, 0, Verdigris, 4, false);
        ClockFace(m, Around(heading, 3.7f, 29), 2.3f, out);
        for (const float y : {13.f, 20.f})
            WindowStyle{.size = {1.5f, 3.8f}, .arched = true}.Draw(m, Around(heading, 3.7f, y), out);
        ArchedPane(m, Around(heading, 2.25f, 38.6f), {1.8f, 2.8f}, out, Hue::LitGlass);
    }
    // The top is stacked by hand: 33.4 + 3.2 = 36.6, then 4.2 more to 40.8, then 9 more to 49.8,
    // where the ball sits. Changing one height means moving what stands on it.
    Frustum(m, {0, 33.4f, 0}, {7.6f, 7.6f}, {4.6f, 4.6f}, 3.2f, Verdigris);
    Block(m, {0, 36.6f, 0}, {4.4f, 4.2f, 4.4f}, Hue::White);
    Frustum(m, {0, 40.8f, 0}, {5.4f, 5.4f}, {}, 9, Verdigris);
    m.Blob({0, 50, 0}, Vec3(0.6f), Hue::Gold);
}

void PutBuilding(const Lot& lot, const Site& site) {
    const Lot hall = lot.At(HallX, HallZ);
    hall.Building(DrawBookingHall);
    // The offset is half the hall's 26 m plus half a wing's 34 m, so the wings just touch the
    // hall.
    for (const float z : {-30.f, 30.f})
        hall.At(0, z).Building(Hall{.size = {16, 7.4f, 34},
                                    .wall = Wall,
                                    .roof = Verdigris,
                                    .shape = Hall::Roof::Hip,
                                    .rise = 2.3f,
                                    .windows = {.size = {1.9f, 4}, .pitch = 4, .arched = true},
                                    .piers = true,
                                    .door = {2.2f, 3.4f},
                                    .doorColor = Ironwork});
    hall.At(-5, TowerZ).Building(DrawClockTower);
    PutNameBoard(hall.At(HallSize.x / 2 + 2.1f, 0, 90).Raised(7.2f), site.id, 10);

    // The first platform of the layout must be the one at positive x, on the hall's side. The
    // bridge starts 2 m beyond its mirror image and ends at the hall's rear wall, x = 24.
    const float island = site.Layout().platforms.front().x, from = -island - 2, to = HallX - HallSize.x / 2;
    const Lot bridge = lot.At(0, HallZ).Raised(DeckHeight);
    bridge.Building([=](LowPolyMesh& m) { DrawFootbridge(m, from, to, island); });
    for (const float z : {-DeckWidth / 2 - 0.2f, DeckWidth / 2 + 0.2f})
        PutNameBoard(bridge.At(0, z).Raised(0.5f), site.id, 8);
}

void DrawFountain(LowPolyMesh& m) {
    Drum(m, {}, 6.5f, 0.6f, Hue::White, 16);
    Disc(m, {0, 0.63f, 0}, 5.9f, Axis::Up, Hue::Water, 16);
    Lathe(m, {}, {{1.2f, 0.6f}, {0.5f, 1.8f}, {2.6f, 2.5f}}, Hue::White);
    Disc(m, {0, 2.53f, 0}, 2.3f, Axis::Up, Hue::Water, 10);
    Lathe(m, {}, {{0.35f, 2.5f}, {0.25f, 3.6f}, {1.2f, 4}}, Hue::White);
    const Color spray = Glowing(Color::Hex(0xd5f0fa), 0.4f);
    Lathe(m, {}, {{0.1f, 4}, {0.35f, 5.6f}, {0, 6}}, spray, 5);
    // Each jet is two straight pieces, over the bowl's rim and then down to 4 m from the middle,
    // inside the basin's 5.9 m of water.
    for (float heading = 0; heading < 360; heading += 45) {
        Rod(m, Around(heading, 2.4f, 2.5f), Around(heading, 3.3f, 2.1f), 0.12f, spray);
        Rod(m, Around(heading, 3.3f, 2.1f), Around(heading, 4, 0.6f), 0.16f, spray);
    }
}

void PutLawn(const Lot& lot, Vec2 size) {
    lot.Structure([=](LowPolyMesh& m) {
        // The grass is 0.7 m smaller than the kerb and 6 cm higher, which leaves a white edge 0.35
        // m wide all round.
        Block(m, {}, AtHeight(size, 0.22f), Hue::White);
        Block(m, {}, AtHeight(size - 0.7f, 0.28f), Color::Hex(0x6fb04a));
    });
    for (const float end : {-1.f, 1.f}) {
        // Comparing the signs puts apple trees on one diagonal and maples on the other.
        for (const float side : {-1.f, 1.f})
            lot.At(side * size.x * 0.28f, end * size.y * 0.3f)
                .Plant(side == end ? TreeKind::Apple : TreeKind::Maple, side == end ? 0.9f : 0.5f);
        lot.At(0, end * (size.y / 2 + 0.7f), 90 - 90 * end).Detail(Bench);
    }
    lot.Raised(0.2f).Detail(FlowerBed(size.x * 0.6f, Hue::Pink));
}

void LaySquare(const Lot& lot) {
    constexpr float Middle = (SquareFrom + SquareTo) / 2, From = -140, To = 150;
    lot.Pave({SquareFrom, From}, {SquareTo, To}, Hue::Flagstone);
    // The last argument rises with what lies on top: stripes over flagstones, then the path to the
    // hall over both.
    for (float z = From + 8; z < To; z += 12) lot.Pave({SquareFrom, z}, {SquareTo, z + 0.8f}, Hue::Stone, 1);
    lot.Pave({HallX + HallSize.x / 2, HallZ - 7}, {SquareTo, HallZ + 7}, Terracotta, 2);
    lot.At(Middle, 0).Surface([](LowPolyMesh& m) { Disc(m, {0, 0.1f, 0}, 12, Axis::Up, Terracotta, 16); });
    lot.At(Middle, 0).Structure(DrawFountain);
    lot.At(Middle, 0).Raised(0.65f).LightPool(7);
    for (const float heading : {45.f, 135.f, 225.f, 315.f}) lot.At(Middle, 0, heading).At(0, -11).Detail(Bench);
    for (const float z : {-128.f, -110.f}) PutLawn(lot.At(Middle + 14, z), {17, 13});
    for (const float x : {Middle - 16, Middle + 14})
        for (const float z : {-84.f, -54.f, -24.f, 24.f}) PutLawn(lot.At(x, z), {17, 20});
    // Beside the station just the outer half of the square is free. These two lawns leave z from
    // 76 to 100 open for the path to the hall.
    for (const float z : {62.f, 114.f}) PutLawn(lot.At(Middle + 14, z), {15, 28});
    for (float z = From + 6; z < To; z += 27) {
        for (const float x : {SquareFrom + 2, Middle + 3, PavementX - 2.5f}) {
            // Both sides come from the same expression, so comparing floats is exact here. Of the
            // rows at -134 + 27 * n, the one at z = 1 is skipped.
            if (x == Middle + 3 && std::abs(z) < 14) continue;  // the fountain
            PutLantern(lot.At(x, z), Ironwork);
            lot.At(x, z).Raised(WalkingHeight).LightPool(9);
        }
    }
    lot.At(Middle - 22, 0, 90).Detail(Kiosk(Hue::Orange));
    // Five lengths of 58 m fill the 290 m exactly; with other limits the last one would overshoot.
    for (float z = From; z < To; z += 58)
        lot.At(SquareFrom, z).Detail([](LowPolyMesh& m) { Railing(m, {}, {0, 0, 58}, Ironwork, 1.5f); });
    // The sine moves trees up to 2 m off the line, the same way on every build. The tall poplars
    // keep more than 80 m from the middle.
    for (float z = -150; z <= 150; z += 15)
        lot.At(-24 - 2 * std::sin(z), z).Plant(std::abs(z) > 80 ? TreeKind::Poplar : TreeKind::Apple);

    const auto point = [&](float x, float z) { return lot.Point({x, WalkingHeight, z}); };
    AddStreet(lot.Map(), {point(PavementX, From + 2), point(PavementX, To - 2)});
    AddStreet(lot.Map(), {point(Middle - 1, -100), point(Middle - 1, -9), point(Middle + 9, 0), point(PavementX, 0)});
}

}  // namespace

void BuildCentral(const Lot& lot, const Site& site) {
    // Numbers run on across the platforms, two to each: the first has tracks 1 and 2, the second 3
    // and 4.
    int track = 1;
    for (const SiteLayout::Platform& plan : site.Layout().platforms) {
        const Platform platform(lot, site, plan);
        Furnish(platform, site, track);
        ConnectToTown(lot, platform);
        track += 2;
    }
    PutBuilding(lot, site);
    LaySquare(lot);
}

}  // namespace Railway::Content
