/*
 * Builds low-poly road vehicles and a tram section in code and hands each over as a prefab with
 * one mesh. The draw functions fill a `Bodywork`: shells are lofted, painted region by region and
 * drawn, and wheels, lamps and doors are added to them. `Model` runs such a function, merges its
 * body, trim and lights, and sorts the triangles by vertex colour into those that take the
 * traffic's colour and those that keep their own. It does not read the glass and distant layers,
 * so windows here are dark paint on the shell, not holes.
 */
#include "content/vehicles/RoadVehicles.h"

#include "content/vehicles/Paints.h"
#include "content/vehicles/Shell.h"
#include "content/vehicles/VehicleMaterials.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Prefab.h"

namespace Railway::Content {
namespace {

using namespace Paints;

/// Whatever is drawn in pure white takes the colour that the traffic picks.
constexpr Color AnyColor = Color::White;
constexpr Color Sand = Color::Hex(0xd9bd7e);
constexpr Color HeadLamp = Color::Hex(0xfff4cf), TailLamp = Color::Hex(0xe02a22);

// Runs `draw` before it returns, so a lambda may capture its caller's locals by reference. `name`
// is read for the prefab first and only then moved into the mesh.
std::shared_ptr<Prefab> Model(std::string name, const std::function<void(Bodywork&)>& draw) {
    Bodywork work;
    draw(work);
    MeshData data = work.body.Data();
    data.Append(work.trim.Data());
    // The indices are taken out first because the loop refills the sub-meshes. It tests each index
    // by itself, so the three corners of a triangle must share one colour, or the triangle would
    // be torn between two lists.
    const MeshData::Indices indices = std::exchange(data.SubMesh(), {});
    for (const std::uint32_t index : indices) data.SubMesh(data.colors[index] == AnyColor ? 0 : 1).push_back(index);
    // Lights join after the sorting, so even a pure white lamp stays in sub-mesh 2 and never takes
    // the body colour.
    data.Append(work.lights.Data(), Mat4(1), 2);

    const VehicleMaterials& materials = VehicleMaterials::Shared();
    auto prefab = std::make_shared<Prefab>(name);
    // The materials follow the order of the sub-meshes: 0 takes the traffic's colour, 1 keeps its
    // paint, 2 glows.
    prefab->Root().Add<MeshRenderer>(Mesh::Create(std::move(name), std::move(data)),
                                     std::vector{materials.carBody, materials.paint, materials.lights});
    return prefab;
}

// `axles` are z positions. The hub is as high as the radius, so the wheel stands on y = 0. Tyre
// and hub cap each lie a little further out than what is behind them, so that no two faces share a
// plane and flicker.
void Wheels(Bodywork& work, float side, float radius, std::initializer_list<float> axles) {
    work.BothSides([&] {
        for (const float z : axles) {
            const Vec3 hub(side + 0.02f, radius, z);
            work.trim.Cylinder(hub - Vec3(0.3f, 0, 0), hub, radius, Soot, 8, false);
            Disc(work.trim, hub, radius, Axis::Right, Rubber, 8);
            Disc(work.trim, hub + Vec3(0.015f, 0, 0), radius * 0.55f, Axis::Right, Steel, 6);
        }
    });
}

/// The bumper, lamps and radiator of a flat front at z.
void Front(Bodywork& work, float z, float side, float bumper, float lamps) {
    work.trim.Box({0, bumper, z}, {side * 2 - 0.1f, 0.16f, 0.2f}, Iron);
    // Radiator and lamps can share a plane because they do not overlap: with `side` at 0.85 the
    // radiator ends at x = 0.36 and the lamp begins at 0.42.
    Pane(work.trim, {0, lamps, z + 0.015f}, {side * 0.85f, 0.18f}, Axis::Forward, Soot);
    work.BothSides([&] {
        Pane(work.lights, {side * 0.66f, lamps, z + 0.015f}, {0.28f, 0.16f}, Axis::Forward, HeadLamp);
    });
}

// `z` is negative here, and the lamps are moved further back from it to stand clear of the body.
void Back(Bodywork& work, float z, float side, float bumper, float lamps) {
    work.trim.Box({0, bumper, z}, {side * 2 - 0.1f, 0.16f, 0.2f}, Iron);
    work.BothSides([&] { Pane(work.lights, {side * 0.66f, lamps, z - 0.015f}, {0.28f, 0.14f}, Axis::Back, TailLamp); });
}

/// Metres.
struct CarShape {
    const char* name;
    // Waist and roof are heights above the road.
    float halfLength, waist, roof;
    float bonnet, boot;  ///< in front of the glasshouse, and behind it
    // How far the glass leans in, along z, between the waist and the eaves.
    float screenRake, tailgateRake;
    float blindBehind = -Infinity;  ///< z behind which the sides have no windows
};

// The values are positional, so a new field in the middle of `CarShape` shifts every row. Only the
// van gives the last one.
constexpr CarShape CarShapes[] = {
    {"Saloon car", 2.1f, 0.92f, 1.45f, 1.1f, 0.8f, 0.5f, 0.4f},
    {"Hatchback", 1.9f, 0.9f, 1.42f, 0.95f, 0.1f, 0.6f, 0.55f},
    {"Estate car", 2.25f, 0.94f, 1.5f, 1.15f, 0.06f, 0.5f, 0.22f},
    {"Off-roader", 1.9f, 1.12f, 1.8f, 1.05f, 0.06f, 0.25f, 0.1f},
    {"Van", 2.4f, 1.2f, 2.1f, 0.6f, 0.03f, 0.55f, 0.04f, 0.5f},
};

void DrawCar(Bodywork& work, const CarShape& car) {
    constexpr float Side = 0.85f, Floor = 0.26f;
    const float end = car.halfLength, shoulder = car.waist - 0.12f, eaves = car.roof - 0.07f;
    // Each point is a share of the half width and how far the end is set back there: flat out to
    // 85%, then 0.15 m back at the side.
    const Loft::Plan corners{{0.85f, 0}, {1, 0.15f}};
    Shell({-end, end, {{Floor, Side}, {shoulder, Side}, {car.waist, Side - 0.05f, 0.3f, 0.03f}}, corners, corners},
          AnyColor)
        .Draw(work);

    // The saloon car's glasshouse runs from -1.3 to 1.0 with its pillar at the middle, -0.15. The
    // van's middle would be -0.285, but `blindBehind` moves the pillar forward to 0.5.
    const float rear = -end + car.boot, front = end - car.bonnet,
                pillar = std::max((rear + front) / 2, car.blindBehind);
    Shell cabin({rear,
                 front,
                 {{car.waist, Side - 0.06f},
                  {eaves, Side - 0.19f, car.screenRake, car.tailgateRake},
                  {car.roof, Side - 0.3f, car.screenRake + 0.15f, car.tailgateRake + 0.12f}}},
                AnyColor);
    // These margins leave a strip of body colour between the glass and the waist and eaves.
    const float low = car.waist + 0.04f, high = eaves - 0.02f;
    // One shape paints windscreen and rear window, as it runs through both ends. It is narrower
    // than the cabin at either height, so the sides stay untouched.
    cabin.Paint(FrontShape({{-0.7f, low}, {0.7f, low}, {0.6f, high}, {-0.6f, high}}), DarkGlass);
    cabin.Paint(
        SideShape({{pillar, low}, {front - 0.14f, low}, {front - car.screenRake - 0.08f, high}, {pillar, high}}),
        DarkGlass);
    // The default of minus infinity passes this test, so the car gets a rear side window, 0.1 m
    // behind the front one. The van's 0.5 lies ahead of its rear, and its sides stay blind.
    if (car.blindBehind < rear)
        cabin.Paint(SideShape({{pillar - 0.1f, low},
                               {rear + 0.2f, low},
                               {rear + car.tailgateRake + 0.14f, high},
                               {pillar - 0.1f, high}}),
                    DarkGlass);
    cabin.Draw(work);
    // The off-roader and the van, with waists above 1 m, get the larger wheels.
    Wheels(work, Side, car.waist > 1 ? 0.37f : 0.31f, {end - 0.75f, 0.85f - end});
    Front(work, end, Side, 0.38f, shoulder - 0.14f);
    Back(work, -end, Side, 0.38f, shoulder - 0.14f);
}

constexpr float TruckEnd = 3.6f, TruckSide = 1.2f, TruckBed = 1.15f, TruckCabBack = 1.75f;

// Cab, chassis and wheels, common to all trucks. The load goes on the bed at `TruckBed` and must
// end short of `TruckCabBack` to leave a gap behind the cab.
void DrawTruck(Bodywork& work) {
    Shell cab({TruckCabBack,
               TruckEnd,
               {{0.65f, TruckSide}, {1.7f, TruckSide}, {2.55f, 1.14f, 0.2f}, {2.72f, 0.95f, 0.42f, 0.08f}},
               {{0.88f, 0}, {1, 0.15f}}},
              AnyColor);
    // Without `Ahead` the pane would run through to the back of the cab, at z = 1.75, and paint a
    // window there too.
    cab.Paint(FrontPane(-0.98f, 0.98f, 1.75f, 2.48f).Ahead(3), DarkGlass);
    cab.Paint(SidePane(2.3f, 3.15f, 1.75f, 2.42f), DarkGlass);
    cab.Draw(work);
    Slab(work.body, {-0.85f, 0.6f, -TruckEnd}, {0.85f, TruckBed, TruckCabBack}, Underframe);
    Wheels(work, TruckSide, 0.5f, {2.5f, -1.3f, -2.45f});
    Front(work, TruckEnd, TruckSide, 0.6f, 1);
    Back(work, -TruckEnd, TruckSide, 0.65f, 0.9f);
}

void DrawBoxTruck(Bodywork& work) {
    DrawTruck(work);
    Shell box({-TruckEnd, TruckCabBack - 0.12f, {{TruckBed, 1.24f}, {3.35f, 1.24f}}}, Ivory);
    // The traffic's colour shows on this band as well as on the cab, while the rest of the box
    // stays ivory.
    box.Paint(Band(1.6f, 2), AnyColor);
    box.Draw(work);
}

void DrawTipper(Bodywork& work) {
    DrawTruck(work);
    Shell skip({-TruckEnd, TruckCabBack - 0.15f, {{TruckBed, 1, 0.1f, 0.5f}, {1.6f, 1.22f, 0, 0.3f}, {2.4f, 1.22f}}},
               Orange);
    // A shell is closed by a lid at its top level, here 2.4. Starting 1 cm lower makes sure that
    // the lid is caught, and the heap then covers most of it.
    skip.Paint(Region().Above(2.39f), Sand.Shaded(0.8f));
    skip.Draw(work);
    Heap(work.body, {0, 2.42f, -1}, {1.2f, 0.65f, 2.5f}, Sand);
    work.BothSides([&] {
        // `Spread` includes both ends, so the ribs stand at -2.8, -1.8, -0.8, 0.2 and 1.2.
        Spread(-2.8f, 1.2f, 5, [&](float z) {
            Tube(work.trim, {{1.22f, 1.6f, z}, {1.22f, 2.4f, z}}, Orange.Shaded(0.8f), 0.07f);
        });
    });
}

void DrawTanker(Bodywork& work) {
    DrawTruck(work);
    work.body.Cylinder({0, 2.1f, -TruckEnd}, {0, 2.1f, TruckCabBack - 0.2f}, 1.08f, Steel, 10);
    // The coloured band is 2 cm wider than the barrel, so it lies round it without sharing a
    // surface.
    work.body.Cylinder({0, 2.1f, -1.6f}, {0, 2.1f, -0.4f}, 1.1f, AnyColor, 10, false);
    work.trim.Cylinder({0, 3, -1}, {0, 3.35f, -1}, 0.3f, Iron, 6);
}

/// A row of windows, some of which the doors on the kerb side then replace.
void Glaze(Shell& shell, float from, float to, int count, float low, float high) {
    // Half of one window's share of the length. The tram's 9.2 m for 8 windows give 0.575, so the
    // centres run from -4.025 to 4.025 and 0.14 m of wall stays between panes. `count` must not be
    // zero.
    const float half = (to - from) / static_cast<float>(count) / 2;
    Spread(from + half, to - half, count,
           [&](float z) { shell.Paint(SidePane(z - half + 0.07f, z + half - 0.07f, low, high), DarkGlass); });
}

// Drawn on the right side only, in layers in front of the shell, so it hides any window behind it.
// The glass reaches from 0.9 m up to 0.1 m below `top`.
void FoldingDoor(Bodywork& work, float x, float z, float top) {
    Pane(work.trim, {x + 0.012f, (0.45f + top) / 2, z}, {1.2f, top - 0.45f}, Axis::Right, Steel);
    for (const float leaf : {-0.28f, 0.28f})
        Pane(work.trim, {x + 0.024f, (0.8f + top) / 2, z + leaf}, {0.42f, top - 1}, Axis::Right, DarkGlass);
}

void DrawBus(Bodywork& work, float end, Color livery, Color stripe) {
    constexpr float Side = 1.25f, Sill = 1.55f, Eaves = 2.65f;
    const Loft::Plan corners{{0.85f, 0}, {1, 0.2f}};
    Shell shell({-end,
                 end,
                 {{0.38f, Side}, {Sill, Side}, {Eaves, Side, 0.14f, 0.06f}, {3, 0.9f, 0.45f, 0.35f}},
                 corners,
                 corners},
                livery);
    // Later paint replaces earlier paint, so the order of these calls decides what shows where
    // regions overlap.
    shell.Paint(Region().Above(Eaves), Ivory);
    shell.Paint(Band(1.15f, 1.35f), stripe);
    shell.Paint(FrontPane(-1.02f, 1.02f, Sill, 2.55f), DarkGlass);
    Glaze(shell, 0.4f - end, end - 0.45f, RoundToInt(end * 1.3f), Sill, 2.5f);
    shell.Draw(work);
    // The front door ends 1.7 m behind the nose and the front tyre begins at 1.82 m, whatever the
    // length. These doors are not mirrored, unlike the tram's.
    for (const float z : {end - 1.1f, -0.4f}) FoldingDoor(work, Side, z, 2.55f);
    for (const float z : {-end / 2, end / 2})
        Mound(work.trim, {-0.4f, 3, z - 0.4f}, {0.4f, 3.1f, z + 0.4f}, Vec2(0.06f), Roof);
    Wheels(work, Side, 0.48f, {end - 2.3f, 2.4f - end});
    Front(work, end, Side, 0.5f, 0.88f);
    Back(work, -end, Side, 0.5f, 0.88f);
}

void DrawTram(Bodywork& work) {
    // The body stops 0.2 m short of its half of the pitch, which leaves 0.4 m between coupled
    // sections.
    constexpr float End = RoadVehicles::TramSectionPitch / 2 - 0.2f, Side = 1.22f, Sill = 1.6f, Eaves = 2.75f,
                    Top = 3.1f;
    constexpr float Wire = 5.6f;
    Shell shell({.front = End,
                 .levels = {{0.42f, Side}, {Sill, Side}, {Eaves, Side, 0.28f}, {Top, 0.8f, 0.7f}},
                 .frontPlan = {{0.45f, 0}, {0.75f, 0.3f}, {1, 1.3f}},
                 .doubleEnded = true},
                Red);
    // Cream must come before the roof colour, whose region lies wholly within it.
    shell.Paint(Region().Above(1.4f), Cream);
    shell.Paint(Region().Above(Eaves), Roof);
    shell.Paint(Band(Sill, 2.6f).Ahead(5.15f), DarkGlass);
    Glaze(shell, -4.6f, 4.6f, 8, Sill, 2.6f);
    shell.Draw(work);
    // What follows is given for the front right quarter or the front half, and mirrored to the
    // rest.
    work.BothEnds([&] {
        const float bogie = RoadVehicles::TramBogieSpacing / 2;
        Wheels(work, 0.85f, 0.33f, {bogie - 0.9f, bogie + 0.9f});
        Slab(work.trim, {-0.95f, 0.18f, bogie - 0.6f}, {0.95f, 0.45f, bogie + 0.6f}, Underframe);
        Slab(work.trim, {-0.1f, 0.45f, End - 0.1f}, {0.1f, 0.6f, End + 0.2f}, Soot);
        Mound(work.trim, {-0.25f, 2.85f, End - 0.85f}, {0.25f, 3.3f, End - 0.5f}, Vec2(0.03f), Cream);
        work.BothSides([&] {
            // `Nose` finds the front's surface at this spot, so the lamp follows the shell if its
            // shape changes: here z = 6.1 plus 0.015.
            Disc(work.lights, shell.Nose(0.36f, 0.95f, 0.015f), 0.12f, Axis::Forward, HeadLamp, 8);
            // 2.875 is the centre of the seventh window that `Glaze` made, so the door covers
            // exactly that one. Change the two together.
            FoldingDoor(work, Side, 2.875f, 2.65f);
            // One leg of the collector, from the roof out to a knee and back to z = 0, where its
            // mirror images meet it under the bar.
            Tube(work.trim, {{0.4f, Top, 0.4f}, {0.4f, 4.3f, 1}, {0.3f, Wire, 0}}, Yellow, 0.035f);
        });
    });
    // The bar already spans both sides, so it is drawn once, outside the mirroring.
    Tube(work.trim, {{-0.85f, Wire - 0.15f, 0}, {-0.55f, Wire, 0}, {0.55f, Wire, 0}, {0.85f, Wire - 0.15f, 0}}, Soot,
         0.04f);
}

}  // namespace

// The models come in the order of `CarShapes`.
RoadVehicles::Models RoadVehicles::Cars() {
    Models cars;
    for (const CarShape& shape : CarShapes)
        cars.push_back(Model(shape.name, [&](Bodywork& work) { DrawCar(work, shape); }));
    return cars;
}

RoadVehicles::Models RoadVehicles::Trucks() {
    return {Model("Box truck", DrawBoxTruck), Model("Tipper", DrawTipper), Model("Tanker", DrawTanker)};
}

RoadVehicles::Models RoadVehicles::Buses() {
    // Nothing in a bus is drawn in `AnyColor`: the livery is fixed here.
    return {Model("City bus", [](Bodywork& work) { DrawBus(work, 5.4f, Yellow, Ivory); }),
            Model("Country bus", [](Bodywork& work) { DrawBus(work, 4.2f, Ivory, Color::Hex(0x2a8a5a)); })};
}

std::shared_ptr<Prefab> RoadVehicles::TramSection() {
    return Model("Tram section", DrawTram);
}

}  // namespace Railway::Content
