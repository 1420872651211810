/*
 * Lines, furnishes and equips a locomotive's cab, measuring nearly everything from the driver's
 * eye. Line colours the shell's inside first; once the shell has been painted, cut and drawn, Fit
 * adds the furniture, desk, mirrors and controls to the model. Furnish also serves alone for a far
 * end, since it draws geometry and adds nothing to the vehicle's root. The drawing helpers work in
 * the placement that their caller has set up, so panel parts are written in panel coordinates and
 * nested placements carry them to the console or its wings.
 */
#include "content/vehicles/DriversCab.h"

#include "content/vehicles/CabNeedle.h"
#include "content/vehicles/VehicleMaterials.h"
#include "engine/render/Camera.h"
#include "game/stations/RearViewMount.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"

namespace Railway::Content {
namespace {

using namespace Paints;

// Metres from the driver's eye.
constexpr float CeilingRise = 0.55f, FloorDrop = 1.5f, TableDrop = 0.68f, ShelfDrop = 0.5f;
constexpr float TableEdge = 0.72f, ShelfEdge = 1.27f;
constexpr Vec3 ConsoleCenter{0, -0.545f, 1.16f};
constexpr Vec2 ConsoleSize{0.74f, 0.3f}, WingSize{0.42f, 0.3f};
constexpr float ConsoleTilt = 30, WingAngle = 22;  ///< degrees

constexpr float GazeDown = 8;  ///< degrees
constexpr float NearClip = 0.15f, FarClip = 1500;
constexpr float MirrorGazeDown = 5, MirrorGazeOut = 12;  ///< degrees
/// Metres beyond the mirror's head, where the mirror view is taken. No farther: passengers walk along the platform
/// half a metre in from its edge, and the cab's side is already at the edge.
constexpr float MirrorReach = 0.1f;

constexpr Color Upholstery = Color::Hex(0x6d3b2c), Lino = Color::Hex(0x59544c), Facia = Color::Hex(0x333a44);
constexpr Color Paper = Color::Hex(0xcfcab8), MirrorGlass = Color::Hex(0xb9dcf7);
constexpr Color DialFace = Color::Hex(0xe6e0c8), ScreenFace = Color::Hex(0x0e2238), ScreenInk = Color::Hex(0x6fd3ff);
constexpr Color Go = Color::Hex(0x45d868), Caution = Color::Hex(0xffbe33), Danger = Color::Hex(0xf0483a);

/// A point on a panel, `layer` steps in front of it.
Vec3 OnPanel(Vec2 at, int layer) {
    // Panels face back towards the driver, so nearer means a smaller z. The 2 mm steps keep flat
    // layers from flickering through one another: layer 5 lies at -0.01.
    return {at, -0.002f * static_cast<float>(layer)};
}

/// A full-width surface from `edge` to the nose, with a front that hangs down from it.
void Ledge(Bodywork& work, const Shell& shell, float y, float edge, float drop, Color color) {
    const Outline top = shell.Deck(y, Region().Ahead(edge));
    Polygon(work.interior, top, Axis::Up, color);
    // The widest corner on the right stands for half the width, which relies on an outline that is
    // symmetrical about x = 0.
    float halfWidth = 0;
    for (const Vec3 corner : top) halfWidth = std::max(halfWidth, corner.x);
    Pane(work.interior, {0, y - drop / 2, edge}, {halfWidth * 2 - 0.04f, drop}, Axis::Back, color.Shaded(1.2f));
}

// The casing is 0.1 deep and centred at 0.052, so it starts 2 mm behind the facia at z = 0. It is
// 3 cm larger than `size` and the facia 2 cm smaller, which leaves a rim of 2.5 cm all round.
void Panel(Bodywork& work, Vec2 size, Color casing) {
    work.interior.Box({0, 0, 0.052f}, {size + 0.03f, 0.1f}, casing);
    Pane(work.interior, {}, size - 0.02f, Axis::Back, Facia);
}

void Dial(Bodywork& work, Vec2 at, float radius, int marks, DriversCab::Era era) {
    const bool screen = era == DriversCab::Era::Screens;
    const int sides = marks > 5 ? 16 : 12;
    Disc(screen ? work.lights : work.interior, OnPanel(at, 2), radius * 1.12f, Axis::Back, screen ? ScreenInk : Steel,
         sides);
    Disc(work.lights, OnPanel(at, 3), radius * (screen ? 1.06f : 1), Axis::Back, screen ? ScreenFace : DialFace, sides);
    Spread(0, 1, marks, [&](float share) {
        // Share 0.5 points straight up, and 0 and 1 lie half a sweep to either side. The sweep is
        // the needle's own constant, so changing it there moves these marks too.
        const Vec3 spoke = Euler(0, 0, (0.5f - share) * CabNeedle::Sweep) * Vec3(0, radius, 0);
        // With five marks the shares are 0, 0.25, 0.5, 0.75 and 1, so just the last is red.
        const Color ink = share > 0.8f ? Danger : screen ? Ivory : Soot;
        Stroke(work.lights, OnPanel(at, 4) + spoke * 0.7f, OnPanel(at, 4) + spoke * 0.92f, 0.006f, Axis::Back, ink);
    });
}

void IndicatorRow(Bodywork& work, Vec2 center, std::initializer_list<Color> colors) {
    constexpr float Pitch = 0.05f;
    float x = center.x - Pitch * static_cast<float>(colors.size() - 1) / 2;
    for (const Color color : colors) {
        Pane(work.lights, OnPanel({x, center.y}, 2), {0.034f, 0.02f}, Axis::Back, color);
        x += Pitch;
    }
}

/// Draws the main panel's dials, and gives each a needle that moves.
void FitInstruments(RailModel& model, const DriversCab& cab, Vec3 center, Quat tilt) {
    struct Gauge {
        CabNeedle::Reading reading;
        Vec2 at;
        float radius;
        int marks;
    };
    constexpr Gauge Gauges[] = {{CabNeedle::Reading::Speed, {0, 0.005f}, 0.105f, 11},
                                {CabNeedle::Reading::Traction, {-0.235f, 0.035f}, 0.07f, 5},
                                {CabNeedle::Reading::Brake, {0.235f, 0.035f}, 0.07f, 5}};
    // One needle mesh serves the three dials. It is modelled for a radius of 1 and turns about its
    // origin; scaled by the speed dial's 0.105, its tip reaches 0.0945, among the marks that run
    // from 0.7 to 0.92 of the radius.
    LowPolyMesh needle(Bodywork::Painted);
    needle.Face({{-0.06f, -0.15f, 0}, {0.06f, -0.15f, 0}, {0, 0.9f, 0}}, Axis::Back, Orange);
    Disc(needle, {0, 0, -0.02f}, 0.11f, Axis::Back, Iron, 6);
    const auto needleMesh = needle.ToMesh("Needle");

    for (const Gauge& gauge : Gauges) {
        Dial(model, gauge.at, gauge.radius, gauge.marks, cab.era);
        // Dial draws under the placement set by FitDesk, but a needle is an object of its own, so
        // its place on the tilted panel is worked out from `center` and `tilt`. Both must match
        // that placement, or the needles leave their dials.
        Object& object = model.AddPart("Needle", center + tilt * OnPanel(gauge.at, 5), needleMesh,
                                       {VehicleMaterials::Shared().lights});
        object.SetLocalScale(Vec3(gauge.radius));
        CabNeedle& pointer = object.Add<CabNeedle>();
        pointer.vehicle = model.root.Get<RailVehicle>();
        pointer.reading = gauge.reading;
        pointer.dial = tilt;
        pointer.Point(0);
    }
    // Layer 1 is beneath the dials' layers 2 to 4, so this backing can be drawn after them.
    if (cab.era == DriversCab::Era::Screens) Pane(model.lights, OnPanel({}, 1), {0.68f, 0.26f}, Axis::Back, ScreenFace);
    IndicatorRow(model, {-0.235f, -0.09f}, {Go, Go, Caution.Shaded(0.4f)});
    IndicatorRow(model, {0.235f, -0.09f}, {Caution, Danger.Shaded(0.4f), ScreenInk});
}

void SwitchPanel(Bodywork& work) {
    IndicatorRow(work, {0, 0.095f}, {Go, Ivory.Shaded(0.5f), Go, Caution, Danger.Shaded(0.4f), Go.Shaded(0.4f)});
    for (const float y : {0.02f, -0.07f}) {
        Spread(-0.125f, 0.125f, 5, [&](float x) {
            Pane(work.interior, OnPanel({x, y}, 1), {0.034f, 0.05f}, Axis::Back, Soot);
            // The sine picks up or down from the switch's position, for a mixed pattern that does
            // not change between runs. At x = 0 the upper row gives sin(0.8), so up, and the lower
            // row sin(-2.8), so down.
            Pane(work.interior, OnPanel({x, y + 0.011f * Sign(std::sin(x * 70 + y * 40))}, 3), {0.024f, 0.022f},
                 Axis::Back, Ivory);
        });
    }
}

void RadioPanel(Bodywork& work, DriversCab::Era era) {
    if (era == DriversCab::Era::Screens) {
        Pane(work.lights, OnPanel({}, 1), {0.35f, 0.23f}, Axis::Back, ScreenFace);
        Spread(-0.12f, 0.12f, 6, [&](float x) {
            // The top stays between -0.005 and 0.085, above the foot at -0.085, so no bar
            // vanishes.
            const float top = 0.04f + 0.045f * std::sin(x * 31);
            Stroke(work.lights, OnPanel({x, -0.085f}, 2), OnPanel({x, top}, 2), 0.028f, Axis::Back,
                   x < 0 ? ScreenInk : Go);
        });
        return;
    }
    Pane(work.interior, OnPanel({0, 0.02f}, 1), {0.33f, 0.17f}, Axis::Back, Soot);
    Pane(work.lights, OnPanel({0.07f, 0.06f}, 2), {0.14f, 0.04f}, Axis::Back, Caution.Shaded(0.85f));
    for (const float x : {0.03f, 0.11f}) Disc(work.interior, OnPanel({x, -0.015f}, 3), 0.02f, Axis::Back, Steel, 8);
    Spread(-0.035f, 0.075f, 5, [&](float y) {
        Pane(work.interior, OnPanel({-0.085f, y}, 2), {0.12f, 0.01f}, Axis::Back, Roof);
    });
}

void Lever(Bodywork& work, Vec3 foot, Color knob) {
    const Vec3 grip = foot + Vec3(0, 0.12f, 0.03f);
    Mound(work.interior, foot - Vec3(0.05f, 0, 0.09f), foot + Vec3(0.05f, 0.025f, 0.09f), Vec2(0.012f), Facia);
    Tube(work.interior, {foot, grip}, Steel, 0.011f);
    work.interior.Cylinder(grip - Vec3(0.04f, 0, 0), grip + Vec3(0.04f, 0, 0), 0.021f, knob, 6);
}

void Timetable(Bodywork& work) {
    Patch(work.interior, {}, {0.2f, 0.27f}, Upholstery);
    Patch(work.interior, {0, 0.002f, -0.005f}, {0.17f, 0.23f}, Paper);
    Spread(-0.08f, 0.08f, 5, [&](float z) { Patch(work.interior, {0, 0.004f, z}, {0.13f, 0.008f}, Iron); });
}

void FitDesk(RailModel& model, const DriversCab& cab) {
    const Vec3 center = cab.eye + ConsoleCenter;
    const Quat tilt = Euler(ConsoleTilt, 0, 0);
    model.Placed(Compose(center, tilt), [&] {
        Panel(model, ConsoleSize, cab.desk);
        FitInstruments(model, cab, center, tilt);
        for (const float side : {-1.f, 1.f}) {
            // The hinge is 1 cm outside the console's edge, 0.38 from its centre. Turning there
            // first and then moving out by half a wing keeps the wing's inner edge at the hinge;
            // turning about its own centre would swing that edge away.
            const Mat4 hinge = Compose({side * (ConsoleSize.x / 2 + 0.01f), 0, 0}, Euler(0, side * WingAngle, 0));
            model.Placed(hinge * Compose({side * WingSize.x / 2, 0, 0}), [&] {
                Panel(model, WingSize, cab.desk);
                if (side < 0)
                    SwitchPanel(model);
                else
                    RadioPanel(model, cab.era);
            });
        }
    });
    // From here y is the height above the table, while x and z still count from the eye.
    model.At(cab.eye - Vec3(0, TableDrop, 0), [&] {
        Lever(model, {-0.42f, 0, 0.9f}, Soot);
        Lever(model, {0.42f, 0, 0.9f}, Red);
        // The assistant's side: the timetable, and tea.
        model.Placed(Compose({-0.86f, 0.004f, 0.9f}, Euler(0, -14, 0)), [&] { Timetable(model); });
        Drum(model.interior, {-1.04f, 0, 1.14f}, 0.04f, 0.1f, Red, 8);
        Disc(model.interior, {-1.04f, 0.103f, 1.14f}, 0.033f, Axis::Up, Upholstery, 8);
    });
}

void FitMirrors(RailModel& model, const Shell& shell, Vec3 eye) {
    const Vec3 mirror(shell.HalfWidth(eye.y) + 0.11f, eye.y - 0.1f, eye.z + 0.85f);
    const Vec3 bracket(shell.HalfWidth(eye.y - ShelfDrop) - 0.01f, eye.y - ShelfDrop, mirror.z);
    model.BothSides([&] {
        model.trim.Box(mirror, {0.17f, 0.28f, 0.03f}, Rubber);
        Pane(model.trim, mirror - Vec3(0, 0, 0.02f), {0.14f, 0.25f}, Axis::Back, MirrorGlass);
        Tube(model.trim, {bracket, mirror - Vec3(0, 0.28f, 0), mirror - Vec3(0, 0.12f, 0)}, Rubber, 0.012f);
    });
    const auto point = [&](const char* name, float side) -> Object& {
        // Taken 0.25 m behind the glass and looking back, so the mirror's own head stays out of
        // view.
        const Vec3 position(side * (mirror.x + MirrorReach), mirror.y, mirror.z - 0.25f);
        // A yaw of 180 looks straight back. The right mirror gets 168 and the left 192, which
        // turns both outwards.
        return model.root.AddChild(name, position, Euler(MirrorGazeDown, 180 - side * MirrorGazeOut, 0));
    };
    auto& mount = model.root.Add<Game::RearViewMount>();
    mount.frontLeft = point("Left mirror", -1);
    mount.frontRight = point("Right mirror", 1);
}

void FitController(RailModel& model, Vec3 eye) {
    auto& controller = model.root.Add<LocomotiveController>();
    controller.cabSeat = model.root.AddChild("CabSeat", eye - Vec3(0, FloorDrop, 0));
    controller.exitPoint = model.root.AddChild("ExitPoint", {3.6f, 0.2f, eye.z - 1});
    Camera& camera = model.root.AddChild("CabCamera", eye, Euler(GazeDown, 0, 0)).Add<Camera>();
    camera.nearClip = NearClip;
    camera.farClip = FarClip;
    camera.SetEnabled(false);
    controller.cabCamera = camera;
}

}  // namespace

void DriversCab::Line(Shell& shell) const {
    // The two bands meet at shelf height, so no strip is left unlined: with the eye at 3.3, the
    // desk colour runs from 1.8 to 2.8 and the wall colour from there to 3.85.
    shell.Line(Band(eye.y - FloorDrop, eye.y - ShelfDrop).Ahead(back), desk);
    shell.Line(Band(eye.y - ShelfDrop, eye.y + CeilingRise).Ahead(back), walls);
}

void DriversCab::Furnish(Bodywork& work, const Shell& shell) const {
    const float floor = eye.y - FloorDrop;
    Polygon(work.interior, shell.Deck(floor, Region().Ahead(back)), Axis::Up, Lino);
    Polygon(work.interior, shell.Deck(eye.y + CeilingRise, Region().Ahead(back)), Axis::Down, walls);
    Polygon(work.interior, shell.Bulkhead(back), Axis::Forward, walls.Shaded(0.7f));
    // The front of a ledge is just long enough to reach what is below it: 0.82 m from table to
    // floor, 0.18 m from shelf to table.
    Ledge(work, shell, eye.y - TableDrop, eye.z + TableEdge, FloorDrop - TableDrop, desk);
    Ledge(work, shell, eye.y - ShelfDrop, eye.z + ShelfEdge, TableDrop - ShelfDrop, desk.Shaded(0.75f));
    // The driver's seat follows the eye, but the assistant's stays at x = -0.8, so an eye near
    // there would make them overlap.
    for (const float x : {eye.x, -0.8f}) {
        Mound(work.interior, {x - 0.25f, floor, eye.z - 0.2f}, {x + 0.25f, floor + 0.7f, eye.z + 0.3f}, {}, Upholstery);
        Mound(work.interior, {x - 0.25f, floor, eye.z - 0.35f}, {x + 0.25f, floor + 1.4f, eye.z - 0.2f}, {0.06f, 0.02f},
              Upholstery);
    }
}

// Call it once per vehicle, since it adds the controller and the mirror mount to the root.
void DriversCab::Fit(RailModel& model, const Shell& shell) const {
    Furnish(model, shell);
    FitDesk(model, *this);
    FitMirrors(model, shell, eye);
    FitController(model, eye);
}

}  // namespace Railway::Content
