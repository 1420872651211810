#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// The games service of the App Store flavour.
class GameCenterService final : public Component {
public:
    static bool Supported() { return false; }
    static void ShowLeaderboard() {}
};

}  // namespace Railway::Game
