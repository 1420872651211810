/*
 * Shows a square window of the world that moves with the player. The constructor nests a masked
 * view in a panel and lays the map sheet inside it, SetSites rebuilds the dots, and Update shifts
 * the sheet and then puts arrow and dots over it. New dots have no proper position until the next
 * Update. The MapPicture is kept by reference and must outlive this object.
 */
#include "game/ui/hud/map/CornerMap.h"

#include "game/localisation/LocalizedText.h"
#include "game/ui/kit/UiKit.h"

namespace Railway::Game {
namespace {

constexpr Color PanelColor{0, 0, 0, 0.7f};
constexpr float ScreenMargin = 12, Border = 4;
constexpr float ButtonRoom = 46;  ///< under the view
constexpr int ButtonFontSize = 22;
constexpr float DotSize = 18, ArrowSize = 26;
constexpr Color ButtonColor{0.18f, 0.42f, 0.7f, 1};

UiRect& BuildPanel(UiParent parent, const MapSettings& settings) {
    UiRect& panel = UiKit::Panel(parent, "MiniMap", PanelColor);
    // A miniSize of 220 gives a panel 228 wide and 274 high. The view then ends 50 above the
    // bottom and the button reaches up to 42, which leaves 8 between them.
    const float side = settings.miniSize + 2 * Border;
    panel.Place(At::TopRight({-ScreenMargin, -ScreenMargin - settings.topInset}, {side, side + ButtonRoom}));
    return panel;
}

UiRect& BuildView(UiRect& panel, float side) {
    UiRect& view = Ui::Make<RectMask>(panel, "View").Frame();
    UiKit::Place(view, {0, 1}, {1, 1}, {Border, -Border - side}, {-4, -4});
    return view;
}

}  // namespace

CornerMap::CornerMap(UiParent parent, const MapPicture& shown, const MapSettings& settings,
                     const std::function<void()>& onTap)
    : picture(shown), viewSize(settings.miniViewMeters / shown.worldSize), frame(BuildPanel(parent, settings)),
      sheet(BuildView(*frame, settings.miniSize), shown, settings,
            {settings.miniTrackWidth, settings.miniTrackWidth + 2, settings.miniTrackWidth + 5, ArrowSize}) {
    auto& land = sheet.Land().Owner().Add<UiButton>();
    land.colors = StateColors::None();
    land.Clicked.Add(onTap);

    UiButton& open = UiKit::MakeButton(frame, "Open", nullptr, "", ButtonColor, ButtonFontSize, onTap);
    UiKit::Place(open, {0, 0}, {1, 0}, {Border, Border}, {-4, 42});
    open.Owner().GetInChildren<UiText>()->Owner().Add<LocalizedText>("map.open");
    frame->Owner().Add<CanvasGroup>();
}

void CornerMap::SetCovered(bool covered) {
    frame->Owner().Get<CanvasGroup>()->SetAlpha(covered ? 0 : 1).SetBlocksPointer(!covered);
}

void CornerMap::SetSites(const std::vector<MapSite>& sites) {
    for (const Marker& marker : markers) marker.dot->Owner().DestroyNow();
    markers.clear();
    for (const MapSite& site : sites) {
        UiImage& dot = Ui::Picture(sheet.Markers(), "Icon", At::Center({}, Vec2(DotSize)), picture.circle, site.color);
        markers.push_back({site, dot.Frame()});
    }
    // The new dots were added after the player's arrow and would otherwise cover it.
    sheet.RaisePlayer();
}

void CornerMap::Update(const MapPlayer& player) {
    // With a view of 0.125 by 0.25 and the player at (0.5, 0.5), the corner is (0.4375, 0.375). It
    // is not clamped, so near the world's edge it may fall below 0 and the player still stays in
    // the middle. SetView must run before Locate, whose results are fractions of the current view.
    const Vec2 corner = picture.ToUv(player.position) - viewSize / 2.f;
    sheet.SetView({corner.x, corner.y, viewSize.x, viewSize.y});
    sheet.FollowRoute();
    sheet.ShowPlayer(Vec2(0.5f), player.heading);

    for (const Marker& marker : markers) {
        const Vec2 at = sheet.Locate(marker.site.world);
        const bool inView = at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
        marker.dot->Owner().SetActive(inView);
        if (inView) marker.dot->SetAnchors(at).SetScale(MapSheet::Pulse(marker.site.factoryId));
    }
}

}  // namespace Railway::Game
