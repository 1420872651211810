#pragma once

namespace Railway::Game {

/// On a desktop the mouse is the player's finger, so the game starts with the cursor free and visible.
struct PcCursor {
    static void Boot();
};

}  // namespace Railway::Game
