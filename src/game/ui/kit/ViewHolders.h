#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

/// Authored pieces that the main screen fills directly. They hold references and have no behaviour of their own.
namespace Railway::Game {

/// One reward of a level of the season pass.
class PassRewardCard final : public Component {
public:
    static constexpr bool Cloneable = true;

    Ref<UiButton> button;  ///< claims the reward
    Ref<UiImage> background;
    Ref<UiImage> icon;
    Ref<UiText> type;
    Ref<UiText> amount;
    Ref<Object> lockMark;     ///< while the reward cannot be claimed yet
    Ref<Object> claimedMark;  ///< once it has been
    Ref<Object> glow;         ///< while it can be claimed now
};

/// One level of the season pass.
class PassColumn final : public Component {
public:
    static constexpr bool Cloneable = true;

    Ref<UiText> level;
    Ref<UiImage> levelBackground;  ///< coloured by whether the level has been reached
    Ref<PassRewardCard> premium;
    Ref<PassRewardCard> free;
};

/// One upgrade track of the locomotive on the depot screen.
class UpgradeCard final : public Component {
public:
    static constexpr bool Cloneable = true;

    Ref<UiText> title;
    Ref<UiText> level;  ///< the level and its values, or the time left of a running upgrade
    Ref<UiImage> icon;
    Ref<UiButton> button;  ///< buys the next level, or skips a running upgrade
    Ref<UiText> buttonText;
    Ref<UiButton> adButton;  ///< shortens a running upgrade
    Ref<UiText> adButtonText;
};

/// One wagon of the train in the consist editor.
class WagonCard final : public Component {
public:
    static constexpr bool Cloneable = true;

    Ref<UiText> title;
    Ref<UiText> info;
    Ref<UiImage> icon;
    Ref<UiRawImage> photo;  ///< shown instead of the icon when it has a texture
    Ref<UiButton> moveLeft;
    Ref<UiButton> moveRight;
    Ref<UiButton> remove;
};

}  // namespace Railway::Game
