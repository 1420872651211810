#pragma once
// PROVISIONAL

#include "engine/render/Terrain.h"
#include "game/Prelude.h"
#include "game/world/TreeInstancer.h"

namespace Railway::Game {

struct SettingsState;

/// Applies the player's graphics settings.
class GraphicsOptions final : public Component {
public:
    static void ApplyDeviceDefaults(SettingsState&) {}
    /// Metres.
    static float DrawDistance() { return 1000; }
    static float TreeDistance() { return DrawDistance(); }
    /// 0 minimal, 1 low, 2 medium, 3 high.
    static int UiLevel() { return 3; }
    static bool ShadowsOn() { return true; }
    /// Applies every option again, when there is an instance. It also tells the terrains whether to draw their trees.
    static void Reapply() {
        for (Terrain* terrain : Terrain::Active()) terrain->treeDistance = TreeInstancer::Active() ? 0 : TreeDistance();
    }
    static bool LowRamDevice() { return false; }
    static bool Minimal() { return false; }
    /// 0 low, 1 medium, 2 high.
    static int Quality() { return 2; }
    static bool Ultra() { return false; }
    static void SetWeatherFog(float) {}
};

}  // namespace Railway::Game
