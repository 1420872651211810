/*
 * Stores one tile's heights, ground layers, holes and trees, and answers queries about places on
 * it. Heights and layers are kept at cell corners, so each grid has one more sample than cells
 * along a side, while holes are kept per cell. HeightAt() follows the two triangles of a cell, and
 * NormalAt() is built on it. SetTrees() raises a revision by which Terrain notices that its tree
 * stands are out of date.
 */
#include "engine/render/TerrainData.h"

#include <bit>
#include <stdexcept>

namespace Engine {
namespace {

std::size_t Squared(int side) {
    // Widening before the multiplication keeps large sides from overflowing int.
    return static_cast<std::size_t>(side) * side;
}

}  // namespace

TerrainData::TerrainData(std::string tileName, Vec3 tileSize, int heightCells, int colorCells)
    : GraphicsAsset(std::move(tileName)), size(tileSize), cells(heightCells), groundCells(colorCells),
      heights(Squared(cells + 1)), ground(Squared(groundCells + 1)) {}

std::shared_ptr<TerrainData> TerrainData::Create(std::string name, Vec3 size, int cells, int groundCells) {
    // Writing !(size.x > 0) also turns away NaN, which a plain size.x <= 0 would let through.
    if (cells < 2 || !std::has_single_bit(static_cast<unsigned>(cells)) || groundCells < 1 || !(size.x > 0) ||
        size.x != size.z)
        throw std::invalid_argument("terrain '" + name + "' must be square, with a power of two of cells");
    return Enlist(new TerrainData(std::move(name), size, cells, groundCells));
}

void TerrainData::SetHole(int x, int z, bool hole) {
    // Allocates on the first call and changes nothing later; a tile that never had SetHole()
    // called stores no hole grid.
    holes.resize(Squared(cells));
    holes.at(static_cast<std::size_t>(z) * cells + x) = hole;
}

float TerrainData::HeightAt(Vec2 place) const {
    const Vec2 grid = place / CellSize();
    // On the far edge grid.x equals cells; the clamp picks the last cell and u becomes 1, so
    // corner x + 1 stays within the grid.
    const int x = Clamp(FloorToInt(grid.x), 0, cells - 1);
    const int z = Clamp(FloorToInt(grid.y), 0, cells - 1);
    const float u = Clamp01(grid.x - static_cast<float>(x));
    const float v = Clamp01(grid.y - static_cast<float>(z));
    const float a = Height(x, z), b = Height(x + 1, z), c = Height(x, z + 1), d = Height(x + 1, z + 1);
    // Each formula is the plane through one triangle's corners. With a = 0, b = 1, d = 2, u = 0.5
    // and v = 0.25, the first gives 0 + 0.5 + 0.25 = 0.75.
    if (SplitsAlongRisingDiagonal(x, z)) return u > v ? a + (b - a) * u + (d - b) * v : a + (d - c) * u + (c - a) * v;
    return u + v < 1 ? a + (b - a) * u + (c - a) * v : d + (c - d) * (1 - u) + (b - d) * (1 - v);
}

Vec3 TerrainData::NormalAt(Vec2 place) const {
    place = glm::clamp(place, 0.f, size.x);
    // Samples one cell to either side, or one side only at an edge, hence the division by the
    // actual span. Clamping the place first keeps that span above zero.
    const Vec2 low = glm::max(place - CellSize(), 0.f);
    const Vec2 high = glm::min(place + CellSize(), size.x);
    return Normalized(Vec3((HeightAt({low.x, place.y}) - HeightAt({high.x, place.y})) / (high.x - low.x), 1,
                           (HeightAt({place.x, low.y}) - HeightAt({place.x, high.y})) / (high.y - low.y)));
}

const GroundLayer& TerrainData::LayerAt(Vec2 place) const {
    const Vec2 grid = place * (static_cast<float>(groundCells) / size.x);
    return Layer(Ground(Clamp(RoundToInt(grid.x), 0, groundCells), Clamp(RoundToInt(grid.y), 0, groundCells)));
}

const GroundLayer& TerrainData::Layer(std::size_t index) const {
    // Static, because a reference to it is returned. It also serves a tile whose layers are still
    // empty.
    static constexpr GroundLayer plain{.color = Color::Hex(0x69A844)};
    return index < layers.size() ? layers[index] : plain;
}

void TerrainData::SetTrees(std::vector<TreeInstance> value) {
    trees = std::move(value);
    ++treesRevision;
}

GraphicsAssetInfo TerrainData::Describe() const {
    // Ground takes a byte a sample, and vector<bool> packs eight holes into a byte.
    const std::size_t bytes =
        heights.size() * sizeof(float) + ground.size() + holes.size() / 8 + trees.capacity() * sizeof(TreeInstance);
    return {.kind = GraphicsAssetKind::Terrain,
            .name = name,
            .bytes = static_cast<std::int64_t>(bytes),
            .width = cells + 1,
            .height = cells + 1,
            .readable = true};
}

}  // namespace Engine
