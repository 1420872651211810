#include "engine/render/terrain/GroundSurface.h"

#include <array>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Terrain.h"
#include "engine/render/Texture.h"
#include "engine/render/pipeline/DrawList.h"

namespace Engine {
namespace {

constexpr float LargestLeaf = 80;    ///< metres
constexpr float SplitWithin = 0.9f;  ///< of a square's own width
constexpr float CrispWithin = 300;   ///< metres; further out a texel of the colour map is smaller than a pixel
/// Radians of allowed error for each unit of `Terrain::pixelError`.
constexpr float ErrorAngle = 0.00028f;
constexpr float SkirtPerTolerance = 8;  ///< a neighbour can be two levels coarser, and the tolerance is approximate

Color32 TexelOf(const GroundLayer& layer) {
    const float sign = layer.furrows == Furrows::AlongX ? 1.f : layer.furrows == Furrows::AlongZ ? -1.f : 0.f;
    Color32 texel = layer.color;
    texel.a = static_cast<std::uint8_t>(128 + RoundToInt(127 * sign * Clamp01(layer.furrowDepth)));
    return texel;
}

std::shared_ptr<Material> Paint(const TerrainData& data) {
    std::array<Color32, 256> palette;
    for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = TexelOf(data.Layer(i));
    Image map(data.groundCells + 1, data.groundCells + 1);
    for (int z = 0; z < map.height; ++z)
        for (int x = 0; x < map.width; ++x) map.At(x, z) = palette[data.Ground(x, z)];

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
    if (place.distanceSquared < Square(std::min(terrain.basemapDistance, CrispWithin))) place.features |= Shader::Crisp;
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
