#pragma once
// PROVISIONAL

#include "game/ui/kit/ScreenPart.h"

namespace Railway::Game {

/// The gauges and controls over the driving screen.
class DrivingHud final : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    /// Once, as the main screen wakes.
    void WireHud() {}
    /// Every frame once the game is ready, on every screen.
    void UpdateDriveHud() {}
    void ToggleHints() {}
};

}  // namespace Railway::Game
