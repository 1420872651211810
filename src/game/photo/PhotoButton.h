#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

#include <functional>

namespace Railway::Game {

struct PhotoButtonLook {
    static constexpr Vec2 ShadowOffset{1.5f, -1.5f};  ///< of every label on the photo overlay

    Color color;
    std::string key{};  ///< of a caption that follows the language; empty when code writes it
    int size = 30;
    bool bold = true;    ///< as on the photo overlay; the tasks window's are plain
    bool shadow = true;  ///< likewise
};

/// A button of the photo overlay or the tasks window: a plain face in its colour under a white bold label, which wraps
/// within the button and casts a small shadow. Its label is the child "Text".
UiButton& PhotoButton(UiParent parent, std::string name, const Placement& at, const PhotoButtonLook& look,
                      std::function<void()> action);

}  // namespace Railway::Game
