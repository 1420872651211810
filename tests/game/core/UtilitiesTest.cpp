#include "engine/scene/Prefab.h"
#include "engine/scene/Resources.h"
#include "engine/support/LogCapture.h"
#include "game/core/FrameHint.h"
#include "game/core/FrameTimes.h"
#include "game/core/ModelAxis.h"
#include "game/core/RailUtility.h"
#include "game/core/VehiclePrefabs.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace Railway::Game {
namespace {

TEST(VehiclePrefabs, ReleasesUnusedModelsOnRequestButNotTooOften) {
    TestGame game;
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
    EXPECT_EQ(FrameHint::Recent(), "save+cells");
    scene.RunFrame(0.02f);
    EXPECT_EQ(FrameHint::Recent(), "");
}

TEST(RailUtility, KeepsOnlyTheLastGeneratedChild) {
    Scene scene;
    Object& parent = Object::Create("Segment");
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
        EXPECT_LT(Distance(AxisCorrection(axis) * Axis::Up, Axis::Up), 1e-5f);
    }
}

}  // namespace
}  // namespace Railway::Game
