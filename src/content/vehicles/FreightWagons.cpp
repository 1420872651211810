/*
 * Builds four bogie wagons. Each function makes a RailModel on the given root, which brings the
 * wheels, couplers and collider, then draws a frame and a body into it and closes with Finish.
 * WagonChassis and DrawFrame give them one width, deck height and bogie overhang. What goes into
 * model.body shows at any distance, model.trim only near by and model.distant only far off, so
 * large shapes belong in body and small ones in trim.
 */
#include "content/vehicles/Classes.h"
#include "content/vehicles/Fittings.h"
#include "content/vehicles/Paints.h"
#include "game/trains/RailCar.h"

namespace Railway::Content {
namespace {

using namespace Paints;

constexpr float Side = 1.5f, Solebar = 1.05f, Deck = 1.3f;

// The bogies sit a fixed distance from the ends, so their spacing follows the length: a half
// length of 7.5 gives (7.5 - 2.1) * 2 = 10.8 m. The half length has to exceed 2.1 for the spacing
// to stay positive.
Chassis WagonChassis(float halfLength, float height, float tonnes) {
    constexpr float Overhang = 2.1f;  ///< metres from a bogie's centre to the wagon's end
    return {halfLength, Side, height, (halfLength - Overhang) * 2, tonnes, Bogie::Freight};
}

/// An open frame: two solebars and the headstocks, with a step at each corner.
void DrawFrame(RailModel& model, Color color) {
    const float end = model.chassis.halfLength;
    model.BothSides([&] { Slab(model.body, {Side - 0.2f, Solebar, -end + 0.25f}, {Side, Deck, end - 0.25f}, color); });
    Slab(model.body, {-0.3f, 0.85f, -end + 0.25f}, {0.3f, Deck - 0.04f, end - 0.25f}, Underframe);
    model.BothEnds([&] {
        Slab(model.body, {-Side, Solebar - 0.1f, end - 0.25f}, {Side, Deck, end}, color);
        Ladder(model, {Side - 0.04f, 0.5f, end - 0.55f}, {Side - 0.04f, Solebar, end - 0.55f}, {0, 0, 0.22f}, 2, Ivory);
    });
}

// Comes last in each wagon: model.Finish copies what has been drawn into meshes, so a shape added
// later would not show.
void Finish(RailModel& model, RailCarType type) {
    model.root.Add<RailCar>().SetCarType(type);
    model.Finish();
}

}  // namespace

void Classes::TimberCar(Object& root) {
    constexpr Color Green = Color::Hex(0x33705a), Plank = Color::Hex(0xb98b56);
    constexpr float End = 7.5f, Top = 3.9f;
    RailModel model(root, WagonChassis(End, Top, 23));
    DrawFrame(model, Green);
    constexpr int Planks = 18;
    constexpr float PlankLength = (End - 0.25f) * 2 / Planks;
    // Far off, this one patch stands in for the planks, which are trim and drop out there.
    Patch(model.distant, {0, Deck, 0}, {2.6f, End * 2}, Plank);
    // The offset of 8.5 planks centres the row: plank 0 lies at -6.85, with its outer edge at
    // -7.25 against the headstock. i * 5 % 3 runs 0, 2, 1 and repeats, so neighbours differ, with
    // shades of 1, 0.86 and 0.93.
    for (int i = 0; i < Planks; ++i)
        Patch(model.trim, {0, Deck, PlankLength * (static_cast<float>(i) - (Planks - 1) / 2.f)}, {2.6f, PlankLength},
              Plank.Shaded(1 - 0.07f * static_cast<float>(i * 5 % 3)));
    Spread(-5.9f, 5.9f, 6, [&](float z) {
        Mound(model.trim, {-Side, Deck, z - 0.14f}, {Side, Deck + 0.16f, z + 0.14f}, {}, Green);
        model.BothSides([&] {
            Mound(model.body, {Side - 0.18f, Solebar, z - 0.13f}, {Side + 0.04f, Top - 0.4f, z + 0.13f}, Vec2(0.04f),
                  Green);
            Mound(model.trim, {Side - 0.14f, Top - 0.4f, z - 0.09f}, {Side, Top, z + 0.09f}, Vec2(0.015f), Yellow);
        });
    });
    model.BothEnds([&] {
        Slab(model.body, {-1.4f, Deck, End - 0.25f}, {1.4f, 3.4f, End - 0.17f}, Green);
        Spread(-1.3f, 1.3f, 4, [&](float x) {
            Mound(model.trim, {x - 0.08f, Deck, End - 0.2f}, {x + 0.08f, 3.5f, End}, {0, 0.04f}, Green.Shaded(0.8f));
        });
    });
    model.BothSides([&] { Mound(model.body, {1.2f, Solebar, -3.6f}, {1.45f, 0.6f, 3.6f}, {0, 1.3f}, Green); });
    Finish(model, RailCarType::Timber);
}

void Classes::Boxcar(Object& root) {
    constexpr Color Oxide = Color::Hex(0xa8492f), Framing = Color::Hex(0x823523);
    constexpr float End = 7.5f, Wall = 1.44f, Eaves = 3.85f, Top = 4.4f;
    RailModel model(root, WagonChassis(End, Top, 25));
    DrawFrame(model, Underframe);
    Shell shell(
        {.front = End - 0.08f, .levels = {{Deck, Wall}, {Eaves, Wall}, {4.22f, 1}, {Top, 0.3f}}, .doubleEnded = true},
        Oxide);
    // The end walls stand at 7.42, 2 cm beyond this region, so they keep the body colour above the
    // eaves too.
    shell.Paint(Region().Above(Eaves).Along(-End + 0.1f, End - 0.1f), Roof);
    shell.Draw(model);
    Spread(-6, 6, 7, [&](float z) {
        model.BothSides([&] {
            Tube(model.trim, {{Wall, Eaves, z}, {1, 4.22f, z}, {0, Top + 0.03f, z}}, Steel, 0.04f);
        });
    });
    model.BothEnds([&] {
        model.BothSides([&] {
            Spread(1.9f, End - 0.15f, 5, [&](float z) {
                Tube(model.trim, {{Wall, Deck, z}, {Wall, Eaves, z}}, Framing, 0.08f);
            });
            // The inverted V joins the first three posts: five of them from 1.9 to 7.35 stand 1.36
            // apart, at 1.9, 3.26 and 4.62. If the posts move, these numbers must follow.
            Tube(model.trim, {{Wall, Deck, 1.9f}, {Wall, Eaves, 3.26f}, {Wall, Deck, 4.62f}}, Framing, 0.06f);
            Louvres(model, Wall, {6.25f, 3.2f, 0.85f, 0.36f}, Steel);
        });
        for (const float y : {2.f, 2.7f, 3.4f})
            Tube(model.trim, {{-Wall, y, End - 0.08f}, {Wall, y, End - 0.08f}}, Framing, 0.08f);
        Ladder(model, {0.95f, Deck, End + 0.03f}, {0.95f, 4.1f, End + 0.03f}, {0.2f, 0, 0}, 6, Ivory);
    });
    // The door is centred on z = 0, so it stays outside BothEnds, which would draw it twice. Its
    // rail is 6.4 m long, twice the door's width, and the seam lies 1 cm proud of the panel.
    model.BothSides([&] {
        Slab(model.body, {Wall, Deck + 0.05f, -1.6f}, {Wall + 0.09f, 3.65f, 1.6f}, Color::Hex(0xc4683c));
        Tube(model.trim, {{Wall + 0.06f, 3.72f, -3.2f}, {Wall + 0.06f, 3.72f, 3.2f}}, Underframe, 0.05f);
        Stroke(model.trim, {Wall + 0.1f, Deck + 0.05f, 0}, {Wall + 0.1f, 3.65f, 0}, 0.05f, Axis::Right, Soot);
        for (const float y : {1.9f, 2.5f, 3.1f}) Rib(model, Wall + 0.09f, y, -1.6f, 1.6f, Framing);
    });
    SideLettering(model, U"2461", {Wall, 2.6f, -5.3f}, 0.26f, Ivory);
    Reservoir(model, {0.8f, 0.78f, 0}, 0.25f, 1.4f, Iron);
    Finish(model, RailCarType::Boxcar);
}

void Classes::Hopper(Object& root) {
    constexpr Color Ochre = Color::Hex(0xd99a2b), Rust = Color::Hex(0x7a5138);
    constexpr float End = 6.3f, Wall = 1.45f, Rim = 3.75f;
    RailModel model(root, WagonChassis(End, Rim, 24));
    DrawFrame(model, Underframe);
    // The third number sets the end back from front: it stands at 5.9 - 2.5 = 3.4 at the deck, at
    // 4.45 at a height of 2 m, and at the full 5.9 from 3 m up.
    Shell shell(
        {.front = 5.9f, .levels = {{Deck, 1.25f, 2.5f}, {2, Wall, 1.45f}, {3, Wall}, {Rim, Wall}}, .doubleEnded = true},
        Ochre);
    shell.Line({}, Rust);
    shell.Paint(Band(3.2f, 3.45f), Ivory);
    // Opens the top: the region above 3.74 takes in the flat lid at 3.75, and the rim slabs cover
    // the cut edge.
    shell.Doorway(Region().Above(Rim - 0.01f), Rust);
    shell.Draw(model, model.trim);
    model.BothSides([&] {
        Slab(model.trim, {Wall - 0.08f, Rim - 0.06f, -5.95f}, {Wall + 0.1f, Rim + 0.06f, 5.95f}, Ochre.Shaded(0.85f));
        Spread(-4.2f, 4.2f, 7, [&](float z) {
            Mound(model.trim, {Wall - 0.06f, Deck, z - 0.07f}, {Wall + 0.08f, Rim, z + 0.07f}, {}, Ochre.Shaded(0.85f));
        });
    });
    model.BothEnds([&] {
        Slab(model.trim, {-Wall, Rim - 0.06f, 5.82f}, {Wall, Rim + 0.05f, 5.98f}, Ochre.Shaded(0.85f));
        Mound(model.body, {-1.2f, Deck, 0.15f}, {1.2f, 0.35f, 2.7f}, {0.4f, 0.8f}, Ochre.Shaded(0.7f));
        model.BothSides([&] {
            // The last point has to meet the sloping end: at a height of 2.2 the slope is set back
            // 1.16 and stands at 4.74, so the strut stops just inside it at 4.7.
            Tube(model.body, {{1.38f, 3, 5.85f}, {1.38f, Deck, 5.85f}, {1.38f, 2.2f, 4.7f}}, Underframe, 0.08f);
        });
        Ladder(model, {0.6f, Deck, 6.05f}, {0.6f, Rim, 6.05f}, {0.22f, 0, 0}, 6, Ivory);
        Tube(model.trim, {{-Wall, Rim - 0.1f, 1.4f}, {Wall, Rim - 0.1f, 1.4f}}, Rust, 0.08f);
    });
    Reservoir(model, {-0.6f, Deck + 0.28f, 5.2f}, 0.28f, 1.1f, Iron);
    SideLettering(model, U"730", {Wall, 2.6f, 0.7f}, 0.28f, Soot);
    Finish(model, RailCarType::Ore);
}

void Classes::TankCar(Object& root) {
    constexpr Color Tank = Color::Hex(0xd9dde0);
    constexpr float End = 6, Radius = 1.45f, Middle = 2.8f, Top = Middle + Radius, Barrel = 4.9f;
    constexpr int Facets = 14;
    RailModel model(root, WagonChassis(End, Top, 24));
    DrawFrame(model, Underframe);
    // Draws one stretch of the barrel. Each has to start with the radius its neighbour ended with,
    // and all share Facets, or the joints would gape: 1.45 up to z = 4.9, 1.04 at 5.32, then a
    // point at 5.6.
    const auto course = [&](float from, float to, float fromRadius, float toRadius, Color color) {
        model.body.Taper({0, Middle, from}, {0, Middle, to}, fromRadius, toRadius, color, Facets, false);
    };
    course(-0.9f, 0.9f, Radius, Radius, Orange);
    model.BothEnds([&] {
        course(0.9f, Barrel, Radius, Radius, Tank);
        course(Barrel, Barrel + 0.42f, Radius, Radius * 0.72f, Tank);
        course(Barrel + 0.42f, Barrel + 0.7f, Radius * 0.72f, 0, Orange);
        model.trim.Cylinder({0, Middle, 3.8f}, {0, Middle, 3.95f}, Radius + 0.02f, Underframe, Facets, false);
        Mound(model.body, {-1.3f, Deck, 3.5f}, {1.3f, 2.05f, 4.25f}, {0.1f, 0.15f}, Underframe);
        Handrail(model, {-1.4f, Deck, End - 0.08f}, {1.4f, Deck, End - 0.08f}, 3, Yellow);
    });
    model.body.Cylinder({0, Top - 0.15f, 0}, {0, Top + 0.38f, 0}, 0.42f, Iron, 8);
    model.BothSides([&] {
        Slab(model.trim, {0.5f, Top - 0.05f, -0.8f}, {1.3f, Top, 0.8f}, Iron);
        Ladder(model, {Side + 0.04f, Deck, 0}, {Side, Top - 0.6f, 0}, {0, 0, 0.25f}, 6, Underframe);
        // The rails carry on from the ladder, whose half rung is the same 0.25, and come down at z
        // = ±0.75, within the platform's 0.8.
        for (const float z : {-0.25f, 0.25f})
            Tube(model.trim,
                 {{Side, Top - 0.6f, z}, {1.25f, Top + 0.55f, z}, {0.7f, Top + 0.55f, z * 3}, {0.7f, Top, z * 3}},
                 Yellow);
    });
    Finish(model, RailCarType::Liquid);
}

}  // namespace Railway::Content
