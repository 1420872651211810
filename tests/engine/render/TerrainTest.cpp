/*
 * Checks terrain from its height data up to the finished picture. Hills fills a square map with
 * noise, and Lay puts such a map into the scene with its lowest corner at a given point. The
 * mesher test works on the data alone; the picture tests render tiles and then count or probe
 * pixels.
 */
#include "engine/render/Terrain.h"

#include "engine/base/Noise.h"
#include "engine/render/Props.h"
#include "engine/render/terrain/GroundMesher.h"
#include "engine/scene/Prefab.h"

namespace Engine::Testing {
namespace {

constexpr float Width = 512;
constexpr int Cells = 128;

std::shared_ptr<TerrainData> Hills(Vec2 corner, float height) {
    auto data = TerrainData::Create("Hills", {Width, 100, Width}, Cells, Cells);
    // A row of 128 cells has 129 samples, hence the inclusive bounds.
    for (int z = 0; z <= Cells; ++z) {
        for (int x = 0; x <= Cells; ++x) {
            // Noise is read at the world position, so touching tiles get equal heights along their
            // shared edge: the last sample of a tile at -400 lies at -400 + 128 * 4 = 112, where
            // the next tile begins.
            const Vec2 place = (corner + Vec2(x, z) * data->CellSize()) / 90.f;
            data->Height(x, z) = height * FractalNoise(place.x, place.y, 4);
        }
    }
    return data;
}

Terrain& Lay(Vec2 corner, float height) {
    Object& object = Object::Create("Terrain");
    object.SetPosition(AtHeight(corner, 0));
    return object.Add<Terrain>(Hills(corner, height));
}

TEST(GroundMesher, KeepsNearTheSampledHeightsWithFewerTrianglesTheLooserItMayBe) {
    const auto data = Hills({}, 40);
    // Starts at the maximum so that the first tolerance passes; each looser one must then beat the
    // count before it.
    int finer = std::numeric_limits<int>::max();
    for (float tolerance : {0.f, 0.2f, 2.f}) {
        const MeshData mesh = MeshGround(*data, {64, 32, 32}, tolerance, 1);
        const MeshData::Indices& indices = mesh.subMeshes[0];
        float area = 0;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 a = mesh.positions[indices[i]], b = mesh.positions[indices[i + 1]],
                       c = mesh.positions[indices[i + 2]];
            // Area as seen from above, negative for a triangle that faces down. Upright triangles
            // give 0 and are left out of the height check.
            const float upward = Cross(b - a, c - a).y / 2;
            area += upward;
            if (upward == 0) continue;
            const Vec3 middle = (a + b + c) / 3.f;
            ASSERT_NEAR(middle.y, data->HeightAt(OnMap(middle)), 1.5f * tolerance + 1e-3f);
        }
        // The block measures 32 * 4 = 128 units a side, so gaps, overlaps or flipped triangles
        // would shift the sum from 16384.
        EXPECT_FLOAT_EQ(area, Square(32 * data->CellSize()));
        EXPECT_LT(mesh.TriangleCount(), finer);
        finer = mesh.TriangleCount();
    }
}

using TerrainPicture = OffscreenTest;

TEST_F(TerrainPicture, HasNoCracksBetweenLevelsOrTilesButHasItsHoles) {
    Camera& camera = AddCamera({20, 60, 20}, {120, 0, 120});
    camera.background = {1, 0, 1};
    camera.fieldOfView = 25;
    // The tiles meet at (112, 112), near where the camera looks, and the large pixel error allows
    // coarse levels. A crack would let the magenta background through.
    for (Vec2 corner : {Vec2(-400, -400), Vec2(112, -400), Vec2(-400, 112), Vec2(112, 112)})
        Lay(corner, 30).pixelError = 100;
    const auto gaps = [&] { return std::ranges::count(Shot().pixels, Color32(camera.background)); };
    EXPECT_EQ(gaps(), 0);

    Terrain& tile = *Terrain::Active().back();
    tile.SetEnabled(false);
    // Cell 2 of the tile at 112 begins at 112 + 2 * 4 = 120, the point the camera faces.
    tile.Data().SetHole(2, 2);
    tile.SetEnabled(true);
    EXPECT_GT(gaps(), 0);
}

TEST_F(TerrainPicture, SamplesHeightsAndDrawsSharpBordersBetweenItsColours) {
    Terrain& terrain = Lay({-256, -256}, 0);
    terrain.Data().Height(0, 0) = 8;
    // Halfway along a 4-unit cell between heights 8 and 0; the 99 plays no part.
    EXPECT_FLOAT_EQ(terrain.SampleHeight({-254, 99, -256}), 4);
    EXPECT_TRUE(terrain.Covers({256, 0, -256}));
    EXPECT_FALSE(terrain.Covers({256.1f, 0, 0}));

    terrain.Data().layers = {{Blue}, {Red}};
    // Sample 64 lies at x = 0 and stays blue, sample 65 at x = 4 is red, so the border falls at 2.
    // The pixels probed 0.3 to either side must be unmixed.
    for (int z = 0; z <= Cells; ++z)
        for (int x = Cells / 2 + 1; x <= Cells; ++x) terrain.Data().Ground(x, z) = 1;
    const Camera& camera = AddCamera({2, 6, -3}, {2, 0, 0});
    const Image image = Shot();
    EXPECT_EQ(PixelAt(image, camera, {1.7f, 0, 0}).r, 0);
    EXPECT_EQ(PixelAt(image, camera, {2.3f, 0, 0}).b, 0);
}

TEST_F(TerrainPicture, DrawsTreesAndGrassWithinTheirDistances) {
    Terrain& terrain = Lay({-256, -256}, 0);
    terrain.Data().layers = {{.color = Green, .grass = 1}};
    const auto tree = std::make_shared<Prefab>("Tree");
    Primitives::Create(Primitive::Cube, "Crown", &tree->Root(), Paint(Red)).Owner().SetLocalPosition({0, 1, 0});
    terrain.Data().treePrototypes = {tree};
    // Positions are fractions of the map: 0.6 * 512 - 256 puts the tree at z = 51.2, beyond a
    // distance of 40 but within 100. The height scale lifts the crown's centre from 1 to 6.
    terrain.Data().SetTrees({{.position = {0.5f, 0, 0.6f}, .widthScale = 4, .heightScale = 6}});
    const Camera& camera = AddCamera({0, 2, 0}, {0, 2, 10});
    const auto showsTree = [&] { return PixelAt(Shot(), camera, {0, 6, 51}) == Red; };

    EXPECT_TRUE(showsTree());
    terrain.treeDistance = 40;
    EXPECT_FALSE(showsTree());
    terrain.treeDistance = 100;
    terrain.Data().SetTrees({});
    EXPECT_FALSE(showsTree());

    const Image grassy = Shot();
    // The statistics follow the latest shot, so they are read before the next one is taken.
    const std::int64_t withGrass = Graphics::Stats()->triangles;
    terrain.grassDistance = 0;
    EXPECT_GT(CountDifferences(grassy, Shot()), 200);
    EXPECT_LT(Graphics::Stats()->triangles, withGrass / 2);
}

}  // namespace
}  // namespace Engine::Testing
