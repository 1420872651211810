/*
 * Sorts trees into square map cells and draws those near the camera with instancing. AddModel
 * turns each renderer of a prefab into a slot, and AddTree stores one matrix per slot in the cell
 * under the tree's foot. Each frame Draw picks cells by distance and view, Gather copies their
 * matrices into the slots, and Submit sends each slot in chunks. A cell's slot lists use the same
 * indices as `slots`, which ties these steps together.
 */
#include "game/world/TreeBatches.h"

#include "engine/render/Camera.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Prefab.h"
#include "game/world/CellStreaming.h"

#include <algorithm>

namespace Railway::Game {

namespace {

constexpr float CrownPerHeight = 0.35f, SmallestCrown = 2;  ///< the radius that a tree is taken to have

/// The renderers of a model's finest level of detail.
std::vector<Renderer*> FinestRenderers(const Object& root) {
    // With a level-of-detail group only the first level counts, as the levels are versions of the
    // same tree. A group without levels yields nothing, and AddModel then refuses the model.
    const LodGroup* group = root.GetInChildren<LodGroup>(Include::Inactive);
    if (!group) return root.GetAllInChildren<Renderer>(Include::Inactive);
    std::vector<Renderer*> finest;
    if (!group->Levels().empty())
        for (const Ref<Renderer>& renderer : group->Levels().front().renderers)
            if (renderer) finest.push_back(renderer);
    return finest;
}

}  // namespace

// The extra cell takes points on the far edge: a width of 1024 gives 16 + 1 cells, and x = 1024
// falls in cell 16. `cells` is sized from `nx` and `nz`, so it must be declared after them.
TreeBatches::TreeBatches(Rect extent)
    : origin(extent.Min()), nx(CeilToInt(extent.width / Cell) + 1), nz(CeilToInt(extent.height / Cell) + 1),
      cells(static_cast<size_t>(nx) * nz) {}

// Prefabs are told apart by address, so terrains that share one get the same index. A model's
// slots lie side by side, from `firstSlot` up to but not including `endSlot`.
std::optional<int> TreeBatches::AddModel(const Prefab& prefab) {
    if (const auto known = std::ranges::find(models, &prefab, &Model::prefab); known != models.end())
        return static_cast<int>(known - models.begin());

    Model model{&prefab, slots.size(), slots.size(), 1};
    for (Renderer* any : FinestRenderers(prefab.Root())) {
        const auto* renderer = ComponentAs<MeshRenderer>(*any);
        if (!renderer || !renderer->GetMesh()) continue;
        const std::shared_ptr<Mesh>& mesh = renderer->GetMesh();
        // Places the renderer relative to the prefab's root, so that a tree's transform can be
        // applied on top.
        Slot& slot = slots.emplace_back(prefab.Root().WorldToLocal() * renderer->Owner().LocalToWorld());
        for (int sub = 0; sub < mesh->SubMeshCount(); ++sub)
            if (const auto material = renderer->GetMaterial(sub))
                slot.parts.push_back({mesh, sub, material, renderer->shadows});
        model.height = std::max(model.height, mesh->LocalBounds().max.y);
        ++model.endSlot;
    }
    if (model.endSlot == model.firstSlot) return std::nullopt;
    models.push_back(model);
    return ModelCount() - 1;
}

// `index` must come from AddModel. The bounds grow by an estimated crown: at 12 m high the radius
// is 4.2 m, while at 4 m the minimum of 2 m applies. Bounds can therefore reach past the cell's
// own square.
void TreeBatches::AddTree(int index, const Mat4& transform) {
    const Model& model = models[index];
    const Vec3 foot = transform[3];
    const float height = transform[1].y * model.height, radius = std::max(SmallestCrown, CrownPerHeight * height);
    CellData& cell = cells[CellOf(foot)];
    cell.bounds.Include(Bounds{foot - Vec3(radius, 0, radius), foot + Vec3(radius, height, radius)});
    cell.slots.resize(slots.size());
    for (size_t slot = model.firstSlot; slot < model.endSlot; ++slot)
        cell.slots[slot].push_back(transform * slots[slot].local);
}

// Only AddTree gives a cell its slot lists, so a cell that has them holds at least one tree.
int TreeBatches::CellsUsed() const {
    return static_cast<int>(std::ranges::count_if(cells, [](const CellData& cell) { return !cell.slots.empty(); }));
}

Vec2i TreeBatches::Coordinates(Vec2 point) const {
    return {Clamp(FloorToInt((point.x - origin.x) / Cell), 0, nx - 1),
            Clamp(FloorToInt((point.y - origin.y) / Cell), 0, nz - 1)};
}

// Cells are stored row by row along x; Draw computes the same index itself, so the two must change
// together.
int TreeBatches::CellOf(Vec3 position) const {
    const Vec2i cell = Coordinates(OnMap(position));
    return cell.x + cell.y * nx;
}

TreeBatches::Drawn TreeBatches::Draw(const Camera& camera, float distance, bool shadows) {
    const Frustum view = camera.ViewFrustum();
    const Vec3 eye = camera.Owner().Position();
    // Clearing keeps the capacity, so the lists need not grow anew each frame.
    for (Slot& slot : slots) slot.gathered.clear();

    // The camera's cell and a ring of cells around it, one wider than the distance reaches.
    const int reach = CeilToInt(distance / Cell) + 1;
    // Not clamped to the grid, unlike Coordinates: for a camera far outside, the ranges below come
    // out empty. At a distance of 300 the reach is 5 + 1 = 6, so a camera in column 10 looks at
    // columns 4 to 16.
    const Vec2 fromOrigin = (OnMap(eye) - origin) / Cell;
    const int fx = FloorToInt(fromOrigin.x), fz = FloorToInt(fromOrigin.y);
    const int x0 = std::max(fx - reach, 0), x1 = std::min(fx + reach, nx - 1);
    const int z0 = std::max(fz - reach, 0), z1 = std::min(fz + reach, nz - 1);
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            const CellData& cell = cells[x + z * nx];
            if (cell.slots.empty() || CellStreaming::DistXZ(eye, cell.bounds) > distance) continue;
            if (view.Intersects(cell.bounds)) Gather(cell, eye, distance);
        }
    }
    return Submit(shadows);
}

