#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

namespace Railway::Game {

/// The crossed-out eye on the driving HUD that enters `CleanView`.
class CleanViewButton {
public:
    /// It takes its size from the lights button and stands `offset` away from it. Its face and font come from the
    /// speed panel, if there is one. It is built the first time it is to be seen.
    CleanViewButton(Ref<UiButton> lightsButton, Vec2 offset, Ref<UiText> speedText);

    void UpdateCleanViewButton(bool visible);

    /// The same disc as the clean view's own, kept apart from it.
    static const SpritePtr& CircleSprite();

private:
    void BuildCleanViewButton();

    Ref<UiButton> lightsButton;
    Vec2 cleanViewButtonOffset;
    Ref<UiText> speedText;
    Ref<UiButton> cleanViewButton;
    Ref<UiText> cleanViewLabel;
};

}  // namespace Railway::Game
