/*
 * Builds the passenger cars: a coach, and a cab car and a trailer for each of two multiple units.
 * Each function makes a RailModel, shapes a Shell, paints it and cuts its windows, and lets a
 * Saloon and perhaps a DriversCab fit themselves in. It then passes model and shell to
 * FinishTrailer or FinishCabCar, which draw the shell and close the model, so paint and windows
 * belong before that call. The Dress functions hold what the two cars of a unit share, so that
 * they match when coupled.
 */
#include "content/vehicles/Classes.h"
#include "content/vehicles/DriversCab.h"
#include "content/vehicles/Fittings.h"
#include "content/vehicles/Saloon.h"
#include "game/trains/RailCar.h"

namespace Railway::Content {
namespace {

using namespace Paints;

// All passenger stock shares one cross-section.
constexpr float End = 10.5f, Side = 1.62f, Sill = 1.05f, Eaves = 3.5f, Top = 4.25f;
constexpr float DoorFromCenter = 9.15f;  ///< of a multiple unit
constexpr float CabBack = 7.95f, CabCarDoor = 7;

constexpr Color Er2Green = Color::Hex(0x2f8a45);
constexpr Color Ed4mGrey = Color::Hex(0xd3d8dd), Ed4mSlate = Color::Hex(0x626c79), Ed4mRed = Color::Hex(0xe0302a);

// The bogies stand 14.4 m apart, so at z = ±7.2; the pantographs at -7.2 sit right over the rear
// one.
Chassis CarChassis(float tonnes) {
    return {End, Side, Top, 14.4f, tonnes, Bogie::Coach};
}

// Er2 and Ed4m repeat these heights and half widths in their own levels, with setbacks for the
// nose. A change here must be made there too, or roofs and sides no longer line up between cars.
Loft PlainCar() {
    return {.rear = -End,
            .front = End,
            .levels = {{Sill, Side}, {Eaves, Side}, {3.92f, 1.36f}, {4.16f, 0.85f}, {Top, 0.3f}}};
}

/// The flat ends lie on the edge of the region, and so keep the colour of the sides.
void PaintRoof(Shell& shell) {
    shell.Paint(Region().Above(Eaves).Along(-End, End), Roof);
}

void DrawUnderfloor(RailModel& model) {
    Mound(model.body, {-1.35f, Sill, -3.9f}, {1.35f, 0.4f, -1.6f}, {0.08f, 0}, Iron);
    Mound(model.body, {-1.35f, Sill, 1.9f}, {1.35f, 0.48f, 3.7f}, {0.08f, 0}, Underframe);
    Reservoir(model, {0, 0.72f, 0.1f}, 0.3f, 2.4f, Iron);
}

void DrawRibs(RailModel& model, const Saloon& saloon, std::initializer_list<float> heights, Color color) {
    model.BothSides([&] {
        saloon.ForEachPanel([&](float from, float to) {
            if (to - from < 1) return;
            for (const float y : heights) Rib(model, Side, y, from, to, color);
        });
    });
}

void DrawVentilators(RailModel& model, float from, float to, int count) {
    Spread(from, to, count, [&](float z) {
        Mound(model.trim, {-0.24f, Top - 0.02f, z - 0.3f}, {0.24f, Top + 0.16f, z + 0.3f}, Vec2(0.07f), Iron);
    });
}

void DrawAirConditioner(RailModel& model, float z) {
    // The base at 4.08 is sunk into the roof, which at x = 0.95 has come down to about 4.11. The
    // fans lie 1.5 cm above the lid, clear of its plane.
    Mound(model.body, {-0.95f, 4.08f, z - 1.2f}, {0.95f, 4.48f, z + 1.2f}, Vec2(0.2f), Steel);
    for (const float fan : {-0.5f, 0.5f}) Disc(model.trim, {0, 4.495f, z + fan}, 0.38f, Axis::Up, Rubber, 8);
}

void FinishTrailer(RailModel& model, const Shell& shell) {
    shell.Draw(model);
    DrawUnderfloor(model);
    model.BothEnds([&] { Gangway(model, Saloon::Floor); });
    model.root.Add<RailCar>().SetCarType(RailCarType::Passenger);
    model.Finish();
}

// The cab takes the front, so the bellows go on the rear alone, and the empty optional leaves that
// end without lamps. Unlike FinishTrailer, it adds no RailCar.
void FinishCabCar(RailModel& model, const Shell& shell, const DriversCab& cab, const Lamps& lamps) {
    shell.Draw(model);
    cab.Fit(model, shell);
    DrawUnderfloor(model);
    model.AtRear([&] { Gangway(model, Saloon::Floor); });
    FitLamps(model, lamps, {});
    model.Finish();
}

/// Paints an ER2 car and fits it out as far as its front wall.
void DressEr2(RailModel& model, Shell& shell, float frontWall, float frontDoor, int bays) {
    PaintRoof(shell);
    shell.Paint(Band(1.82f, 1.96f), Yellow);
    shell.Pinstripe(Band(3.26f, 3.33f), Yellow);
    const Saloon saloon{.rearWall = -End,
                        .frontWall = frontWall,
                        .rearDoor = -DoorFromCenter,
                        .frontDoor = frontDoor,
                        .bays = bays,
                        .windowWidth = 1.2f,
                        .windowFrame = {Steel, 0.05f},
                        .walls = Cream,
                        .seats = Color::Hex(0xc4863c),
                        .doors = Er2Green.Shaded(0.8f)};
    saloon.Fit(model, shell);
    DrawRibs(model, saloon, {1.3f, 1.48f, 1.66f}, Er2Green);
}

void DressEd4m(RailModel& model, Shell& shell, float frontWall, float frontDoor, int bays) {
    PaintRoof(shell);
    shell.Paint(Band(Sill, 1.6f), Ed4mSlate);
    shell.Paint(Band(1.6f, 1.9f), Ed4mRed);
    // The dark strip ends 0.95 m short of each door's centre: -9.15 + 0.95 = -8.2 at the rear, and
    // 6.05 or 8.2 at the front. The rear number is written out, so it has to follow DoorFromCenter
    // by hand.
    shell.Paint(Band(Saloon::WindowSill, Saloon::WindowTop).Along(-8.2f, frontDoor - 0.95f), Rubber);
    const Saloon saloon{.rearWall = -End,
                        .frontWall = frontWall,
                        .rearDoor = -DoorFromCenter,
                        .frontDoor = frontDoor,
                        .bays = bays,
                        .windowWidth = 1.4f,
                        .windowFrame = {},
                        .walls = Color::Hex(0xe4e7ea),
                        .seats = Color::Hex(0x2f66b8),
                        .doors = Ed4mRed};
    saloon.Fit(model, shell);
    DrawRibs(model, saloon, {1.24f, 1.42f}, Ed4mSlate);
    DrawAirConditioner(model, 4.5f);
}

}  // namespace

void Classes::Coach(Object& root) {
    constexpr Color Blue = Color::Hex(0x1f6fc4);
    RailModel model(root, CarChassis(42));
    Shell shell(PlainCar(), Blue);
    PaintRoof(shell);
    shell.Paint(Band(1.98f, 3.14f), Cream);
    shell.Pinstripe(Band(1.78f, 1.87f), Yellow);
    const Saloon saloon{.rearWall = -End,
                        .frontWall = End,
                        .rearDoor = -9.4f,
                        .frontDoor = 9.4f,
                        .bays = 8,
                        .leaves = 1,
                        .windowWidth = 1.35f,
                        .windowFrame = {Rubber, 0.045f},
                        .walls = Color::Hex(0xe6d3ae),
                        .seats = Color::Hex(0xb23a34),
                        .doors = Blue.Shaded(0.8f)};
    saloon.Fit(model, shell);
    DrawRibs(model, saloon, {1.25f, 1.42f, 1.59f}, Blue);
    DrawVentilators(model, -7.5f, 7.5f, 6);
    FinishTrailer(model, shell);
}

/// The classic suburban unit, with its round, many-windowed nose and a searchlight in the roof's dome.
void Classes::Er2(Object& root) {
    RailModel model(root, CarChassis(54));
    const DriversCab cab{
        .eye = {0.1f, 2.92f, 8.8f}, .back = CabBack, .walls = Color::Hex(0xdfe0c8), .desk = Color::Hex(0x7c8f7a)};
    // The third number of a level sets the nose back at that height, up to 1.5 at the ridge.
    // frontPlan rounds it as seen from above: flat out to 0.42 of the half width, or 0.68 m, then
    // back by 0.3 at 1.3 m and by 0.9 at the sides. The centre window, 0.62 to either side, fits
    // the flat part.
    Shell shell({.rear = -End,
                 .front = End,
                 .levels = {{Sill, Side},
                            {2.35f, Side},
                            {Eaves, Side, 0.22f},
                            {3.92f, 1.36f, 0.48f},
                            {4.16f, 0.85f, 0.9f},
                            {Top, 0.3f, 1.5f}},
                 .frontPlan = {{0.42f, 0}, {0.8f, 0.3f}, {1, 0.9f}}},
                Er2Green);
    cab.Line(shell);
    DressEr2(model, shell, CabBack, CabCarDoor, 7);
    // The stripes run on to z = 11, past the nose at 10.5, so they wrap round the front. A side
    // shape has no limit in x and marks both sides at once.
    shell.Paint(SideShape({{8.3f, 2.35f}, {11, 2.35f}, {11, 2.06f}, {8.7f, 2.06f}}), Orange);
    shell.Paint(SideShape({{9.1f, 1.4f}, {11, 1.4f}, {11, 1.18f}, {9.4f, 1.18f}}), Orange);
    shell.Window(FrontPane(-0.62f, 0.62f, 2.5f, 3.35f, 0.08f).Ahead(9), DriversCab::WindowFrame);
    // A front pane has no limit in z, so Ahead(9) is needed to keep it off the rear wall.
    const Region corner = FrontPane(0.75f, 1.52f, 2.5f, 3.35f).Ahead(9);
    for (const Region& pane : {corner, corner.OtherSide()}) shell.Window(pane, DriversCab::WindowFrame);
    shell.Window(SidePane(8.35f, 9.25f, 2.5f, 3.2f, 0.08f), DriversCab::WindowFrame);

    Pilot(model, Sill, Underframe);
    model.BothSides([&] { Wiper(model, shell, 1.22f, 2.5f); });
    Lettering(model, U"ЭР2", shell.Nose(0, 1.61f), 0.22f, Axis::Forward, Ivory);
    Horns(model, {0.7f, 4.14f, 9});
    DrawVentilators(model, -3.5f, 6.5f, 5);
    Pantograph(model, {0, Top - 0.04f, -7.2f}, Collector::Diamond, Raised::Yes);
    // These are the head, tail and top lamps, in that order. The first two stand for pairs and so
    // lie off centre; the top one is single, at x = 0.
    FinishCabCar(model, shell, cab,
                 {shell.Nose(0.92f, 1.61f, 0.1f), shell.Nose(0.85f, 3.66f, 0.14f), shell.Nose(0, 3.88f, 0.3f), Roof});
}

void Classes::Er2Trailer(Object& root) {
    RailModel model(root, CarChassis(38));
    Shell shell(PlainCar(), Er2Green);
    // With no cab, the saloon reaches to End and the front door mirrors the rear one, which makes
    // room for 8 bays instead of 7.
    DressEr2(model, shell, End, DoorFromCenter, 8);
    DrawVentilators(model, -7.5f, 7.5f, 6);
    FinishTrailer(model, shell);
}

/// The modern unit: a red, bevelled face round a black windscreen mask.
void Classes::Ed4m(Object& root) {
    RailModel model(root, CarChassis(58));
    const DriversCab cab{.eye = {0.3f, 2.95f, 8.65f},
                         .back = CabBack,
                         .era = DriversCab::Era::Screens,
                         .walls = Color::Hex(0xdfe2e6),
                         .desk = Color::Hex(0x77808c)};
    Shell shell({.rear = -End,
                 .front = End,
                 .levels = {{Sill, Side, 0.12f},
                            {1.9f, Side},
                            {Eaves, Side, 0.55f},
                            {3.92f, 1.36f, 0.75f},
                            {4.16f, 0.85f, 1.05f},
                            {Top, 0.3f, 1.5f}},
                 .frontPlan = {{0.8f, 0}, {1, 0.45f}}},
                Ed4mGrey);
    cab.Line(shell);
    DressEd4m(model, shell, CabBack, CabCarDoor, 7);
    // Later paint covers earlier, so the order matters: red over the nose, then the black mask,
    // then a grey panel over the slate and red bands from DressEd4m. The mask's 1.28 stays within
    // the flat part of the face, which reaches 0.8 * 1.62 = 1.3.
    shell.Paint(SideShape({{7.75f, 1.9f}, {11, 1.9f}, {11, 4.4f}, {8.5f, 4.4f}}), Ed4mRed);
    shell.Paint(FrontPane(-1.28f, 1.28f, 2.36f, 3.48f, 0.1f).Ahead(9.5f), Soot);
    shell.Paint(Band(1.42f, 1.9f).Across(-1.28f, 1.28f).Ahead(9.5f), Ed4mGrey);
    shell.Window(FrontPane(-1.2f, 1.2f, 2.52f, 3.4f, 0.08f).Ahead(9.5f), {Rubber, 0.02f, 0.06f});
    // The front edge slants with the face and stays about 0.17 m behind it: the nose's side edge
    // is near 9.83 at the window's foot and 9.59 at its head.
    shell.Window(SideShape({{8.45f, 2.55f}, {8.45f, 3.25f}, {9.42f, 3.25f}, {9.66f, 2.55f}}), DriversCab::WindowFrame);

    Apron(model, Sill, Ed4mSlate);
    for (const float x : {1.1f, -0.4f}) Wiper(model, shell, x, 2.52f);
    // The facing matches the lean of the face, which goes back 0.55 m between the heights 1.9 and
    // 3.5: 0.55 / 1.6 = 0.34. If those levels change, it must change with them for the letters to
    // lie flat.
    Lettering(model, U"ЭД4М", shell.Nose(0, 2.12f), 0.2f, {0, 0.34f, 1}, Ivory);
    DrawVentilators(model, -3.5f, 1, 3);
    Pantograph(model, {0, Top - 0.04f, -7.2f}, Collector::SingleArm, Raised::Yes);
    FinishCabCar(
        model, shell, cab,
        {shell.Nose(0.72f, 1.66f, 0.06f), shell.Nose(1.08f, 1.66f, 0.06f), shell.Nose(0, 3.78f, 0.14f), Ed4mRed});
}

void Classes::Ed4mTrailer(Object& root) {
    RailModel model(root, CarChassis(41));
    Shell shell(PlainCar(), Ed4mGrey);
    DressEd4m(model, shell, End, DoorFromCenter, 9);
    DrawAirConditioner(model, -4.5f);
    FinishTrailer(model, shell);
}

}  // namespace Railway::Content
