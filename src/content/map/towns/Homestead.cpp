/*
 * Fits fenced garden plots into a stretch of street and furnishes each one. `Homestead` settles
 * the width and seeds a generator for the plot; `PutHomestead` then designs the cottage, sets it
 * on the lawn and arranges path, fence and garden round it. The cottage is drawn in its own
 * coordinates, and the place of its door, carried back to the plot, decides where the path and the
 * gate go. On the plot the street is at +z and the back garden at -z.
 */
#include "content/map/Furniture.h"
#include "content/map/Hall.h"
#include "content/map/Shapes.h"
#include "content/map/towns/Buildings.h"
#include "content/map/towns/Props.h"
#include "content/map/towns/Windows.h"

namespace Railway::Content {

namespace {

constexpr std::array Walls{Hue::White,           Hue::Cream,           Hue::Timber,
                           Color::Hex(0x8a5a34), Color::Hex(0xf0c65c), Color::Hex(0x7db8d8),
                           Color::Hex(0x86b878), Color::Hex(0xc65a44), Color::Hex(0xf0b99a)};
// Tile stands twice and is picked twice as often; other lists here repeat entries for the same
// reason.
constexpr std::array Roofs{
    Hue::Tile,           Hue::Tile, Color::Hex(0xa83c30), Hue::Slate, Color::Hex(0x3d8560), Color::Hex(0x3f6ea6),
    Color::Hex(0x7a5440)};
constexpr std::array Accents{Hue::Blue, Hue::Green, Hue::Teal, Hue::Red, Hue::Navy};
constexpr std::array Fences{Hue::White, Hue::White, Hue::Sawn, Color::Hex(0x58a070), Color::Hex(0x6aa5cf)};
constexpr std::array Blooms{Hue::Pink, Hue::Yellow, Hue::Red, Hue::Orange};
constexpr float PlotDepth = 31, PorchWidth = 2.8f, PorchLength = 4.4f, GateWidth = 1.6f;  ///< metres

/// Its ridge runs along z, and its porch leans on the wall at +x.
struct Cottage {
    Windows windows;
    float rise;  ///< metres from the eaves to the ridge
    Color wall, roof, accent;
    bool hipped, boarded;

    // Used both to draw the chimney and to place its smoke, so the two can't drift apart.
    Vec3 ChimneyTop() const { return {-0.7f, windows.Height() + rise + 1.3f, -1.1f}; }
    // The centre of the porch floor, with one end flush with the house's -z wall. For a plan of 8
    // by 10 m it is (5.4, 0, -2.8), so the porch spans x from 4 to 6.8 and z from -5 to -0.6.
    Vec3 Porch() const { return {(windows.plan.x + PorchWidth) / 2, 0, -windows.plan.y / 2 + PorchLength / 2}; }

    void DrawOutline(LowPolyMesh& m) const {
        const Vec2 plan = windows.plan;
        const Vec3 eaves = Axis::Up * windows.Height();
        Block(m, Axis::Down, AtHeight(plan, eaves.y + 1), wall);
        if (hipped) {
            m.Box(eaves, AtHeight(plan + 1.2f, 0.16f), Hue::White);
            // The top is a line along z, the ridge. A plan of 7 by 10 m gives 3 + 2.5 = 5.5 m of
            // ridge over a base of 11.3 m.
            Frustum(m, eaves + Axis::Up * 0.08f, plan + 1.3f, {0, std::max(plan.y - plan.x, 0.f) + 2.5f}, rise, roof);
        } else {
            GableRoof(m, eaves, AtHeight(plan, rise), boarded ? Lerp(wall, Hue::White, 0.45f) : wall, roof);
        }
        Block(m, Porch() + Axis::Down, {PorchWidth, 3.4f, PorchLength}, wall.Shaded(0.94f));
        // The lean-to roof: it falls from 3 m at the house wall to 2.35 m, 0.4 m beyond the porch.
        Beam(m, Porch() + Vec3(-PorchWidth / 2, 3, 0), Porch() + Vec3(PorchWidth / 2 + 0.4f, 2.35f, 0),
             {PorchLength + 0.7f, 0.3f}, roof);
        HouseChimney(m, ChimneyTop());
    }

    void DrawGableTrim(LowPolyMesh& m, Vec3 normal) const {
        // Not a real window: an opening at the middle of the gable, level with the eaves, lets
        // `At` place everything below relative to that point.
        const Windows::Opening attic{normal * (windows.plan.y / 2) + Axis::Up * windows.Height(), normal};
        WindowStyle{.size = {0.8f, 0.95f}}.Draw(m, attic.At(0, rise * 0.36f, 0), normal);
        Pane(m, attic.At(0, 0, FrameRelief), {windows.plan.x, 0.22f}, normal, Hue::White);
        // The boards follow the roof 0.6 m past the wall, so their lower ends drop below the
        // eaves. With a plan 8 m wide and a rise of 4 m the slope is 1, and `drop` is -0.6.
        const float half = windows.plan.x / 2 + 0.6f, drop = -0.6f * rise / (windows.plan.x / 2);
        for (const float side : {-half, half})
            m.Face({attic.At(0, rise + 0.24f, 0.65f), attic.At(side, drop + 0.24f, 0.65f),
                    attic.At(side, drop - 0.14f, 0.65f), attic.At(0, rise - 0.14f, 0.65f)},
                   normal, Hue::White);
    }

