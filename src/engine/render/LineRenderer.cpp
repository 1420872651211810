/*
 * Builds a textured band from the points anew for each view that it is submitted to. `Submit`
 * appends a pair of vertices per point to the draw list's shared stream, joins neighbouring pairs
 * with two triangles, adds the caps and then hands over the range of indices.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/pipeline/DrawList.h"

namespace Engine {
namespace {

constexpr float LongestMitre = 2;  ///< half-widths

/// A half disc beyond the end whose two edge vertices start at `edge`.
void AddCap(DrawList::Stream& stream, std::uint32_t edge, Vec3 outward, int corners) {
    // A copy, because `push_back` may move the vertices. It also gives the cap the colour and
    // texture coordinates of the band's end.
    Gl::Vertex vertex = stream.vertices[edge];
    const Vec3 middle = (vertex.position + stream.vertices[edge + 1].position) * 0.5f;
    const Vec3 side = vertex.position - middle;
    std::uint32_t previous = edge;
    for (int corner = 1; corner <= corners; ++corner) {
        // With 3 corners the angles are 45°, 90° and 135°. Each adds one triangle of a fan around
        // `edge + 1`; with 0 corners nothing is added.
        const float angle = Pi * static_cast<float>(corner) / static_cast<float>(corners + 1);
        vertex.position = middle + side * std::cos(angle) + outward * (Length(side) * std::sin(angle));
        const auto index = static_cast<std::uint32_t>(stream.vertices.size());
        stream.vertices.push_back(vertex);
        stream.indices.insert(stream.indices.end(), {previous, index, edge + 1});
        previous = index;
    }
}

}  // namespace

void LineRenderer::SetPoints(std::vector<Vec3> worldPoints) {
    points = std::move(worldPoints);
    BoundsChanged();
}

void LineRenderer::SetWidth(float metres) {
    width = metres;
    BoundsChanged();
}

// Fewer than two points leave the bounds empty; `Submit` needs at least two.
Bounds LineRenderer::ComputeBounds() const {
    Bounds bounds;
    if (points.size() < 2) return bounds;
    for (Vec3 point : points) bounds.Include(point);
    return bounds.Grown(width / 2);
}

void LineRenderer::Submit(DrawList& list, const Bounds& bounds) const {
    // Every line is a draw call, and this far off it would be thinner than a pixel.
    constexpr float VisibleWidths = 1000;
    if (bounds.DistanceSquared(list.GetView().eye) > Square(width * VisibleWidths)) return;

    DrawList::Stream& stream = list.stream;
    const std::size_t firstIndex = stream.indices.size();
    const auto firstVertex = static_cast<std::uint32_t>(stream.vertices.size());
    const std::size_t last = points.size() - 1;
    float length = 0;
    for (std::size_t i = 0; i < last; ++i) length += Distance(points[i], points[i + 1]);
    // Guards the division by `length` below, and returns before the stream is touched.
    if (length <= 0) return;

    float travelled = 0;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 behind = points[i] - points[i == 0 ? 0 : i - 1];
        const Vec3 ahead = points[std::min(i + 1, last)] - points[i];
        const Vec3 along = Normalized(Normalized(behind) + Normalized(ahead));
        // The cosine of half the turn. At an end one of the directions has no length, so the
        // larger product takes the other. A right angle gives 0.71 and widens the side to 1.41
        // half-widths; turns sharper than 120° are held at 2.
        const float bend = std::max(Dot(along, Normalized(ahead)), Dot(along, Normalized(behind)));
        const Vec3 position = list.GetView().Relative(points[i]);
        const Vec3 away = alignment == LineAlignment::View ? Normalized(position) : Owner().Forward();
        const Vec3 side = Normalized(Cross(away, along)) * (width / 2 / std::max(bend, 1 / LongestMitre));

        travelled += Length(behind);
        const float share = travelled / length;
        const Color32 color = Lerp(startColor, endColor, share);
        const auto edge = static_cast<std::uint32_t>(stream.vertices.size());
        stream.vertices.push_back({position + side, {share, 1}, color});
        stream.vertices.push_back({position - side, {share, 0}, color});
        if (i > 0)
            stream.indices.insert(stream.indices.end(), {edge - 2, edge, edge + 1, edge - 2, edge + 1, edge - 1});
    }
    // Caps come after the whole band, since the loop finds the previous pair at `edge - 2`. With 3
    // points the last pair starts at `firstVertex + 4`.
    AddCap(stream, firstVertex, Normalized(points[0] - points[1]), capVertices);
    AddCap(stream, firstVertex + 2 * static_cast<std::uint32_t>(last), Normalized(points[last] - points[last - 1]),
           capVertices);
    list.AddStreamed(firstIndex, *this, bounds);
}

}  // namespace Engine
