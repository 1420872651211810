#pragma once

#include "game/audio/SharedClip.h"

namespace Railway::Game {

/// The built-in menu tune and wind, each synthesised once. Both loop without a seam.
struct ProceduralMusic {
    /// Eight slow bars in C major: a pad, a bass and an arpeggio.
    static SharedClip MenuLoop();
    static SharedClip WindLoop();
};

}  // namespace Railway::Game
