#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// The controller of the main screen.
class RailwayUI final : public Component {
public:
    static bool IsDrivingScreen() { return false; }
};

}  // namespace Railway::Game
