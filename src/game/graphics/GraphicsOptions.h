#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

struct SettingsState;

/// Applies the player's graphics settings.
class GraphicsOptions final : public Component {
public:
    static void ApplyDeviceDefaults(SettingsState&) {}
    /// Metres.
    static float DrawDistance() { return 1000; }
    static bool Minimal() { return false; }
};

}  // namespace Railway::Game
