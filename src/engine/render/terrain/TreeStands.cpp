/*
 * Sorts a tile's trees into square stands, so that drawing takes one visibility test for a stand
 * and one batch of copies for each piece of a tree model. The constructor gathers the pieces
 * first, because a stand's lists of transforms are sized by their count and share their order.
 * Submitting changes nothing here and relies on that same order.
 */
#include "engine/render/terrain/TreeStands.h"

#include "engine/render/LodGroup.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/scene/Prefab.h"

namespace Engine {
namespace {

constexpr float StandSize = 128;  ///< metres

std::vector<MeshRenderer*> FinestRenderers(const Object& model) {
    // A group without levels yields no renderers at all; the search through the children is only
    // for models that have no group.
    const LodGroup* group = model.Get<LodGroup>();
    if (!group) return model.GetAllInChildren<MeshRenderer>();
    std::vector<MeshRenderer*> renderers;
    if (group->Levels().empty()) return renderers;
    for (Renderer* renderer : group->Levels().front().renderers)
        if (auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer)) renderers.push_back(meshRenderer);
    return renderers;
}

}  // namespace

TreeStands::TreeStands(const Terrain& terrain) : revision(terrain.Data().TreesRevision()) {
    const TerrainData& data = terrain.Data();
    for (std::size_t i = 0; i < data.treePrototypes.size(); ++i)
        if (data.treePrototypes[i]) AddPieces(static_cast<int>(i), data.treePrototypes[i]->Root());

    // Rounding up keeps a stand no wider than the limit: a tile of 1000 m gets 8 a side, each 125
    // m wide. A share of 0.5 falls in stand 4, and 1.0 is clamped from 8 to 7.
    const int perSide = CeilToInt(data.size.x / StandSize);
    const auto along = [&](float share) {
        return Clamp(FloorToInt(share * static_cast<float>(perSide)), 0, perSide - 1);
    };
    stands.assign(static_cast<std::size_t>(perSide) * perSide, {{}, std::vector<std::vector<Mat4>>(pieces.size())});
    for (const TreeInstance& tree : data.Trees()) {
        Stand& stand = stands[along(tree.position.z) * perSide + along(tree.position.x)];
        const Mat4 transform = terrain.TreeTransform(tree);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i].prototype != tree.prototype) continue;
            const Mat4& placed = stand.transforms[i].emplace_back(transform * pieces[i].local);
            stand.bounds.Include(pieces[i].draw.mesh->LocalBounds().Transformed(placed));
        }
    }
    // This must follow the sorting, which finds a stand by its grid position. Trees whose
    // prototype gave no pieces leave the bounds empty too.
    std::erase_if(stands, [](const Stand& stand) { return stand.bounds.IsEmpty(); });
}

// A piece's transform is relative to the model's root, so a tree's own transform can be multiplied
// onto it.
void TreeStands::AddPieces(int prototype, const Object& model) {
    for (const MeshRenderer* renderer : FinestRenderers(model)) {
        const std::shared_ptr<Mesh>& mesh = renderer->GetMesh();
        for (int slot = 0; mesh && slot < mesh->SubMeshCount(); ++slot)
            if (const auto material = renderer->GetMaterial(slot))
                pieces.push_back({prototype,
                                  {mesh, slot, material, renderer->shadows},
                                  model.WorldToLocal() * renderer->Owner().LocalToWorld()});
    }
}

void TreeStands::Submit(DrawList& list, float maxDistance) const {
    for (const Stand& stand : stands) {
        if (!list.Sees(stand.bounds)) continue;
        for (std::size_t i = 0; i < pieces.size(); ++i)
            list.AddCopies(pieces[i].draw, stand.transforms[i], maxDistance);
    }
}

}  // namespace Engine
