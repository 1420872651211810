#include "engine/render/terrain/GroundSurface.h"

#include <array>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Quality.h"
#include "engine/render/Terrain.h"
#include "engine/render/Texture.h"
#include "engine/render/pipeline/DrawList.h"

namespace Engine {
namespace {

constexpr int HeaviestVote = 15;
constexpr float LargestLeaf = 80;  ///< metres
/// Of a square's own width. A square's tolerance shrinks with this, so the error on screen stays the same whatever it
/// is, and a lower value draws the ground in fewer and larger squares, each meshed more finely.
constexpr float SplitWithin = 0.7f;
constexpr float CrispWithin = 300;  ///< metres; further out a texel of the colour map is smaller than a pixel
/// Radians of allowed error for each unit of `Terrain::pixelError`.
constexpr float ErrorAngle = 0.00028f;
constexpr float SkirtPerTolerance = 8;  ///< a neighbour can be two levels coarser, and the tolerance is approximate

/// The upper four bits of alpha are the furrows: along x above 8, along z below it.
Color32 TexelOf(const GroundLayer& layer) {
    const int sign = layer.furrows == Furrows::AlongX ? 1 : layer.furrows == Furrows::AlongZ ? -1 : 0;
    Color32 texel = layer.color;
    texel.a = static_cast<std::uint8_t>((8 + sign * CeilToInt(7 * Clamp01(layer.furrowDepth))) << 4);
    return texel;
}

/// How deep in its own kind of ground a sample lies. Weighted so, the shader's vote follows the line that
/// the samples stand for, and not the steps of their grid.
int VoteWeight(const TerrainData& data, int x, int z) {
    constexpr int Kernel[] = {2, 4, 5, 4, 2};
    constexpr int Whole = 17 * 17;
    const int last = data.groundCells;
    int same = 0;
    for (int dz = -2; dz <= 2; ++dz)
        for (int dx = -2; dx <= 2; ++dx)
            if (data.Ground(Clamp(x + dx, 0, last), Clamp(z + dz, 0, last)) == data.Ground(x, z))
                same += Kernel[dx + 2] * Kernel[dz + 2];
    return Clamp(45 * same / Whole - 22, 2, HeaviestVote);
}

Image ColorMap(const TerrainData& data) {
    std::array<Color32, 256> palette;
    for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = TexelOf(data.Layer(i));
    const int last = data.groundCells;
    Image map(last + 1, last + 1);
    for (int z = 0; z <= last; ++z) {
        for (int x = 0; x <= last; ++x) {
            const std::uint8_t layer = data.Ground(x, z);
            const bool atBorder =
                data.Ground(std::max(x - 1, 0), z) != layer || data.Ground(std::min(x + 1, last), z) != layer ||
                data.Ground(x, std::max(z - 1, 0)) != layer || data.Ground(x, std::min(z + 1, last)) != layer;
            map.At(x, z) = palette[layer];
            map.At(x, z).a |= atBorder ? VoteWeight(data, x, z) : HeaviestVote;
        }
    }
    return map;
}

std::shared_ptr<Material> Paint(const TerrainData& data) {
    const Image map = ColorMap(data);
    auto material = Material::Create(Shader::Terrain, data.name);
    // Anisotropy on the whole ground would cost a software rasteriser more than all else together.
    material->texture = Texture::Create(data.name, map, {.mipmaps = true, .followsQuality = false});
    const float texel = 1 / static_cast<float>(map.width);
    material->tiling = {Vec2((1 - texel) / data.size.x), Vec2(texel / 2)};
    return material;
}

Bounds BoundsOf(const TerrainData& data, GroundSquare square) {
    float low = Infinity, high = -Infinity;
    for (int z = square.z; z <= square.z + square.cells; ++z) {
        for (int x = square.x; x <= square.x + square.cells; ++x) {
            low = std::min(low, data.Height(x, z));
            high = std::max(high, data.Height(x, z));
        }
    }
    const Vec2 corner(square.x, square.z);
    return {AtHeight(corner * data.CellSize(), low), AtHeight((corner + Vec2(square.cells)) * data.CellSize(), high)};
}

}  // namespace

GroundSurface::GroundSurface(const Terrain& owner) : terrain(owner) {
    nodes.push_back({{0, 0, terrain.Data().cells}});
    Grow(0);
}

void GroundSurface::Grow(int index) {
    const GroundSquare square = nodes[index].square;
    const int half = square.cells / 2;
    if (half < 2 || static_cast<float>(square.cells) * terrain.Data().CellSize() <= LargestLeaf) {
        nodes[index].bounds = BoundsOf(terrain.Data(), square);
        return;
    }
    const int first = nodes[index].firstChild = static_cast<int>(nodes.size());
    for (int child = 0; child < 4; ++child)
        nodes.push_back({{square.x + half * (child % 2), square.z + half * (child / 2), half}});
    for (int child = first; child < first + 4; ++child) {
        Grow(child);
        nodes[index].bounds.Include(nodes[child].bounds);
    }
}

void GroundSurface::Submit(DrawList& list) {
    Visit(nodes[0], list);
}

void GroundSurface::Visit(Node& node, DrawList& list) {
    const Bounds bounds{node.bounds.min + terrain.Position(), node.bounds.max + terrain.Position()};
    if (!list.Sees(bounds)) return;
    DrawPlace place = list.Locate(bounds, true);
    if (node.firstChild != 0 && place.distanceSquared < Square(SplitWithin * bounds.Size().x)) {
        for (int child = 0; child < 4; ++child) Visit(nodes[node.firstChild + child], list);
        return;
    }

    if (!material) material = Paint(terrain.Data());
    const float crispWithin = std::min(terrain.basemapDistance, std::ldexp(CrispWithin, -Quality::TextureMipLimit));
    if (place.distanceSquared < Square(crispWithin)) place.features |= Shader::Crisp;
    const Mesh& mesh = MeshOf(node);
    list.Add({&mesh, mesh.Range(0, 1), material.get()}, list.InstanceAt(terrain.Owner()), place);
}

const Mesh& GroundSurface::MeshOf(Node& node) {
    if (node.mesh && node.meshedError == terrain.pixelError) return *node.mesh;
    // A leaf may be right under the camera, where things stand on the true ground and any error shows.
    const float width = node.bounds.Size().x;
    const float perMetre = ErrorAngle * std::max(terrain.pixelError, 0.f);
    const float tolerance = perMetre * width * (node.firstChild != 0 ? SplitWithin : 0.2f);
    node.mesh = Mesh::Create(
        "Terrain", MeshGround(terrain.Data(), node.square, tolerance, SkirtPerTolerance * perMetre * width / 2),
        MeshAccess::DrawOnly);
    node.meshedError = terrain.pixelError;
    return *node.mesh;
}

}  // namespace Engine
