#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

namespace Railway::Game {

/// Opens and closes the train's doors. It is there at a platform, and for as long as the doors are open.
class DoorsButton {
public:
    /// A copy of the lights button, `offset` away from it.
    DoorsButton(const UiButton& lightsButton, Vec2 offset);

    UiButton* Button() const { return doorsButton; }
    void UpdateDoorsButton(bool hudVisible) const;

    /// A teal disc with a pair of sliding doors, drawn once.
    static const SpritePtr& DoorsSprite();

private:
    Ref<UiButton> doorsButton;
    Ref<UiImage> doorsIcon;
};

}  // namespace Railway::Game
