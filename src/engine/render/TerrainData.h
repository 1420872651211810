#pragma once

#include "engine/base/Color.h"
#include "engine/render/GraphicsAsset.h"

namespace Engine {

class Prefab;

enum class Furrows { None, AlongX, AlongZ };

/// One kind of ground. The shader adds facets, varies the greens, and turns slopes steeper than about 42° to rock.
struct GroundLayer {
    Color color;
    float grass = 0;            ///< 0..1: how thickly tufts in this colour grow on it
    float grassHeight = 0.55f;  ///< metres
    float flowers = 0;          ///< the share of the tufts that bloom
    Furrows furrows = Furrows::None;
    float furrowDepth = 0.5f;  ///< 0..1: how much they show
};

struct TreeInstance {
    Vec3 position;  ///< 0..1 of the terrain's size along each axis
    float widthScale = 1;
    float heightScale = 1;
    float rotation = 0;  ///< radians about the vertical
    int prototype = 0;
};

/// One square tile of land: its heights, its colours and its trees. Fill it in, on any thread, before a `Terrain` shows
/// it; after that only the trees may change.
///
/// Heights and ground are sampled at the corners of cells, so neighbouring tiles repeat their common edge.
class TerrainData final : public GraphicsAsset {
public:
    const Vec3 size;        ///< metres, with x equal to z; y only scales the trees' positions
    const int cells;        ///< along a side of the height grid
    const int groundCells;  ///< along a side of the ground grid

    std::vector<GroundLayer> layers;  ///< at most 256
    std::vector<std::shared_ptr<Prefab>> treePrototypes;

    /// `cells` must be a power of two. The tile starts flat and covered in layer 0.
    static std::shared_ptr<TerrainData> Create(std::string name, Vec3 size, int cells, int groundCells);

    float CellSize() const { return size.x / static_cast<float>(cells); }

    /// Metres above the terrain's object; x and z run from 0 to `cells` inclusive.
    float& Height(int x, int z) { return heights[static_cast<std::size_t>(z) * (cells + 1) + x]; }
    float Height(int x, int z) const { return heights[static_cast<std::size_t>(z) * (cells + 1) + x]; }
    const std::vector<float>& Heights() const { return heights; }

    /// An index into `layers`; x and z run from 0 to `groundCells` inclusive.
    std::uint8_t& Ground(int x, int z) { return ground[static_cast<std::size_t>(z) * (groundCells + 1) + x]; }
    std::uint8_t Ground(int x, int z) const { return ground[static_cast<std::size_t>(z) * (groundCells + 1) + x]; }

    /// A hole is a cell of the height grid that is not there.
    void SetHole(int x, int z, bool hole = true);
    bool IsHole(int x, int z) const { return HasHoles() && holes[static_cast<std::size_t>(z) * cells + x]; }
    bool HasHoles() const { return !holes.empty(); }

    /// Whether the cell's two triangles meet along (x, z)-(x + 1, z + 1), and not along the other diagonal.
    static bool SplitsAlongRisingDiagonal(int x, int z) { return (x + z) % 2 == 0; }

    /// These take metres from the tile's lowest corner, and the nearest point of its edge for a place outside.
    float HeightAt(Vec2 place) const;
    Vec3 NormalAt(Vec2 place) const;
    const GroundLayer& LayerAt(Vec2 place) const;
    /// Plain green for an index that `layers` lacks.
    const GroundLayer& Layer(std::size_t index) const;

    const std::vector<TreeInstance>& Trees() const { return trees; }
    void SetTrees(std::vector<TreeInstance> value);
    int TreesRevision() const { return treesRevision; }

    GraphicsAssetInfo Describe() const override;
    GraphicsAssetKind Kind() const override { return GraphicsAssetKind::Terrain; }

private:
    TerrainData(std::string tileName, Vec3 tileSize, int heightCells, int colorCells);

    std::vector<float> heights;
    std::vector<std::uint8_t> ground;
    std::vector<bool> holes;
    std::vector<TreeInstance> trees;
    int treesRevision = 0;
};

}  // namespace Engine
