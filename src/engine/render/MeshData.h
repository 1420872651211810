#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"

namespace Engine {

/// Triangles while they are being put together. Seen from its front, a triangle's corners run clockwise.
///
/// `normals`, `uvs` and `colors` are each either empty or as long as `positions`.
struct MeshData {
    using Indices = std::vector<std::uint32_t>;

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  ///< worked out from the triangles when there are none
    std::vector<Vec2> uvs;
    std::vector<Color32> colors;     ///< multiply the material's colour; white when there are none
    std::vector<Indices> subMeshes;  ///< three indices a triangle; each list is drawn with a material of its own

    /// The list is made when it is missing.
    Indices& SubMesh(int index = 0);
    int VertexCount() const { return static_cast<int>(positions.size()); }
    int TriangleCount() const;
    Bounds ComputeBounds() const;

    /// Adds a transformed copy of `part`, whose sub-meshes join those from `firstSubMesh` on.
    void Append(const MeshData& part, const Mat4& transform = Mat4(1), int firstSubMesh = 0, Color tint = Color::White);
    /// Gives every vertex the mean normal of the triangles that share it.
    void RecalculateNormals();
};

}  // namespace Engine
