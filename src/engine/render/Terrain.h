#pragma once

#include <memory>
#include <vector>

#include "engine/render/TerrainData.h"
#include "engine/scene/Component.h"

namespace Engine {

class DrawList;

/// Shows a tile of land, with its lowest corner at its object, which must be neither turned nor scaled.
///
/// The ground receives shadows and casts none.
class Terrain final : public Component {
public:
    float pixelError = 7;  ///< how far the drawn ground may stray from the true, at a distance; 1 is next to exact
    float basemapDistance = 1000;  ///< metres within which the borders of the ground's colours are sharpened
    bool drawTreesAndFoliage = true;
    float treeDistance = 1000;  ///< metres; 0 leaves the trees to somebody else
    float grassDistance = 80;   ///< metres
    float grassDensity = 0.7f;  ///< 0..1

    explicit Terrain(std::shared_ptr<TerrainData> tile);
    ~Terrain() override;

    /// The running terrains, in the order in which they were enabled.
    static const std::vector<Terrain*>& Active();

    TerrainData& Data() const { return *data; }
    const std::shared_ptr<TerrainData>& SharedData() const { return data; }
    Vec3 Position() const;
    Vec3 Size() const { return data->size; }

    /// Whether the point lies over or under the tile, edges included.
    bool Covers(Vec3 point) const;
    /// Metres from the terrain's own position up to the ground under a point of the world.
    float SampleHeight(Vec3 point) const { return data->HeightAt(OnMap(point - Position())); }
    /// Where a tree stands in the world.
    Mat4 TreeTransform(const TreeInstance& tree) const;

    /// For the pipeline.
    void Submit(DrawList& list) const;

private:
    struct Caches;

    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<TerrainData> data;
    mutable std::unique_ptr<Caches> caches;  ///< only while a camera is within sight of the tile
};

}  // namespace Engine
