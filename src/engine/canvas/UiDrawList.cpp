/*
 * Turns placed graphics into one list of vertices and indices in screen pixels, split into batches
 * by texture. `Compose` takes the graphics in the order given, refreshes each visible one's mesh
 * and then appends it, moved to the screen and cut to its clip rect. A batch is a range of
 * indices, so indices must be added in drawing order and the last batch's count brought up to date
 * after each graphic.
 */
#include "engine/canvas/UiDrawList.h"

#include "engine/canvas/Atlas.h"
#include "engine/canvas/UiGraphic.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr float InvisibleAlpha = 0.004f;
/// Edges often fall exactly between two pixels, where rounding error would send equal edges different ways.
constexpr float SnapBias = 0.513f;

/// The pixels per unit to paint a graphic at. One that is only popping or pulsing keeps the canvas's own, so that an
/// animation does not paint every size on the way; beyond that there are steps of a quarter.
float PaintScale(const PlacedGraphic& placed) {
    // The longer axis decides, relative to the canvas. A zoom of 1.3 gives ceil(5.2) / 4 = 1.5,
    // rounded up so that the picture is not painted smaller than it is shown; at 4 the steps end.
    const float zoom =
        std::max(Length(placed.transform.axes[0]), Length(placed.transform.axes[1])) / placed.canvasScale;
    return placed.canvasScale * (zoom < 1.12f ? 1 : std::min(std::ceil(zoom * 4) / 4, 4.f));
}

Vec2 ToPixel(Vec2 point) {
    // 10.49 goes to 11 and 10.48 to 10, so values a rounding error either side of 10.5 both go to
    // 11.
    return glm::floor(point + SnapBias);
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

/// A triangle cut by up to four edges has up to seven corners.
struct Polygon {
    std::array<UiVertex, 8> corners;
    int count = 0;

    /// Keeps the side of a horizontal or vertical line that `side` (1 or -1) points to.
    void Cut(int axis, float limit, float side) {
        const auto depth = [&](const UiVertex& vertex) { return (vertex.position[axis] - limit) * side; };
        // An empty polygon passes this test too and stays empty.
        if (std::all_of(corners.begin(), corners.begin() + count, [&](auto& corner) { return depth(corner) >= 0; }))
            return;
        Polygon kept;
        for (int i = 0; i < count; ++i) {
            const UiVertex &a = corners[i], &b = corners[(i + 1) % count];
            if (depth(a) >= 0) kept.Add(a);
            // A corner exactly on the line has depth 0: it is kept above and makes no crossing
            // here, so it is not added twice. Depths of 3 and -1 cross at t = 0.75.
            if (depth(a) * depth(b) < 0) {
                const float t = depth(a) / (depth(a) - depth(b));
                kept.Add({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t),
                          Lerp(a.color.ToColor(), b.color.ToColor(), t)});
            }
        }
        *this = kept;
    }

    void Add(const UiVertex& corner) {
        if (count < std::ssize(corners)) corners[count++] = corner;
    }
};

}  // namespace

int UiDrawList::Compose(std::span<const PlacedGraphic> graphics, Atlas& atlas) {
    static uint64_t lastRevision = 0;
    // The counter is shared by all lists and starts them at 1, so 0 marks a list that was never
    // composed.
    revision = ++lastRevision;
    vertices.clear();
    indices.clear();
    batches.clear();
    int built = 0;
    for (const PlacedGraphic& placed : graphics) {
        // Skipped before the refresh, so a stale mesh is not built until it can be seen.
        if (placed.alpha < InvisibleAlpha) continue;
        // Must come before `Append`, which reads the mesh and its bounds.
        built += placed.graphic->RefreshMesh(placed.box, PaintScale(placed), atlas);
        Append(placed, atlas);
    }
    return built;
}

void UiDrawList::Append(const PlacedGraphic& placed, const Atlas& atlas) {
    const UiMesh& mesh = placed.graphic->Mesh();
    // Rounded by the same rule as snapped vertices, so a graphic that ends on its mask's edge
    // lands on the same pixel.
    const Rect clip = Rect::Between(ToPixel(placed.clip.Min()), ToPixel(placed.clip.Max()));
    const Rect bounds = placed.transform.ToScreen(placed.graphic->MeshBounds());
    // Leaving before a batch is opened keeps an unseen graphic from splitting the batch around it.
    if (mesh.indices.empty() || clip.width <= 0 || clip.height <= 0 || !clip.Overlaps(bounds)) return;

    const std::shared_ptr<Texture>& texture = mesh.texture ? mesh.texture : atlas.Pixels();
    if (batches.empty() || batches.back().texture != texture)
        batches.push_back({texture, static_cast<int>(indices.size())});

    const auto first = static_cast<uint32_t>(vertices.size());
    AppendVertices(placed);
    // Snapping can move a vertex by up to about half a pixel after the bounds were taken; the
    // margin of one pixel allows for that.
    if (Encloses(clip, Rect::Between(bounds.Min() - 1.f, bounds.Max() + 1.f))) {
        for (const uint32_t index : mesh.indices) indices.push_back(first + index);
    } else {
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            AppendClipped({first + mesh.indices[i], first + mesh.indices[i + 1], first + mesh.indices[i + 2]}, clip);
    }
    batches.back().indexCount = static_cast<int>(indices.size()) - batches.back().firstIndex;
}

void UiDrawList::AppendVertices(const PlacedGraphic& placed) {
    const UiMesh& mesh = placed.graphic->Mesh();
    ScreenTransform transform = placed.transform;
    // True only without rotation and at exactly the scale the mesh was built for. In any other
    // case snapping would make a moving picture jitter.
    const bool atRest = transform.axes == glm::mat2(mesh.pixelsPerUnit);
    const UiMesh::Snap snap = atRest ? mesh.snap : UiMesh::Snap::Nothing;
    // Moves the whole mesh by one offset, which keeps the spacing between its vertices; `Vertices`
    // rounds each one by itself.
    if (snap == UiMesh::Snap::Origin) transform.origin = ToPixel(transform.origin);
    const Color tint = placed.graphic->Tint() * Color::White.WithAlpha(placed.alpha);
    const bool tinted = tint != Color::White;

    // Works on copies, since the graphic keeps its mesh for later frames.
    for (UiVertex vertex : mesh.vertices) {
        vertex.position = transform.ToScreen(vertex.position);
        if (snap == UiMesh::Snap::Vertices) vertex.position = ToPixel(vertex.position);
        if (tinted) vertex.color = vertex.color.ToColor() * tint;
        vertices.push_back(vertex);
    }
}

void UiDrawList::AppendClipped(const uint32_t (&triangle)[3], const Rect& clip) {
    if (std::ranges::all_of(triangle, [&](uint32_t index) { return clip.Contains(vertices[index].position); })) {
        indices.insert(indices.end(), triangle, triangle + 3);
        return;
    }
    Polygon polygon;
    // The corners are copied because neighbouring triangles may share the original vertices.
    for (const uint32_t index : triangle) polygon.Add(vertices[index]);
    for (const int axis : {0, 1}) {
        polygon.Cut(axis, clip.Min()[axis], 1);
        polygon.Cut(axis, clip.Max()[axis], -1);
    }
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), polygon.corners.begin(), polygon.corners.begin() + polygon.count);
    // Cutting leaves the polygon convex, so a fan from its first corner fills it: five corners
    // give three triangles, fewer than three give none.
    for (int i = 2; i < polygon.count; ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

}  // namespace Engine
