/*
 * Turns a loft, a stack of outlines at rising heights, into flat faces that can be painted and
 * cut. The faces live in several skins: `bare` stays whole, `outside` and `distant` start as
 * copies of it, and `lining` and `glazing` are cut from it later. Painting and cutting both go
 * through `Take`, which splits the faces along a region. Nothing reaches a mesh until `Draw`, so
 * changes have to come before it.
 */
#include "content/vehicles/Shell.h"

#include "content/vehicles/Paints.h"

#include <algorithm>
#include <ranges>

namespace Railway::Content {
namespace {

constexpr float Flatness = 1e-3f;  ///< metres that a corner may lie off a plane

// Needs at least one point, with x rising. For the plan (0.45, 0), (0.75, 0.3), (1, 1.3) a share
// of 0.6 gives 0.15. Before the first point or past the last, that point's value holds.
float SetBack(const Loft::Plan& plan, float share) {
    const auto outer = std::ranges::find_if(plan, [&](Vec2 point) { return point.x >= share; });
    if (outer == plan.begin()) return outer->y;
    if (outer == plan.end()) return plan.back().y;
    return Lerp(outer[-1].y, outer->y, InverseLerp(outer[-1].x, outer->x, share));
}

}  // namespace

Shell::Shell(Loft shape, Color color) : loft(std::move(shape)) {
    // Has to happen before the first `Ring`, which reads both ends.
    if (loft.doubleEnded) {
        loft.rear = -loft.front;
        loft.rearPlan = loft.frontPlan;
        for (Loft::Level& level : loft.levels) level.rearRake = level.frontRake;
    }
    Outline lower = Ring(loft.levels.front());
    bare.push_back({lower, Axis::Down, Paints::Soot});
    for (const Loft::Level& level : loft.levels | std::views::drop(1)) {
        const Outline upper = Ring(level);
        // `last` trails `i` and starts at the final corner, so the first face closes the ring.
        // Corners pair up by index, which works because all levels share the same plans.
        for (std::size_t i = 0, last = lower.size() - 1; i < lower.size(); last = i++)
            AddFace({lower[last], lower[i], upper[i], upper[last]}, color);
        lower = upper;
    }
    bare.push_back({lower, Axis::Up, color});
    outside = distant = bare;
}

void Shell::AddFace(Outline quad, Color color) {
    // The cross product of the diagonals gives a middle direction even for a twisted quad. It is
    // zero when the quad has no area, and such a face is dropped.
    const Vec3 normal = Normalized(Cross(quad[2] - quad[0], quad[3] - quad[1]));
    if (normal == Vec3()) return;
    // The distance between the two diagonals, which is zero when all four corners lie in one
    // plane.
    if (std::abs(Dot(normal, quad[1] - quad[0])) < Flatness) {
        bare.push_back({std::move(quad), normal, color});
    } else {
        // Cutting a twisted face would open cracks. Its halves share a normal, so that it still looks like one.
        bare.push_back({{quad[0], quad[1], quad[2]}, normal, color});
        bare.push_back({{quad[0], quad[2], quad[3]}, normal, color});
    }
}

// Goes from the left front corner across the nose to the right, then along the right side and
// across the rear to the left.
Outline Shell::Ring(const Loft::Level& level) const {
    Outline ring;
    const auto addEnd = [&](const Loft::Plan& plan, float z, float outward) {
        const auto add = [&](Vec2 point, float side) {
            ring.emplace_back(outward * side * point.x * level.halfWidth, level.y, z - outward * point.y);
        };
        for (const Vec2 point : plan | std::views::reverse) add(point, -1);
        // A point on the axis was already added by the loop above; adding it again would make a
        // face without width.
        for (const Vec2 point : plan)
            if (point.x > 0) add(point, 1);
    };
    addEnd(loft.frontPlan, loft.front - level.frontRake, 1);
    addEnd(loft.rearPlan, loft.rear + level.rearRake, -1);
    return ring;
}

// The first and last levels are left out of the search, so there is always one on either side, and
// heights beyond the shell are worked out from the nearest pair. It needs two levels or more.
Loft::Level Shell::LevelAt(float y) const {
    const auto above =
        std::find_if(loft.levels.begin() + 1, loft.levels.end() - 1, [&](const auto& level) { return level.y >= y; });
    const Loft::Level &a = above[-1], &b = *above;
    const float t = InverseLerp(a.y, b.y, y);
    return {y, Lerp(a.halfWidth, b.halfWidth, t), Lerp(a.frontRake, b.frontRake, t), Lerp(a.rearRake, b.rearRake, t)};
}

// The point on the front's surface at x and y, moved forward by `proud`. The height's rake and the
// plan's set-back both count.
Vec3 Shell::Nose(float x, float y, float proud) const {
    const Loft::Level level = LevelAt(y);
    return {x, y, loft.front - level.frontRake - SetBack(loft.frontPlan, std::abs(x) / level.halfWidth) + proud};
}

Outline Shell::Deck(float y, const Region& region) const {
    return region.Split(Ring(LevelAt(y))).inside;
}

// Up the right side and down the left. It ignores the plans and rakes, so it fits only where the
// sides run straight.
Outline Shell::Bulkhead(float z) const {
    Outline section;
    for (const Loft::Level& level : loft.levels) section.emplace_back(level.halfWidth, level.y, z);
    for (const Loft::Level& level : loft.levels | std::views::reverse)
        section.emplace_back(-level.halfWidth, level.y, z);
    return section;
}

// Cuts the region out of `skin` and returns what was in it. Faces that cross its edge are split,
// and both parts keep their normal and colour.
Shell::Skin Shell::Take(Skin& skin, const Region& region) {
    Skin taken, left;
    for (Face& face : skin) {
        Region::Pieces pieces = region.Split(face.outline);
        for (Outline& rest : pieces.outside) left.push_back({std::move(rest), face.normal, face.color});
        if (pieces.inside.empty())
            left.push_back(std::move(face));
        else
            taken.push_back({std::move(pieces.inside), face.normal, face.color});
    }
    skin = std::move(left);
    return taken;
}

// On a double-ended shell, whatever is done at one end is done at the other.
std::vector<Region> Shell::Occurrences(const Region& region) const {
    return loft.doubleEnded ? std::vector{region, region.OtherEnd()} : std::vector{region};
}

void Shell::Paint(Skin& skin, const Region& region, Color color) const {
    for (const Region& place : Occurrences(region))
        for (Face& face : Take(skin, place)) skin.push_back({std::move(face.outline), face.normal, color});
}

void Shell::Line(const Region& room, Color color) {
    for (const Region& place : Occurrences(room)) {
        // Clears any earlier lining first, so that a place covered twice does not get two layers.
        Take(lining, place);
        // `Take` cuts the skin it is given, so it works on a copy to keep `bare` whole.
        Skin walls = bare;
        for (Face& face : Take(walls, place)) lining.push_back({std::move(face.outline), -face.normal, color});
    }
}

void Shell::Paint(const Region& region, Color color) {
    Paint(outside, region, color);
    Paint(distant, region, color);
}

// Leaves the distant skin alone: fine detail is for the near one.
void Shell::Pinstripe(const Region& region, Color color) {
    Paint(outside, region, color);
}

void Shell::Window(const Region& pane, const Frame& frame) {
    // The frame is painted larger than the pane, and the cut then leaves just its rim.
    if (frame.width > 0) Paint(outside, pane.Grown(frame.width), frame.color);
    if (frame.depth > 0) Paint(lining, pane.Grown(frame.width), frame.color);
    // From afar the window is dark paint, with no hole.
    Paint(distant, pane, Paints::DarkGlass);
    for (const Region& place : Occurrences(pane)) {
        Take(outside, place);
        Take(lining, place);
        Skin walls = bare;
        for (Face& face : Take(walls, place)) {
            // The reveal reads the outline, so it must come before the next line moves it away.
            if (frame.depth > 0) AddReveal(face, place, frame);
            glazing.push_back({std::move(face.outline), face.normal, Color::White});
        }
    }
}

void Shell::AddReveal(const Face& pane, const Region& region, const Frame& frame) {
    const Vec3 inward = -pane.normal * frame.depth;
    Vec3 from = pane.outline.back();
    for (const Vec3 to : pane.outline) {
        // Only edges on the region's boundary get a reveal. Where the pane crosses from one face
        // to the next, their common edge lies on no wall and is skipped.
        for (const Region::Wall& wall : region.Walls())
            if (std::abs(wall.DistanceTo(from)) < Flatness && std::abs(wall.DistanceTo(to)) < Flatness)
                lining.push_back({{from, to, to + inward, from + inward}, -wall.outward, Paints::Iron});
        from = to;
    }
}

void Shell::BlindWindow(const Region& pane, const Frame& frame) {
    if (frame.width > 0) Pinstripe(pane.Grown(frame.width), frame.color);
    Paint(pane, Paints::DarkGlass);
}

void Shell::Doorway(const Region& opening, Color door) {
    // Unlike a window, the cut is not repeated at the other end, so each doorway needs its own
    // call.
    Take(outside, opening);
    Take(lining, opening);
    Paint(distant, opening, door);
}

// Copies each skin into its own layer and leaves the shell as it was.
void Shell::Draw(Bodywork& work, LowPolyMesh& liningLayer) const {
    const auto draw = [](const Skin& skin, LowPolyMesh& mesh) {
        for (const Face& face : skin) Polygon(mesh, face.outline, face.normal, face.color);
    };
    draw(outside, work.trim);
    draw(distant, work.distant);
    draw(lining, liningLayer);
    draw(glazing, work.glass);
}

}  // namespace Railway::Content
