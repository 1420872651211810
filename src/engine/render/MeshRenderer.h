#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class Mesh;

/// Shows a mesh. All renderers that share a mesh and a material are drawn together, in one call.
class MeshRenderer final : public Renderer {
public:
    static constexpr bool Cloneable = true;

    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> shownMesh, std::shared_ptr<Material> material);
    MeshRenderer(std::shared_ptr<Mesh> shownMesh, std::vector<std::shared_ptr<Material>> subMeshMaterials);

    const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<Mesh> value);

    /// Fixes `WorldBounds`, so that streamed scenery keeps its extent while its mesh is away.
    void SetWorldBounds(const Bounds& value);

    void Submit(DrawList& list, const Bounds& bounds) const override;

private:
    Bounds ComputeBounds() const override;

    std::shared_ptr<Mesh> mesh;
    Bounds fixedBounds;
};

}  // namespace Engine
