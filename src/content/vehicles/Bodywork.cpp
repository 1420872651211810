/*
 * Gives the vehicle models their frames and simple solids. Bodywork's methods run a drawing
 * callback while all six layers share a changed transform, so calls nest and one callback can
 * serve both sides or both ends. The free functions reduce corners and points to boxes, rods and
 * faces on a single mesh.
 */
#include "content/vehicles/Bodywork.h"

namespace Railway::Content {

void Bodywork::Placed(const Mat4& frame, const Drawing& draw) {
    const auto setFrame = [&](const Mat4& xf) {
        for (LowPolyMesh* layer : {&body, &trim, &distant, &interior, &lights, &glass}) layer->xf = xf;
    };
    // Read from `body` alone and restored to all, so the six layers must share one frame on entry.
    const Mat4 outer = body.xf;
    setFrame(outer * frame);
    draw();
    setFrame(outer);
}

void Bodywork::BothSides(const Drawing& draw) {
    draw();
    Placed(Compose({}, {}, {-1, 1, 1}), draw);
}

void Bodywork::BothEnds(const Drawing& draw) {
    draw();
    AtRear(draw);
}

void Slab(LowPolyMesh& mesh, Vec3 from, Vec3 to, Color color) {
    mesh.Box((from + to) / 2.f, glm::abs(to - from), color);
}

void Mound(LowPolyMesh& mesh, Vec3 from, Vec3 to, Vec2 inset, Color color) {
    // Half a turn about z makes the frustum grow downwards from `from`; the footprint is centred,
    // so it stays where it was.
    const Posed pose(mesh, AtHeight(OnMap(from + to) / 2.f, from.y), Euler(0, 0, to.y < from.y ? 180 : 0));
    const Vec3 size = glm::abs(to - from);
    Frustum(mesh, {}, OnMap(size), OnMap(size) - inset * 2.f, size.y, color);
}

void Tube(LowPolyMesh& mesh, std::initializer_list<Vec3> points, Color color, float radius) {
    for (const Vec3* point = points.begin() + 1; point < points.end(); ++point)
        Rod(mesh, point[-1], point[0], radius * 1.5f, color);
}

void Polygon(LowPolyMesh& mesh, std::span<const Vec3> corners, Vec3 facing, Color color) {
    // Tests the fan triangle of corners 0, i and i + 1; false past the end too, which lets the
    // loop look one ahead.
    const auto hasArea = [&](std::size_t i) {
        return i + 1 < corners.size() && Length(Cross(corners[i] - corners[0], corners[i + 1] - corners[0])) > 1e-6f;
    };
    // Fans out from corner 0 and joins neighbouring triangles into quads: five corners give the
    // face 0, 1, 2, 3 and then 0, 3, 4. Slivers without area are skipped.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        if (!hasArea(i)) continue;
        if (hasArea(i + 1)) {
            mesh.Face({corners[0], corners[i], corners[i + 1], corners[i + 2]}, facing, color);
            ++i;
        } else {
            mesh.Face({corners[0], corners[i], corners[i + 1]}, facing, color);
        }
    }
}

void Stroke(LowPolyMesh& mesh, Vec3 from, Vec3 to, float width, Vec3 facing, Color color) {
    // `facing` must not lie along the line, or there is no sideways direction.
    const Vec3 aside = Normalized(Cross(facing, to - from)) * (width / 2);
    mesh.Face({from - aside, from + aside, to + aside, to - aside}, facing, color);
}

void Spread(float first, float last, int count, const std::function<void(float)>& draw) {
    // A single value lands in the middle, which also avoids dividing by zero.
    for (int i = 0; i < count; ++i) draw(Lerp(first, last, count > 1 ? static_cast<float>(i) / (count - 1) : 0.5f));
}

}  // namespace Railway::Content
