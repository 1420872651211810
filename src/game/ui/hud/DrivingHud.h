#pragma once

#include "game/ui/hud/CleanViewButton.h"
#include "game/ui/hud/DoorsButton.h"
#include "game/ui/hud/SpeedLimitSign.h"
#include "game/ui/hud/StatusPanel.h"
#include "game/ui/hud/SwitchCard.h"
#include "game/ui/kit/ScreenPart.h"

#include <optional>

namespace Railway {
class HoldButton;
class LocomotiveController;
class TrainInputHub;
enum class TrainCommand;
}  // namespace Railway

namespace Railway::Game {

class ThrottleLever;

struct DrivingHudView {
    Ref<Object> driveHud;

    Ref<UiText> speedText;  ///< its parent is the speed panel, whose round sprite the limit signs borrow
    Ref<UiText> directionText;
    Ref<UiImage> speedRing;  ///< filled by the share of the top speed

    Ref<UiBar> throttleBar, brakeBar, hudConditionBar;
    Ref<UiBar> hudFuelBar;  ///< its parent is the status panel
    Ref<UiText> consistHudText;

    Ref<Object> switchWidget;
    Ref<UiText> switchText, switchArrow;

    Ref<Object> touchControls;  ///< the group of the following
    Ref<HoldButton> accelPedal, brakePedal, hornButton, whistleButton;
    Ref<ThrottleLever> throttleLever;
    Ref<UiButton> touchReverse, touchSwitch, touchCouple, touchUncouple, touchCamera;

    Ref<UiButton> lightsButton;  ///< also the pattern of the doors and clean-view buttons
    Ref<UiButton> hintsButton;   ///< for the keyboard scheme, like its panel
    Ref<Object> hintsPanel;
};

/// The gauges and controls over the driving screen.
///
/// It never acts on the train: whatever is pressed, held or moved goes to the `TrainInputHub`. It runs on real time,
/// so the gauges live on through a pause while the controls are put away.
class DrivingHud final : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    DrivingHudView view;
    Color overspeedColor{1, 0.25f, 0.2f, 1};
    Vec2 limitSignOffset{200, 40};       ///< from the centre of the speed panel
    Vec2 doorsButtonOffset{-135, 0};     ///< from the lights button
    Vec2 cleanViewButtonOffset{0, 150};  ///< from the lights button

    /// Once, as the main screen wakes.
    void WireHud();
    /// Every frame once the game is ready, on every screen.
    void UpdateDriveHud();
    /// Shows or hides the list of keys, and remembers the choice.
    void ToggleHints();

    /// None without a lights button.
    UiButton* DoorsButton() const { return doors ? doors->Button() : nullptr; }

private:
    /// What decides, each frame, which of the HUD is there.
    struct Situation {
        bool onScreen;               ///< driving, and not under the full map
        LocomotiveController* loco;  ///< none unless driving
        bool touch;
        bool controlsAllowed;
    };

    void Press(TrainCommand command) const;
    void OnSwitchCardTapped();

    Situation Survey() const;
    SwitchAheadInfo SwitchAhead() const;
    void UpdateTouchControls(const Situation& now) const;
    void UpdateLever(TrainInputHub& hub, const Situation& now);
    void MoveLeverOutOfTouchGroup() const;
    void UpdateButtons(const Situation& now) const;
    void UpdateGauges(const LocomotiveController& loco);
    void UpdateCaptions(const LocomotiveController& loco) const;
    void UpdateConsistText(const LocomotiveController& loco);

    std::optional<SwitchCard> switchCard;
    std::optional<SpeedLimitSign> limitSign;
    std::optional<StatusPanel> statusPanel;
    mutable std::optional<Game::DoorsButton> doors;    ///< built on its first update
    mutable std::optional<CleanViewButton> cleanView;  ///< built the first time it is to be seen

    bool leverWasDriving = false;
    float hudTimer = 0;    ///< real seconds to the next tick, on which the slower texts are written
    int consistTimer = 0;  ///< ticks to the next summary of the consist
};

}  // namespace Railway::Game
