#include "game/ui/hud/MiniMap.h"
#include "engine/render/Texture.h"
#include "game/traffic/RouteGuide.h"
#include "game/trains/Autopilot.h"
#include "game/ui/hud/HudFixture.h"
#include "game/ui/hud/map/LabelPlacement.h"
#include "game/ui/hud/map/MapPicture.h"

namespace Railway::Game {
namespace {

TEST(MapPicture, CoversTheTracksWithAMarginOrElseADefaultSquare) {
    Scene scene;
    const MapSettings settings{.textureSize = 256};
    const MapPicture empty(settings);
    EXPECT_EQ(empty.ToUv({0, 50, 1000}), Vec2(0.5f, 1));
    EXPECT_EQ(empty.tex->GetPixel(255, 255), Color32(settings.lowColor.Shaded(0.8f)));

    TrackLayout().Straight(1205);
    const MapPicture picture(settings);
    EXPECT_EQ(picture.worldMin, Vec2(-200));
    EXPECT_EQ(Vec2i(picture.tex->Width(), picture.tex->Height()), Vec2i(64, 256));
    ASSERT_EQ(picture.trackLines->size(), 1u);
    EXPECT_EQ(picture.trackLines->front().points.size(), 102u);
}

TEST(MapTrackGraphic, DrawsOnlyWhatTouchesTheView) {
    Scene scene;
    auto& graphic = Ui::Make<MapTrackGraphic>(Canvas::Create("Canvas", 0), "Tracks", At::Center({}, {100, 100}));
    const auto quads = [&](std::vector<Vec2> points) {
        graphic.SetLines(std::make_shared<std::vector<MapLine>>(1, MapLine(std::move(points))));
        UiMesh mesh;
        graphic.BuildMesh(mesh);
        return mesh.VertexCount() / 4;
    };
    EXPECT_EQ(quads({{1.01f, 0}, {1.01f, 1}}), 1) << "within half the width";
    EXPECT_EQ(quads({{1.03f, 0}, {1.03f, 1}}), 0);
    EXPECT_EQ(quads({{-5, 0.5f}, {-4, 0.5f}, {4, 0.5f}, {4, 0.5f}}), 1);
    EXPECT_EQ(quads({{0.5f, 0.5f}, {0.5f, 0.5f}}), 0);
    EXPECT_EQ(quads({}), 0);
}

TEST(PlaceLabels, PrefersTheRightAndGivesWayToIconsLabelsAndObstacles) {
    const Vec2 size(100, 40);
    const std::vector<LabelRequest> lone{{{0, 0}, size}};
    EXPECT_EQ(PlaceLabels(lone, 44)[0].Center(), Vec2(79, 0));
    EXPECT_EQ(PlaceLabels(lone, 44, std::array{Rect{20, -100, 300, 200}})[0].Center(), Vec2(-79, 0));

    const std::vector<LabelRequest> crowd{{{0, 0}, size}, {{70, 0}, size}, {{240, 0}, size}, {{300, 0}, size}};
    const std::vector<Rect> boxes = PlaceLabels(crowd, 44);
    EXPECT_EQ(boxes[0].Center(), Vec2(-79, 0));
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << i << " and " << j;
}

using Map = HudFixture;

TEST_F(Map, OpensFromTheCornerAndATapSetsAndClearsTheTarget) {
    Start();
    Tap("MiniMap/View/Map");
    cab->Run(0.1f);
    EXPECT_TRUE(MiniMap::IsFullOpen() && ShowsText("1.9 km"));
    EXPECT_FALSE(Reachable("MiniMap/Open"));
    EXPECT_TRUE(ShowsText("Depot")) << "where the train came from";
    EXPECT_FALSE(Reachable("Paper/Markers/depot")) << "no way leads into it";

    Tap("Paper/Markers/forest");
    cab->Run(0.3f);
    EXPECT_EQ(RouteGuide::TargetId(), "forest");
    EXPECT_TRUE(ShowsText("Tap again to clear") && ShowsText("► "));
    Tap("Paper/Markers/forest");
    EXPECT_TRUE(RouteGuide::Selected().empty() && ShowsText("Target cleared."));

    cab->Press(Key::Escape);
    EXPECT_TRUE(Reachable("MiniMap/Open"));
    cab->Press(Key::M);
    EXPECT_TRUE(MiniMap::IsFullOpen());

    cab->ui->OnToDepot();
    cab->Step();
    MiniMap::Instance->ToggleFull();
    EXPECT_FALSE(MiniMap::IsFullOpen() || MiniMap::Instance->MiniFrame()->Owner().IsActive());
}

TEST_F(Map, ASecondTapSendsTheAutopilotWhenThereIsOne) {
    Start();
    Scene::Find<TrainInteraction>()->Owner().Add<Autopilot>();
    cab->Press(Key::M);
    Tap("Paper/Markers/forest");
    EXPECT_TRUE(ShowsText("Tap again for autopilot."));
    Tap("Paper/Markers/forest");
    EXPECT_TRUE(Autopilot::Instance->Active());
    EXPECT_FALSE(MiniMap::IsFullOpen());
}

}  // namespace
}  // namespace Railway::Game
