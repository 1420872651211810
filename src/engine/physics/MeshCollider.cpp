/*
 * Copies a mesh's triangles into an immutable snapshot and builds a Bullet shape from it for a
 * given scaling. `SetMesh` replaces the snapshot and then reports the change through
 * `ShapeChanged`; `ShapeBounds` and `MakeShape` read the snapshot and not the mesh.
 */
#include <stdexcept>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/internal/Bullet.h"
#include "engine/render/Mesh.h"

namespace Engine {

namespace {

/// Bullet's shape only points at its triangles; this keeps the two together.
struct TriangleShape {
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;
    btTriangleIndexVertexArray triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;

    // Call this once both vectors are final: Bullet gets raw pointers into them, so a later resize
    // would leave it reading freed memory.
    void Build() {
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        part.m_numVertices = static_cast<int>(positions.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(positions.data());
        part.m_vertexStride = sizeof(Vec3);
        part.m_vertexType = PHY_FLOAT;
        triangles.addIndexedMesh(part);
        shape = std::make_unique<btBvhTriangleMeshShape>(&triangles, /*useQuantizedAabbCompression=*/true);
    }
};

}  // namespace

struct MeshCollider::Triangles {
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
};

void MeshCollider::SetMesh(const Mesh* mesh) {
    // Thrown before the reset, so a refused mesh leaves the former triangles in place.
    if (mesh && !mesh->IsReadable()) throw std::invalid_argument("a mesh collider needs a readable mesh");
    triangles.reset();
    if (mesh && mesh->TriangleCount() > 0) {
        Triangles copy{.positions = mesh->Data().positions, .bounds = mesh->LocalBounds()};
        for (const MeshData::Indices& subMesh : mesh->Data().subMeshes)
            copy.indices.insert(copy.indices.end(), subMesh.begin(), subMesh.end());
        triangles = std::make_shared<const Triangles>(std::move(copy));
    }
    ShapeChanged();
}

Bounds MeshCollider::ShapeBounds(const Mat3& scaling) const {
    return triangles ? triangles->bounds.Transformed(Mat4(scaling)) : Bounds();
}

// Needs triangles to be present; without them `ShapeBounds` is empty.
std::shared_ptr<btCollisionShape> MeshCollider::MakeShape(const Mat3& scaling) const {
    const auto scaled = std::make_shared<TriangleShape>();
    scaled->indices = triangles->indices;
    scaled->positions = triangles->positions;
    for (Vec3& position : scaled->positions) position = scaling * position;
    scaled->Build();
    // Points at the Bullet shape but shares ownership of the whole `TriangleShape`, so the vertex
    // and index arrays live as long as the shape does.
    return {scaled, scaled->shape.get()};
}

}  // namespace Engine
