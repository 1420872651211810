/*
 * Turns the switch ahead into a card of stacked text lines beside a fork pictogram. On each update
 * `UpdateSwitchWidget` asks `RouteGuide` whether the switch is set wrong, and passes that one
 * answer to the button tint, the mark on the track and the card. `ShowSwitchCard` fills the lines
 * first, since their total height decides the card's size, and then places it beside the map. It
 * also remembers the switch it showed, which `Offers` compares against.
 */
#include "game/ui/hud/SwitchCard.h"

#include "game/localisation/Loc.h"
#include "game/traffic/RouteGuide.h"
#include "game/trains/SwitchAssistant.h"
#include "game/ui/hud/HudText.h"
#include "game/ui/hud/MiniMap.h"
#include "game/ui/hud/SwitchForkGraphic.h"
#include "game/ui/kit/UiKit.h"

namespace Railway::Game {
namespace {

using namespace HudText;

constexpr Color Amber{1, 0.84f, 0.34f, 1};
constexpr Color WarningColor{1, 0.46f, 0.4f, 1};
constexpr Color HintColor{0.8f, 0.85f, 0.94f, 1};

constexpr Insets TextInsets{114, 10, 14, 9};  ///< the pictogram has the left
constexpr int SmallestText = 14;
constexpr Vec2 CornerWithoutMap{-312, -106};  ///< from the top right of the screen
constexpr float GapToMap = 16, GapToCenter = 12;
constexpr float NarrowestCard = 320, WidestCard = 430;

/// Stacks the lines of the card from its top, leaving out the empty ones.
struct LineStack {
    float top = TextInsets.top;

