#pragma once

#include "game/audio/SharedClip.h"

namespace Railway::Game {

/// The sounds of places, each synthesised once. All but the bark loop without a seam.
struct AmbientClips {
    static SharedClip Forest();
    static SharedClip City();
    static SharedClip Water();
    static SharedClip Bark();
    /// The level crossing's bell: two strikes a second.
    static SharedClip Bell();
};

}  // namespace Railway::Game
