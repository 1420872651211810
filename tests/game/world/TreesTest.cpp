/*
 * Checks three ways of showing trees: TreeInstancer drawing a terrain's trees, TreeBatches drawing
 * trees by cell, and FarForest setting the distances of its patches. The instancer tests run a
 * whole game on a planted tile and read static counters afterwards. The other two need just a
 * scene and call the class directly. Device::Facts stands for the machine, so a test sets it
 * before it creates its game.
 */
#include "engine/render/Camera.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/scene/Prefab.h"
#include "engine/system/Device.h"
#include "game/track/LowPolyMesh.h"
#include "game/world/FarForest.h"
#include "game/world/TreeBatches.h"
#include "game/world/TreeInstancer.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace Railway::Game {
namespace {

/// A tile of 2 km with 1,023 trees before the camera, one behind it and one out of sight.
class TreeInstancerTest : public testing::Test {
protected:
    // Device::Facts is shared by the whole process, so a phone or a graphics chip set by one test
    // would otherwise carry over into the next.
    ~TreeInstancerTest() override { Device::Facts = {}; }

    // Tree positions are fractions of the tile: z 0.2 is 400 m, which is 100 m ahead of the camera
    // at 300 m. The tree at z 0 is 300 m behind it, and the one at z 1 is 1,700 m ahead. The last
    // tree names prototype 4 where there is just one, so it must be passed over and not counted.
    static void Plant(bool withModel) {
        const auto tile = TerrainData::Create("Tile", {2000, 100, 2000}, 2, 2);
        // A null prototype gives the instancer trees without a model to draw.
        tile->treePrototypes.push_back(withModel ? std::make_shared<Prefab>("Tree") : nullptr);
        LowPolyMesh cone(LowPolyMesh::Paint::Vertices);
        cone.Taper({}, {0, 9, 0}, 2, 0, Color::White);
        if (withModel) tile->treePrototypes[0]->Root().Add<MeshRenderer>(cone.ToMesh("Tree"), Material::Lit());
        std::vector<TreeInstance> trees(1023, {.position = {0.5f, 0, 0.2f}});
        trees.insert(
            trees.end(),
            {{.position = {0.5f, 0, 0}}, {.position = {0.5f, 0, 1}}, {.position = {0.5f, 0, 0.2f}, .prototype = 4}});
        tile->SetTrees(trees);
        Object::Create("Terrain").Add<Terrain>(tile);
        Object& camera = Object::Create("Camera");
        camera.SetPosition({1000, 5, 300});
        camera.Add<Camera>();
    }

    static TestGameOptions Forest(bool withModel = true) {
        return {.build = [withModel](RailwayGame&) { Plant(withModel); }};
    }
};

TEST_F(TreeInstancerTest, DrawsTheTreesInViewInRunsOf511) {
    TestGame game(Forest());
    game.Run(0.2f);
    EXPECT_EQ(TreeInstancer::DrawnTrees(), 1023);
    // 1,023 is 2 * 511 + 1, so the third call carries a single tree.
    EXPECT_EQ(TreeInstancer::DrawCalls(), 3);
    TreeInstancer::SetOff(true);
    game.Run(0.1f);
    EXPECT_FALSE(TreeInstancer::Active());
    EXPECT_EQ(TreeInstancer::DrawnTrees(), 0);
}

TEST_F(TreeInstancerTest, APhoneKeepsItsTreesThroughAProgressReset) {
    Device::Facts.mobile = true;
    TestGame game(Forest());
    game.Run(0.2f);
    // The terrain's own list has been emptied here, so a reset cannot simply read the trees from
    // it again. Without this the rest of the test would prove little.
    ASSERT_TRUE(Terrain::Active().front()->Data().Trees().empty());
    TreeInstancer::SetOff(true);
    game->ResetProgress();
    game.Run(0.2f);
    // The trees are drawn again although the instancer was switched off just before the reset.
    EXPECT_EQ(TreeInstancer::DrawnTrees(), 1023);
}

// Two separate reasons to stand back: an unsuitable graphics chip with a good model, and a missing
// model. The first is reported once as an event, the second not at all.
TEST_F(TreeInstancerTest, LeavesTheTreesToTheTerrainWhenItCannotDrawThem) {
    for (const bool badGpu : {true, false}) {
        Device::Facts.gpuName = badGpu ? "PowerVR Rogue GE8320" : "";
        TestGame game(Forest(badGpu));
        game.Run(0.2f);
        EXPECT_FALSE(TreeInstancer::Active());
        EXPECT_EQ(game.Sent("tree_instancer").size(), badGpu ? 1u : 0u);
    }
}

TEST(TreeBatches, DrawsOnlyTheCellsInViewEvenWithShadows) {
    const Scene scene;
    Prefab tree("Tree");
    LowPolyMesh cone(LowPolyMesh::Paint::Vertices);
    cone.Taper({}, {0, 9, 0}, 2, 0, Color::White);
    tree.Root().Add<MeshRenderer>(cone.ToMesh("Tree"), Material::Lit());
    TreeBatches batches(Rect::Between({0, 0}, {640, 640}));
    const int model = *batches.AddModel(tree);
    // One tree ahead of the camera, one alone in its cell a few metres behind it.
    batches.AddTree(model, Compose({320, 0, 400}));
    batches.AddTree(model, Compose({320, 0, 280}));
    Object& eye = Object::Create("Camera");
    eye.SetPosition({320, 5, 300});
    const Camera& camera = eye.Add<Camera>();
    // The tree at z 280 is 20 m behind the camera and must stay out of the count with shadows on
    // as well.
    for (const bool shadows : {false, true}) EXPECT_EQ(batches.Draw(camera, 500, shadows).trees, 1) << shadows;
}

TEST(FarForest, ShowsPatchesBetweenTheTwoDistances) {
    const Scene scene;
    auto& patch = Object::Create("Patch").Add<LodGroup>();
    patch.size = 40;
    patch.SetLevels({{}, {}});
    auto& forest = Object::Create("Forest").Add<FarForest>();
    // The null entry checks that Apply and SetVisible pass over a patch that is not there.
    forest.groups = {nullptr, &patch};
    forest.Apply(475, 500);
    // The heights fall with distance: 40 / (2 * 475 * tan 30°) is 0.0729, and the same with 500 m
    // is 0.0693.
    EXPECT_NEAR(patch.Levels()[0].screenHeight, 0.0729f, 1e-4f);
    EXPECT_NEAR(patch.Levels()[1].screenHeight, 0.0693f, 1e-4f);
    forest.SetVisible(false);
    EXPECT_FALSE(patch.Owner().IsActive());
}

}  // namespace
}  // namespace Railway::Game
