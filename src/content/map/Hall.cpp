/*
 * Draws buildings out of blocks, prisms and thin panes. A hall puts up its plinth, walls and
 * cornice first, then turns the mesh's frame to each side in succession, so that one facade
 * routine, which knows only a wall facing -z, serves all four, and closes with the roof. No
 * openings are cut: doors and windows are panes stacked in front of the solid wall, and their
 * order depends on the distance of each layer.
 */
#include "content/map/Hall.h"

#include "content/map/Shapes.h"

namespace Railway::Content {

namespace {

// Windows use layers 1 to 3 and doors 3 to 5. Overlapping panes need different layers, or they
// flicker against each other.
constexpr float Relief = 0.05f;                  ///< metres between the layers that are drawn on a wall
constexpr float Plinth = 0.55f, Footing = 1.5f;  ///< metres above and below the ground
constexpr float Eaves = 0.6f, ToothLength = 9;   ///< metres
constexpr float GateWidth = 2.5f;                ///< metres from which a door is a roller shutter

void DrawDoor(LowPolyMesh& m, const Hall& hall, Vec3 sill) {
    const Vec3 middle = sill + Axis::Up * (hall.door.y / 2), out = Axis::Back * Relief;
    Pane(m, middle + out * 3.f, hall.door + 0.4f, Axis::Back, hall.trim);
    Pane(m, middle + out * 4.f, hall.door, Axis::Back, hall.doorColor);
    // Slats of a roller shutter, ending short of the lintel: a door 3 m high gets them at 0.8, 1.6
    // and 2.4 m.
    if (hall.door.x >= GateWidth)
        for (float y = 0.8f; y < hall.door.y - 0.2f; y += 0.8f)
            Pane(m, sill + Axis::Up * y + out * 5.f, {hall.door.x, 0.08f}, Axis::Back, hall.doorColor.Shaded(0.7f));
    Block(m, sill + Vec3(0, hall.door.y + 0.25f, -0.2f), {0.45f, 0.18f, 0.3f}, Hue::Lamplight);
}

/// The wall that faces -z and passes through the origin.
void DrawFacade(LowPolyMesh& m, const Hall& hall, float width, bool hasDoors) {
    // A pitch of 0 means a blank wall, which counts as a single bay and is never divided by the
    // pitch.
    const bool glazed = hall.windows.pitch > 0;
    // Rounding down stretches the pitch to fill the wall: 20 m at 3.2 m gives 6 bays of 3.33 m.
    const int bays = glazed ? std::max(1, FloorToInt(width / hall.windows.pitch)) : 1;
    const float bayWidth = width / static_cast<float>(bays), storey = hall.size.y / static_cast<float>(hall.floors);
    for (int bay = 0; bay < bays; ++bay) {
        const float x = (static_cast<float>(bay) + 0.5f) * bayWidth - width / 2;
        // With `doorEvery` at 3, bays 1, 4 and 7 get doors. A single door in an even number of
        // bays stands half a bay off the middle.
        const bool door =
            hasDoors && (hall.doorEvery > 0 ? bay % hall.doorEvery == hall.doorEvery / 2 : bay == bays / 2);
        if (door) DrawDoor(m, hall, {x, 0, 0});
        // Piers stand on the borders between bays. Bay 0 has none, because the corner posts stand
        // there.
        if (hall.piers && bay > 0) Block(m, {x - bayWidth / 2, 0, 0}, {0.5f, hall.size.y, 0.36f}, hall.trim);
        for (int floor = 0; glazed && floor < hall.floors; ++floor) {
            const float y = (static_cast<float>(floor) + 0.56f) * storey;
            // Drops a window whose lower edge is less than half a metre above the door. With 3 m
            // storeys, 1.6 m windows and a 2.3 m door, the lower edges lie at 0.88 m, which is
            // skipped, and 3.88 m, which stays.
            if (door && y - hall.windows.size.y / 2 < hall.door.y + 0.5f) continue;
            // One window in five stays dark. The choice depends only on bay and floor, so the
            // recipe draws the same every time it is run.
            hall.windows.Draw(m, {x, y, 0}, Axis::Back, (bay * 3 + floor * 2) % 5 != 4);
        }
    }
}

void DrawSawteeth(LowPolyMesh& m, const Hall& hall) {
    // Teeth are stretched to fill the length: 40 m gives 4 teeth of 10 m.
    const int teeth = std::max(1, RoundToInt(hall.size.z / ToothLength));
    const float length = hall.size.z / static_cast<float>(teeth), half = hall.size.x / 2;
    for (int i = 0; i < teeth; ++i) {
        // The frame stands at the tooth's +z end, and the quarter turn lays the profile's x
        // towards -z. So the upright, glazed side of each tooth faces +z.
        const Posed tooth(m, {0, hall.size.y, (static_cast<float>(i) + 1) * length - hall.size.z / 2}, 90);
        Prism(m, {{0, 0}, {length, 0}, {0, hall.rise}}, -half, half, hall.wall);
        Prism(m, {{length, 0}, {length, 0.2f}, {-0.3f, hall.rise + 0.3f}, {-0.3f, hall.rise + 0.1f}}, -half - 0.3f,
              half + 0.3f, hall.roof);
        Pane(m, {-Relief, hall.rise / 2, 0}, {hall.size.x - 2, hall.rise * 0.6f}, Axis::Left, Hue::LitGlass);
    }
}

void DrawRoof(LowPolyMesh& m, const Hall& hall) {
    const Vec3 top = Axis::Up * hall.size.y, span(hall.size.x, hall.rise, hall.size.z);
    const Vec2 plan = OnMap(hall.size);
    switch (hall.shape) {
    case Hall::Roof::Gable: return GableRoof(m, top, span, hall.wall, hall.roof, Eaves);
    case Hall::Roof::Vault: return VaultRoof(m, top, span, hall.wall, hall.roof);
    case Hall::Roof::Sawtooth: return DrawSawteeth(m, hall);
    case Hall::Roof::Hip:
        m.Box(top, AtHeight(plan + 2 * Eaves, 0.2f), hall.trim);
        // The ridge is as long as the plan exceeds its width, which makes all four slopes equally
        // steep: 10 by 16 m has a ridge of 6 m. A square plan comes to a point.
        return Frustum(m, top + Axis::Up * 0.1f, plan + 2 * Eaves, {0, std::max(0.f, plan.y - plan.x)}, hall.rise,
                       hall.roof);
    case Hall::Roof::Flat:
        m.Box(top + Axis::Up * 0.2f, AtHeight(plan + 0.6f, 0.5f), hall.trim);
        Block(m, top, AtHeight(plan - 0.4f, 0.55f), hall.roof);
        return Block(m, top + Vec3(plan.x / 6, 0.5f, plan.y / 5), AtHeight(glm::min(plan / 4.f, 3.f), 1), Hue::Steel);
    }
}

}  // namespace

void WindowStyle::Draw(LowPolyMesh& m, Vec3 center, Vec3 normal, bool lit) const {
    const auto pane = arched ? ArchedPane : Pane;
    const Vec3 out = normal * Relief;
    pane(m, center + out, size + 0.3f, normal, frame);
    // A lit pane keeps the colour of its own style and takes only the alpha, which carries the
    // glow, from `LitGlass`.
    pane(m, center + out * 2.f, size, normal, lit ? glass.WithAlpha(Hue::LitGlass.a) : glass);
    Pane(m, center + out * 3.f, {0.09f, size.y}, normal, frame);
    Pane(m, center + out * 3.f + Axis::Up * (size.y / 6), {size.x, 0.09f}, normal, frame);
}

void Hall::operator()(LowPolyMesh& m) const {
    Block(m, Axis::Down * Footing, {size.x + 0.2f, Footing + Plinth, size.z + 0.2f}, Hue::Stone);
    Block(m, {}, size, wall);
    Block(m, Axis::Up * (size.y - 0.35f), {size.x + 0.24f, 0.3f, size.z + 0.24f}, trim);
    for (const float side : {-1.f, 1.f}) {
        for (const float end : {-1.f, 1.f})
            Block(m, {side * (size.x / 2 - 0.1f), 0, end * (size.z / 2 - 0.1f)}, {0.5f, size.y - 0.1f, 0.5f}, trim);
        {
            // Turns the facade's -z outwards, to +x or -x. The braces end this pose before the
            // next one begins.
            const Posed longSide(m, {side * size.x / 2, 0, 0}, -90 * side);
            DrawFacade(m, *this, size.z, true);
        }
        // No turn for the end at -z, half a turn for the one at +z.
        const Posed shortSide(m, {0, 0, side * size.z / 2}, 90 + 90 * side);
        DrawFacade(m, *this, size.x, false);
    }
    DrawRoof(m, *this);
}

void ClockFace(LowPolyMesh& m, Vec3 center, float radius, Vec3 normal) {
    // Scaled by the radius, so all measures below are fractions of it, and local +z points into
    // the wall.
    const Posed pose(m, center, Yaw(-normal), radius);
    m.Cylinder({}, {0, 0, -0.12f}, 1.15f, Hue::Iron, 16);
    Disc(m, {0, 0, -0.16f}, 1, Axis::Back, Glowing(Hue::White), 16);
    const auto stroke = [&m](float hour, float from, float to, float width) {
        const Posed turned(m, {0, 0, -0.2f}, AngleAxis(-30 * hour, Axis::Forward));
        Pane(m, Axis::Up * ((from + to) / 2), {width, to - from}, Axis::Back, Hue::Black);
    };
    for (float hour = 0; hour < 12; ++hour) stroke(hour, 0.76f, 0.92f, 0.06f);
    // The short hand just past ten and the long one on two: about ten past ten.
    stroke(10.1f, -0.1f, 0.5f, 0.11f);
    stroke(2, -0.1f, 0.72f, 0.08f);
}

// `top` is the upper face of the cap. The bricks reach 2.6 m below it, so the roof has to meet the
// stack within that depth.
void HouseChimney(LowPolyMesh& m, Vec3 top) {
    Block(m, top + Axis::Down * 2.6f, {0.7f, 2.4f, 0.7f}, Hue::Brick);
    m.Box(top + Axis::Down * 0.1f, {0.9f, 0.2f, 0.9f}, Hue::Stone);
}

}  // namespace Railway::Content
