#include "engine/canvas/UiMesh.h"

#include "engine/canvas/Atlas.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int WidestLine = 64;  ///< pixels; wider lines share its cross-section

/// A quarter turn to the left, of length 1; zero for no direction.
Vec2 LeftOf(Vec2 direction) {
    const float length = glm::length(direction);
    return length > 1e-5f ? Vec2(-direction.y, direction.x) / length : Vec2(0);
}

}  // namespace

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
    texture = nullptr;
    snap = Snap::Nothing;
}

int UiMesh::AddVertex(Vec2 position, Color32 color, Vec2 uv) {
    vertices.push_back({position, uv, color});
    return VertexCount() - 1;
}

void UiMesh::AddTriangle(int a, int b, int c) {
    indices.insert(indices.end(), {static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(c)});
}

void UiMesh::AddTriangle(Vec2 a, Vec2 b, Vec2 c, Color32 color) {
    const int first = AddVertex(a, color);
    AddVertex(b, color);
    AddVertex(c, color);
    AddTriangle(first, first + 1, first + 2);
}

void UiMesh::JoinLastQuad() {
    const int first = VertexCount() - 4;
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void UiMesh::AddQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color32 color) {
    for (const Vec2 corner : {a, b, c, d}) AddVertex(corner, color);
    JoinLastQuad();
}

void UiMesh::AddBox(Vec2 min, Vec2 max, Color32 color, Vec2 uvMin, Vec2 uvMax) {
    AddVertex(min, color, uvMin);
    AddVertex({min.x, max.y}, color, {uvMin.x, uvMax.y});
    AddVertex(max, color, uvMax);
    AddVertex({max.x, min.y}, color, {uvMax.x, uvMin.y});
    JoinLastQuad();
}

Rect UiMesh::Bounds() const {
    Vec2 min(Infinity), max(-Infinity);
    for (const UiVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return vertices.empty() ? Rect() : Rect::Between(min, max);
}

void UiMesh::AddLine(Vec2 from, Vec2 to, float width, Color32 color) {
    Vec2 right(0), left(0);
    if (atlas) {
        // The quad runs between the centres of the two clear pixels, so filtering fades it over one pixel a side.
        const int pixels = std::clamp(RoundToInt(width * pixelsPerUnit), 1, WidestLine);
        const Atlas::Region& region = atlas->ForLine(pixels);
        const Vec2 halfPixel(0.5f / static_cast<float>(atlas->Side()));
        right = region.uvMin + halfPixel;
        left = region.uvMax - halfPixel;
        width += width / static_cast<float>(pixels);
    }
    const Vec2 side = LeftOf(to - from) * (width / 2);
    AddVertex(from - side, color, right);
    AddVertex(from + side, color, left);
    AddVertex(to + side, color, left);
    AddVertex(to - side, color, right);
    JoinLastQuad();
}

void UiMesh::AddSmoothTriangle(Vec2 a, Vec2 b, Vec2 c, Color32 color) {
    const int first = VertexCount();
    AddTriangle(a, b, c, color);
    if (!atlas) return;
    const Vec2 corners[] = {a, b, c};
    const float outward = (glm::dot(LeftOf(b - a), c - a) > 0 ? -1 : 1) / pixelsPerUnit;
    const Color32 clear{color.r, color.g, color.b, 0};
    for (int from = 0; from < 3; ++from) {
        const int to = (from + 1) % 3;
        const Vec2 fringe = LeftOf(corners[to] - corners[from]) * outward;
        const int outer = AddVertex(corners[from] + fringe, clear);
        AddVertex(corners[to] + fringe, clear);
        AddTriangle(first + from, outer, outer + 1);
        AddTriangle(first + from, outer + 1, first + to);
    }
}

}  // namespace Engine
