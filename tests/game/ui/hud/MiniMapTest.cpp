/*
 * Tests the map in two layers. The picture, the track mesh, the label placement and the painted
 * icons are checked by themselves, without a cab; the Map fixture then works the corner map and
 * the full map in a running game. MapPicture::ToUv joins the layers, as it turns a world position
 * into the 0 to 1 range from which the corner view is cut. Taps on sites change the target kept by
 * RouteGuide, and the labels follow a little later.
 */
#include "game/ui/hud/MiniMap.h"
#include "engine/render/Texture.h"
#include "game/traffic/RouteGuide.h"
#include "game/trains/Autopilot.h"
#include "game/ui/hud/HudFixture.h"
#include "game/ui/hud/map/LabelPlacement.h"
#include "game/ui/hud/map/MapPicture.h"
#include "game/ui/hud/map/MapSheet.h"
#include "support/MapIcons.h"

namespace Railway::Game {
namespace {

TEST(MapPicture, CoversTheTracksWithAMarginOrElseADefaultSquare) {
    Scene scene;
    const MapSettings settings{.textureSize = 256};
    const MapPicture empty(settings);
    // World x and z count and the height of 50 does not. x = 0 lands in the middle and z = 1000 on
    // the edge, so the default square runs from -1000 to 1000.
    EXPECT_EQ(empty.ToUv({0, 50, 1000}), Vec2(0.5f, 1));
    EXPECT_EQ(empty.tex->GetPixel(255, 255), Color32(settings.lowColor.Shaded(0.8f)));
    EXPECT_EQ(empty.tex->Settings().filter, TextureFilter::Trilinear);
    EXPECT_FALSE(empty.tex->Settings().readable) << "the pixels go once the map has been drawn";
    // A channel of exactly 62.5 goes to the even neighbour.
    const MapPicture half({.textureSize = 64, .lowColor = {0.3063725531101227f, 0, 0, 1}});
    // 0.30637 x 0.8 x 255 = 62.5, and rounding half to even gives 62 where rounding up would give
    // 63.
    EXPECT_EQ(half.tex->GetPixel(0, 0).r, 62);

    TrackLayout().Straight(1205);
    const MapPicture picture(settings);
    // A margin of 200 surrounds the track, which makes 400 by 1605. The long side takes all 256
    // pixels and the short one 400 / 1605 x 256, about 63.8, which becomes 64.
    EXPECT_EQ(picture.worldMin, Vec2(-200));
    EXPECT_EQ(Vec2i(picture.tex->Width(), picture.tex->Height()), Vec2i(64, 256));
    ASSERT_EQ(picture.trackLines->size(), 1u);
    EXPECT_EQ(picture.trackLines->front().points.size(), 102u);
}

TEST(MapTrackGraphic, DrawsOnlyWhatTouchesTheView) {
    Scene scene;
    auto& graphic = Ui::Make<MapTrackGraphic>(Canvas::Create("Canvas", 0), "Tracks", At::Center({}, {100, 100}));
    // A quad has four vertices, so the result is the number of track pieces drawn.
    const auto quads = [&](std::vector<Vec2> points) {
        graphic.SetLines(std::make_shared<std::vector<MapLine>>(1, MapLine(std::move(points))));
        UiMesh mesh;
        graphic.BuildMesh(mesh);
        return mesh.VertexCount() / 4;
    };
    // The view is 0 to 1 over 100 units. At 1.01 the line's middle is 1 unit outside and its edge
    // still reaches in; at 1.03 it is 3 units out.
    EXPECT_EQ(quads({{1.01f, 0}, {1.01f, 1}}), 1) << "within half the width";
    EXPECT_EQ(quads({{1.03f, 0}, {1.03f, 1}}), 0);
    // Of the three pieces the first lies outside, the second crosses the view and the last has no
    // length.
    EXPECT_EQ(quads({{-5, 0.5f}, {-4, 0.5f}, {4, 0.5f}, {4, 0.5f}}), 1);
    EXPECT_EQ(quads({{0.5f, 0.5f}, {0.5f, 0.5f}}), 0);
    EXPECT_EQ(quads({}), 0);
}

TEST(PlaceLabels, PrefersTheRightAndGivesWayToIconsAndLabels) {
    const Vec2 size(100, 40);
    const std::vector<LabelRequest> lone{{{0, 0}, size}};
    // Half the icon, half the label and a gap of 7: 22 + 50 + 7 = 79.
    EXPECT_EQ(PlaceLabels(lone, 44)[0].Center(), Vec2(79, 0));

    // On the right the first label would span 29 to 129 and cover the icon at 70, which reaches
    // from 48 to 92, so it goes to the left.
    const std::vector<LabelRequest> crowd{{{0, 0}, size}, {{70, 0}, size}, {{240, 0}, size}, {{300, 0}, size}};
    const std::vector<Rect> boxes = PlaceLabels(crowd, 44);
    EXPECT_EQ(boxes[0].Center(), Vec2(-79, 0));
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << i << " and " << j;
}

TEST(MapSprites, ADiscWithARimAndAnArrowheadWithANotch) {
    Scene scene;
    const Image disc = MapSheet::MakeCircle(32)->Paint(32);
    EXPECT_EQ(disc.At(16, 16), Color32(Color::White));
    EXPECT_EQ(disc.At(16, 28), Color32(Color::White)) << "12.5 from the centre";
    EXPECT_EQ(disc.At(16, 30).r, Color32(Color(0.05f, 0, 0)).r) << "the rim";
    EXPECT_EQ(disc.At(0, 0).a, 0);

    const Image arrow = MapSheet::MakeArrow(48)->Paint(48);
    EXPECT_EQ(arrow.At(24, 40), Color32(Color(1, 0.25f, 0.2f, 1))) << "near the tip";
    EXPECT_EQ(arrow.At(24, 8).a, 0) << "the notch";
    EXPECT_EQ(arrow.At(10, 8), Color32(Color(1, 0.25f, 0.2f, 1))) << "a barb";
}

class Map : public HudFixture {
protected:
    // A failed ASSERT leaves this helper but not the test that called it, so the checks after the
    // call still run.
    void TapSite(std::string_view site) {
        const UiButton* icon = FullMapIcon(site);
        const auto point = icon ? CanvasQuery::FindTap(*icon) : std::nullopt;
        ASSERT_TRUE(point) << site;
        cab->Tap(*point);
    }
};

TEST_F(Map, IsLaidOutAsItsOwnCanvasOverTheDrivingScreen) {
    Start();
    const Object& canvas = *Scene::FindObject("MiniMapUI");
    EXPECT_FALSE(canvas.Find("SafeArea")) << "it keeps to the whole screen";
    const auto rect = [&](std::string_view path) { return canvas.Find(path)->Get<UiRect>(); };
    const auto color = [&](std::string_view path) { return canvas.Find(path)->Get<UiImage>()->GetColor(); };
    EXPECT_EQ(rect("MiniMap")->Size(), Vec2(288, 334));
    EXPECT_EQ(rect("MiniMap")->Position(), Vec2(-12, -82));
    EXPECT_EQ(color("MiniMap"), Color(0, 0, 0, 0.7f));
    EXPECT_EQ(rect("MiniMap/Open")->Height(), 38);
    EXPECT_EQ(canvas.Find("MiniMap/View/Markers")->Children().back()->Get<UiRect>()->Size(), Vec2(26));

    Tap("MiniMap/Open");
    EXPECT_EQ(color("FullMap"), Color(0, 0, 0, 0.82f));
    EXPECT_EQ(rect("FullMap")->OffsetMax(), Vec2(0, -70));
    EXPECT_EQ(rect("FullMap/Close")->Size(), Vec2(64, 60));
    EXPECT_EQ(canvas.Find("FullMap/Close/Text")->Get<UiText>()->Text(), "X");
    EXPECT_EQ(canvas.Find("FullMap/Title")->Get<UiText>()->FontSize(), 30);
    EXPECT_EQ(canvas.Find("FullMap/Hint")->Get<UiText>()->FontSize(), 22);
    EXPECT_EQ(canvas.Find("FullMap/Area/Paper/Markers")->Children().back()->Get<UiRect>()->Size(), Vec2(34));
    EXPECT_EQ(canvas.Find("FullMap/Area/Paper")->Children().back()->name, "Labels") << "over the icons";
    for (const char* layer : {"MiniMap/View/Markers", "FullMap/Area/Paper/Markers"}) {
        for (const Object* icon : canvas.Find(layer)->Children()) EXPECT_EQ(icon->name, "Icon") << layer;
        EXPECT_GT(canvas.Find(layer)->Children().size(), 1u) << "the sites and the player";
    }
}

TEST_F(Map, TheCornerViewIsCentredOnThePlayer) {
    Start();
    cab->Run(0.5f);
    // A second picture from the same settings and tracks gives the same mapping, so the player's
    // expected place can be worked out without asking the view.
    const MapPicture picture(MiniMap::Instance->settings);
    const Rect shown = Scene::FindObject("MiniMap")->Find("View/Map")->Get<UiRawImage>()->UvRect();
    const Vec2 player = picture.ToUv(TrainSpawner::DeployedLocomotive()->Owner().Position());
    EXPECT_NEAR(shown.Center().x, player.x, 1e-6f);
    EXPECT_NEAR(shown.Center().y, player.y, 1e-6f);
    // The view's share of the picture times the picture's world width gives the stretch of land
    // shown, 1600 units.
    EXPECT_NEAR(shown.width * picture.worldSize.x, 1600, 0.01f);
}

TEST_F(Map, OpensFromTheCornerAndATapSetsAndClearsTheTarget) {
    Start();
    Tap("MiniMap/View/Map");
    cab->Step();
    EXPECT_FALSE(ShowsText("1.9 km")) << "the labels are written a moment after it opens";
    cab->Run(0.1f);
    EXPECT_TRUE(MiniMap::IsFullOpen() && ShowsText("1.9 km"));
    EXPECT_FALSE(Reachable("MiniMap/Open"));

    TapSite("forest");
    cab->Run(0.3f);
    EXPECT_EQ(RouteGuide::TargetId(), "forest");
    EXPECT_TRUE(ShowsText("Tap again to clear"));
    cab->Run(1);
    EXPECT_TRUE(ShowsText("► ")) << "at the next writing of the labels";
    const UiRect& icon = FullMapIcon("forest")->Frame();
    EXPECT_FLOAT_EQ(icon.Scale(), MapSheet::Pulse("forest")) << "it beats as its dot does";
    // Without an autopilot the second tap on the target clears it; with one, as in the next test,
    // it sets the autopilot going and closes the map.
    TapSite("forest");
    EXPECT_TRUE(RouteGuide::Selected().empty() && ShowsText("Target cleared."));

    cab->Press(Key::Escape);
    EXPECT_TRUE(Reachable("MiniMap/Open"));
    cab->Press(Key::M);
    EXPECT_TRUE(MiniMap::IsFullOpen());

    cab->ui->OnToDepot();
    cab->Step();
    // In the depot the toggle opens nothing, and the corner map is hidden as well.
    MiniMap::Instance->ToggleFull();
    EXPECT_FALSE(MiniMap::IsFullOpen() || MiniMap::Instance->MiniFrame()->Owner().IsActive());
}

TEST_F(Map, ASecondTapSendsTheAutopilotWhenThereIsOne) {
    Start();
    Scene::Find<TrainInteraction>()->Owner().Add<Autopilot>();
    cab->Press(Key::M);
    TapSite("forest");
    EXPECT_TRUE(ShowsText("Tap again for autopilot."));
    TapSite("forest");
    EXPECT_TRUE(Autopilot::Instance->Active());
    EXPECT_FALSE(MiniMap::IsFullOpen());
}

}  // namespace
}  // namespace Railway::Game