void TreeBatches::Gather(const CellData& cell, Vec3 eye, float distance) {
    // The map offset from the eye to the farthest corner of the bounds. With the eye at 0, 0 and a
    // box from 64, 0 to 128, 64, that corner is about 143 m away: at a distance of 150 the cell is
    // copied whole, at 120 each tree is tested.
    const Vec2 farthest = glm::max(OnMap(eye - cell.bounds.min), OnMap(cell.bounds.max - eye));
    const bool whollyInside = Length(farthest) <= distance;
    const auto inside = [&](const Mat4& tree) {
        return Square(tree[3].x - eye.x) + Square(tree[3].z - eye.z) <= Square(distance);
    };
    for (size_t slot = 0; slot < cell.slots.size(); ++slot) {
        const std::vector<Mat4>& trees = cell.slots[slot];
        std::vector<Mat4>& gathered = slots[slot].gathered;
        if (whollyInside)
            gathered.insert(gathered.end(), trees.begin(), trees.end());
        else
            std::ranges::copy_if(trees, std::back_inserter(gathered), inside);
    }
}

TreeBatches::Drawn TreeBatches::Submit(bool shadows) {
    Drawn drawn;
    for (const Slot& slot : slots) {
        const std::span<const Mat4> trees = slot.gathered;
        drawn.trees += static_cast<int>(trees.size());
        // `part` is a copy, so turning its shadows off lasts for this call only.
        for (InstancedDraw part : slot.parts) {
            if (!shadows) part.shadows = ShadowCasting::Off;
            // 1200 trees make three calls for each part, of 511, 511 and 178 instances; an empty
            // slot makes none.
            for (size_t first = 0; first < trees.size(); first += MaxPerCall, ++drawn.calls)
                Graphics::DrawInstanced(part, trees.subspan(first, std::min(MaxPerCall, trees.size() - first)));
        }
    }
    return drawn;
}

}  // namespace Railway::Game
