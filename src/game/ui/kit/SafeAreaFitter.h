#pragma once

#include "game/Prelude.h"

#include <vector>

namespace Engine {
class UiRect;
}

namespace Railway::Game {

/// Keeps the content of a canvas clear of the device's camera cut-out, unless the player wants the whole screen.
class SafeAreaFitter final : public Component {
public:
    /// Moves the root's present children into a child "SafeArea" that follows the safe area. Later children stay
    /// outside it, and attaching again changes nothing.
    static SafeAreaFitter* Attach(const Ref<UiRect>& canvasRoot);

    /// The saved setting; off until the game is ready.
    static bool UseCutout();
    /// Saves the setting and fits every canvas at once. Ignored until the game is ready.
    static void SetUseCutout(bool on);

    UiRect* Area() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Wrap();
    void Apply(bool force);

    static inline std::vector<Ref<SafeAreaFitter>> all;

    Ref<UiRect> area;
    Rect lastSafe;
    Vec2 lastScreen{0};
    bool lastFull = false;
    float timer = 0;  ///< seconds until the next check
};

}  // namespace Railway::Game
