#pragma once
// PROVISIONAL

#include "game/core/Currency.h"
#include "game/ui/kit/ScreenPart.h"

namespace Railway::Game {

class UiWindow;

/// What stands in the menu windows. It owns a small class for each, and is all that the main screen knows of them.
class WindowBodies final : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    /// Once, as the main screen wakes and before it sets its windows up: makes the contest window and wires the
    /// shop's day cards.
    void Wire() {}
    /// The window is about to be filled afresh.
    void OnOpened(UiWindow&) {}
    /// Emits the body of any window but the wagon picker into `MenuWindows::List`.
    void Fill(UiWindow&) {}

    /// Every frame once the game is ready: the community tiles, the contest tile and the daily window.
    void Update() {}
    /// Last in the slow refresh: the shop's day cards and the open daily window.
    void UpdateSlow() {}
    /// After all the updates of a frame.
    void UpdateShopFocus() {}

    void OpenDaily() {}
    void OnNotEnough(Currency, std::int64_t /*missing*/) {}
    /// The top bar's line about what to do now.
    std::string ObjectiveText() const { return {}; }
};

}  // namespace Railway::Game
