#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// The graphics settings screen.
class GraphicsMaster {
public:
    static void Open(bool /*firstRun*/) {}
    static bool IsOpen() { return false; }
};

}  // namespace Railway::Game
