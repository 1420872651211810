#include "content/map/land/Land.h"
#include "engine/base/Workers.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TerrainData.h"
#include "game/world/WaterFlow.h"

namespace Railway::Content {

namespace {

constexpr int PatchCells = 64;      ///< of the height grid, along a patch's side
constexpr float OpenWater = 2.6f;   ///< metres of depth at which the bed no longer shows
constexpr float RippleRepeat = 10;  ///< metres
constexpr float WidestRiver = 60;   ///< metres from the middle to the bank
constexpr Vec2 Current{0.06f, 0};   ///< repeats of the ripples a second; the river runs west

struct Patch {
    MeshData mesh;
    int flowing = 0, still = 0;  ///< cells
};

/// Covers a cell of the height grid with water, when any of it lies under some.
void Flood(const Country& country, int x, int z, Patch& patch) {
    const Grid<float>& heights = country.heights;
    const Vec2 middle = heights.Point(x, z) + heights.Spacing() / 2;
    const Nearby water = country.NearestWater(middle);
    const float level = water.point.y;
    if (water.distance > 2 * heights.Spacing() ||
        std::min({heights(x, z), heights(x + 1, z), heights(x, z + 1), heights(x + 1, z + 1)}) >= level)
        return;

    MeshData& mesh = patch.mesh;
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vec2i corner : {Vec2i(x, z), Vec2i(x, z + 1), Vec2i(x + 1, z + 1), Vec2i(x + 1, z)}) {
        const Vec2 point = heights.Point(corner.x, corner.y);
        mesh.positions.push_back(AtHeight(point, level));
        mesh.normals.push_back(Axis::Up);
        mesh.uvs.push_back(point / RippleRepeat);
        mesh.colors.push_back(Color::White.WithAlpha(Clamp01((level - heights(corner.x, corner.y)) / OpenWater)));
    }
    // Split as the ground is, so that the depth is right everywhere.
    const std::uint32_t turn = TerrainData::SplitsAlongRisingDiagonal(x, z) ? 0 : 1;
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.SubMesh().push_back(first + (corner + turn) % 4);

    const bool river =
        level == country.plan.waterLevel && Distance(middle, OnMap(water.point)) - water.distance < WidestRiver;
    ++(river ? patch.flowing : patch.still);
}

}  // namespace

void BuildWater(MapBuild& map) {
    const Grid<float>& heights = map.country.heights;
    const int columns = (heights.Columns() - 1) / PatchCells, rows = (heights.Rows() - 1) / PatchCells;
    std::vector<Patch> patches(static_cast<size_t>(columns) * rows);
    Workers::ForEach(columns * rows, [&](int index) {
        for (int z = 0; z < PatchCells; ++z)
            for (int x = 0; x < PatchCells; ++x)
                Flood(map.country, index % columns * PatchCells + x, index / columns * PatchCells + z, patches[index]);
    });

    Object& parent = map.root.AddChild("Water");
    const auto material = Material::Create(Shader::Water, "Water");
    for (Patch& patch : patches) {
        if (patch.mesh.positions.empty()) continue;
        const bool river = patch.flowing > patch.still;
        auto& water =
            parent.AddChild(river ? "River" : "Still water")
                .Add<MeshRenderer>(Mesh::Create("Water", std::move(patch.mesh), MeshAccess::DrawOnly), material);
        water.shadows = ShadowCasting::Off;
        if (river) parent.GetOrAdd<Game::WaterFlow>().Add(water, Current);
    }
}

}  // namespace Railway::Content
