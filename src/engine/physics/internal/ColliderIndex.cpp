/*
 * Keeps solids in a Bullet bounding volume tree and puts off the work of moves. `MarkStale` queues
 * a solid; `Refresh`, which the searches call first, places each queued solid, updates its leaf
 * and rebuilds the tree after many insertions. `Crossing` clips a ray to a box and so decides
 * which branches a cast enters.
 */
#include "engine/physics/internal/ColliderIndex.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr float RoomToMove = 3;  ///< metres that a mover may travel before the tree has to change
constexpr int FewestWorthBalancing = 64;
constexpr int BottomUpGroup = 4;  ///< leaves; Bullet pairs groups of this size in cubic time

}  // namespace

void ColliderIndex::MarkStale(Solid& solid) {
    // `staleSlot` is the solid's position in `stale`, or -1 when it is not queued, so a solid is
    // queued at most once.
    if (solid.staleSlot >= 0) return;
    solid.staleSlot = static_cast<int>(stale.size());
    stale.push_back(&solid);
}

void ColliderIndex::Remove(Solid& solid) {
    Unindex(solid);
    if (solid.staleSlot < 0) return;
    // The last entry fills the gap. The solid may itself be that last entry, so its own slot is
    // reset after this and not before.
    stale.back()->staleSlot = solid.staleSlot;
    stale[solid.staleSlot] = stale.back();
    stale.pop_back();
    solid.staleSlot = -1;
}

void ColliderIndex::Refresh() {
    for (Solid* solid : stale) {
        solid->staleSlot = -1;
        solid->Place();
        Reindex(*solid);
    }
    stale.clear();

    // Scenery arrives in rows, which makes an incrementally built tree lopsided.
    if (insertedSinceBalancing > std::max(FewestWorthBalancing, tree.m_leaves / 2)) {
        tree.optimizeTopDown(BottomUpGroup);
        insertedSinceBalancing = 0;
    }
}

void ColliderIndex::Reindex(Solid& solid) {
    if (solid.bounds.IsEmpty() || !std::isfinite(LengthSquared(solid.bounds.Size()))) return Unindex(solid);

    btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(solid.bounds.min), ToBullet(solid.bounds.max));
    if (solid.leaf) {
        // Bullet leaves the leaf alone while its box still holds the new volume, and otherwise
        // grows the box by the margin. Leaf boxes can thus be larger than the solid, which is why
        // the searches test `solid.bounds` again.
        tree.update(solid.leaf, volume, RoomToMove);
    } else {
        solid.leaf = tree.insert(volume, &solid);
        ++insertedSinceBalancing;
    }
}

void ColliderIndex::Unindex(Solid& solid) {
    if (solid.leaf) tree.remove(solid.leaf);
    solid.leaf = nullptr;
}

std::optional<Stretch> ColliderIndex::Crossing(const Ray& ray, float reach, const Bounds& box) {
    Stretch within{0, reach};
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = box.min[axis] - ray.origin[axis], toMax = box.max[axis] - ray.origin[axis];
        const float rate = ray.direction[axis];
        // Parallel to these two faces: the origin lies between them or the box is missed, and
        // dividing by the rate would be meaningless.
        if (rate == 0) {
            if (toMin > 0 || toMax < 0) return std::nullopt;
            continue;
        }
        // A box from 4 to 6 on the axis, seen from 0 at rate 1 with a reach of 5, gives the
        // stretch 4 to 5. At a negative rate the ray enters through the far face, so the two swap.
        within.from = std::max(within.from, (rate > 0 ? toMin : toMax) / rate);
        within.to = std::min(within.to, (rate > 0 ? toMax : toMin) / rate);
        if (within.from >= within.to) return std::nullopt;
    }
    return within;
}

}  // namespace Engine
