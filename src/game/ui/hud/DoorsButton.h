#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

namespace Railway::Game {

/// Opens and closes the train's doors. It is there at a platform, and for as long as the doors are open.
class DoorsButton {
public:
    /// A copy of the lights button, `offset` away from it, made on the first update.
    DoorsButton(Ref<UiButton> lightsButton, Vec2 offset) : lightsButton(lightsButton), doorsButtonOffset(offset) {}

    UiButton* Button() const { return doorsButton; }
    void UpdateDoorsButton(bool hudVisible);

    /// A teal disc with a pair of sliding doors, drawn once.
    static const SpritePtr& DoorsSprite();

private:
    void BuildDoorsButton();

    Ref<UiButton> lightsButton;
    Vec2 doorsButtonOffset;
    Ref<UiButton> doorsButton;
    Ref<UiImage> doorsIcon;
};

}  // namespace Railway::Game
