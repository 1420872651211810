/*
 * Submits a tile's ground, grass and trees to each draw list that sees it. The drawing data sits
 * in Caches, built when a list first sees the tile and dropped when the tile is far out of sight
 * or disabled. Trees are rebuilt when the revision in TerrainData moves on. Enabled terrains
 * register themselves in the RenderScene.
 */
#include "engine/render/Terrain.h"

#include "engine/render/pipeline/DrawList.h"
#include "engine/render/pipeline/RenderScene.h"
#include "engine/render/terrain/GrassField.h"
#include "engine/render/terrain/GroundSurface.h"
#include "engine/render/terrain/TreeStands.h"

namespace Engine {
namespace {

constexpr float KeepMargin = 500;    ///< metres out of sight at which a tile lets go of its meshes and its texture
constexpr float ColumnMargin = 300;  ///< metres that ground and trees may reach above and below the tile's size

}  // namespace

struct Terrain::Caches {
    GroundSurface ground;
    GrassField grass;
    std::optional<TreeStands> trees;

    explicit Caches(const Terrain& terrain) : ground(terrain), grass(terrain) {}
};

Terrain::Terrain(std::shared_ptr<TerrainData> tile) : data(std::move(tile)) {}

// Defined here because destroying the caches needs the complete Caches type, which the header only
// declares.
Terrain::~Terrain() = default;

const std::vector<Terrain*>& Terrain::Active() {
    return RenderScene::Get().terrains;
}

Vec3 Terrain::Position() const {
    return Owner().Position();
}

bool Terrain::Covers(Vec3 point) const {
    const Vec3 low = Position();
    const Vec3 high = low + data->size;
    // Height is ignored. Both edges count, so a point on the border of two neighbouring tiles is
    // covered by both.
    return point.x >= low.x && point.x <= high.x && point.z >= low.z && point.z <= high.z;
}

Mat4 Terrain::TreeTransform(const TreeInstance& tree) const {
    // The stored position is a fraction of the tile: 0.5 along x on a 400 m tile stands 200 m from
    // its corner.
    return Compose(Position() + tree.position * data->size, AngleAxis(tree.rotation * RadToDeg, Axis::Up),
                   {tree.widthScale, tree.heightScale, tree.widthScale});
}

void Terrain::Submit(DrawList& list) const {
    const View& view = list.GetView();
    const Bounds column{Position() + Axis::Down * ColumnMargin, Position() + data->size + Axis::Up * ColumnMargin};
    if (!list.Takes(Owner().Layer(), ShadowCasting::On)) return;
    if (!list.Sees(column)) {
        // Only an on-screen view may drop the caches; a shadow view that misses the tile says
        // nothing about the camera. The margin stops rebuilding at the border: with a sight of
        // 1000 m, they go beyond 1500 m.
        if (view.isOnScreen && column.DistanceSquared(view.eye) > Square(view.sight + KeepMargin)) caches.reset();
        return;
    }

    if (!caches) caches = std::make_unique<Caches>(*this);
    // Shadow lists skip the ground and grass but go on to the trees, which do cast shadows.
    if (!list.IsForShadows()) {
        caches->ground.Submit(list);
        if (drawTreesAndFoliage) caches->grass.Submit(list);
    }
    if (!drawTreesAndFoliage || treeDistance <= 0) return caches->trees.reset();
    // Setting new trees changes the revision, which makes the old stands unusable.
    if (!caches->trees || caches->trees->Revision() != data->TreesRevision()) caches->trees.emplace(*this);
    caches->trees->Submit(list, treeDistance);
}

void Terrain::OnEnable() {
    RenderScene::Get().terrains.push_back(this);
}

void Terrain::OnDisable() {
    std::erase(RenderScene::Get().terrains, this);
    caches.reset();
}

}  // namespace Engine
