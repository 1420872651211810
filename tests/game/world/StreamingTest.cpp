/*
 * Tests which parts of the world are in memory and which are drawn. The streaming cases put
 * point-like cells on the x axis, move the camera and read each unit's state after whole ticks.
 * The visibility case builds a small world and lists the renderers forced off at several distances
 * and graphics levels. The registry case checks that renderers and their categories stay paired in
 * two parallel lists.
 */
#include "engine/base/Workers.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/track/TrackSegment.h"
#include "game/world/CellStreaming.h"
#include "game/world/WorldRegistry.h"
#include "game/world/WorldVisibility.h"
#include "support/TestGame.h"
#include "support/TrackLayout.h"

#include <gmock/gmock.h>

namespace Railway::Game {
namespace {

using State = CellStreaming::Unit::State;

Object& AddCamera() {
    Object& camera = Object::Create("Camera");
    camera.Add<Camera>();
    return camera;
}

/// Cells are points on the x axis, and the camera starts at the origin.
class CellStreamingTest : public testing::Test {
protected:
    // A static switch, so the destructor has to turn it back for the tests that follow.
    CellStreamingTest() { Resources::WaitWhenPolled = true; }
    ~CellStreamingTest() override { Resources::WaitWhenPolled = false; }

    void AddCells(std::initializer_list<float> places, bool near = false) {
        for (const float x : places) {
            CellStreaming::Unit unit{
                .path = std::to_string(streaming.units.size()), .bounds = Bounds::Around({x, 0, 0}, {}), .near = near};
            unit.filters.push_back(&Object::Create("Cell").Add<MeshRenderer>());
            // The path is the unit's index at the time it is added. Every load makes a new mesh
            // set, so a freed mesh can be told from a kept one.
            Resources::Register<CellMeshSet>(
                unit.path, [] { return std::make_shared<CellMeshSet>(CellMeshSet{{Mesh::Create("Cell", {})}}); });
            streaming.units.push_back(unit);
        }
    }
    std::vector<State> States() const {
        std::vector<State> states;
        for (const auto& unit : streaming.units) states.push_back(unit.state);
        return states;
    }
    void TickAt(float x, int ticks = 1) {
        camera.SetPosition({x, 0, 0});
        while (ticks-- > 0) scene.RunFrame(0.26f);
    }

