#pragma once
// PROVISIONAL

#include "game/ui/kit/ScreenPart.h"

namespace Railway::Game {

/// Tells the player what the lesson or the mission wants next.
class GuidancePanel final : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    /// Whenever a loaded game becomes ready.
    void BindOnboardingUi() {}
    void UnbindOnboardingUi() {}
    /// Every frame once the game is ready.
    void UpdateTutorial() {}
};

}  // namespace Railway::Game
