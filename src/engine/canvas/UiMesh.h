#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <memory>
#include <vector>

namespace Engine {

class Atlas;
class Texture;

struct UiVertex {
    Vec2 position{0};
    Vec2 uv{0};  ///< (0, 0) is plain colour
    Color32 color;
};

/// The triangles of one graphic, in its own units about its pivot.
class UiMesh {
public:
    /// What is moved onto whole pixels when the graphic is neither turned nor scaled.
    enum class Snap { Nothing, Origin, Vertices };

    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::shared_ptr<Texture> texture;  ///< none for the atlas
    Snap snap = Snap::Nothing;
    Atlas* atlas = nullptr;  ///< none when a mesh is built only to be looked at
    float pixelsPerUnit = 1;

    /// Empties the mesh and keeps its memory, its atlas and its scale.
    void Clear();

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    /// Returns the index of the new vertex.
    int AddVertex(Vec2 position, Color32 color, Vec2 uv = Vec2(0));
    void AddTriangle(int a, int b, int c);
    void AddTriangle(Vec2 a, Vec2 b, Vec2 c, Color32 color);
    /// Four vertices joined as (0, 1, 2) and (0, 2, 3).
    void AddQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color32 color);
    void AddBox(Vec2 min, Vec2 max, Color32 color, Vec2 uvMin = Vec2(0), Vec2 uvMax = Vec2(0));
    /// One quad, `from - n`, `from + n`, `to + n`, `to - n`, whose long edges are drawn smooth. Prefer it to `AddQuad`
    /// for anything slanted: the interface is not multisampled.
    void AddLine(Vec2 from, Vec2 to, float width, Color32 color);
    /// A triangle whose edges are drawn smooth: its three vertices, then those of a fringe one pixel wide.
    void AddSmoothTriangle(Vec2 a, Vec2 b, Vec2 c, Color32 color);

    /// The length rounded to whole pixels.
    float Snapped(float length) const { return Round(length * pixelsPerUnit) / pixelsPerUnit; }

    Rect Bounds() const;

private:
    void JoinLastQuad();
};

}  // namespace Engine
