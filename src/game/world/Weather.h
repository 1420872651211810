#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Rain and fog, and what they do to the rails.
class Weather final : public Component {
public:
    static float RainAmount() { return 0; }
};

}  // namespace Railway::Game
