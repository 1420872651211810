/*
 * Checks mesh data when a mesh is created and uploads it when its geometry is first asked for.
 * Counts, bounds and sub-mesh starts are worked out in the constructor, because an unreadable mesh
 * gives up its data after the upload.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

// Normals, UVs and colours may each be missing, but otherwise need one entry per vertex. Indices
// come in threes and stay below the vertex count; the empty test comes first because `max` of an
// empty range is undefined.
bool IsConsistent(const MeshData& data) {
    const std::size_t count = data.positions.size();
    for (std::size_t size : {data.normals.size(), data.uvs.size(), data.colors.size()})
        if (size != 0 && size != count) return false;
    return std::ranges::all_of(data.subMeshes, [count](const MeshData::Indices& indices) {
        return indices.size() % 3 == 0 && (indices.empty() || std::ranges::max(indices) < count);
    });
}

template <class T> std::int64_t BytesOf(const std::vector<T>& items) {
    return static_cast<std::int64_t>(items.capacity() * sizeof(T));
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Create(std::string name, MeshData data, MeshAccess access) {
    if (!IsConsistent(data)) throw std::invalid_argument("mesh '" + name + "' does not fit its own vertices");
    // Runs after the check, as it follows the indices. `Geometry` later reads a normal for every
    // vertex.
    if (data.normals.empty()) data.RecalculateNormals();
    return Enlist(new Mesh(std::move(name), std::move(data), access));
}

// Several initialisers read `meshData` before `data` takes it over, so `data` must stay declared
// after those members. Sub-meshes of 6 and 3 indices give starts of 0, 6, 9: one more entry than
// sub-meshes, the last being the total.
Mesh::Mesh(std::string meshName, MeshData meshData, MeshAccess meshAccess)
    : GraphicsAsset(std::move(meshName)), bounds(meshData.ComputeBounds()), subMeshStarts{0},
      vertexCount(meshData.VertexCount()), hasColors(!meshData.colors.empty()), access(meshAccess),
      data(std::move(meshData)) {
    for (const MeshData::Indices& indices : data.subMeshes)
        subMeshStarts.push_back(subMeshStarts.back() + static_cast<int>(indices.size()));
}

// An unreadable mesh gives empty data even before its upload.
const MeshData& Mesh::Data() const {
    static const MeshData none;
    return IsReadable() ? data : none;
}

// Null removes the distant mesh. A mismatch throws before anything changes.
void Mesh::SetDistantMesh(std::shared_ptr<Mesh> simpler, float fromDistance) {
    if (simpler && simpler->SubMeshCount() != SubMeshCount())
        throw std::invalid_argument("the distant mesh of '" + name + "' has other sub-meshes");
    distant = std::move(simpler);
    distantFrom = fromDistance;
}

// An upload needs GL. Later calls return at once, also when `data` has been emptied; a mesh
// without vertices is never uploaded.
const Gl::Geometry& Mesh::Geometry() const {
    if (geometry.IsUploaded() || data.positions.empty()) return geometry;

    std::vector<Gl::Vertex> vertices(data.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = data.positions[i];
        vertices[i].SetNormal(data.normals[i]);
        if (!data.colors.empty()) vertices[i].color = data.colors[i];
        if (!data.uvs.empty()) vertices[i].uv = data.uvs[i];
    }
    MeshData::Indices indices;
    indices.reserve(subMeshStarts.back());
    // Joined in the order that `subMeshStarts` counts. All sub-meshes index the same vertices, so
    // no offset is added.
    for (const MeshData::Indices& list : data.subMeshes) indices.insert(indices.end(), list.begin(), list.end());
    geometry.Upload(vertices, indices);

    if (!IsReadable()) data = {};
    return geometry;
}

GraphicsAssetInfo Mesh::Describe() const {
    std::int64_t bytes =
        geometry.Bytes() + BytesOf(data.positions) + BytesOf(data.normals) + BytesOf(data.uvs) + BytesOf(data.colors);
    for (const MeshData::Indices& indices : data.subMeshes) bytes += BytesOf(indices);
    return {.kind = GraphicsAssetKind::Mesh,
            .name = name,
            .bytes = bytes,
            .vertexCount = vertexCount,
            .subMeshCount = SubMeshCount(),
            .readable = IsReadable()};
}

}  // namespace Engine
