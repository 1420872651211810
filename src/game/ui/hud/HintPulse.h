#pragma once

#include "engine/canvas/UiRect.h"
#include "game/ui/kit/ScreenPart.h"

namespace Railway::Game {

/// Makes the control throb that leads to what the lesson or the mission wants.
///
/// A hint names a goal, such as "wagons", rather than a control: which control leads there depends on the screen, and
/// on the line it is first the pause button and then an entry of the pause menu.
class HintPulse final : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    /// The button that accepts the run that the mission asks for, as of the last fill of the tasks window.
    Ref<UiRect> tutorialRunButton;

    /// Every frame; with no hint, or one that leads nowhere from here, nothing throbs.
    void Point(std::string_view hint);
    /// None unless it is on the screen.
    Object* HintTarget(std::string_view hint) const;

private:
    Object* TargetOnLine(std::string_view hint) const;
    Object* TargetInMenu(std::string_view hint) const;
    Object* BaseTabHint(std::string_view hint) const;

    Ref<UiRect> tutorialPulse;
};

}  // namespace Railway::Game
