#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Lists the photo tasks.
class PhotoTasksWindow {
public:
    static bool IsOpen() { return false; }
    static void Open() {}
    static void Close() {}
};

}  // namespace Railway::Game