    Scene scene;
    Object& camera = AddCamera();
    CellStreaming& streaming = Object::Create("Streaming").Add<CellStreaming>();
    const float reach = GraphicsOptions::DrawDistance() + CellStreaming::Margin;
};

TEST_F(CellStreamingTest, LoadsTheClosestAtOnceAndTheRestNearestFirst) {
    AddCells({900, 100, 400, 410, 420, 430, 440, 450, reach + 1});
    // Called directly, before any frame has run, to see what the start alone does.
    static_cast<Component&>(streaming).OnStart();
    using enum State;
    // The cell at 100 m is loaded at once and the six from 400 to 450 m are under way together.
    // The one at 900 m is listed first and in range, but has to wait its turn; the last is 1 m out
    // of reach.
    EXPECT_THAT(States(),
                testing::ElementsAre(Unloaded, Loaded, Loading, Loading, Loading, Loading, Loading, Loading, Unloaded));
    TickAt(0, 3);
    EXPECT_EQ(CellStreaming::LoadedUnits(), 8);
    EXPECT_TRUE(streaming.units[0].filters[0]->GetMesh());
}

TEST_F(CellStreamingTest, KeepsACellThroughTheBandAndThenFreesItsMeshes) {
    AddCells({reach - 10});
    TickAt(0, 3);
    // A weak pointer, because a shared one would itself keep the mesh alive and hide whether the
    // streaming let go.
    const std::weak_ptr<Mesh> mesh = streaming.units[0].filters[0]->GetMesh();
    // The cell is now reach + 240 m away and is kept. At -270 it is reach + 260 m away and is
    // freed, so the band ends between the two.
    TickAt(-250, 2);
    EXPECT_FALSE(mesh.expired());
    TickAt(-270, 2);
    Workers::WaitUntilIdle();  // the loader's thread lets go of what it made only after handing it over
    EXPECT_TRUE(mesh.expired());
    TickAt(-250, 3);
    // Back inside the band the cell is not loaded again: the band only keeps what is already
    // there.
    EXPECT_EQ(CellStreaming::LoadedUnits(), 0);
}

TEST_F(CellStreamingTest, LooksAheadOfAMoveButNotOfAJump) {
    AddCells({reach + 600, 5000});
    TickAt(0);
    // The first cell is still reach + 301 m away. It loads because the 299 m covered since the
    // last tick are carried on ahead of the camera.
    TickAt(299);
    EXPECT_THAT(States(), testing::ElementsAre(State::Loading, State::Unloaded));
    // A jump waits for the next tick like any move, and then loads what is close at once.
    camera.SetPosition({4700, 0, 0});
    // 0.1 s is too short for a tick; with the next 0.2 s the interval is full.
    scene.RunFrame(0.1f);
    EXPECT_EQ(States()[1], State::Unloaded);
    scene.RunFrame(0.2f);
    EXPECT_THAT(States(), testing::ElementsAre(State::Unloaded, State::Loaded));
}

TEST_F(CellStreamingTest, SmallSceneryStreamsWithinTheNearRadiusAndAMissingSetIsAskedForAgain) {
    const float nearReach = CellStreaming::NearRadius(GraphicsOptions::UiLevel()) + CellStreaming::Margin;
    AddCells({nearReach - 1, nearReach + 1}, true);
    // Nothing is registered under this name, so the load fails. Restoring the path must be enough
    // for the cell to load, which shows that a failure is not remembered for good.
    const std::string path = std::exchange(streaming.units[0].path, "missing");
    TickAt(0, 3);
    EXPECT_EQ(CellStreaming::LoadedUnits(), 0);
    streaming.units[0].path = path;
    TickAt(0, 3);
    EXPECT_THAT(States(), testing::ElementsAre(State::Loaded, State::Unloaded));
}

TEST(CellStreaming, TheNearRadiusIsTheFarthestReachOfSmallScenery) {
    const float expected[] = {150, 250, 350, 500, 1000};
    for (int level = 0; level < std::ssize(expected); ++level)
        EXPECT_EQ(CellStreaming::NearRadius(level), expected[level]) << "level " << level;
}

TEST(WorldVisibility, HidesSmallSceneryByCategoryAndSizeButNeverTheRailway) {
    std::map<std::string, Ref<MeshRenderer>> things;
    Ref<Object> camera;
    TestGame game({.build = [&](RailwayGame&) {
        camera = &AddCamera();
        auto& registry = Object::Create("Registry").Add<WorldRegistry>();
        const auto add = [&](const std::string& name, float size, Object* parent = nullptr) {
            auto& renderer = Object::Create(name, parent).Add<MeshRenderer>(nullptr, Material::Lit());
            renderer.SetWorldBounds(Bounds::Around({}, Vec3(size)));
            renderer.isStatic = true;
            return things[name] = &renderer;
        };
        registry.Add(add("house", 5), WorldCategory::Building);
        registry.Add(add("fence", 20), WorldCategory::SmallDecor);
        // Registered a second time under another category. The summary below still counts it as
        // small decor, so here the first entry holds.
        registry.Add(things["fence"], WorldCategory::Building);
        // Registered as small decor and only 1 m in size, but it hangs under a track, and that
        // keeps it visible at any distance tested.
        registry.Add(add("rail", 1, &TrackLayout().Straight(50).Owner()), WorldCategory::SmallDecor);
        // Crate and barn are not registered, so their size decides: 1 m counts as small decor, 12
        // m does not. The cart is as small as the crate but not static, and is left alone.
        add("crate", 1);
        add("barn", 12);
        add("cart", 1)->isStatic = false;
    }});
    const auto hidden = [&] {
        game.Run(0.2f);
        std::vector<std::string> names;
        for (const auto& [name, renderer] : things)
            if (renderer->forceOff) names.push_back(name);
        return names;
    };
    EXPECT_THAT(hidden(), testing::IsEmpty());
    camera->SetPosition({900, 0, 0});
    EXPECT_THAT(hidden(), testing::ElementsAre("crate", "fence"));
    EXPECT_THAT(WorldVisibility::Summary(), testing::StartsWith("здания 0/1, мелкий декор 2/2 ("));
    EXPECT_EQ(things["fence"]->shadows, ShadowCasting::Off);
    EXPECT_EQ(things["house"]->shadows, ShadowCasting::On);

    // Small decor is seen from 100 m at the low level and from 200 m at the high one.
    camera->SetPosition({150, 0, 0});
    GraphicsOptions::ApplyPreset(1);
    EXPECT_THAT(hidden(), testing::ElementsAre("crate", "fence"));
    GraphicsOptions::ApplyPreset(3);
    EXPECT_THAT(hidden(), testing::IsEmpty());
    EXPECT_THAT(WorldVisibility::Summary(), testing::EndsWith("мелкий декор 0/2 (200 м)"));

    game->ResetProgress();
    camera->SetPosition({});
    EXPECT_THAT(hidden(), testing::IsEmpty());
    EXPECT_EQ(WorldVisibility::Registered(), 2);
}

TEST(WorldRegistry, CleanDropsWhatIsGoneWithItsCategoryAndTheMapKeepsTheLaterCategory) {
    TestGame game;
    auto& registry = Object::Create("Registry").Add<WorldRegistry>();
    const auto renderer = [](const char* name) -> Ref<Renderer> {
        return &Object::Create(name).Add<MeshRenderer>(nullptr, Material::Lit());
    };
    const Ref<Renderer> bush = renderer("bush"), sign = renderer("sign"), shed = renderer("shed");
    registry.Add(bush, WorldCategory::Vegetation);
    registry.Add(nullptr, WorldCategory::Building);
    registry.Add(sign, WorldCategory::Label);
    registry.Add(shed, WorldCategory::BuildingDetail);
    registry.Add(bush, WorldCategory::SmallDecor);
    // The bush counts twice and the null not at all: bush, sign, shed, bush.
    ASSERT_EQ(registry.Count(), 4) << "an empty renderer is not listed";

    sign->Owner().DestroyNow();
    // The destroyed sign is left out even before Clean runs, and the bush has the category of its
    // later entry.
    EXPECT_THAT(registry.ToMap(), testing::UnorderedElementsAre(testing::Pair(bush, WorldCategory::SmallDecor),
                                                                testing::Pair(shed, WorldCategory::BuildingDetail)));
    registry.Clean();
    // Clean removes the sign from both lists at the same index, which keeps each category beside
    // its renderer. Order and duplicates are kept.
    EXPECT_THAT(registry.renderers, testing::ElementsAre(bush, shed, bush));
    EXPECT_THAT(registry.categories, testing::ElementsAre(WorldCategory::Vegetation, WorldCategory::BuildingDetail,
                                                          WorldCategory::SmallDecor));

    registry.categories.pop_back();
    EXPECT_EQ(registry.CategoryAt(2), WorldCategory::Unknown) << "beyond the categories";
    // The later entry for the bush wins even when its category is unknown, so the earlier
    // Vegetation does not come back.
    EXPECT_EQ(registry.ToMap().at(bush), WorldCategory::Unknown);
}

}  // namespace
}  // namespace Railway::Game
