#pragma once

#include "engine/render/Image.h"
#include "game/Prelude.h"

namespace Railway::Game {

/// The part of the screen that becomes the photo: all of it, or an upright 9:16 strip from its middle.
struct PhotoFrame {
    static inline bool Vertical = false;  ///< kept from visit to visit, never saved

    /// How much of the screen's width the upright strip takes, 0 to 1.
    static float VerticalShare();
    static Image Cut(Image screen);
};

}  // namespace Railway::Game
