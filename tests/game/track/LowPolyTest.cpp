/*
 * Checks the solids of the low-poly kit and the palette texture that gives each colour a slot of
 * one pixel. A mesh painted through the palette asks it for a slot by colour, while one painted by
 * vertices leaves it alone. The palette is reached through static calls and so is shared by all
 * meshes, on any thread. The tests count slots from 0 and so need it empty at their start.
 */
#include "MeshChecks.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/track/LowPolyMesh.h"
#include "game/track/LowPolyPalette.h"

#include <gtest/gtest.h>

#include <thread>

namespace Railway {
namespace {

constexpr Color Red{1, 0, 0};

class LowPolyTest : public testing::Test {
protected:
    Scene scene;
    LowPolyMesh kit;
};

TEST_F(LowPolyTest, SolidsHaveTheirFacesAndShowTheirOutsideEvenInAMirror) {
    const struct {
        std::function<void()> add;
        int vertices, triangles;
    } solids[] = {
        {[&] {
             kit.Box({}, {1, 2, 3}, Red, Euler(10, 20, 30));
         },
         24, 12},
        {[&] {
             kit.Box({}, {1, 2, 3}, Red, {}, false);
         },
         20, 10},
        {[&] {
             // Eight sides of 4 vertices and 2 triangles, and two ends of 8 triangles with 3
             // vertices each: 32 + 48 = 80 and 16 + 16 = 32.
             kit.Cylinder({0, -1, 0}, {0, 1, 0}, 1, Red);
         },
         80, 32},
        {[&] {
             kit.Cylinder({-1, 0, 0}, {1, 0, 0}, 1, Red, 5, false);
         },
         20, 10},
        {[&] { kit.Cylinder({}, {}, 1, Red); }, 0, 0},
        {[&] {
             // With a radius of 0 at the top each side is a single triangle, and the base adds 6
             // more: 12 triangles of 3 vertices are 36.
             kit.Taper({0, -1, 0}, {0, 1, 0}, 3, 0, Red, 6);
         },
         36, 12},
        {[&] {
             kit.Blob({}, {1, 2, 1}, Red);
         },
         36, 12},
    };
    for (const auto& solid : solids) {
        for (const float mirror : {1.0f, -1.0f}) {
            kit.Clear();
            kit.xf = Compose({}, {}, {mirror, 1, 1});
            solid.add();
            const MeshData& mesh = kit.Data();
            EXPECT_EQ(mesh.VertexCount(), solid.vertices);
            EXPECT_EQ(kit.TriangleCount(), solid.triangles);
            EXPECT_TRUE(FacesOutward(mesh));
            // The solids surround the origin, so an outward normal has a positive product with its
            // vertex. The winding check alone would pass if faces and normals were both turned
            // inwards.
            for (int i = 0; i < mesh.VertexCount(); ++i) EXPECT_GT(Dot(mesh.normals[i], mesh.positions[i]), 0);
        }
    }
}

TEST_F(LowPolyTest, ColoursGetSlotsInOrderUntilThePaletteIsFull) {
    EXPECT_EQ(LowPolyPalette::UV(Red), Vec2(0.001953125f, 0.5f));
    EXPECT_EQ(LowPolyPalette::UV(Red.WithAlpha(0.2f)), LowPolyPalette::UV(Red));
    EXPECT_EQ(LowPolyPalette::UV({0.5f, 0, 0}), Vec2(0.005859375f, 0.5f));
    // Colours are matched in eight bits a channel: 0.5 and 0.502 both round to 128.
    EXPECT_EQ(LowPolyPalette::UV({0.502f, 0, 0}), Vec2(0.005859375f, 0.5f));
    const auto palette = LowPolyPalette::Material()->texture;
    EXPECT_EQ(palette->GetPixel(1, 0), Color32(128, 0, 0));
    EXPECT_EQ(palette->GetPixel(2, 0), Color32(255, 0, 255));

    // Two slots are taken, so 254 blues fill 2 to 255. White then finds no room and is given the
    // last slot, which keeps its blue.
    for (int blue = 1; blue <= 254; ++blue) LowPolyPalette::UV(Color::Hex(blue));
    EXPECT_EQ(LowPolyPalette::UV(Color::White).x, 255.5f / 256);
    LowPolyPalette::Apply();
    EXPECT_EQ(palette->GetPixel(255, 0), Color32(0, 0, 254));
}

TEST_F(LowPolyTest, ColoursUsedOnWorkersReachTheTextureWithTheNextFrame) {
    const auto palette = LowPolyPalette::Material()->texture;
    const auto paint = [] {
        LowPolyMesh own;
        for (int shade = 0; shade < 200; ++shade) own.Blob({}, Vec3(1), Color::Hex(shade));
    };
    // Both workers ask for the shades in the same order, so by the time a shade is first asked
    // for, all lower ones have their slots. Slot n holds shade n however the threads interleave,
    // unless a shade is added twice.
    std::thread first(paint), second(paint);
    first.join();
    second.join();
    scene.RunFrame(0.02f);
    for (int shade = 0; shade < 200; ++shade) EXPECT_EQ(palette->GetPixel(shade, 0), Color32(Color::Hex(shade)));
}

TEST_F(LowPolyTest, VertexPaintTakesNoSlotAndEveryMeshIsSpawnedWithThePalette) {
    LowPolyMesh scenery(LowPolyMesh::Paint::Vertices);
    scenery.Blob({}, Vec3(1), Color::Gray);
    kit.Blob({}, Vec3(1), Red);
    // Had the grey taken a slot, red would be at 1.5 / 256.
    EXPECT_EQ(LowPolyPalette::UV(Red).x, 0.5f / 256);

    Object& parent = Object::Create("Parent");
    for (const auto& mesh : {scenery.ToMesh("A"), kit.ToMesh("B")}) {
        const MeshRenderer& shown = LowPolyPalette::Spawn(parent, mesh->name, mesh, true);
        EXPECT_EQ(shown.GetMaterial(), LowPolyPalette::Material()) << mesh->name;
        EXPECT_EQ(shown.shadows, ShadowCasting::On);
    }
}

}  // namespace
}  // namespace Railway
