#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

namespace Railway {
class RailSwitch;
struct SwitchAheadInfo;
}  // namespace Railway

namespace Railway::Game {

class SwitchForkGraphic;

/// The card beside the corner map that shows the switch ahead: how far it is, how it is set, and whether that leads
/// off the guided route. A switch set wrong is also marked on the track and on the switch button.
class SwitchCard {
public:
    static constexpr Color WrongSwitchColor{1, 0.25f, 0.2f, 1};
    static constexpr Color SwitchNear{1, 0.57f, 0.17f, 1};
    static constexpr float ApproachMeters = 200;
    static constexpr float SwitchNearMeters = 100;

    /// Any of these may be missing. `widget` has an image, and hangs in a parent that covers the screen.
    SwitchCard(Ref<Object> widget, Ref<UiText> distanceLine, Ref<UiText> directionLine, Ref<UiButton> switchButton);

    /// The card as a button; none unless it has all its parts.
    UiButton* Button() const { return switchCardButton; }
    /// Whether this is the switch on the card and may be thrown.
    bool Offers(const SwitchAheadInfo& info) const;

    void UpdateSwitchWidget(const SwitchAheadInfo& info, bool touch);
    void Hide() const;

private:
    void PrepareSwitchWidget();
    void TintSwitchButton(bool wrong);
    void MarkOffRoute(RailSwitch* railSwitch, bool wrong);
    void ShowSwitchCard(const SwitchAheadInfo& info, bool wrong, bool touch);
    void PositionSwitchCard(float height) const;

    Ref<Object> switchWidget;
    Ref<UiButton> switchCardButton;
    Ref<SwitchForkGraphic> switchFork;
    Ref<UiText> switchText, switchArrow, switchWarning, switchNext, switchHint;
    Ref<UiButton> touchSwitch;
    Ref<UiImage> switchButtonImage;  ///< found on first use
    Color switchButtonColor0;        ///< its own, to go back to
    bool switchTinted = false;
    Ref<RailSwitch> displayedSwitch;
    Ref<RailSwitch> offRouteSwitch;  ///< the only one that may carry the card's mark
};

}  // namespace Railway::Game
