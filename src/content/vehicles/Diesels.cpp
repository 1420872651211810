/*
 * Models three diesel locomotives from lofted shells and shared fittings. Each model opens a
 * RailModel on the prefab's root, describes its body as a Shell, paints it and cuts its windows,
 * and only then draws it. Cab interiors, grilles, roof gear and lamps follow, some placed by
 * asking the shell where its nose is, and Finish comes last. Dimensions are in metres from the
 * rail head and the vehicle's middle, so heights repeated between a profile, its paint and its
 * fittings must change together.
 */
#include "content/vehicles/Classes.h"
#include "content/vehicles/DriversCab.h"
#include "content/vehicles/Fittings.h"

namespace Railway::Content {
namespace {

using namespace Paints;

constexpr Shell::Frame CabFrame = DriversCab::WindowFrame, Gasket{Rubber, 0.04f};

/// The shunter: a tall cab between two narrow hoods, with a walkway all round. It runs with the short hood leading,
/// which is low enough for the driver to see over.
namespace Shunter {

constexpr Color Blue = Color::Hex(0x1f6fc4);
constexpr float End = 8.1f, HalfWidth = 1.55f, Deck = 1.55f;
// The cab fills the 2.7 m between the hoods: the long one runs from -7.35 to 2.5 and the short one
// from 5.2 to 7.35.
constexpr float CabRear = 2.5f, CabFront = 5.2f, HoodHalfWidth = 1, HoodEnd = 7.35f, HoodTop = 3.95f;

// Shared by both hoods and the cab, so that the stripes run on at one height along the whole
// locomotive.
void PaintStripes(Shell& shell) {
    shell.Paint(Band(2.2f, 2.44f), Yellow);
    shell.Pinstripe(Band(2.04f, 2.11f), Yellow);
}

void DrawFrame(RailModel& model) {
    Slab(model.body, {-HalfWidth, 1.25f, -End + 0.1f}, {HalfWidth, Deck, End - 0.1f}, Underframe);
    BellyTank(model, 1.25f, 1.6f, Iron);
    model.BothSides([&] {
        // Stands 12 mm clear of the deck's edge, so that the two surfaces don't flicker.
        Pane(model.body, {HalfWidth + 0.012f, 1.44f, 0}, {End * 2 - 0.2f, 0.16f}, Axis::Right, Red);
        Handrail(model, {1.5f, Deck, -7.2f}, {1.5f, Deck, CabRear - 0.1f}, 8, Ivory);
        // The rails stop 0.1 m short of the cab at both ends, since the cab is as wide as the deck
        // and leaves no walkway beside it.
        Handrail(model, {1.5f, Deck, CabFront + 0.1f}, {1.5f, Deck, 7.2f}, 3, Ivory);
        for (const float z : {-7.55f, 7.55f})
            Ladder(model, {1.5f, 0.45f, z}, {1.5f, 1.3f, z}, {0, 0, 0.28f}, 3, Yellow);
    });
    model.BothEnds([&] {
        Pilot(model, Deck - 0.01f, Red);
        Buffers(model);
        Handrail(model, {-1.5f, Deck, End - 0.18f}, {1.5f, Deck, End - 0.18f}, 4, Ivory);
    });
}

void DrawLongHood(RailModel& model) {
    // A level gives a height and a half width, then how far the front and the rear draw back
    // there. Only the rear is rounded here, as the front end stands against the cab.
    Shell hood({.rear = -HoodEnd,
                .front = CabRear,
                .levels = {{Deck, 1}, {3.6f, 1}, {3.85f, 0.88f, 0, 0.08f}, {HoodTop, 0.6f, 0, 0.3f}},
                .rearPlan = {{0.8f, 0}, {1, 0.2f}}},
               Blue);
    PaintStripes(hood);
    hood.Paint(Region().Above(3.6f), Roof);
    hood.Draw(model);
    model.BothSides([&] {
        Louvres(model, HoodHalfWidth, {-6.9f, 2.55f, 1.9f, 0.95f}, Steel);
        // Seven values from -4.6 to 1.4 put the door seams a metre apart. A louvre starts 0.22
        // after its seam and is 0.56 long, which leaves 0.22 before the next.
        Spread(-4.6f, 1.4f, 7, [&](float z) {
            Stroke(model.trim, {1.012f, 1.7f, z}, {1.012f, 3.5f, z}, 0.03f, Axis::Right, Blue.Shaded(0.55f));
            Louvres(model, HoodHalfWidth, {z + 0.22f, 2.95f, 0.56f, 0.45f}, Blue);
        });
    });
    // Louvres draws on a wall that faces +x. A quarter turn about y points that at -z, the hood's
    // rear, and starting at -0.6 with a width of 1.2 centres the grille.
    model.Placed(Compose({0, 0, -HoodEnd}, Euler(0, 90, 0)), [&] {
        Louvres(model, 0, {-0.6f, 2.55f, 1.2f, 0.68f}, Steel);
    });
    Fan(model, {0, HoodTop, -6}, 0.62f, Roof);
    Fan(model, {0, HoodTop, -4.7f}, 0.4f, Roof);
    for (const float z : {-3.6f, -1.8f})
        Mound(model.trim, {-0.55f, HoodTop, z}, {0.55f, HoodTop + 0.1f, z + 1.5f}, Vec2(0.06f), Steel);
    Exhaust(model, {0, HoodTop, 0.7f}, 0.24f, 0.6f);
}

void DrawShortHood(RailModel& model) {
    // The top stays at 2.93, under the windscreen's lower edge at 3.17 and the driver's eye at
    // 3.62.
    Shell hood({.rear = CabFront,
                .front = HoodEnd,
                .levels = {{Deck, 1}, {2.62f, 1}, {2.84f, 0.88f, 0.1f}, {2.93f, 0.6f, 0.35f}},
                .frontPlan = {{0.8f, 0}, {1, 0.2f}}},
               Blue);
    PaintStripes(hood);
    hood.Paint(Region().Above(2.45f).Across(-0.16f, 0.16f), Yellow);
    hood.Draw(model);
    model.BothSides([&] {
        // Starts 1 cm below the hood's top, so no gap shows under the hatch.
        Mound(model.trim, {0.24f, 2.92f, 6.3f}, {0.54f, 2.955f, 6.85f}, Vec2(0.02f), Blue.Shaded(0.75f));
        Tube(model.trim, {{0.8f, 2.85f, 5.9f}, {0.8f, 2.99f, 5.98f}, {0.8f, 2.99f, 6.85f}, {0.8f, 2.85f, 6.93f}}, Ivory,
             0.016f);
    });
    Lettering(model, U"ЧМЭ3", hood.Nose(0, 1.8f), 0.2f, Axis::Forward, Ivory);
    model.BothSides([&] { Louvres(model, HoodHalfWidth, {5.6f, 1.65f, 1.2f, 0.34f}, Blue); });
}

void DrawCab(RailModel& model) {
    const DriversCab cab{.eye = {0.3f, 3.62f, 3.6f},
                         .back = CabRear + 0.03f,
                         .walls = Color::Hex(0xe3dcc3),
                         .desk = Color::Hex(0x44708c)};
    Shell shell({.rear = CabRear,
                 .front = CabFront,
                 .levels = {{Deck, HalfWidth},
                            {3.05f, HalfWidth},
                            {4.25f, 1.46f, 0.1f},
                            {4.48f, 1.15f, 0.16f, 0.05f},
                            {4.6f, 0.55f, 0.3f, 0.2f}}},
                Blue);
    cab.Line(shell);
    PaintStripes(shell);
    // The cream ends at 4.25, where the roof paint starts and the profile bends inwards; the three
    // numbers belong together.
    shell.Paint(Band(3.05f, 4.25f), Cream);
    shell.Paint(Region().Above(4.25f), Roof);
    // FrontPane describes a rectangle across the vehicle, and Ahead confines it to the front wall.
    // The rear panes below use Behind for the opposite wall.
    shell.Window(FrontPane(-0.78f, 1.36f, 3.17f, 4.12f, 0.09f).Ahead(4.5f), CabFrame);
    shell.Window(FrontPane(-1.36f, -0.92f, 3.17f, 4.12f, 0.09f).Ahead(4.5f), CabFrame);
    shell.Window(SidePane(3.95f, 4.98f, 3.17f, 4.05f, 0.09f), CabFrame);
    shell.Window(SidePane(2.85f, 3.8f, 3.17f, 4.05f, 0.09f), Gasket);
    // Lies beyond x = 1, the hood's half width, so the panes look out past the long hood on either
    // side.
    const Region rearPane = FrontPane(1.05f, 1.38f, 3.17f, 4.05f).Behind(3);
    for (const Region& pane : {rearPane, rearPane.OtherSide()}) shell.BlindWindow(pane, Gasket);
    shell.Draw(model);

    cab.Fit(model, shell);
    Wiper(model, shell, 1.15f, 3.17f);
    Horns(model, {0.6f, 4.55f, 4.4f});
    SideLettering(model, U"ЧМЭ3-2417", {HalfWidth, 2.75f, 3.85f}, 0.24f, Ivory);
}

}  // namespace Shunter

}  // namespace

void Classes::Chme3(Object& root) {
    using namespace Shunter;
    // The 4.6 repeats the height of the cab's top level.
    RailModel model(root, {End, HalfWidth, 4.6f, 8.7f, 123, Bogie::ThreeAxle});
    DrawFrame(model);
    DrawLongHood(model);
    DrawShortHood(model);
    DrawCab(model);
    const Lamps front{{0.85f, 1.72f, End - 0.05f}, {1.22f, 1.68f, End - 0.05f}, {0, 2.6f, HoodEnd + 0.12f}, Blue};
    // The rear reuses the head and tail lamps and raises only the middle one, from 2.6 to 3.58,
    // because the long hood is taller. Its place is given as if for the front, with positive z.
    FitLamps(model, front, Lamps{front.head, front.tail, {0, 3.58f, HoodEnd + 0.12f}, Blue});
    model.Finish();
}

/// The express diesel: a slab-sided red body with a pointed waist, and one wide windscreen leaning back above it.
void Classes::Tep70(Object& root) {
    constexpr Color Crimson = Color::Hex(0xc42a2c);
    constexpr float End = 10.2f, Side = 1.55f, Sill = 1.3f, Top = 4.55f;
    RailModel model(root, {End, Side, Top, 12, 135, Bogie::ThreeAxle});
    const DriversCab cab{
        .eye = {0.45f, 3.37f, 8.3f}, .back = 7.5f, .walls = Color::Hex(0xdad7cb), .desk = Color::Hex(0x7d8794)};
    // The front draws back by nothing at 2.45, by 0.25 at the sill and by 1.4 at the top, so the
    // waist is the foremost point. Between 2.45 and 3.95 it retreats 0.55, which leans the
    // windscreen. The rear end is the same shape, so only the front is described.
    Shell shell(
        {.front = End,
         .levels = {{Sill, Side, 0.25f}, {2.45f, Side}, {3.95f, Side, 0.55f}, {4.35f, 1.2f, 0.85f}, {Top, 0.6f, 1.4f}},
         .frontPlan = {{0.55f, 0}, {0.9f, 0.14f}, {1, 0.42f}},
         .doubleEnded = true},
        Crimson);
    cab.Line(shell);
    shell.Paint(Region().Above(3.95f), Roof);
    shell.Paint(Band(Sill, 1.52f), Iron);
    shell.Paint(Band(2.15f, 2.45f), Cream);
    // Corners are z and height. The shape runs to 11, past the end at 10.2, so that it covers the
    // nose however that slopes.
    shell.Paint(SideShape({{7.9f, 2.45f}, {8.35f, 2.8f}, {11, 2.8f}, {11, 2.45f}}), Cream);
    shell.Pinstripe(Band(1.98f, 2.05f), Cream);
    shell.Window(FrontPane(-1.3f, 1.3f, 2.95f, 3.82f, 0.1f).Ahead(9), CabFrame);
    // The front edge goes from 9.35 at the foot to 9.08 at the head, leaning back with the
    // windscreen.
    shell.Window(SideShape({{8.05f, 3}, {8.05f, 3.75f}, {9.08f, 3.75f}, {9.35f, 3}}), CabFrame);
    shell.BlindWindow(SidePane(6.72f, 7.08f, 3.05f, 3.6f), Gasket);
    shell.Draw(model);

    cab.Fit(model, shell);
    // The second cab gets its furniture alone, in the turned frame, where Fit serves the first.
    model.AtRear([&] { cab.Furnish(model, shell); });
    model.BothEnds([&] {
        Pilot(model, Sill, Iron);
        for (const float x : {1.15f, -0.4f}) Wiper(model, shell, x, 2.95f);
        Horns(model, {0.65f, 4.42f, 8.7f});
        Lettering(model, U"ТЭП70", shell.Nose(0, 2.62f), 0.17f, {0, 0.36f, 1}, Crimson);
        // Nested in BothEnds, this one call draws four doors.
        model.BothSides([&] { CrewDoor(model, Side, 6.9f, 1.55f, 3.75f); });
    });
    model.BothSides([&] {
        for (const float y : {1.65f, 1.82f, 2.62f}) Rib(model, Side, y, -6.4f, 6.4f, Crimson);
        Spread(-6.1f, -3.3f, 3, [&](float z) { Louvres(model, Side, {z, 2.8f, 1.25f, 1}, Steel); });
        Louvres(model, Side, {4.7f, 2.8f, 1.4f, 1}, Steel);
        Spread(-1, 3.5f, 4, [&](float z) {
            // The steel belongs to the trim and shows only from near by, as a 5 cm border round
            // the glass. The glass is part of the outline and stands 1 cm further out.
            Pane(model.trim, {Side + 0.01f, 3.35f, z}, {1.05f, 0.65f}, Axis::Right, Steel);
            Pane(model.body, {Side + 0.02f, 3.35f, z}, {0.95f, 0.55f}, Axis::Right, DarkGlass);
        });
    });
    // The base is sunk below the roof's top at 4.55, so the casing meets the curved roof without a
    // gap. The fans then stand on its own top at 4.72.
    Mound(model.body, {-1.05f, 4.35f, -6.9f}, {1.05f, 4.72f, -1.9f}, Vec2(0.25f), Roof);
    Spread(-5.9f, -2.9f, 3, [&](float z) { Fan(model, {0, 4.72f, z}, 0.62f, Steel); });
    Mound(model.body, {-0.8f, 4.45f, 0}, {0.8f, 4.85f, 3.4f}, Vec2(0.2f), Iron);
    for (const float x : {-0.3f, 0.3f}) Exhaust(model, {x, 4.85f, 0.8f}, 0.2f, 0.2f);
    BellyTank(model, Sill, 2.9f, Iron);
    // Taken from the shell's nose, so the lamps follow when the profile changes. One set serves
    // both ends, since they are alike.
    const Lamps lamps{shell.Nose(0.82f, 1.78f, 0.08f), shell.Nose(1.17f, 1.78f, 0.08f), shell.Nose(0, 4.2f, 0.22f),
                      Crimson};
    FitLamps(model, lamps, lamps);
    model.Finish();
}

/// One section of the heavy freight diesel: a blunt cab whose windscreens lean forward under a brow, and a gangway to
/// its twin at the back.
void Classes::Te116(Object& root) {
    constexpr Color Green = Color::Hex(0x1d6b58);
    constexpr float End = 8.7f, Side = 1.55f, Sill = 1.35f, Top = 4.6f;
    RailModel model(root, {End, Side, Top, 9.6f, 138, Bogie::ThreeAxle});
    const DriversCab cab{
        .eye = {0.66f, 3.42f, 6.85f}, .back = 6, .walls = Color::Hex(0xcfdcc6), .desk = Color::Hex(0x6f8577)};
    // At 2.9 the front stands 0.26 back and at 3.98 only 0.08, so the windscreen's head overhangs
    // its foot by 0.18. The step from 2.7 to 2.9 forms the ledge below it.
    Shell shell({.rear = -End,
                 .front = End,
                 .levels = {{Sill, Side, 0.1f},
                            {2.7f, Side},
                            {2.9f, Side, 0.26f},
                            {3.98f, Side, 0.08f},
                            {4.4f, 1.2f, 0.35f},
                            {Top, 0.6f, 0.9f}},
                 .frontPlan = {{0, 0}, {0.92f, 0.16f}, {1, 0.34f}}},
                Green);
    cab.Line(shell);
    shell.Paint(Region().Above(3.98f), Roof);
    shell.Paint(Band(Sill, 1.55f), Underframe);
    shell.Paint(Band(2.45f, 2.7f), Yellow);
    shell.Paint(SideShape({{6.9f, 2.45f}, {9, 2.45f}, {9, 2}, {7.6f, 2}}), Orange);
    // Stays on the cab: behind 6.2 the band keeps the green of the body.
    shell.Paint(Band(2.9f, 3.98f).Ahead(6.2f), Cream);
    // Starting at 0.07 and mirrored, the two panes leave a pillar 0.14 wide between them.
    const Region windscreen = FrontPane(0.07f, 1.35f, 3, 3.86f, 0.08f).Ahead(8);
    for (const Region& pane : {windscreen, windscreen.OtherSide()}) shell.Window(pane, CabFrame);
    shell.Window(SidePane(6.5f, 8, 3.04f, 3.8f, 0.08f), CabFrame);
    shell.BlindWindow(SidePane(5.22f, 5.58f, 3.05f, 3.6f), Gasket);
    // Four windows 1.4 m apart, each 0.6 wide, from -1.9 to 2.3.
    Spread(-1.9f, 2.3f, 4, [&](float z) {
        shell.BlindWindow(SidePane(z - 0.3f, z + 0.3f, 3.1f, 3.7f, 0.17f), {Steel, 0.05f});
    });
    shell.Draw(model);

    cab.Fit(model, shell);
    // Drawn at the front alone, unlike on the double-ended express, because the rear carries the
    // gangway.
    Pilot(model, Sill, Red);
    for (const float x : {1.25f, -0.25f}) Wiper(model, shell, x, 3);
    Horns(model, {0.65f, 4.48f, 7.5f});
    SideLettering(model, U"2ТЭ116", {Side, 2.2f, 3.6f}, 0.26f, Ivory);
    model.AtRear([&] { Gangway(model, 1.5f); });
    model.BothSides([&] {
        Tube(model.trim, {shell.Nose(0.1f, 2.78f, 0.16f), shell.Nose(1.35f, 2.78f, 0.16f)}, Ivory);
        CrewDoor(model, Side, 5.4f, 1.55f, 3.8f);
        // The ribs start at the rear end and stop at 4.9, short of the crew door at 5.4.
        for (const float y : {1.7f, 1.9f, 2.86f}) Rib(model, Side, y, -End, 4.9f, Green);
        Spread(-8.3f, -4.9f, 3, [&](float z) { Louvres(model, Side, {z, 2.98f, 1.55f, 0.88f}, Steel); });
        Louvres(model, Side, {3.3f, 2.98f, 1.3f, 0.88f}, Green);
    });
    Mound(model.body, {-1.35f, 4.2f, -8.5f}, {1.35f, 4.75f, -3.2f}, {0.4f, 0.2f}, Roof);
    Spread(-7.6f, -4.1f, 4, [&](float z) { Fan(model, {0, 4.75f, z}, 0.52f, Steel); });
    Mound(model.body, {-0.85f, 4.45f, -2}, {0.85f, 4.9f, 1}, Vec2(0.2f), Iron);
    Exhaust(model, {0, 4.9f, 0.1f}, 0.3f, 0.22f);
    Mound(model.trim, {-0.9f, 4.45f, 2.4f}, {0.9f, 4.75f, 5.2f}, Vec2(0.2f), Steel);
    BellyTank(model, Sill, 2.05f, Iron);
    // The second set is left empty, as the rear end is where the gangway joins the twin section.
    FitLamps(model,
             {shell.Nose(0.82f, 1.78f, 0.08f), shell.Nose(1.2f, 1.78f, 0.08f), shell.Nose(0, 4.25f, 0.25f), Green}, {});
    model.Finish();
}

}  // namespace Railway::Content
