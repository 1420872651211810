/*
 * Cuts the country into square tiles and gives each its heights, tunnel holes, ground layers and
 * trees. Shape, Paint and Plant fill one tile each time from shared data that they leave
 * unchanged, so BuildTerrain runs them on worker threads and hangs the finished tiles in the scene
 * afterwards. Trees planted in the cover are copied here, so whatever plants them must run first.
 * Patches of canopy for the far forest follow, then a map image that is painted from the same
 * tiles.
 */
#include "engine/render/Terrain.h"

#include "content/map/land/Land.h"
#include "content/map/land/MapImage.h"
#include "content/map/land/Soils.h"
#include "content/map/land/TreeModels.h"
#include "content/map/railway/Railway.h"
#include "engine/base/Random.h"
#include "engine/base/Workers.h"
#include "engine/physics/Collider.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "game/world/FarForest.h"

#include <fmt/format.h>

namespace Railway::Content {

namespace {

constexpr Vec3 TileSize(Country::TileSize, 400, Country::TileSize);
constexpr int HeightCells = static_cast<int>(TileSize.x / Country::HeightSpacing);
constexpr int GroundCells = static_cast<int>(TileSize.x / GroundCover::Spacing);
constexpr float CanopySize = 64;      ///< metres along a patch of the far forest
constexpr float CanopyUnseen = 2000;  ///< metres; beyond any draw distance, until the graphics options say otherwise

// Both loops include HeightCells, as a row of cells has one more corner than cells; neighbouring
// tiles repeat the heights along their common edge and so meet without a gap. Holes belong to
// cells, so the last row and column of corners set none.
void Shape(TerrainData& tile, const Country& country, Vec2 corner) {
    const Vec2i first = country.heights.NearestIndex(corner);
    for (int z = 0; z <= HeightCells; ++z) {
        for (int x = 0; x <= HeightCells; ++x) {
            tile.Height(x, z) = country.heights(first.x + x, first.y + z);
            if (x < HeightCells && z < HeightCells && BlocksTunnel(country, first.x + x, first.y + z))
                tile.SetHole(x, z);
        }
    }
}

// A Soil's number serves as the index of its layer, so SoilLayers must keep the order of the enum.
void Paint(TerrainData& tile, const MapBuild& map, const Woodland& woodland, Vec2 corner) {
    tile.layers = SoilLayers();
    for (int z = 0; z <= GroundCells; ++z)
        for (int x = 0; x <= GroundCells; ++x)
            tile.Ground(x, z) = static_cast<std::uint8_t>(
                SoilAt(map.country, map.cover, woodland, corner + Vec2(x, z) * GroundCover::Spacing));
}

void Plant(TerrainData& tile, const MapBuild& map, const Woodland& woodland, Vec2 corner) {
    const Rect rect = Rect::Between(corner, corner + OnMap(TileSize));
    std::vector<Tree> trees = woodland.TreesIn(rect);
    std::ranges::copy_if(map.cover.Planted(), std::back_inserter(trees),
                         [&](const Tree& tree) { return rect.Contains(tree.at); });

    // Each tile has its own generator, so the result is the same whichever worker finishes first.
    RandomGenerator random(1);
    std::vector<TreeInstance> instances;
    instances.reserve(trees.size());
    // Positions are fractions of the tile's size: a tree 100 m up gets 100 / 400 = 0.25. The kind
    // doubles as an index into the tile's prototypes.
    for (const Tree& tree : trees)
        instances.push_back({(map.country.OnGround(tree.at) - AtHeight(corner, 0)) / TileSize,
                             tree.scale * random.Range(0.92f, 1.12f), tree.scale * random.Range(0.9f, 1.15f),
                             random.Range(0.f, Tau), static_cast<int>(tree.kind)});
    tile.SetTrees(std::move(instances));
}

void BuildFarForest(MapBuild& map, const Woodland& woodland) {
    const Country& country = map.country;
    Object& parent = map.root.AddChild("Far forest");
    auto& forest = parent.Add<Game::FarForest>();
    const std::shared_ptr<Mesh> canopy = MakeCanopy(CanopySize);
    const Vec2 east(CanopySize / 2, 0), north(0, CanopySize / 2);
    Grid<char>(country.extent, CanopySize).ForEachIn(country.extent, [&](char, Vec2 point) {
        const auto wooded = [&](Vec2 offset) {
            return woodland.IsForest(point + offset) && !map.cover.IsReserved(point + offset);
        };
        // The middles of all four sides must be wooded and unreserved. The clear radius, 0.7 * 64
        // = 44.8 m, nearly reaches the corners of the patch at 45.3 m.
        if (!std::ranges::all_of(std::array{east, -east, north, -north}, wooded) ||
            !country.IsClear(point, CanopySize * 0.7f))
            return;
        // Rises measured across the patch tilt it to lie along the slope; forward crossed with
        // right points up.
        const Vec3 forward = country.OnGround(point + north) - country.OnGround(point - north);
        const Vec3 right = country.OnGround(point + east) - country.OnGround(point - east);
        Object& patch = parent.AddChild("Patch", country.OnGround(point), LookRotation(forward, Cross(forward, right)));
        auto& crowns = patch.Add<MeshRenderer>(canopy, map.scenery.SharedMaterial());
        crowns.shadows = ShadowCasting::Off;
        auto& group = patch.Add<LodGroup>();
        group.size = CanopySize;
        // The first level holds no renderer, and the crowns belong to the second.
        group.SetLevels({{}, {0, {&crowns}}});
        forest.groups.push_back(&group);
    });
    forest.Apply(CanopyUnseen, CanopyUnseen);
}

}  // namespace

void BuildTerrain(MapBuild& map) {
    const Country& country = map.country;
    const Woodland woodland(country, map.cover);
    const auto prototypes = MakeTreePrototypes(map.scenery.SharedMaterial());

    const Vec2i count = country.extent.Size() / OnMap(TileSize);
    const auto cornerOf = [&](int index) {
        return country.extent.Min() + Vec2(index % count.x, index / count.x) * OnMap(TileSize);
    };
    // Sized before the workers start, so that each writes to its own slot and needs no lock.
    std::vector<std::shared_ptr<TerrainData>> tiles(static_cast<size_t>(count.x) * count.y);
    Workers::ForEach(count.x * count.y, [&](int index) {
        tiles[index] = TerrainData::Create(fmt::format("Terrain_{}_{}", index % count.x, index / count.x), TileSize,
                                           HeightCells, GroundCells);
        Shape(*tiles[index], country, cornerOf(index));
        Paint(*tiles[index], map, woodland, cornerOf(index));
        Plant(*tiles[index], map, woodland, cornerOf(index));
    });

    Object& parent = map.root.AddChild("Terrain");
    for (int index = 0; index < count.x * count.y; ++index) {
        tiles[index]->treePrototypes = prototypes;
        Object& object = parent.AddChild(tiles[index]->name, AtHeight(cornerOf(index), 0));
        object.Add<Terrain>(tiles[index]);
        object.Add<TerrainCollider>();
    }
    BuildFarForest(map, woodland);
    // The function shares ownership of the tiles but refers to the map's country, which must still
    // exist whenever it runs.
    Resources::Register<Texture>("RailwayMapImage", [&country, tiles] {
        return Texture::Create("RailwayMapImage", PaintMapImage(country, tiles),
                               {.mipmaps = true, .followsQuality = false});
    });
}

}  // namespace Railway::Content
