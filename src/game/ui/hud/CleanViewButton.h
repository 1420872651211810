#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

namespace Railway::Game {

/// The crossed-out eye on the driving HUD that enters `CleanView`.
class CleanViewButton {
public:
    /// It takes its size from the lights button and stands `offset` away from it. Its face and font come from the
    /// speed panel, if there is one.
    CleanViewButton(const UiButton& lightsButton, Vec2 offset, const UiText* speedText);

    void UpdateCleanViewButton(bool visible) const;

private:
    Ref<UiButton> cleanViewButton;
};

}  // namespace Railway::Game
