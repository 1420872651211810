#include "game/ui/hud/map/CornerMap.h"

#include "game/localisation/LocalizedText.h"
#include "game/ui/hud/OverlayLook.h"

namespace Railway::Game {
namespace {

constexpr float ScreenMargin = 12, Border = 4;
/// The button is a slim bar under the view: the view above it is the larger target, and opens the same map.
constexpr float ButtonRoom = 46, ButtonHeight = 38;
constexpr int ButtonFontSize = 22;
constexpr float DotSize = 18, ArrowSize = 32;
constexpr float Radius = 13;  ///< the most that the border can round off the square corners of the view
constexpr Color ButtonColor{0.18f, 0.42f, 0.7f, 1};
constexpr BoxStyle Panel{.color = OverlayLook::Navy, .radius = Radius, .shadow = {12, {0, -4}, {0, 0, 0, 0.3f}}};

/// Canvas units. The view moves in steps too fine to see, which spares its lines a rebuild in most frames.
constexpr float ViewStep = 0.25f;

UiRect& BuildPanel(UiParent parent, const MapSettings& settings) {
    const float side = settings.miniSize + 2 * Border;
    const Vec2 corner(-ScreenMargin, -ScreenMargin - settings.topInset);
    return Ui::Box(parent, "MiniMap", At::TopRight(corner, {side, side + ButtonRoom}), Panel).Frame();
}

}  // namespace

CornerMap::CornerMap(UiParent parent, const MapPicture& shown, const MapSettings& settings,
                     const std::function<void()>& onTap)
    : picture(shown), viewSize(settings.miniViewMeters / shown.worldSize),
      viewStep(viewSize * (ViewStep / settings.miniSize)), frame(BuildPanel(parent, settings)),
      sheet(Ui::Make<RectMask>(frame, "View", At::TopBand(settings.miniSize, Border)), shown, settings,
            {settings.miniTrackWidth, settings.miniTrackWidth + 2, settings.miniTrackWidth + 5, ArrowSize}) {
    auto& land = sheet.Land().Owner().Add<UiButton>();
    land.colors = StateColors::None();
    land.Clicked.Add(onTap);

    Ui::Make<UiImage>(frame, "Rim", At::TopBand(settings.miniSize + 2 * Border))
        .SetSprite(Sprite::RoundedFrame(Radius, Border + 1))
        .SetColor(Panel.color)
        .SetHitTarget(false);
    UiText& caption = OverlayLook::TextButton(frame, "Open", At::BottomBand(ButtonHeight, Border), ButtonColor,
                                              ButtonFontSize, onTap);
    caption.Owner().Add<LocalizedText>("map.open");
    frame->Owner().Add<CanvasGroup>();
}

void CornerMap::SetCovered(bool covered) {
    frame->Owner().Get<CanvasGroup>()->SetAlpha(covered ? 0 : 1).SetBlocksPointer(!covered);
}

void CornerMap::SetSites(const std::vector<MapSite>& sites) {
    for (const Marker& marker : markers) marker.dot->Owner().DestroyNow();
    markers.clear();
    for (const MapSite& site : sites) {
        UiImage& dot = Ui::Picture(sheet.Markers(), site.factoryId, At::Center({}, Vec2(DotSize)), circle, site.color);
        markers.push_back({site, dot.Frame()});
    }
}

void CornerMap::Update(const MapPlayer& player) {
    const Vec2 center = glm::roundEven(picture.ToUv(player.position) / viewStep) * viewStep;
    const Vec2 corner = center - viewSize / 2.f;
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
