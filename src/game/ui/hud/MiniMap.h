#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// The map in the corner, and over the whole screen.
class MiniMap final : public Component {
public:
    static bool IsFullOpen() { return false; }
    static void CloseFull() {}
};

}  // namespace Railway::Game
