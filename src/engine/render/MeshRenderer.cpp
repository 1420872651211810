#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/scene/Object.h"

namespace Engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> shownMesh, std::shared_ptr<Material> material)
    : mesh(std::move(shownMesh)) {
    materials.push_back(std::move(material));
}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> shownMesh, std::vector<std::shared_ptr<Material>> subMeshMaterials)
    : mesh(std::move(shownMesh)) {
    materials = std::move(subMeshMaterials);
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> value) {
    mesh = std::move(value);
    BoundsChanged();
}

void MeshRenderer::SetWorldBounds(const Bounds& value) {
    fixedBounds = value;
    BoundsChanged();
}

Bounds MeshRenderer::ComputeBounds() const {
    // Fixed bounds win even when there is no mesh; setting empty ones goes back to the mesh's own.
    if (!fixedBounds.IsEmpty()) return fixedBounds;
    if (!mesh || mesh->LocalBounds().IsEmpty()) return {};
    return mesh->LocalBounds().Transformed(Owner().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list, const Bounds& bounds) const {
    if (!mesh) return;
    const DrawPlace place = list.Locate(bounds, receiveShadows);
    const Mesh& shown = mesh->ForDistance(place.lodDistanceSquared);
    // Sub-meshes and materials pair up by position, and what is left over on either side is
    // ignored: 3 sub-meshes with 2 materials draw the first 2.
    const int count = std::min(shown.SubMeshCount(), static_cast<int>(materials.size()));
    Gl::Instance instance = list.InstanceAt(Owner());

    // A shadow is the same whatever the colour, so the sub-meshes can go in one draw.
    const auto isPlain = [](const auto& material) { return material && !material->IsBlended() && !material->twoSided; };
    // One missing, blended or two-sided material sends all the slots to the loop below, which
    // treats each by its own material.
    if (list.IsForShadows() && count > 1 && std::all_of(materials.begin(), materials.begin() + count, isPlain))
        return list.Add({&shown, shown.Range(0, count), materials[0].get()}, instance, place);

    for (int slot = 0; slot < count; ++slot) {
        const Material* material = materials[slot].get();
        if (!material) continue;
        const bool overridden = overrides.AppliesTo(slot);
        // The same instance serves every slot, so its colour is set anew each time, or an override
        // would carry over to the next.
        instance.color = overridden && overrides.color ? *overrides.color : material->color;
        const Vec4* tiling = overridden && overrides.tiling ? &*overrides.tiling : nullptr;
        list.Add({&shown, shown.Range(slot, slot + 1), material, tiling}, instance, place);
    }
}

}  // namespace Engine
