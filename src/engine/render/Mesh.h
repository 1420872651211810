#pragma once

#include "engine/render/GraphicsAsset.h"
#include "engine/render/MeshData.h"
#include "engine/render/gl/Geometry.h"

namespace Engine {

/// Whether a mesh's triangles stay in main memory.
enum class MeshAccess {
    Readable,  ///< for colliders, and for combining into other meshes
    DrawOnly,  ///< let go once they are on the GPU; such a mesh must not outlive the window
};

/// Finished triangles. A mesh never changes: to show other triangles, make another.
class Mesh final : public GraphicsAsset {
public:
    /// Throws `std::invalid_argument` when an index or an attribute does not fit the positions.
    static std::shared_ptr<Mesh> Create(std::string name, MeshData data, MeshAccess access = MeshAccess::Readable);

    /// Empty unless the mesh is readable.
    const MeshData& Data() const;
    bool IsReadable() const { return access == MeshAccess::Readable; }
    const Bounds& LocalBounds() const { return bounds; }
    int VertexCount() const { return vertexCount; }
    int SubMeshCount() const { return static_cast<int>(subMeshStarts.size()) - 1; }
    int TriangleCount() const { return subMeshStarts.back() / 3; }
    bool HasColors() const { return hasColors; }
    bool HasWideIndices() const { return vertexCount > Gl::Geometry::MostNarrowVertices; }

    /// A simpler shape, with the same sub-meshes, that is drawn in this one's place from so many metres away (times
    /// the level-of-detail bias). It is for what stands in thousands, like trees, and may have a stand-in of its own.
    void SetDistantMesh(std::shared_ptr<Mesh> simpler, float fromDistance);
    const Mesh& ForDistance(float distanceSquared) const {
        return distant && distanceSquared > Square(distantFrom) ? distant->ForDistance(distanceSquared) : *this;
    }

    /// For the pipeline: where sub-meshes `first` up to `end` lie among the indices, and the uploaded buffers.
    Gl::IndexRange Range(int first, int end) const {
        return {subMeshStarts[first], subMeshStarts[end] - subMeshStarts[first]};
    }
    const Gl::Geometry& Geometry() const;

    GraphicsAssetInfo Describe() const override;
    GraphicsAssetKind Kind() const override { return GraphicsAssetKind::Mesh; }

private:
    Mesh(std::string meshName, MeshData meshData, MeshAccess meshAccess);

    Bounds bounds;
    std::shared_ptr<Mesh> distant;
    float distantFrom = 0;
    std::vector<int> subMeshStarts;  ///< one more than there are sub-meshes
    int vertexCount;
    bool hasColors;
    MeshAccess access;
    mutable MeshData data;
    mutable Gl::Geometry geometry;
};

}  // namespace Engine
