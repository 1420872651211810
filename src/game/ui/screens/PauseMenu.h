#pragma once

#include "game/ui/kit/ScreenPart.h"
#include "game/ui/kit/Widgets.h"

#include <functional>

namespace Railway::Game {

class UiWindow;

struct PauseMenuView {
    Ref<Object> pausePanel;  ///< its title is the text at "Window/Title"
    Ref<UiButton> resumeButton, toDepotButton;
    Ref<UiButton> pauseTasksButton, pauseExchangeButton, pauseSettingsButton;
    /// When none of these is authored they are copied from the tasks button.
    Ref<UiButton> pauseFactoriesButton, pauseAchievementsButton, pausePhotoButton;
};

/// The menu over the driving screen.
class PauseMenu final : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    PauseMenuView view;

    void Wire();
    bool IsOpen() const { return paused; }
    /// It opens only while driving. Closing it also closes the open window.
    void SetPaused(bool on);
    void UpdateLocks();

private:
    void SetupPauseExtras();
    std::function<void()> LeadsTo(Ref<UiWindow> window) const;
    UiButton& CopyTasksButton(std::string name, const std::string& captionKey, std::function<void()> action) const;
    void ArrangeInTwoColumns() const;
    void OpenPhotoFromPause();

    bool paused = false;
};

}  // namespace Railway::Game
