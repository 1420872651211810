/*
 * Builds and joins triangle lists on the CPU. `Append` bakes a transform and a tint into the
 * copied vertices and shifts their indices past those already there, padding optional attributes
 * so that the arrays stay level. Missing normals come from `MeanNormals`, which
 * `RecalculateNormals` uses too.
 */
#include "engine/render/MeshData.h"

#include <algorithm>

namespace Engine {
namespace {

/// Appends an optional attribute, filling in for whichever side lacks it.
template <class T>
void AppendAttribute(std::vector<T>& into, std::size_t before, const std::vector<T>& from, std::size_t count, T fill) {
    if (into.empty() && from.empty()) return;
    // With 4 vertices before and 3 added, a target that lacks the attribute gets 4 fills and then
    // the 3 values; a part that lacks it leaves 3 places for the last resize to fill.
    into.resize(before, fill);
    into.insert(into.end(), from.begin(), from.end());
    into.resize(before + count, fill);
}

std::vector<Vec3> MeanNormals(const MeshData& mesh) {
    std::vector<Vec3> normals(mesh.positions.size());
    for (const MeshData::Indices& indices : mesh.subMeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 a = mesh.positions[indices[i]];
            // The cross product is left at its full length, twice the triangle's area, so large
            // triangles weigh more in the mean.
            const Vec3 weighted = Cross(mesh.positions[indices[i + 1]] - a, mesh.positions[indices[i + 2]] - a);
            for (std::size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += weighted;
        }
    }
    // A vertex that no triangle uses, or whose sum cancels out, keeps a zero normal instead of
    // being divided by zero.
    for (Vec3& normal : normals)
        if (const float length = Length(normal); length > 0) normal /= length;
    return normals;
}

}  // namespace

MeshData::Indices& MeshData::SubMesh(int index) {
    // Growing the list can move the sub-meshes, so a reference from an earlier call may no longer
    // hold.
    if (index >= static_cast<int>(subMeshes.size())) subMeshes.resize(index + 1);
    return subMeshes[index];
}

int MeshData::TriangleCount() const {
    std::size_t count = 0;
    for (const Indices& indices : subMeshes) count += indices.size() / 3;
    return static_cast<int>(count);
}

Bounds MeshData::ComputeBounds() const {
    Bounds bounds;
    for (Vec3 position : positions) bounds.Include(position);
    return bounds;
}

void MeshData::Append(const MeshData& part, const Mat4& transform, int firstSubMesh, Color tint) {
    const std::size_t before = positions.size();
    const std::size_t count = part.positions.size();
    // This has to come before the new positions go in, while the triangles and positions are still
    // the old ones.
    if (normals.size() != before) RecalculateNormals();
    for (Vec3 position : part.positions) positions.push_back(TransformPoint(transform, position));

    const Mat3 basis(transform);
    // The inverse transpose keeps normals at right angles to their surface when the scale is
    // uneven.
    const Mat3 normalBasis = glm::transpose(glm::inverse(basis));
    const std::vector<Vec3> computed = part.normals.empty() ? MeanNormals(part) : std::vector<Vec3>();
    for (Vec3 normal : part.normals.empty() ? computed : part.normals)
        normals.push_back(Normalized(normalBasis * normal));

    AppendAttribute(uvs, before, part.uvs, count, Vec2());
    AppendAttribute(colors, before, part.colors, count, Color32(Color::White));
    if (tint != Color::White) {
        // Vertices from before the call become white here if there were no colours, so the tint
        // touches only the new ones.
        colors.resize(before + count, Color::White);
        for (std::size_t i = before; i < colors.size(); ++i) colors[i] = colors[i].ToColor() * tint;
    }

    // Mirroring turns the winding round; swapping two corners of each new triangle keeps its front
    // in front.
    const bool mirrored = glm::determinant(basis) < 0;
    for (std::size_t sub = 0; sub < part.subMeshes.size(); ++sub) {
        Indices& indices = SubMesh(firstSubMesh + static_cast<int>(sub));
        const std::size_t start = indices.size();
        for (std::uint32_t index : part.subMeshes[sub]) indices.push_back(index + static_cast<std::uint32_t>(before));
        if (!mirrored) continue;
        for (std::size_t i = start; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    }
}

void MeshData::RecalculateNormals() {
    normals = MeanNormals(*this);
}

}  // namespace Engine
