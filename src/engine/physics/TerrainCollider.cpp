/*
 * Presents a terrain tile to Bullet as a concave shape whose triangles are made on demand from the
 * heights. `processAllTriangles` turns the queried box into a range of cells, and `OfferCell`
 * drops cells above or below it and passes on two triangles for each of the others. The collider
 * takes the tile from the `Terrain` on its owner, and the shape shares ownership of it.
 */
#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/internal/Bullet.h"
#include "engine/render/Terrain.h"
#include "engine/scene/Object.h"

namespace Engine {

namespace {

// Local bounds with one corner at x = 0, z = 0. The tile must have at least one height, as
// `minmax` has no result for an empty range.
Bounds BoundsOf(const TerrainData& tile) {
    const auto [lowest, highest] = std::ranges::minmax(tile.Heights());
    return {{0, lowest, 0}, {tile.size.x, highest, tile.size.z}};
}

/// The very triangles that the terrain draws and samples. Bullet's own height field cannot have holes.
class GroundShape final : public btConcaveShape {
public:
    explicit GroundShape(std::shared_ptr<const TerrainData> data) : tile(std::move(data)), bounds(BoundsOf(*tile)) {
        m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE;  // Bullet takes its "custom" concave type for a distance field
    }

    void processAllTriangles(btTriangleCallback* visitor, const btVector3& min, const btVector3& max) const override {
        // Rounding down, not towards zero, keeps a box beside the tile out: with 2 m cells, an
        // upper edge at -0.5 m gives cell -1, and the loop does not run. Truncation would give
        // cell 0.
        const auto cellOf = [this](btScalar metres) { return FloorToInt(metres / tile->CellSize()); };
        const int lastX = std::min(cellOf(max.x() + Slack), tile->cells - 1);
        const int lastZ = std::min(cellOf(max.z() + Slack), tile->cells - 1);
        for (int z = std::max(cellOf(min.z() - Slack), 0); z <= lastZ; ++z)
            for (int x = std::max(cellOf(min.x() - Slack), 0); x <= lastX; ++x)
                if (!tile->IsHole(x, z)) OfferCell(*visitor, x, z, min.y() - Slack, max.y() + Slack);
    }

    void getAabb(const btTransform& pose, btVector3& min, btVector3& max) const override {
        btTransformAabb(ToBullet(bounds.min), ToBullet(bounds.max), getMargin(), pose, min, max);
    }
    void setLocalScaling(const btVector3&) override {}
    const btVector3& getLocalScaling() const override { return unscaled; }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Ground"; }

private:
    static constexpr btScalar Slack = 0.01f;  ///< metres, so that nothing slips between two cells

    // Corners run one further than cells, so `x` and `z` may equal `cells`.
    btVector3 Corner(int x, int z) const {
        return ToBullet(AtHeight(Vec2(x, z) * tile->CellSize(), tile->Height(x, z)));
    }

    void OfferCell(btTriangleCallback& visitor, int x, int z, btScalar bottom, btScalar top) const {
        const btVector3 ring[] = {Corner(x, z), Corner(x, z + 1), Corner(x + 1, z + 1), Corner(x + 1, z)};
        const auto [lowest, highest] = std::minmax({ring[0].y(), ring[1].y(), ring[2].y(), ring[3].y()});
        if (lowest > top || highest < bottom) return;

        // The start in the ring picks the diagonal. From 0 the halves are 0-1-2 and 2-3-0, which
        // share the edge 0-2; from 1 they are 1-2-3 and 3-0-1, which share 1-3. Both halves turn
        // the same way round.
        const int first = TerrainData::SplitsAlongRisingDiagonal(x, z) ? 0 : 1;
        for (int half = 0; half < 2; ++half) {
            const int from = first + 2 * half;
            btVector3 triangle[] = {ring[from], ring[(from + 1) % 4], ring[(from + 2) % 4]};
            // Row and index together identify a triangle: the cell at x = 3, z = 5 gives 6 and 7
            // in part 5.
            visitor.processTriangle(triangle, z, 2 * x + half);
        }
    }

    std::shared_ptr<const TerrainData> tile;
    Bounds bounds;
    btVector3 unscaled{1, 1, 1};
};

}  // namespace

Bounds TerrainCollider::ShapeBounds(const Mat3&) const {
    const auto* terrain = Owner().Get<Terrain>();
    return terrain ? BoundsOf(terrain->Data()) : Bounds();
}

// The owner must have a `Terrain` here; without one `ShapeBounds` is empty.
std::shared_ptr<btCollisionShape> TerrainCollider::MakeShape(const Mat3&) const {
    return std::make_shared<GroundShape>(Owner().Get<Terrain>()->SharedData());
}

}  // namespace Engine
