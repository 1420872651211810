#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

namespace Railway::Game {

/// Makes a small text readable with nothing behind it but the landscape, be that wheat, snow or sky.
inline UiText& OverScene(UiText& text) {
    text.SetBold().SetOutline(1.5f, {0.04f, 0.07f, 0.13f, 0.75f});
    return text;
}

/// The empty label "Label" under a round button of the HUD.
inline UiText& AddCaption(UiParent button) {
    const Placement below{{0, 0}, {1, 0}, {0.5f, 1}, {0, -2}, {40, 26}};
    return OverScene(Ui::Label(button, "Label", below, "", {.size = 18, .align = Anchor::UpperCenter, .wrap = false}));
}

}  // namespace Railway::Game
