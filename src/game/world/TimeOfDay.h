#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Lights the world for the chosen time of day.
class TimeOfDay final : public Component {
public:
    /// 0 morning, 1 day, 2 evening, 3 night.
    static int Current() { return 1; }
};

}  // namespace Railway::Game
