/*
 * Runs small checks of the game's shared helpers, each in a fresh Scene or TestGame that the test
 * builds for itself. Many of these helpers answer through static calls and keep a result from one
 * frame to the next. The tests therefore step frames explicitly and compare the answer within a
 * frame with the answer after it.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Terrain.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Resources.h"
#include "engine/support/LogCapture.h"
#include "engine/system/FrameTiming.h"
#include "game/core/ActiveCamera.h"
#include "game/core/FrameHint.h"
#include "game/core/FrameTimes.h"
#include "game/core/GroundHeight.h"
#include "game/core/ModelAxis.h"
#include "game/core/RailUtility.h"
#include "game/core/VehiclePrefabs.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace Railway::Game {
namespace {

// The test holds only a weak_ptr, so expiry shows that the last owner has let go. The second
// request comes right after a collection and has to wait: 44 units of run time are too few, 2 more
// are enough, and the request needs no repeating.
TEST(VehiclePrefabs, ReleasesUnusedModelsOnRequestButNotTooOften) {
    TestGame game;
    game.Run(4, 0.5f);  // past the clean-up that follows every load
    Resources::Register<Prefab>("Coach", [] { return std::make_shared<Prefab>("Coach"); });
    std::weak_ptr<Prefab> model = VehiclePrefabs::Load("Coach");
    VehiclePrefabs::Tick();
    EXPECT_FALSE(model.expired());
    VehiclePrefabs::RequestCollect();
    VehiclePrefabs::Tick();
    EXPECT_TRUE(model.expired());

    model = VehiclePrefabs::Load("Coach");
    VehiclePrefabs::RequestCollect();
    game.Run(44, 1);
    VehiclePrefabs::Tick();
    EXPECT_FALSE(model.expired());
    game.Run(2, 1);
    VehiclePrefabs::Tick();
    EXPECT_TRUE(model.expired());
}

TEST(VehiclePrefabs, ReportsAMissingModelOnce) {
    const Scene scene;
    const LogCapture warnings(Log::Level::Warning);
    for (const char* name : {"Ghost", "Ghost", ""}) EXPECT_FALSE(VehiclePrefabs::Load(name));
    EXPECT_EQ(warnings.lines.size(), 1u);
}

TEST(FrameHint, JoinsWithinAFrameAndLastsOneMore) {
    Scene scene;
    FrameHint::Note("tracks");
    scene.RunFrame(0.02f);
    FrameHint::Note("save");
    FrameHint::Note("cells");
    scene.RunFrame(0.02f);
    // The two notes of the last frame are joined in order, while "tracks", noted a frame earlier,
    // has already dropped out.
    EXPECT_EQ(FrameHint::Recent(), "save+cells");
    scene.RunFrame(0.02f);
    EXPECT_EQ(FrameHint::Recent(), "");
}

TEST(FrameTimes, SamplesOnceAFrameAndKeepsTheLastFigures) {
    Scene scene;
    FrameTiming::Last = FrameTiming{.updateMs = 12, .drawMs = 8, .presentMs = 300};
    FrameTimes::Sample();
    // Taking the source away before a second sample in the same frame proves that this sample is
    // skipped, as the figures stay valid.
    FrameTiming::Last.reset();
    FrameTimes::Sample();
    EXPECT_TRUE(FrameTimes::Valid());
    EXPECT_EQ(FrameTimes::Bound(FrameTimes::MainMs(), FrameTimes::RenderMs(), FrameTimes::GpuMs()), "?");

    scene.RunFrame(0.02f);
    FrameTimes::Sample();
    EXPECT_FALSE(FrameTimes::Valid());
    // The new frame's sample found no timing, yet the last figure is kept: 12 ms update + 8 ms
    // draw = 20.
    EXPECT_EQ(FrameTimes::MainMs(), 20);
    // The GPU figure is compared with the larger CPU one, 12. A lead of 1.5 counts as GPU bound, a
    // lead of 1 does not.
    EXPECT_EQ(FrameTimes::Bound(10, 12, 13.5f), "gpu");
    EXPECT_EQ(FrameTimes::Bound(10, 12, 13), "cpu");
}

TEST(ActiveCamera, IsTheDeepestOnTheScreenAndIsChosenOnceAFrame) {
    Scene scene;
    EXPECT_FALSE(ActiveCamera::TryGetPosition());
    Camera& first = Object::Create("First").Add<Camera>();
    Camera& mirror = Object::Create("Mirror").Add<Camera>();
    mirror.depth = 5;
    // A camera that draws into a texture is passed over, even though its depth of 5 is the
    // greatest.
    mirror.target = RenderTexture::Create("Mirror", 4, 4);
    EXPECT_EQ(ActiveCamera::Current(), &first);

    Camera& main = Object::Create("Main").Add<Camera>();
    main.Owner().tag = Camera::MainTag;
    // The choice made earlier in this frame still stands, so the tagged camera takes over only
    // after the next frame.
    EXPECT_EQ(ActiveCamera::Current(), &first);
    scene.RunFrame(0.02f);
    EXPECT_EQ(ActiveCamera::Current(), &main);
    Camera& secondMain = Object::Create("Second main").Add<Camera>();
    secondMain.Owner().tag = Camera::MainTag;
    scene.RunFrame(0.02f);
    EXPECT_EQ(ActiveCamera::Current(), &main) << "of two main cameras the first stays";
    secondMain.Owner().DestroyNow();
    main.Owner().DestroyNow();
    // A destroyed choice is replaced at once, without waiting for a new frame.
    EXPECT_EQ(ActiveCamera::Current(), &first);
}

TEST(GroundHeight, SamplesATileUpToItsEdge) {
    const Scene scene;
    const auto tile = TerrainData::Create("Tile", {100, 50, 100}, 16, 16);
    tile->Height(8, 8) = 5;
    tile->Height(16, 8) = 10;
    Object& land = Object::Create("Land");
    land.SetPosition({200, 3, 0});
    land.Add<Terrain>(tile);
    // With 16 cells over 100 m, grid point (8, 8) lies at 50, 50 on the tile. Its height 5 plus
    // the land's own 3 gives 8. The last column gives 10 + 3 = 13, and one metre further the
    // fallback -1 comes back.
    EXPECT_FLOAT_EQ(GroundHeight::At({250, 99, 50}, -1), 8);
    EXPECT_FLOAT_EQ(GroundHeight::At({300, 99, 50}, -1), 13);
    EXPECT_EQ(GroundHeight::At({301, 99, 50}, -1), -1);
}

TEST(RailUtility, KeepsOnlyTheLastGeneratedChild) {
    Scene scene;
    Object& parent = Object::Create("Segment");
    // A Ref turns false when its object is destroyed, which the last check relies on.
    const Ref<Object> first = RailUtility::GetOrCreateGeneratedChild(parent, "Geometry");
    parent.AddChild("Geometry");
    Object& last = parent.AddChild("Geometry");
    EXPECT_EQ(&RailUtility::GetOrCreateGeneratedChild(parent, "Geometry"), &last);
    scene.RunFrame(0.02f);
    EXPECT_EQ(parent.Children(), std::vector{&last});
    EXPECT_FALSE(first);
}

TEST(ModelAxis, TheCorrectionTurnsEveryFrontForward) {
    for (const ModelAxis axis : {ModelAxis::PlusZ, ModelAxis::MinusZ, ModelAxis::PlusX, ModelAxis::MinusX}) {
        EXPECT_LT(Distance(AxisCorrection(axis) * ToVector(axis), Axis::Forward), 1e-5f);
        // Keeping Up in place rules out corrections that would bring the front forward by rolling
        // the model over.
        EXPECT_LT(Distance(AxisCorrection(axis) * Axis::Up, Axis::Up), 1e-5f);
    }
}

}  // namespace
}  // namespace Railway::Game