    // An empty value hides the label and takes no height, so the lines below move up. The first
    // line starts at 10; if it is 38 high, the next starts at 48.
    void SwitchLine(UiText& label, const std::string& value, int size, float height) {
        label.Owner().SetActive(!value.empty());
        if (value.empty()) return;
        label.SetText(value).SetFontSize(size).SetBestFit(SmallestText, size);
        label.Frame().Place(At::TopBand(height, {TextInsets.left, 0, TextInsets.right, top}));
        top += height;
    }
};

std::string NextSwitchText(const SwitchAheadInfo& info) {
    if (!info.HasNext()) return {};
    // The distance given is the gap between the two switches: with one at 90 m and the next at 250
    // m, it is 160.
    return Loc::T("hud.switch_then", Whole(info.nextDistance - info.distance),
                  RailSwitch::DirectionArrow(info.nextDirection) + " " +
                      RailSwitch::DirectionLabel(info.nextDirection));
}

/// The top left corner of the corner map, in the units of `screen`.
Vec2 MapCorner(const UiRect& screen) {
    const UiRect* map = MiniMap::Instance ? MiniMap::Instance->MiniFrame() : nullptr;
    if (!map) return screen.LocalRect().Max() + CornerWithoutMap;
    const Rect box = map->LocalRect();
    // The map's corner goes through screen coordinates, because the map's own units need not match
    // those of `screen`.
    return screen.FromScreen(map->ToScreen({box.Min().x, box.Max().y}));
}

}  // namespace

SwitchCard::SwitchCard(Ref<Object> widget, Ref<UiText> distanceLine, Ref<UiText> directionLine,
                       Ref<UiButton> switchButton)
    : switchWidget(widget), switchText(distanceLine), switchArrow(directionLine), touchSwitch(switchButton) {
    // If one of the three is missing, `switchCardButton` stays null, and `UpdateSwitchWidget` then
    // skips the card but still does the tint and the mark.
    if (switchWidget && switchText && switchArrow) PrepareSwitchWidget();
}

void SwitchCard::PrepareSwitchWidget() {
    // Anchor and pivot share the top right corner, which `PositionSwitchCard` relies on when it
    // sets the position as an offset from there.
    switchWidget->GetOrAdd<UiRect>().SetAnchors({1, 1}).SetPivot({1, 1});
    switchCardButton = switchWidget->Add<UiButton>();
    switchCardButton->targetGraphic = switchWidget->GetOrAdd<UiImage>().SetHitTarget(true);
    switchCardButton->colors = StateColors::None();

    switchFork = Ui::Make<SwitchForkGraphic>(switchWidget, "SelectedTrack");
    switchFork->SetHitTarget(false);

    const auto& font = switchText->GetFont();
    switchWarning = UiKit::MakeText(switchWidget, "RouteWarning", font, 20, Anchor::MiddleLeft);
    switchWarning->SetColor(WarningColor);
    switchNext = UiKit::MakeText(switchWidget, "NextSwitch", font, 19, Anchor::MiddleLeft);
    switchHint = UiKit::MakeText(switchWidget, "ChangeSwitch", font, 19, Anchor::MiddleLeft);
    for (const Ref<UiText>& line : {switchText, switchArrow, switchWarning, switchNext, switchHint})
        line->SetAlignment(Anchor::MiddleLeft).SetWrap(true).SetTruncate(true).SetHitTarget(false);
}

bool SwitchCard::Offers(const SwitchAheadInfo& info) const {
    // Comparing with the displayed switch keeps a press meant for the one on the card from
    // throwing another that has just come up.
    return info.Exists() && info.railSwitch == displayedSwitch && !info.locked;
}

void SwitchCard::UpdateSwitchWidget(const SwitchAheadInfo& info, bool touch) {
    if (switchWidget) switchWidget->SetActive(info.Exists());
    if (info.Exists()) RouteGuide::Tick();
    // A locked switch does not count as wrong, since the player cannot change it; its card shows
    // the locked hint instead of the warning.
    const bool wrong = info.Exists() && !info.locked && RouteGuide::IsWrong(info.railSwitch);
    TintSwitchButton(wrong);
    // This runs with no switch ahead too, so that the mark on the previous one is taken off.
    MarkOffRoute(info.railSwitch, wrong);
    if (info.Exists() && switchCardButton) ShowSwitchCard(info, wrong, touch);
}

// Hides the card alone; the button's tint and the mark on the track stay as the last update left
// them.
void SwitchCard::Hide() const {
    if (switchWidget) switchWidget->SetActive(false);
}

void SwitchCard::TintSwitchButton(bool wrong) {
    if (!touchSwitch) return;
    if (!switchButtonImage) {
        switchButtonImage = dynamic_cast<UiImage*>(touchSwitch->targetGraphic.Get());
        if (!switchButtonImage) return;
        // The button's own colour has to be read before the first tint, or there would be nothing
        // to go back to.
        switchButtonColor0 = switchButtonImage->GetColor();
    }
    if (wrong == switchTinted) return;
    switchTinted = wrong;
    switchButtonImage->SetColor(wrong ? WrongSwitchColor : switchButtonColor0);
}

void SwitchCard::MarkOffRoute(RailSwitch* railSwitch, bool wrong) {
    // The old switch is cleared before the new one is stored, as its reference is lost afterwards.
    if (offRouteSwitch && offRouteSwitch.Get() != railSwitch) offRouteSwitch->SetOffRoute(false);
    offRouteSwitch = railSwitch;
    if (railSwitch) railSwitch->SetOffRoute(wrong);
}

void SwitchCard::ShowSwitchCard(const SwitchAheadInfo& info, bool wrong, bool touch) {
    const RailSwitch& railSwitch = *info.railSwitch;
    const bool near = info.distance < SwitchNearMeters;
    displayedSwitch = info.railSwitch;
    switchCardButton->SetInteractable(!info.locked);

    const Color tint = wrong ? WrongSwitchColor : info.locked ? railSwitch.lockedColor : railSwitch.openColor;
    switchFork->Show(railSwitch, info.direction, tint, near ? SwitchNear : Color::Clear);
    // At 150 m the distance is amber, and so it is at exactly 100 m; below that it turns orange
    // and larger, and the fork gets its frame.
    switchText->SetColor(near ? SwitchNear : info.distance <= ApproachMeters ? Amber : Color::White);
    switchArrow->SetColor(Color::White);
    switchHint->SetColor(info.locked ? Amber : HintColor);

    const char* hintKey = info.locked ? "hud.switch_locked" : touch ? "hud.switch_card_touch" : "hud.switch_card_pc";
    LineStack lines;
    lines.SwitchLine(*switchText, Loc::T("hud.switch_in", Whole(info.distance)), near ? 29 : 23, near ? 38 : 32);
    lines.SwitchLine(*switchArrow, Bold(RailSwitch::DirectionLabel(info.direction)), 35, 44);
    lines.SwitchLine(*switchWarning, wrong ? Loc::T("hud.switch_card_wrong") : "", 21, 28);
    lines.SwitchLine(*switchNext, NextSwitchText(info), 20, 30);
    lines.SwitchLine(*switchHint, Loc::T(hintKey), 19, 27);
    // A distant, locked switch with none after it gives 10 + 32 + 44 + 27 + 9 = 122. A near one
    // set wrong, with another after it, gives 186.
    PositionSwitchCard(lines.top + TextInsets.bottom);
}

void SwitchCard::PositionSwitchCard(float height) const {
    UiRect& card = switchCardButton->Frame();
    const UiRect* parent = card.Parent();
    if (!parent) return;
    const Rect screen = parent->LocalRect();
    Vec2 corner = MapCorner(*parent) - Vec2(GapToMap, 0);
    corner.y = std::min(corner.y, screen.Max().y);
    // The width reaches from the map's gap to just right of the screen's centre, within 320 to
    // 430. On a 1920 wide screen without a map, 632 - 12 = 620 is cut to 430.
    card.SetSizeDelta({Clamp(corner.x - screen.Center().x - GapToCenter, NarrowestCard, WidestCard), height});
    card.SetPosition(corner - screen.Max());
}

}  // namespace Railway::Game
