/*
 * Builds two electric locomotives, each under a root object that the caller gives. Both builders
 * go the same way: they set up the model and the cab's measurements, line, paint and cut the
 * shell, draw it, then add the cab and the fittings and finish the model. The shell is still
 * needed after it is drawn, because lamps, wipers and nose badges ask it where its surface is.
 * Details are mostly written once, for the front or the right, and repeated by AtRear, BothEnds
 * and BothSides.
 */
#include "content/vehicles/Classes.h"
#include "content/vehicles/DriversCab.h"
#include "content/vehicles/Fittings.h"

namespace Railway::Content {
namespace {

using namespace Paints;

constexpr Shell::Frame CabFrame = DriversCab::WindowFrame, Gasket{Rubber, 0.04f};

void Star(Bodywork& work, Vec3 center, float radius, Color color) {
    // Five kites, one for each point of the star. Spread includes both of its ends, so it stops at
    // 288 to step by 72 degrees; the inner corners at 36 degrees either side are then shared by
    // neighbours.
    Spread(0, 288, 5, [&](float angle) {
        const auto point = [&](float turn, float share) {
            return center + Euler(0, 0, angle + turn) * Vec3(0, radius * share, 0);
        };
        work.trim.Face({center, point(-36, 0.4f), point(0, 1), point(36, 0.4f)}, Axis::Forward, color);
    });
}

}  // namespace

/// The veteran: a ribbed, round-cornered box with a star on its nose, a searchlight on its brow and a crowded roof.
void Classes::Vl60(Object& root) {
    constexpr Color Green = Color::Hex(0x2b9a86);
    constexpr float End = 9.9f, Side = 1.58f, Sill = 1.35f, Top = 4.4f;
    RailModel model(root, {End, Side, Top, 11.2f, 138, Bogie::ThreeAxle});
    const DriversCab cab{
        .eye = {0.62f, 3.3f, 8.2f}, .back = 7.5f, .walls = Color::Hex(0xd5e0d2), .desk = Color::Hex(0x5d8a72)};
    Shell shell({.front = End,
                 .levels = {{Sill, Side}, {2.75f, Side}, {3.85f, Side, 0.16f}, {4.22f, 1.3f, 0.4f}, {Top, 0.7f, 1}},
                 .frontPlan = {{0.3f, 0}, {0.84f, 0.14f}, {1, 0.5f}},
                 .doubleEnded = true},
                Green);
    cab.Line(shell);
    shell.Paint(Region().Above(3.85f), Roof);
    shell.Paint(Band(Sill, 1.52f), Red);
    shell.Paint(Band(2.52f, 2.75f), Cream);
    shell.Paint(Band(1.95f, 2.2f).Ahead(8.7f), Orange);
    // The right-hand pane; OtherSide mirrors it, which leaves a pillar of 0.14 m in the middle.
    // The lower edge at 2.88 is 0.42 below the eye, as the cab's layout expects.
    const Region windscreen = FrontPane(0.07f, 1.27f, 2.88f, 3.72f, 0.1f).Ahead(9);
    for (const Region& pane : {windscreen, windscreen.OtherSide()}) shell.Window(pane, CabFrame);
    shell.Window(SidePane(8, 9.32f, 2.92f, 3.66f), CabFrame);
    // This pane sits within the crew door centred on z = 7. It is behind the cab's rear wall at
    // 7.5, where no interior is built, so it is a blind one.
    shell.BlindWindow(SidePane(6.82f, 7.18f, 3, 3.55f), Gasket);
    shell.Draw(model);

    cab.Fit(model, shell);
    // Fit would add a second controller to the root, so the rear end gets the furniture alone.
    model.AtRear([&] { cab.Furnish(model, shell); });
    model.BothEnds([&] {
        Pilot(model, Sill, Underframe);
        Star(model, shell.Nose(0, 2.2f, 0.02f), 0.4f, Ivory);
        // Smaller than the ivory star and 15 mm farther out, so the ivory shows as a border.
        Star(model, shell.Nose(0, 2.2f, 0.035f), 0.3f, Red);
        Horns(model, {0.7f, 4.3f, 8.8f});
        model.BothSides([&] { CrewDoor(model, Side, 7, 1.55f, 3.7f); });
    });
    // The 2.88 repeats the windscreen's lower edge, so change the two together.
    Wiper(model, shell, 1.2f, 2.88f);
    model.BothSides([&] {
        for (const float y : {1.7f, 1.92f, 2.14f, 2.36f}) Rib(model, Side, y, -6.5f, 6.5f, Green);
        for (const float z : {-6.2f, -0.7f, 4.8f}) Louvres(model, Side, {z, 2.9f, 1.4f, 0.8f}, Green);
        for (const float z : {-3.7f, -1.8f, 1.8f, 3.7f}) {
            // These windows are panes laid on an uncut wall. The glass is 1 cm farther out and 0.1
            // m smaller, which leaves a cream border of 5 cm.
            Pane(model.trim, {Side + 0.01f, 3.3f, z}, {1, 0.7f}, Axis::Right, Cream);
            Pane(model.body, {Side + 0.02f, 3.3f, z}, {0.9f, 0.6f}, Axis::Right, DarkGlass);
        }
        Reservoir(model, {1.05f, 0.9f, 0}, 0.32f, 3.6f, Iron);
    });
    SideLettering(model, U"ВЛ60", {Side, 2.1f, 8.05f}, 0.24f, Ivory);
    Slab(model.body, {-0.8f, 0.4f, -1.6f}, {0.8f, Sill, 1.6f}, Underframe);
    Pantograph(model, {0, Top, 6.2f}, Collector::Diamond, Raised::No);
    // The diamond frame is alike fore and aft, so a negative z is enough to place the rear one.
    Pantograph(model, {0, Top, -6.2f}, Collector::Diamond, Raised::Yes);
    Mound(model.body, {-0.95f, 4.25f, -3.6f}, {0.95f, 4.62f, 3.6f}, Vec2(0.25f), Steel);
    Busbar(model, {0.4f, 4.62f, -3.2f}, {0.4f, 4.62f, 3.2f}, 5);
    // Its lowest point, at 4.6, dips 2 cm into the hood's top at 4.62, so it does not float.
    Reservoir(model, {-0.3f, 4.82f, 0}, 0.22f, 1.8f, Porcelain);
    const Lamps lamps{shell.Nose(0.85f, 1.75f, 0.1f), shell.Nose(1.2f, 1.75f, 0.1f), shell.Nose(0, 4.16f, 0.3f), Green};
    FitLamps(model, lamps, lamps);
    model.Finish();
}

/// The flagship: a smooth wedge with a black mask, on three two-axle bogies, under single-arm pantographs.
void Classes::Ep20(Object& root) {
    constexpr Color Navy = Color::Hex(0x1c4fa6), Pearl = Color::Hex(0xe9edf1);
    constexpr float End = 10.8f, Side = 1.55f, Sill = 1.25f, Top = 4.45f;
    RailModel model(root, {End, Side, Top, 13.6f, 129, Bogie::TwoAxle});
    model.AddBogie(0);
    const DriversCab cab{.eye = {0.3f, 3.27f, 8.5f},
                         .back = 7.6f,
                         .era = DriversCab::Era::Screens,
                         .walls = Color::Hex(0xd9dee4),
                         .desk = Color::Hex(0x4a6a9c)};
    Shell shell({.front = End,
                 .levels = {{Sill, Side, 0.14f},
                            {1.85f, Side},
                            {2.65f, Side, 0.35f},
                            {3.85f, Side, 1.2f},
                            {4.28f, 1.22f, 1.85f},
                            {Top, 0.7f, 2.7f}},
                 .frontPlan = {{0.45f, 0}, {0.84f, 0.2f}, {1, 0.65f}},
                 .doubleEnded = true},
                Pearl);
    cab.Line(shell);
    shell.Paint(Region().Above(3.85f), Iron);
    shell.Paint(Band(Sill, 1.85f), Navy);
    // The shape runs to 11, past the nose at 10.8, so that no bare strip is left at the front.
    shell.Paint(SideShape({{5.2f, 1.85f}, {7.6f, 2.65f}, {11, 2.65f}, {11, 1.85f}}), Red);
    // Its slanted edges climb 0.8 m over 2.4 m, like the red shape's, so the pearl gap between
    // them stays 0.4 m long.
    shell.Paint(SideShape({{4.2f, 1.85f}, {6.6f, 2.65f}, {7.2f, 2.65f}, {4.8f, 1.85f}}), Navy);
    shell.Paint(SideShape({{7.6f, 2.65f}, {11, 2.65f}, {11, 3.85f}, {7.6f, 3.85f}}), Soot);
    shell.Window(FrontPane(-1.24f, 1.24f, 2.82f, 3.76f, 0.12f).Ahead(9), {Rubber, 0.02f, 0.06f});
    shell.Window(SideShape({{7.9f, 2.9f}, {7.9f, 3.65f}, {8.92f, 3.65f}, {9.45f, 2.9f}}), {Rubber, 0.02f, 0.06f});
    shell.Draw(model);

    cab.Fit(model, shell);
    model.AtRear([&] { cab.Furnish(model, shell); });
    model.BothEnds([&] {
        Apron(model, Sill, Navy);
        Wiper(model, shell, 1, 2.82f);
        Lettering(model, U"ЭП20", shell.Nose(0, 2.25f), 0.22f, {0, 0.44f, 1}, Ivory);
        Mound(model.trim, {-0.6f, 4.35f, 6.9f}, {0.6f, 4.68f, 8.3f}, {0.1f, 0.3f}, Pearl);
        model.BothSides([&] { CrewDoor(model, Side, 4, 1.5f, 3.6f); });
    });
    model.BothSides([&] {
        for (const float z : {-7.2f, -3.1f, -1.f, 1.1f, 5.2f}) Louvres(model, Side, {z, 3.2f, 2, 0.52f}, Steel);
        for (const float z : {-3.4f, 3.4f}) Slab(model.body, {0.5f, 0.45f, z - 1}, {1.35f, Sill, z + 1}, Iron);
    });
    SideLettering(model, U"ЭП20-017", {Side, 2.5f, 0}, 0.4f, Navy);
    Pantograph(model, {0, Top, 5}, Collector::SingleArm, Raised::No);
    // A single arm has its knee to one side, so the rear one has to be turned round and not just
    // moved to -5.
    model.AtRear([&] { Pantograph(model, {0, Top, 5}, Collector::SingleArm, Raised::Yes); });
    Mound(model.body, {-1, 4.3f, -2.8f}, {1, 4.72f, 2.8f}, {0.25f, 0.5f}, Roof);
    for (const float z : {-1.2f, 1.2f}) Fan(model, {-0.15f, 4.68f, z}, 0.45f, Steel);
    Busbar(model, {0.6f, 4.7f, -2.2f}, {0.6f, 4.7f, 2.2f}, 3);
    const Lamps lamps{shell.Nose(0.85f, 2.08f, 0.1f), shell.Nose(1.17f, 2.1f, 0.09f), shell.Nose(0, 4.04f, 0.3f), Iron};
    FitLamps(model, lamps, lamps);
    model.Finish();
}

}  // namespace Railway::Content
