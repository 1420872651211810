#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

#include <functional>

namespace Railway::Game {

struct PhotoButtonLook {
    Color color;
    std::string key{};  ///< of a caption that follows the language; empty when code writes it
    int size = 30;
};

/// A button of the photo overlay or the tasks window. Its label is the child "Text".
UiButton& PhotoButton(UiParent parent, std::string name, const Placement& at, const PhotoButtonLook& look,
                      std::function<void()> action);

}  // namespace Railway::Game
