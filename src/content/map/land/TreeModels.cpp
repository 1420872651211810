/*
 * Builds the low-poly models of the trees from one table of species. Each species is drawn three
 * times, from its separate crowns close by and from a single outline farther off, and the three
 * meshes are chained by distance into one prefab. Tiered species are made of cones and the others
 * of irregular balls. The canopy of the far forest reuses the coarsest shapes, so a change to an
 * outline shows there too.
 */
#include "content/map/land/TreeModels.h"

#include "content/map/Scenery.h"
#include "engine/base/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Prefab.h"

namespace Railway::Content {

namespace {

constexpr float MiddleDistance = 130, FarDistance = 380;  ///< metres
constexpr float Root = -1;                                ///< metres; trunks go on below the ground, for slopes

/// A ball of leaves, or a tier of needles as wide and as high as its radii say.
struct Crown {
    Vec3 center;
    Vec2 radii;
};

// Heights count from the ground at the foot of the tree, in metres. The outline should enclose the
// crowns, or the tree changes size when a simpler mesh takes over.
struct Species {
    std::string_view name;
    Color bark, foliage;
    // Zero for a plant without a trunk, such as the bush.
    float trunkRadius;
    bool tiered;
    std::vector<Crown> crowns;
    Crown outline;  ///< the one crown that stands for all of them at a distance
};

// The order must match TreeKind: MakeCanopy picks entries by kind, and the terrain uses the kind
// as an index into the prototypes made from this list. The table is built on the first call and
// shared from then on.
const std::vector<Species>& AllSpecies() {
    constexpr Color Bark = Color::Hex(0x6B4A32);
    // clang-format off
    static const std::vector<Species> species{
        {"Spruce", Bark, Color::Hex(0x2B7045), 0.35f, true,
         {{{0, 4.6f, 0}, {3.9f, 3}}, {{0, 7.6f, 0}, {3.1f, 2.7f}}, {{0, 10.4f, 0}, {2.3f, 2.4f}}, {{0, 13, 0}, {1.4f, 2}}},
         {{0, 8.2f, 0}, {4, 6.8f}}},
        {"Pine", Color::Hex(0xA8643A), Color::Hex(0x3F8550), 0.36f, false,
         {{{0, 13.4f, 0}, {3.1f, 2}}, {{1.7f, 10.8f, 0.5f}, {2.5f, 1.4f}}, {{-1.6f, 9.4f, -0.7f}, {2.3f, 1.3f}}},
         {{0, 11.6f, 0}, {3.9f, 3.8f}}},
        {"Oak", Bark, Color::Hex(0x4F9A38), 0.5f, false,
         {{{0, 7.8f, 0}, {4.1f, 3.6f}}, {{2.7f, 5.5f, 0.9f}, {2.8f, 2.3f}}, {{-2.3f, 5.8f, -1.4f}, {2.9f, 2.4f}}},
         {{0, 6.9f, 0}, {5.2f, 4.6f}}},
        {"Birch", Color::Hex(0xECE8DC), Color::Hex(0x8FC045), 0.26f, false,
         {{{0.2f, 9.2f, 0}, {2.5f, 3.4f}}, {{-0.9f, 6.2f, 0.6f}, {2.4f, 2.4f}}},
         {{0, 8, 0}, {3.3f, 4.8f}}},
        {"Maple", Bark, Color::Hex(0xE39A35), 0.38f, false,
         {{{0, 6.8f, 0}, {3.4f, 3.2f}}, {{1.8f, 4.8f, -1}, {2.3f, 2}}},
         {{0, 6.2f, 0}, {4.1f, 4}}},
        {"Poplar", Bark, Color::Hex(0x5CA341), 0.34f, false,
         {{{0, 7, 0}, {2.1f, 5}}, {{0, 12, 0}, {1.5f, 4.4f}}},
         {{0, 9, 0}, {2.4f, 7.6f}}},
        {"Apple", Bark, Color::Hex(0x76B548), 0.2f, false,
         {{{0, 3.1f, 0}, {2.1f, 1.7f}}, {{1, 2.5f, 0.6f}, {1.4f, 1.1f}}},
         {{0, 3, 0}, {2.4f, 2}}},
        {"Bush", Bark, Color::Hex(0x55983F), 0, false,
         {{{0, 0.9f, 0}, {1.8f, 1.5f}}, {{1.5f, 0.6f, 0.5f}, {1.2f, 1}}},
         {{0.3f, 0.7f, 0}, {2.3f, 1.8f}}},
    };
    // clang-format on
    return species;
}

Vec3 Radii(const Crown& crown) {
    return {crown.radii.x, crown.radii.y, crown.radii.x};
}

// The trunk ends at the middle of the outline, hidden among the leaves. A spruce's narrows from
// 0.42 m at the foot to 0.21 m; with three sides it runs to a point instead.
void Trunk(LowPolyMesh& mesh, const Species& species, int sides) {
    if (species.trunkRadius > 0)
        mesh.Taper({0, Root, 0}, Axis::Up * species.outline.center.y, species.trunkRadius * 1.2f,
                   sides > 3 ? species.trunkRadius * 0.6f : 0.f, species.bark, sides, false);
}

// The vertical radius is half the height: the lowest tier of the spruce, centred at 4.6 m with a
// radius of 3, reaches from 1.6 to 7.6 m and overlaps the next, which starts at 4.9 m.
void Cone(LowPolyMesh& mesh, const Crown& crown, Color color, int sides, bool underside) {
    const Vec3 half = Axis::Up * crown.radii.y;
    mesh.Taper(crown.center - half, crown.center + half, crown.radii.x, 0, color, sides, underside);
}

void DrawNear(LowPolyMesh& mesh, const Species& species) {
    // The seed depends on the name alone, so a species gets the same shape at each run.
    RandomGenerator random(species.name.size());
    Trunk(mesh, species, 5);
    // Crowns are shaded in the order of the table. Tiers go from low to high and get lighter, 0.9,
    // 0.98, 1.06, 1.14, while the side clumps of the others get darker than the first.
    float shade = species.tiered ? 0.9f : 1.04f;
    for (const Crown& crown : species.crowns) {
        if (species.tiered)
            Cone(mesh, crown, species.foliage.Shaded(shade), 7, true);
        else
            Clump(mesh, crown.center, Radii(crown), species.foliage.Shaded(shade), random);
        shade += species.tiered ? 0.08f : -0.07f;
    }
}

void DrawMiddle(LowPolyMesh& mesh, const Species& species) {
    RandomGenerator random(species.name.size());
    Trunk(mesh, species, 3);
    const Crown& outline = species.outline;
    // Clump pushes corners out to as much as 1.16 times the radii, so 0.9 keeps them within about
    // 1.04 of the outline.
    if (!species.tiered) return Clump(mesh, outline.center, Radii(outline) * 0.9f, species.foliage, random);
    // The two cones together span the outline exactly, as 0.35 + 0.65 = 1: for the spruce, 1.4 to
    // 10.2 m and 6.2 to 15 m.
    const Vec3 step = Axis::Up * (outline.radii.y * 0.35f);
    Cone(mesh, {outline.center - step, outline.radii * Vec2(1, 0.65f)}, species.foliage.Shaded(0.94f), 6, false);
    Cone(mesh, {outline.center + step, outline.radii * Vec2(0.68f, 0.65f)}, species.foliage.Shaded(1.08f), 5, false);
}

// There is no separate trunk here. A broad tree widens from a point on the ground to its waist,
// then narrows to a flat top that gets a face of its own.
void DrawFar(LowPolyMesh& mesh, const Species& species) {
    const Crown& outline = species.outline;
    if (species.tiered) return Cone(mesh, outline, species.foliage, 4, false);
    const Vec3 waist = outline.center - Axis::Up * (outline.radii.y * 0.35f),
               top = outline.center + Axis::Up * (outline.radii.y * 0.8f);
    const float radius = outline.radii.x * 1.05f, crest = radius * 0.5f;
    mesh.Taper({}, waist, 0, radius, species.foliage.Shaded(0.92f), 4, false);
    mesh.Taper(waist, top, radius, crest, species.foliage, 4, false);
    const Vec3 x = Axis::Right * crest, z = Axis::Forward * crest;
    mesh.Face({top + x, top + z, top - x, top - z}, Axis::Up, species.foliage);
}

}  // namespace

void Clump(LowPolyMesh& mesh, Vec3 center, Vec3 radii, Color color, RandomGenerator& random) {
    constexpr int Ring = 5;
    // The height is that of a point on a unit sphere and must stay within -1 to 1; the root gives
    // the matching distance from the axis, such as 0.87 for 0.5. Corners are stored and reused by
    // the faces around them, so the random stretch opens no cracks.
    const auto corner = [&](float turn, float height) {
        const Vec3 direction = Place{{}, turn}.Forward() * std::sqrt(1 - Square(height)) + Axis::Up * height;
        return center + direction * radii * random.Range(0.92f, 1.16f);
    };
    // The normal is flipped to point away from the centre, so the callers need not care about the
    // order of the corners.
    const auto face = [&](Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 across = Normalized(Cross(b - a, c - a)), normal = across * Sign(Dot(across, a - center));
        mesh.Face({a, b, c}, normal, color.Shaded(1 + 0.06f * normal.y + random.Range(-0.035f, 0.035f)));
    };
    const float start = random.Range(0.f, 360.f);
    const Vec3 top = corner(0, 1), bottom = corner(0, -1);
    std::array<Vec3, Ring> upper, lower;
    for (int i = 0; i < Ring; ++i) {
        upper[i] = corner(start + 360.f / Ring * static_cast<float>(i), 0.5f);
        // Half a step on from the upper ring, so that the sides form a zigzag of triangles.
        lower[i] = corner(start + 360.f / Ring * (static_cast<float>(i) + 0.5f), -0.45f);
    }
    for (int i = 0; i < Ring; ++i) {
        const int next = (i + 1) % Ring;
        face(top, upper[i], upper[next]);
        face(upper[i], lower[i], upper[next]);
        face(lower[i], lower[next], upper[next]);
        face(bottom, lower[i], lower[next]);
    }
}

std::vector<std::shared_ptr<Prefab>> MakeTreePrototypes(const std::shared_ptr<Material>& material) {
    std::vector<std::shared_ptr<Prefab>> prototypes;
    for (const Species& species : AllSpecies()) {
        const std::string name(species.name);
        const auto bake = [&](auto draw) {
            return Scenery::Bake("Tree_" + name, [&](LowPolyMesh& mesh) { draw(mesh, species); });
        };
        const std::shared_ptr<Mesh> near = bake(DrawNear), middle = bake(DrawMiddle);
        // The near mesh hands over to the middle one, which hands over to the far one, so the
        // prefab needs just the near mesh.
        middle->SetDistantMesh(bake(DrawFar), FarDistance);
        near->SetDistantMesh(middle, MiddleDistance);
        prototypes.emplace_back(std::make_shared<Prefab>(name))->Root().Add<MeshRenderer>(near, material);
    }
    return prototypes;
}

std::shared_ptr<Mesh> MakeCanopy(float size) {
    return Scenery::Bake("FarForest", [size](LowPolyMesh& mesh) {
        constexpr int Across = 4;
        RandomGenerator random(1);
        for (int i = 0; i < Across * Across; ++i) {
            // Jitter stays inside the square: for a size of 64 the first place is at -24 m, give
            // or take 6.4 m.
            const Vec2 place =
                (Vec2(i % Across, i / Across) + 0.5f + random.InsideUnitCircle() * 0.4f) / float{Across} - 0.5f;
            // Widened so that few trees close the canopy: an oak's radius grows from 5.5 to 9.3 m,
            // on places 16 m apart. The transform must be set before the tree is drawn.
            mesh.xf = Compose(AtHeight(place * size, 0), {}, {1.7f, 1, 1.7f});
            DrawFar(mesh, AllSpecies()[static_cast<size_t>(random.Chance(0.6f) ? TreeKind::Spruce : TreeKind::Oak)]);
        }
    });
}

}  // namespace Railway::Content
