/*
 * Draws the parts that dress a vehicle's shell, from ribs, doors and letters to ploughs, lamps and
 * roof gear. Apart from FitLamps, the functions just add shapes to the model they are given, in
 * the placement in force, and keep no state. Parts that belong to one end or one wall are drawn
 * for the front or the right, and the caller repeats them with AtRear, BothEnds or BothSides.
 * FitLamps also adds a LocoHeadlights to the vehicle's root and hands it the positions and sizes
 * of the lamps it draws, so that light and lens agree.
 */
#include "content/vehicles/Fittings.h"

#include "content/vehicles/Paints.h"
#include "game/trains/LocoHeadlights.h"

#include <map>

namespace Railway::Content {
namespace {

using namespace Paints;

constexpr float Proud = 0.012f;  ///< metres that a flat thing stands off the wall that it lies on
// The height that the top of a raised pantograph reaches, whatever roof it stands on.
constexpr float WireHeight = 6;
constexpr float InsulatorHeight = 0.26f;
constexpr float HeadLampSize = 0.26f, TailLampSize = 0.17f, TopLampSize = 0.36f;

/// Strokes between the keys of a numeric keypad, 7 at the top left; a blank lifts the pen.
const std::map<char32_t, std::string_view> Glyphs = {
    {U'0', "79317"}, {U'1', "82"},        {U'2', "796413"},  {U'3', "7931 56"},  {U'4', "846 93"}, {U'6', "971364"},
    {U'7', "792"},   {U'В', "1785 4631"}, {U'Д', "1893 13"}, {U'Л', "1893"},     {U'М', "17593"},  {U'П', "1793"},
    {U'Р', "17964"}, {U'Т', "79 82"},     {U'Ч', "746 93"},  {U'Э', "78621 56"}, {U'-', "46"},
};

void Lamp(Bodywork& work, Vec3 lens, float size, Color color, Color casing) {
    const float radius = size / 2, rim = radius + 0.04f;
    // The casing runs 0.45 m back from the lens so that it reaches into a sloping nose. Its rim, 4
    // cm wider than the lens, lies 12 mm behind it and shows as a dark ring.
    work.trim.Cylinder(lens - Vec3(0, 0, 0.45f), lens - Vec3(0, 0, Proud), rim, casing, 8, false);
    Disc(work.trim, lens - Vec3(0, 0, Proud), rim, Axis::Forward, Soot, 8);
    Disc(work.trim, lens, radius, Axis::Forward, color, 8);
}

void DrawLamps(Bodywork& work, const Lamps& lamps) {
    work.BothSides([&] {
        Lamp(work, lamps.head, HeadLampSize, Lens, lamps.casing);
        Lamp(work, lamps.tail, TailLampSize, RedLens, lamps.casing);
    });
    Lamp(work, lamps.top, TopLampSize, Lens, lamps.casing);
}

LocoHeadlights::EndSet LayoutOf(const Lamps& lamps, const Chassis& chassis) {
    // `LocoHeadlights` counts insets from just behind the coupler's tip, and sets the top lamp back a little more.
    const float face = chassis.CouplerDistance() - 0.3f, topFace = face - 0.25f;
    // Insets are measured back from the face, so a smaller z gives a larger one. With a coupler
    // distance of 10.8 the face is at 10.5, and a head lamp at z = 9.7 gets an inset of 0.8.
    return {.lampHeight = lamps.head.y,
            .lampSpread = lamps.head.x,
            .faceInset = face - lamps.head.z,
            .topLampHeight = lamps.top.y,
            .topLampInset = topFace - lamps.top.z,
            .lampSize = HeadLampSize,
            .tailHeight = lamps.tail.y,
            .tailSpread = lamps.tail.x,
            .tailInset = face - lamps.tail.z,
            .tailSize = TailLampSize};
}

void CollectorHead(Bodywork& work, float y) {
    // Two bars 0.28 m apart that bend down at the ends to meet in a shared point, 0.2 m lower.
    for (const float z : {-0.14f, 0.14f})
        Tube(work.body, {{-1, y - 0.2f, 0}, {-0.68f, y, z}, {0.68f, y, z}, {1, y - 0.2f, 0}}, Underframe, 0.035f);
}

}  // namespace

void Rib(Bodywork& work, float x, float y, float fromZ, float toZ, Color color) {
    constexpr float Size = 0.028f;
    for (const float up : {1.f, -1.f})
        work.trim.Face({{x, y + up * Size, fromZ}, {x, y + up * Size, toZ}, {x + Size, y, toZ}, {x + Size, y, fromZ}},
                       {1, up * 0.6f, 0}, color);
}

void Louvres(Bodywork& work, float x, Rect span, Color slats) {
    constexpr float Pitch = 0.17f;
    // The span lies on the side wall: its x is the vehicle's z, and its y is the height.
    const Vec2 middle = span.Center();
    Pane(work.body, {x + Proud, middle.y, middle.x}, span.Size(), Axis::Right, Rubber);
    // Slats are half a pitch tall, so the dark backing shows between them. Their number is rounded
    // and the spacing adapts: a height of 0.8 gives 4.7, so 5 slats about 0.158 apart.
    Spread(span.y + Pitch / 2, span.Max().y - Pitch / 2, RoundToInt(span.height / Pitch), [&](float y) {
        Pane(work.trim, {x + 0.035f, y, middle.x}, {span.width, Pitch / 2}, {1, 0.4f, 0}, slats);
    });
}

// The door is an outline with a handle and rails, laid on the wall; it cuts no opening in the
// shell.
void CrewDoor(Bodywork& work, float x, float z, float sill, float top) {
    constexpr float HalfWidth = 0.33f;
    const float wall = x + Proud, rail = x + 0.05f;
    Stroke(work.trim, {wall, top, z - HalfWidth}, {wall, top, z + HalfWidth}, 0.025f, Axis::Right, Rubber);
    Pane(work.trim, {wall, sill + 0.8f, z + 0.2f}, {0.14f, 0.04f}, Axis::Right, Steel);
    for (const float side : {-1.f, 1.f}) {
        const float edge = z + side * HalfWidth;
        Stroke(work.trim, {wall, sill, edge}, {wall, top, edge}, 0.025f, Axis::Right, Rubber);
        Tube(work.trim, {{rail, sill, edge + side * 0.1f}, {rail, sill + 1.35f, edge + side * 0.1f}}, Ivory);
    }
    Ladder(work, {x - 0.06f, 0.45f, z}, {x - 0.06f, sill - 0.1f, z}, {0, 0, 0.25f}, 3, Iron);
}

void Ladder(Bodywork& work, Vec3 foot, Vec3 head, Vec3 halfRung, int rungs, Color color) {
    for (const Vec3 side : {halfRung, -halfRung}) Tube(work.trim, {foot + side, head + side}, color, 0.03f);
    for (int rung = 0; rung < rungs; ++rung) {
        // Dividing by `rungs`, not by `rungs - 1`, keeps the head free of a rung: three of them
        // stand at 0, 1/3 and 2/3 of the way up.
        const Vec3 middle = Lerp(foot, head, static_cast<float>(rung) / static_cast<float>(rungs));
        Tube(work.trim, {middle - halfRung, middle + halfRung}, color, 0.03f);
    }
}

void Handrail(Bodywork& work, Vec3 from, Vec3 to, int posts, Color color) {
    const Vec3 height(0, 0.95f, 0);
    Tube(work.trim, {from + height, to + height}, color, 0.03f);
    // Spread includes both ends, so the rail has a post under its first and last point.
    Spread(0, 1, posts, [&](float t) { Tube(work.trim, {Lerp(from, to, t), Lerp(from, to, t) + height}, color); });
}

void Lettering(Bodywork& work, std::u32string_view text, Vec3 center, float height, Vec3 facing, Color color) {
    // The frame looks into the wall, so a negative z in it stands out from the surface.
    const Quat frame = LookRotation(-facing);
    const float advance = height * 0.88f, pen = height * 0.17f;
    // Centres the text: four letters 0.24 high are 0.2112 apart, so the first one starts at
    // -0.3168.
    float x = -advance * static_cast<float>(text.size() - 1) / 2;
    const auto point = [&](char key) {
        const int index = key - '1';
        // Key 7 has index 6, which gives column -1 and row 1, the top left; key 3 gives column 1
        // and row -1, the bottom right.
        const int column = index % 3 - 1, row = index / 3 - 1;
        return center + frame * Vec3(x + column * height * 0.26f, row * height / 2, -Proud);
    };
    for (const char32_t letter : text) {
        // `at` throws for a character without a glyph, so new lettering may need an entry in the
        // table first.
        const std::string_view keys = Glyphs.at(letter);
        for (std::size_t i = 1; i < keys.size(); ++i) {
            // A blank spoils the pair on either side of it: "7931 56" draws 7-9, 9-3, 3-1 and then
            // 5-6.
            if (keys[i - 1] == ' ' || keys[i] == ' ') continue;
            // Half a pen's width more at both ends fills the corners where strokes meet.
            // Neighbouring keys must differ, or there is no direction to normalise.
            const Vec3 from = point(keys[i - 1]), to = point(keys[i]), overlap = Normalized(to - from) * (pen / 2);
            Stroke(work.trim, from - overlap, to + overlap, pen, facing, color);
        }
        x += advance;
    }
}

void SideLettering(Bodywork& work, std::u32string_view text, Vec3 center, float height, Color color) {
    // Each side gets its own facing, because mirrored letters would read backwards.
    for (const float side : {1.f, -1.f})
        Lettering(work, text, {center.x * side, center.y, center.z}, height, Axis::Right * side, color);
}

void Pilot(RailModel& model, float top, Color beam) {
    constexpr int Stripes = 4;
    constexpr float BeamBottom = 0.8f, BladeBottom = 0.18f;
    const float end = model.chassis.halfLength, halfWidth = model.chassis.halfWidth - 0.22f;
    Slab(model.body, {-halfWidth, BeamBottom, end - 1.1f}, {halfWidth, top, end - 0.12f}, beam);
    model.BothSides([&] {
        // `share` goes from 0 at the centre line to 1 at the side. The foot runs from 0.22 ahead
        // of the body's end to 0.23 behind it, while the top stays 0.14 to 0.24 behind, which
        // makes a wedge with its point at the bottom centre.
        const auto blade = [&](float share, bool bottom) {
            return Vec3(halfWidth * share, bottom ? BladeBottom : BeamBottom,
                        end - 0.14f + (bottom ? 0.36f - 0.45f * share : -0.1f * share));
        };
        for (int stripe = 0; stripe < Stripes; ++stripe) {
            const float from = static_cast<float>(stripe) / Stripes, to = from + 1.f / Stripes;
            model.body.Face({blade(from, true), blade(to, true), blade(to, false), blade(from, false)},
                            {0.25f, 0.3f, 1}, stripe % 2 == 0 ? Red : Ivory);
        }
        model.body.Face({blade(1, true), blade(1, false), {halfWidth, BeamBottom, end - 0.9f}}, Axis::Right,
                        Underframe);
        model.trim.Face({blade(0, true), blade(1, true), blade(1, false), blade(0, false)}, Axis::Back, Soot);
    });
}

void Apron(RailModel& model, float top, Color color) {
    const float end = model.chassis.halfLength, halfWidth = model.chassis.halfWidth;
    // A separate shell that has to meet the body above. Its top level and front plan repeat the
    // values of the Ep20's shell at the sill, so a change to one needs the same in the other.
    Shell apron({.rear = end - 1.7f,
                 .front = end,
                 .levels = {{0.22f, halfWidth - 0.2f, 0.05f, 0.5f},
                            {0.6f, halfWidth - 0.1f, 0.25f, 0.3f},
                            {top, halfWidth, 0.14f}},
                 .frontPlan = {{0.45f, 0}, {0.84f, 0.2f}, {1, 0.65f}}},
                color);
    apron.Paint(Region().Below(0.6f), Underframe);
    apron.Pinstripe(FrontPane(-0.45f, 0.45f, 0.7f, top).Ahead(end - 1), Soot);
    apron.Draw(model);
}

void Buffers(RailModel& model) {
    const float end = model.chassis.halfLength;
    model.BothSides([&] {
        Tube(model.trim, {{0.88f, 1.05f, end - 0.2f}, {0.88f, 1.05f, end + 0.28f}}, Underframe, 0.12f);
        // The head begins 8 cm before the stem ends, so the two overlap without a gap.
        model.trim.Taper({0.88f, 1.05f, end + 0.2f}, {0.88f, 1.05f, end + 0.3f}, 0, 0.22f, Iron, 8);
    });
}

void Gangway(RailModel& model, float floor) {
    const float end = model.chassis.halfLength, tip = model.chassis.CouplerDistance() - 0.02f;
    Slab(model.body, {-0.62f, floor - 0.05f, end + Proud}, {0.62f, floor + 2.2f, tip}, Rubber);
    Pane(model.trim, {0, floor + 1.05f, tip + Proud}, {0.8f, 1.9f}, Axis::Forward, Roof);
    // The window is 18 mm beyond the tip, and the tip 20 mm short of the coupler distance, so the
    // whole gangway stays behind that.
    Pane(model.trim, {0, floor + 1.45f, tip + 1.5f * Proud}, {0.46f, 0.65f}, Axis::Forward, DarkGlass);
}

void Wiper(Bodywork& work, const Shell& shell, float x, float y) {
    // The ends of the arm and of the blade are placed on the nose one by one, so the wiper follows
    // a curved windscreen.
    Tube(work.trim, {shell.Nose(x, y - 0.06f, 0.03f), shell.Nose(x - 0.22f, y + 0.055f, 0.04f)}, Soot, 0.009f);
    Tube(work.trim, {shell.Nose(x - 0.06f, y + 0.04f, 0.03f), shell.Nose(x - 0.4f, y + 0.075f, 0.03f)}, Soot, 0.012f);
}

void FitLamps(RailModel& model, const Lamps& front, const std::optional<Lamps>& rear) {
    LocoHeadlights& headlights = model.root.Add<LocoHeadlights>();
    DrawLamps(model, front);
    headlights.SetEnd(0, LayoutOf(front, model.chassis));
    if (rear) {
        model.AtRear([&] { DrawLamps(model, *rear); });
        // The rear lamps are also given in front-end coordinates: AtRear turns the drawn ones, and
        // the layout measures its insets from the same face.
        headlights.SetEnd(1, LayoutOf(*rear, model.chassis));
    } else {
        // An end with a gangway shows only marker lamps beside it.
        const Vec3 marker(1.2f, 1.7f, model.chassis.halfLength);
        LocoHeadlights::EndSet markers = LayoutOf({marker, marker + Vec3(0, 1.3f, 0), {}, {}}, model.chassis);
        // The top lamp's position was left empty above, so its inset means nothing and the lamp
        // has to be off.
        markers.topLamp = false;
        headlights.SetEnd(1, markers);
    }
}

void Fan(Bodywork& work, Vec3 base, float radius, Color casing) {
    const Vec3 top = base + Vec3(0, 0.16f, 0);
    // Starts 0.15 m below the base, so that no gap shows on a curved roof.
    work.trim.Cylinder(base - Vec3(0, 0.15f, 0), top, radius, casing, 10, false);
    Disc(work.body, top, radius, Axis::Up, Soot, 10);
    // The strokes cross the hub from one side to the other, so three of them, at 0, 60 and 120
    // degrees, make six blades.
    Spread(0, 120, 3, [&](float yaw) {
        const Vec3 blade = Euler(0, yaw, 0) * Vec3(radius * 0.85f, 0, 0), hub = top + Vec3(0, Proud, 0);
        Stroke(work.trim, hub - blade, hub + blade, radius * 0.24f, Axis::Up, Roof);
    });
}

void Exhaust(Bodywork& work, Vec3 base, float radius, float height) {
    const Vec3 top = base + Vec3(0, height, 0);
    work.body.Taper(base, top, radius * 1.2f, radius, Underframe, 8, false);
    Disc(work.body, top, radius, Axis::Up, Color::Black, 8);
}

void Horns(Bodywork& work, Vec3 base) {
    work.trim.Taper(base + Vec3(0, 0.08f, -0.3f), base + Vec3(0, 0.1f, 0.3f), 0, 0.09f, Red, 5);
    work.trim.Taper(base + Vec3(0.2f, 0.06f, -0.3f), base + Vec3(0.2f, 0.08f, 0.12f), 0, 0.07f, Red, 5);
}

void Insulator(Bodywork& work, Vec3 base) {
    // Sinks 0.1 m below the base, and rises to the height at which Busbar and Pantograph lay their
    // bars.
    work.trim.Taper(base - Vec3(0, 0.1f, 0), base + Vec3(0, InsulatorHeight, 0), 0.12f, 0.05f, Porcelain, 4, false);
}

void Busbar(Bodywork& work, Vec3 from, Vec3 to, int insulators) {
    const Vec3 lift(0, InsulatorHeight, 0);
    Tube(work.trim, {from + lift, to + lift}, Red, 0.035f);
    Spread(0, 1, insulators, [&](float t) { Insulator(work, Lerp(from, to, t)); });
}

void Reservoir(Bodywork& work, Vec3 center, float radius, float length, Color color) {
    work.trim.Cylinder(center - Vec3(0, 0, length / 2), center + Vec3(0, 0, length / 2), radius, color, 6);
}

void BellyTank(Bodywork& work, float top, float halfLength, Color color) {
    Mound(work.body, {-1.4f, top, -halfLength}, {1.4f, 0.62f, halfLength}, {}, color);
    Mound(work.body, {-1.4f, 0.62f, -halfLength}, {1.4f, 0.28f, halfLength}, {0.3f, 0}, color);
    work.BothSides([&] { Disc(work.trim, {1.4f + Proud, top - 0.3f, halfLength - 0.4f}, 0.11f, Axis::Right, Red, 6); });
}

void Pantograph(Bodywork& work, Vec3 base, Collector kind, Raised raised) {
    // These heights count from the base, so `base.y` must be the true height on the vehicle. From
    // 4.4 the raised head is at 1.565, and the bar's radius of 0.035 brings its top to 6. Lowered,
    // it rests 0.3 above the frame.
    const float foot = InsulatorHeight, head = raised == Raised::Yes ? WireHeight - base.y - 0.035f : foot + 0.3f;
    // The knee follows the head: raised from 4.4 it is at about 0.886, lowered at 0.404. Folded
    // arms lie flatter, so the knee then reaches farther out.
    const float knee = Lerp(foot, head, 0.48f), reach = raised == Raised::Yes ? 1.05f : 1.35f;
    work.At(base, [&] {
        work.BothSides([&] {
            Tube(work.trim, {{0.5f, foot, -0.7f}, {0.5f, foot, 0.7f}}, Red, 0.05f);
            for (const float z : {-0.65f, 0.65f}) Insulator(work, {0.5f, 0, z});
        });
        for (const float z : {-0.45f, 0.45f}) Tube(work.trim, {{-0.5f, foot, z}, {0.5f, foot, z}}, Red, 0.05f);
        if (kind == Collector::Diamond) {
            for (const float end : {-1.f, 1.f}) {
                const Vec3 joint(0.5f, knee, end * reach);
                work.BothSides([&] {
                    Tube(work.body, {{0.5f, foot, end * 0.45f}, joint, {0.3f, head, 0}}, Red, 0.035f);
                });
                // One line makes the bar between the two knees and a brace from the left knee up
                // to the right of the head. Inside BothSides it would be doubled.
                Tube(work.trim, {joint, joint * Vec3(-1, 1, 1), {0.3f, head, 0}}, Red);
            }
        } else {
            // The knee is at positive z alone, so this kind has a direction, and the caller turns
            // the placement to face it the other way.
            Tube(work.body, {{0, foot, -0.45f}, {0, knee, reach}}, Red, 0.07f);
            work.BothSides([&] { Tube(work.body, {{0.04f, knee, reach}, {0.35f, head, 0}}, Red, 0.035f); });
        }
        CollectorHead(work, head);
    });
}

}  // namespace Railway::Content
