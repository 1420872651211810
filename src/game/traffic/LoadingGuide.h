#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Draws the route on the track.
class LoadingGuide final : public Component {
public:
    static bool Automatic() { return false; }
    static void SetAlways(bool /*on*/) {}
};

}  // namespace Railway::Game
