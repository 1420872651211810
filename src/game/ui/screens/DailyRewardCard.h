#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

#include <functional>
#include <optional>

namespace Railway::Game {

/// One day of the login streak: dimmed once claimed, golden and breathing while it can be, plain until then.
class DailyRewardCard final : public Component {
public:
    static constexpr bool Cloneable = true;

    Ref<UiText> day;
    Ref<UiText> reward;
    Ref<UiImage> icon;
    Ref<Object> claimedMark;
    Ref<Object> todayFrame;
    Ref<UiImage> background;
    Ref<UiImage> header;
    Ref<UiButton> button;
    Ref<UiText> status;
    float pulseScale = 0.06f;
    float pulseSpeed = 4;  ///< radians a second
    std::function<void()> onClick;

    /// Sees to it that the card has a button, and that a tap calls `Click` once.
    void EnsureButton();
    void Click();
    void SetState(bool claimed, bool today);

private:
    void OnWake() override { EnsureButton(); }
    void OnUpdate() override;
    void OnDisable() override { Owner().SetLocalScale(Vec3(1)); }

    bool pulsing = false;
    std::optional<Color> baseColor, headerColor;  ///< as authored, so that the looks never compound
};

}  // namespace Railway::Game
