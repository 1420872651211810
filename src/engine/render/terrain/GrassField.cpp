/*
 * Grows grass on a terrain in square patches around the eye. Submit forgets distant patches and
 * visits those within the grass distance; SubmitPatch sows a patch's mesh when it is first seen
 * and keeps it for later frames. Tufts are stored in order of falling reach, so a far patch can be
 * thinned by drawing only the front part of its index list, with no need to rebuild it.
 */
#include "engine/render/terrain/GrassField.h"

#include "engine/base/Noise.h"
#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Terrain.h"
#include "engine/render/pipeline/DrawList.h"

namespace Engine {
namespace {

/// Metres. A patch is a draw call, and the tufts of its far side that are past their reach shrink away in the shader,
/// so a larger patch costs only vertices.
constexpr float LargestPatch = 64;
constexpr float TuftsPerSquareMetre = 1.1f;
constexpr float ShortestReach = 0.25f;  ///< of the grass distance; up to here every tuft stands
// Allows slopes up to about 37 degrees.
constexpr float SteepestGround = 0.8f;  ///< the least y of its normal
constexpr float ClumpSize = 7;          ///< metres
constexpr int Blades = 3;
constexpr Color Blossoms[] = {Color::Hex(0xFFFFFF), Color::Hex(0xFFDD44), Color::Hex(0xF0564A), Color::Hex(0xA98BF0)};

struct Tuft {
    Vec3 foot;
    const GroundLayer* layer = nullptr;
};

/// The share of the grass distance at which the tuft at this share of the list is gone. Its inverse follows.
float ReachAt(float rank) {
    // The first tuft lasts to the full distance, one a quarter of the way down the list to 0.625
    // of it, and the last to about 0.25.
    return ShortestReach + (1 - ShortestReach) * (1 - std::sqrt(rank));
}

float ShareStandingAt(float reach) {
    // Undoes ReachAt: at 0.625 of the distance the interpolation gives 0.5, and its square says
    // that a quarter of the tufts still stand.
    return Square(InverseLerp(1, ShortestReach, reach));
}

bool CanGrow(const TerrainData& data, Vec2 place) {
    // A place on the terrain's far edge would divide to one past the last cell, hence the minimum.
    const Vec2i cell = glm::min(Vec2i(place / data.CellSize()), data.cells - 1);
    return !data.IsHole(cell.x, cell.y) && data.NormalAt(place).y >= SteepestGround;
}

// Places come in random order, so any leading part of the list is spread over the whole area.
// Thinning by rank relies on this.
std::vector<Tuft> Scatter(const TerrainData& data, Rect area, float density, RandomGenerator& random) {
    std::vector<Tuft> tufts;
    // Counts attempts, not tufts: a patch 64 metres wide at full density makes 4506, and many fail
    // the tests below.
    const int tries = RoundToInt(area.width * area.height * TuftsPerSquareMetre * density);
    for (int i = 0; i < tries; ++i) {
        const Vec2 place = area.Min() + area.Size() * Vec2{random.Value(), random.Value()};
        const GroundLayer& layer = data.LayerAt(place);
        // Noise gathers the grass in clumps: a value of 0.3 leaves a quarter of the layer's chance
        // and 0.6 gives all of it.
        const float clump = InverseLerp(0.3f, 0.6f, PerlinNoise(place.x / ClumpSize, place.y / ClumpSize));
        if (random.Chance(layer.grass * Lerp(0.25f, 1, clump)) && CanGrow(data, place))
            tufts.push_back({AtHeight(place, data.HeightAt(place)), &layer});
    }
    return tufts;
}

/// A vertex's uv is its height over the ground and the tuft's reach.
void AddTuft(MeshData& mesh, const Tuft& tuft, float reach, RandomGenerator& random) {
    // Vertices are not shared, so every three calls make one triangle. The index is pushed before
    // the position, while the count still equals the new vertex's index.
    const auto add = [&](Vec3 offset, Color color) {
        mesh.SubMesh().push_back(static_cast<std::uint32_t>(mesh.positions.size()));
        mesh.positions.push_back(tuft.foot + offset);
        mesh.uvs.emplace_back(offset.y, reach);
        mesh.colors.push_back(color);
    };
    const Color root = tuft.layer->color.Shaded(0.92f);
    const Color tip = tuft.layer->color * Color{1.3f, 1.18f, 1.2f} * random.Range(0.94f, 1.06f);
    const float height = tuft.layer->grassHeight * random.Range(0.65f, 1.25f);
    const float heading = random.Range(0.f, Tau);
    const bool blooms = random.Chance(tuft.layer->flowers);

    for (int blade = 0; blade < Blades; ++blade) {
        // Spreads the blades 120 degrees apart, starting from the tuft's random heading.
        const float angle = heading + Tau * static_cast<float>(blade) / Blades;
        const Vec3 outward(std::cos(angle), 0, std::sin(angle));
        // Half the width of the blade's foot, which grows with height: 0.095 for a tuft of 0.5.
        const Vec3 side = Cross(outward, Axis::Up) * (0.03f + 0.13f * height);
        const Vec3 top = (outward * random.Range(0.2f, 0.55f) + Axis::Up * random.Range(0.7f, 1.f)) * height;
        add(outward * 0.04f - side, root);
        add(outward * 0.04f + side, root);
        add(top, tip);
        // Only the first blade carries a blossom, so a tuft has three triangles, or four in bloom.
        if (!blooms || blade != 0) continue;
        const Color blossom = random.Pick(Blossoms);
        add(top + (outward + Axis::Up) * 0.07f, blossom);
        add(top - Normalized(side) * 0.08f - Axis::Up * 0.03f, blossom);
        add(top + Normalized(side) * 0.08f - Axis::Up * 0.03f, blossom);
    }
}

// One generator serves both the scattering and the shaping, so the same seed, ground and density
// give the same grass. A patch that was dropped grows back unchanged, as long as the order of the
// random draws is kept.
std::shared_ptr<Mesh> Sow(const TerrainData& data, Rect area, float density, std::uint64_t seed) {
    RandomGenerator random(seed);
    const std::vector<Tuft> tufts = Scatter(data, area, density, random);
    MeshData mesh;
    // An area without tufts never gets to the calls in AddTuft, so the submesh is asked for here.
    mesh.SubMesh();
    for (std::size_t i = 0; i < tufts.size(); ++i)
        AddTuft(mesh, tufts[i], ReachAt(static_cast<float>(i) / static_cast<float>(tufts.size())), random);
    // Every blade is lit like flat ground, whichever way it leans.
    mesh.normals.assign(mesh.positions.size(), Axis::Up);
    return Mesh::Create("Grass", std::move(mesh), MeshAccess::DrawOnly);
}

}  // namespace

// Rounding the count up keeps patches at or below the largest size: 500 metres give 8 patches of
// 62.5.
GrassField::GrassField(const Terrain& owner)
    : terrain(owner), material(Material::Create(Shader::Grass)),
      patchesPerSide(CeilToInt(terrain.Size().x / LargestPatch)),
      patchSize(terrain.Size().x / static_cast<float>(patchesPerSide)) {}

void GrassField::Submit(DrawList& list) {
    const Vec3 eye = list.GetView().eye;
    const float distance = terrain.grassDistance;
    // Density is baked into the meshes, so a change throws all of them away.
    if (sownDensity != terrain.grassDensity) patches.clear();
    sownDensity = terrain.grassDensity;
    // The limit lies beyond the farthest corner patch that the loops below can ask for, so a
    // camera moving to and fro at the edge does not make patches regrow.
    std::erase_if(patches, [&](const auto& entry) {
        return Distance(OnMap(entry.second.bounds.Center()), OnMap(eye)) > 1.5f * distance + 2 * patchSize;
    });
    if (distance <= 0 || sownDensity <= 0) return;

    // Reaches the shader as the tiling, because a vertex's reach is only a share of this distance.
    material->tiling.x = distance;
    const Vec2 place = OnMap(eye - terrain.Position());
    // With the eye at 100, a distance of 80 and patches of 62.5, indices 0 to 2 are visited. When
    // the eye is too far outside the terrain, the last index falls below the first and the loops
    // do nothing.
    const auto first = [&](float along) { return std::max(FloorToInt((along - distance) / patchSize), 0); };
    const auto last = [&](float along) {
        return std::min(FloorToInt((along + distance) / patchSize), patchesPerSide - 1);
    };
    for (int z = first(place.y); z <= last(place.y); ++z)
        for (int x = first(place.x); x <= last(place.x); ++x) SubmitPatch({x, z}, list);
}

// Samples a grid of 5 by 5 heights rather than every cell; the extra metre leaves room for the
// blades and for bumps between samples.
Bounds GrassField::GroundUnder(Vec2i index) const {
    constexpr int Steps = 4;
    Bounds bounds;
    for (int z = 0; z <= Steps; ++z) {
        for (int x = 0; x <= Steps; ++x) {
            const Vec2 place = (Vec2(index) + Vec2(x, z) / float{Steps}) * patchSize;
            bounds.Include(terrain.Position() + AtHeight(place, terrain.Data().HeightAt(place)));
        }
    }
    return bounds.Grown(1);
}

void GrassField::SubmitPatch(Vec2i index, DrawList& list) {
    Patch& patch = patches[{index.x, index.y}];
    // A new patch starts with an empty box, so the heights are sampled once in its life.
    if (patch.bounds.IsEmpty()) patch.bounds = GroundUnder(index);
    const DrawPlace place = list.Locate(patch.bounds, true);
    const float share = ShareStandingAt(std::sqrt(place.distanceSquared) / terrain.grassDistance);
    // Tested before sowing, so a patch out of reach or out of view costs no mesh.
    if (share <= 0 || !list.Sees(patch.bounds)) return;

    if (!patch.mesh) {
        const Vec2 corner = Vec2(index) * patchSize;
        // Numbers the patches row by row to give each its own seed: column 3 of row 2, with 8 to a
        // side, gets 19.
        patch.mesh = Sow(terrain.Data(), {corner.x, corner.y, patchSize, patchSize}, Clamp01(sownDensity),
                         static_cast<std::uint64_t>(index.y) * patchesPerSide + index.x);
    }
    // Rounded up, so a patch with any grass still draws at least one triangle while its share is
    // above zero.
    const int triangles = CeilToInt(share * static_cast<float>(patch.mesh->TriangleCount()));
    list.Add({patch.mesh.get(), {0, 3 * triangles}, material.get()}, list.InstanceAt(terrain.Owner()), place);
}

}  // namespace Engine
