/*
 * Hands each event of the menu windows to the part that owns the window's content. Which window is
 * meant is decided by comparing addresses with the pointers that `MenuWindows` holds, so the parts
 * need not know of each other.
 */
#include "game/ui/windows/WindowBodies.h"

#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/RailwayUI.h"

namespace Railway::Game {

void WindowBodies::Wire() {
    promo.CreatePromoWindow();
    daily.WireStrip();
}

void WindowBodies::OnOpened(UiWindow& window) {
    if (ui.Windows().view.passWindow == &window) pass.passScrollPending = true;
}

// At most one body runs per call, as every match returns at once. A window that matches none of
// the pointers gets no rows and no error.
void WindowBodies::Fill(UiWindow& window) {
    const MenuWindowsView& view = ui.Windows().view;
    if (view.shopWindow == &window) return shop.FillShop();
    if (view.baseWindow == &window) return base.FillBase();
    if (view.factoriesWindow == &window) return factories.FillFactories();
    if (view.tasksWindow == &window) return tasks.FillTasks();
    if (view.achievementsWindow == &window) return achievements.FillAchievements();
    if (view.exchangeWindow == &window) return exchange.FillExchange();
    if (view.passWindow == &window) return pass.Fill();
    if (view.settingsWindow == &window) return settings.FillSettings();
    if (view.leaderboardWindow == &window) return leaderboard.FillLeaderboard();
    if (ui.Windows().promoWindow == &window) return promo.FillPromo();
}

void WindowBodies::Update() {
    social.UpdateSocialMenu();
    promo.UpdatePromoMenu();
    daily.UpdateDailyWindow();
}

}  // namespace Railway::Game