    void DrawTrim(LowPolyMesh& m) const {
        const Vec2 plan = windows.plan;
        Block(m, {}, AtHeight(plan + 0.2f, 0.5f), Hue::Stone);
        for (const Windows::Opening& window : windows.Openings()) {
            windows.DrawFrame(m, window, Hue::White);
            Pane(m, window.At(0, 0.22f, BarRelief), {windows.size.x, 0.08f}, window.normal, Hue::White);
            // A single pane serves as both shutters. It is set half as far out as the frame and is
            // 2 m wide behind a window of 0.95 m, so about half a metre shows on each side.
            Pane(m, window.At(0, 0, FrameRelief / 2), {windows.size.x * 2.1f, windows.size.y + 0.1f}, window.normal,
                 accent);
        }
        for (const Vec3 normal : {Axis::Forward, Axis::Back}) {
            if (!hipped) DrawGableTrim(m, normal);
            for (const float x : {-plan.x / 2, plan.x / 2})
                m.Cylinder({x, 0, normal.z * plan.y / 2}, {x, windows.Height(), normal.z * plan.y / 2}, 0.2f,
                           boarded ? Hue::White : wall.Shaded(0.85f), 4, false);
        }
        // The door is in the porch's +z end, not in the house itself; `PutHomestead` reckons the
        // path from the same end.
        const Vec3 sill = Porch() + Vec3(0, 0.15f, PorchLength / 2);
        DrawDoorway(m, sill, Axis::Forward, accent);
        // From 0.15 m below ground to 0.2 m above, and centred half its depth out, so that the
        // step meets the wall.
        Block(m, sill + Vec3(0, -0.3f, 0.6f), {1.9f, 0.35f, 1.2f}, Hue::Concrete);
        WindowStyle{.size = {2.4f, 0.9f}}.Draw(m, Porch() + Vec3(PorchWidth / 2, 1.5f, 0), Axis::Right);
    }
};

Cottage DesignCottage(RandomGenerator& random) {
    // The shortest plan, 8.6 m, is longer than the widest, 8.4 m, so the ridge runs along the
    // longer side. The initialisers draw in the order written, and a new draw in between alters
    // all later choices for the same seed.
    return {.windows = {.plan = {random.Range(6.6f, 8.4f), random.Range(8.6f, 11.f)},
                        .floors = random.Chance(0.25f) ? 2 : 1,
                        .size = {0.95f, 1.3f},
                        .pitch = 2.5f,
                        .sidePitch = 3.4f,
                        .litShare = 0.75f,
                        .seed = random.Range(0, 1 << 20)},
            .rise = random.Range(2.8f, 4.2f),
            .wall = random.Pick(Walls),
            .roof = random.Pick(Roofs),
            .accent = random.Pick(Accents),
            .hipped = random.Chance(0.22f),
            .boarded = random.Chance(0.6f)};
}

/// Pickets toward the street, with a gap at `gate`, and rails toward the neighbours.
void DrawFence(LowPolyMesh& m, Vec2 size, float gate, Color color) {
    const Vec2 half = size / 2.f;
    // `gate` is an x on the plot and has to lie at least half a gate's width inside both corners,
    // or a run gets a negative length. On a 24 m plot with the gate at -5, the runs are 6.2 and
    // 16.2 m, and the gap is 1.6.
    for (const auto& [from, to] : {std::pair(-half.x, gate - GateWidth / 2), {gate + GateWidth / 2, half.x}}) {
        // The picket fence runs along z by itself; the quarter turn lays it along the street.
        const Posed run(m, {from, 0, half.y}, 90);
        PicketFence(to - from, color)(m);
    }
    for (const float x : {gate - GateWidth / 2, gate + GateWidth / 2})
        m.Taper({x, 0, half.y}, {x, 1.5f, half.y}, 0.16f, 0.1f, color, 4, false);
    // From one front corner round the back to the other, left open at the street where the pickets
    // stand.
    const std::array<Vec3, 4> corners{
        {{-half.x, 0, half.y}, {-half.x, 0, -half.y}, {half.x, 0, -half.y}, {half.x, 0, half.y}}};
    for (size_t i = 0; i + 1 < corners.size(); ++i) Railing(m, corners[i], corners[i + 1], Hue::Timber, 1, 8);
}

void PlantBackGarden(const Lot& plot, Vec2 size, RandomGenerator& random) {
    constexpr std::array Crops{Hue::Leaf, Color::Hex(0x7fb84a), Color::Hex(0x5fa878), Color::Hex(0xc9b23c)};
    constexpr std::array Belongings{Well, Well, Greenhouse, WashingLine, Haycock, Woodpile};
    // `side` chooses the half for the vegetables; shed and belongings go to the other. On the
    // narrowest plot the edge is at 10.25 m, so the beds reach from 0.5 to 9 m and stay clear of
    // the middle.
    const float side = random.Sign(), edge = size.x / 2, back = -size.y / 2;
    plot.At(side * (edge - 5.5f), back + 5.5f).Detail(VegetableBeds({8.5f, 8}, random.Pick(Crops)));
    const Color roof = random.Pick(Roofs);
    plot.At(-side * (edge - 3), back + 3.6f).Structure(Shed(random.Chance(0.6f) ? Hue::Timber : Hue::Rust, roof));
    plot.At(-side * (edge - 4), back + 10.5f).Detail(random.Pick(Belongings));
    plot.At(-side * 2, back + random.Range(3.f, 8.f)).Plant(TreeKind::Apple, 1.1f);
}

// Takes the generator by value: each drawing starts from the same state and gives the same
// homestead.
void PutHomestead(const Lot& plot, Vec2 size, RandomGenerator random) {
    constexpr std::array Trees{TreeKind::Apple, TreeKind::Apple, TreeKind::Birch, TreeKind::Maple, TreeKind::Spruce};
    const Cottage cottage = DesignCottage(random);
    // The house keeps to the left, which leaves the right side for a tree and a car.
    const float front = size.y / 2, edge = size.x / 2, left = -edge + random.Range(6.5f, 8.f);
    const bool sideOn = random.Chance(0.3f);
    // With the front at 15.5 m, a setback of 4 m and a cottage 10 m long, the centre is at z = 6.5
    // and the gable at 11.5.
    const Vec2 at(left, front - random.Range(3.f, 4.5f) - cottage.windows.plan.y / 2 - (sideOn ? 1.5f : 0));
    const Lot house = plot.At(at.x, at.y, sideOn ? -90 : 0);
    house.Building([cottage](LowPolyMesh& m) { cottage.DrawOutline(m); });
    house.Glazing([cottage](LowPolyMesh& m) { cottage.windows.DrawGlass(m); });
    house.Detail([cottage](LowPolyMesh& m) { cottage.DrawTrim(m); });
    house.Smoke(cottage.ChimneyTop());

    // A point 1 m outside the porch door, taken from the house to the map and back into the plot's
    // own frame. This undoes the turn of both, so path and gate also fit a cottage that stands
    // side-on.
    const Vec2 door = plot.Frame().Local(OnMap(house.Point(cottage.Porch() + Axis::Forward * (PorchLength / 2 + 1))));
    const Color fence = random.Pick(Fences);
    plot.Paint(-size / 2.f, size / 2.f, Soil::Lawn);
    plot.Surface([=](LowPolyMesh& m) {
        // Centre and length work out to a path from 0.5 m behind the door point to 1.5 m past the
        // fence line.
        Patch(m, {door.x, 0.05f, (door.y + front + 1) / 2}, {1.3f, front + 2 - door.y}, Hue::Flagstone);
    });
    plot.Detail([=](LowPolyMesh& m) { DrawFence(m, size, door.x, fence); });
    if (!sideOn) plot.At(left, front - 1.6f).Detail(FlowerBed(3, random.Pick(Blooms)));
    plot.At(edge - 3, front - 3.5f).Plant(random.Pick(Trees), 0.8f);
    if (random.Chance(0.4f))
        plot.At(edge - 3, front - 11).Detail(ParkedCar(CarColor(random)));
    else
        plot.At(edge - 3, front - 11).Plant(TreeKind::Bush, 0.8f);
    PlantBackGarden(plot, size, random);
}

}  // namespace

Parcel Homestead(RandomGenerator& random, float room) {
    constexpr float Narrowest = 20.5f, Widest = 29, Gap = 1.5f;  // metres
    // Counts the plots that fit, with 1.5 m to spare in each for the variation below. For 100 m of
    // room, 101.5 / 23.5 gives 4.
    const float plots = std::floor((room + Gap) / (Narrowest + 1.5f + Gap));
    // The gaps lie between plots, one fewer than the plots, hence the extra `Gap`. Four plots in
    // 100 m get 23.875 m each: 95.5 m and three gaps of 1.5. `max` avoids dividing by zero when
    // none fits.
    const float share = (room + Gap) / std::max(plots, 1.f) - Gap;
    // A lone plot gets no variation. In less than 20.5 m of room the plot is still 20.5 m wide and
    // overruns it.
    const Vec2 size(Clamp(share + (plots > 1 ? random.Range(-1.5f, 1.5f) : 0), Narrowest, Widest), PlotDepth);
    // One draw seeds the plot's own generator, so changes to a cottage or its garden leave the
    // rest of the town as it was.
    const RandomGenerator own(random.NextBits());
    return {size, [=](const Lot& plot) { PutHomestead(plot, size, own); }, Gap};
}

}  // namespace Railway::Content
