/*
 * Turns polylines in map coordinates into one quad for each segment that may be visible. The
 * setters only mark the mesh as stale when a value changes; BuildMesh then maps the view onto the
 * rect, discards whole lines by their extent, and tests the rest segment by segment.
 */
#include "game/ui/hud/map/MapTrackGraphic.h"

namespace Railway::Game {
namespace {

constexpr float ShortestStroke = 0.01f;  ///< canvas units

}  // namespace

MapLine::MapLine(std::vector<Vec2> linePoints) : points(std::move(linePoints)) {
    for (const Vec2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
}

void MapTrackGraphic::SetView(const Rect& value) {
    if (Change(view, value)) InvalidateMesh();
}

void MapTrackGraphic::SetLines(const MapLines& value) {
    if (Change(lines, value)) InvalidateMesh();
}

void MapTrackGraphic::BuildMesh(UiMesh& mesh) const {
    const Rect box = Frame().LocalRect();
    if (!lines || view.width <= 0 || view.height <= 0 || box.width <= 0 || box.height <= 0) return;
    const Vec2 scale = box.Size() / view.Size();
    const Vec2 origin = box.Min() - view.Min() * scale;
    const float half = width / 2;
    // Widened by half a stroke, since a line centred just outside the view still shows its edge.
    const Vec2 low = view.Min() - half / scale, high = view.Max() + half / scale;
    // True only if both ends lie beyond the same side. A diagonal past a corner may be kept, which
    // merely costs a quad.
    const auto outside = [&](Vec2 a, Vec2 b) {
        return (a.x < low.x && b.x < low.x) || (a.x > high.x && b.x > high.x) || (a.y < low.y && b.y < low.y) ||
               (a.y > high.y && b.y > high.y);
    };

    const Color32 ink = GetColor();
    int quads = 0;
    for (const MapLine& line : *lines) {
        if (outside(line.min, line.max)) continue;
        for (std::size_t i = 1; i < line.points.size(); ++i) {
            if (outside(line.points[i - 1], line.points[i])) continue;
            const Vec2 from = origin + line.points[i - 1] * scale, to = origin + line.points[i] * scale;
            const float length = Distance(from, to);
            // Also guards the division by length below.
            if (length < ShortestStroke) continue;
            // Each stroke runs on into its neighbours, which closes the joints.
            const Vec2 overlap = (to - from) * (half / length);
            mesh.AddLine(from - overlap, to + overlap, width, ink);
            if (++quads == MaxQuads) return;
        }
    }
}

}  // namespace Railway::Game
