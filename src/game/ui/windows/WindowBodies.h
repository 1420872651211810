#pragma once

#include "game/ui/windows/AchievementsWindow.h"
#include "game/ui/windows/BaseWindow.h"
#include "game/ui/windows/DailyRewards.h"
#include "game/ui/windows/ExchangeWindow.h"
#include "game/ui/windows/GoalTracker.h"
#include "game/ui/windows/LeaderboardWindow.h"
#include "game/ui/windows/PassWindow.h"
#include "game/ui/windows/PromoWindow.h"
#include "game/ui/windows/SettingsWindow.h"
#include "game/ui/windows/ShopWindow.h"
#include "game/ui/windows/SocialMenu.h"
#include "game/ui/windows/TasksWindow.h"
#include "game/ui/windows/factories/FactoriesWindow.h"

namespace Railway::Game {

class UiWindow;

/// What stands in the menu windows. It owns a small class for each, and is all that the main screen knows of them.
class WindowBodies final : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    GoalTracker goals{ui};
    TasksWindow tasks{ui};
    BaseWindow base{ui};
    FactoriesWindow factories{ui};
    ShopWindow shop{ui};
    ExchangeWindow exchange{ui};
    AchievementsWindow achievements{ui};
    DailyRewards daily{ui};
    PassWindow pass{ui};
    SocialMenu social{ui};
    SettingsWindow settings{ui};
    LeaderboardWindow leaderboard{ui};
    PromoWindow promo{ui};

    /// Once, as the main screen wakes and before it sets its windows up.
    void Wire();
    /// The window is about to be filled afresh.
    void OnOpened(UiWindow& window);
    /// Emits the body of any window but the wagon picker into `MenuWindows::List`.
    void Fill(UiWindow& window);

    /// Every frame once the game is ready.
    void Update();
    /// Last in the slow refresh.
    void UpdateSlow() { daily.UpdateDailyWindowSlow(); }

    void OpenDaily() { daily.OpenDaily(); }
    void OnNotEnough(Currency currency, std::int64_t missing) { shop.OnNotEnough(currency, missing); }
    /// The top bar's line about what to do now.
    std::string ObjectiveText() const { return goals.ObjectiveText(); }
};

}  // namespace Railway::Game
