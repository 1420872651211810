/*
 * Works out where the windows of a box go and draws them, and the doorways and balconies too, as
 * flat panes. Openings is the single source of places: DrawGlass walks its whole list, while
 * DrawFrame and DrawBalcony take one opening each. They measure through Opening::At in the wall's
 * own right, up and out, so the same offsets serve all four walls.
 */
#include "content/map/towns/Windows.h"

#include "content/map/Shapes.h"
#include "content/map/towns/Settlement.h"

namespace Railway::Content {

std::vector<Windows::Opening> Windows::Openings() const {
    std::vector<Opening> openings;
    for (const Vec3 normal : {Axis::Forward, Axis::Back, Axis::Left, Axis::Right}) {
        const bool side = normal.x != 0;
        int bay = 0;
        // A wall that faces along x runs along z, so its length is plan.y; the other two run along
        // x.
        for (const float along : side ? Spread(plan.y, sidePitch) : Spread(plan.x, pitch)) {
            // The componentwise product keeps just the half extent that the normal points along:
            // with a plan of 10 by 8, Left or Right stands 5 out and Forward or Back 4.
            const Vec3 foot = normal * AtHeight(plan / 2.f, 0) + Cross(Axis::Up, normal) * along;
            for (int floor = normal.z > 0 ? firstFrontFloor : 0; floor < floors; ++floor)
                openings.push_back(
                    {foot + Axis::Up * (storey * (static_cast<float>(floor) + 0.56f)), normal, bay, floor});
            ++bay;
        }
    }
    return openings;
}

void Windows::DrawGlass(LowPolyMesh& m) const {
    // One generator runs through all the openings in order, so the same seed and dimensions light
    // the same windows on each call.
    RandomGenerator random(seed);
    for (const Opening& window : Openings()) {
        const Color glass = Hue::Glass.Shaded(random.Range(0.85f, 1.2f));
        const float light = random.Chance(litShare) ? random.Range(0.5f, 0.95f) : 0;
        Pane(m, window.At(0, 0, GlassRelief), size, window.normal, Glowing(glass, light));
    }
}

void Windows::DrawFrame(LowPolyMesh& m, const Opening& window, Color color) const {
    Pane(m, window.At(0, 0, FrameRelief), size + 0.36f, window.normal, color);
    Pane(m, window.At(0, 0, BarRelief), {0.1f, size.y}, window.normal, color);
}

void DrawBalcony(LowPolyMesh& m, const Windows::Opening& window, float width, Color color) {
    constexpr float Reach = 1, Middle = -0.95f, Height = 1;  // metres
    const Vec3 right = Cross(Axis::Up, window.normal);
    Pane(m, window.At(0, Middle, Reach), {width, Height}, window.normal, color);
    // The side panes are centred halfway out and are as wide as the reach, so they join the wall
    // to the front pane.
    for (const float side : {-1.f, 1.f})
        Pane(m, window.At(side * width / 2, Middle, Reach / 2), {Reach, Height}, right * side, color);
    m.Face({window.At(-width / 2, Middle + Height / 2, 0), window.At(width / 2, Middle + Height / 2, 0),
            window.At(width / 2, Middle + Height / 2, Reach), window.At(-width / 2, Middle + Height / 2, Reach)},
           Axis::Up, color.Shaded(0.7f));
}

void DrawDoorway(LowPolyMesh& m, Vec3 sill, Vec3 normal, Color color) {
    const Windows::Opening door{sill, normal};
    // The three panes overlap, so each stands a few centimetres further out than the last: 0.20,
    // 0.25 and 0.29.
    Pane(m, door.At(0, 1.15f, BarRelief + 0.03f), {1.5f, 2.4f}, normal, Hue::White);
    Pane(m, door.At(0, 1.05f, BarRelief + 0.08f), {1.1f, 2.1f}, normal, color);
    Pane(m, door.At(0, 1.7f, BarRelief + 0.12f), {0.6f, 0.45f}, normal, Hue::Lamplight);
}

}  // namespace Railway::Content
