/*
 * Fills the strip of balances, level and objective, and wires its buttons. Wire attaches the
 * handlers; UpdateTopBar reads the wallet and the progression from RailwayGame::Instance, which
 * must exist by then. Both reach the balance texts through CounterFor.
 */
#include "game/ui/screens/TopBar.h"

#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/core/Wallet.h"
#include "game/localisation/Loc.h"
#include "game/ui/hud/GameHints.h"
#include "game/ui/screens/DepotScreen.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/PauseMenu.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/windows/WindowBodies.h"

namespace Railway::Game {
namespace {

constexpr Currency Currencies[] = {Currency::Coins, Currency::Gems, Currency::Science};

void ExplainOnTap(const UiText* counter) {
    Object* holder = counter ? counter->Owner().Parent() : nullptr;
    // The button goes on the counter's parent, and a parent that already has one is left as it is,
    // so wiring again adds no second button.
    if (holder && !holder->Get<UiButton>())
        Widgets::On(holder->Add<UiButton>(), [] { GameHints::ShowAgain("currency"); });
}

}  // namespace

void TopBar::Wire() {
    for (const Currency currency : Currencies) ExplainOnTap(CounterFor(currency));
    for (const auto& plus : {view.coinsPlus, view.gemsPlus})
        Widgets::On(plus, [this] { ui.OpenWindow(ui.Windows().view.shopWindow); });
    Widgets::On(view.pauseButton, [this] { ui.Pause().SetPaused(true); });
}

UiText* TopBar::CounterFor(Currency currency) const {
    // Any currency without a branch here lands on the coins text, so a new entry in Currencies
    // needs its own branch.
    return currency == Currency::Gems      ? view.gemsText
           : currency == Currency::Science ? view.scienceText
                                           : view.coinsText;
}

void TopBar::UpdateTopBar() {
    const RailwayGame& game = *RailwayGame::Instance;
    for (const Currency currency : Currencies)
        Widgets::SetText(CounterFor(currency), Wallet::Format(game.Wallet().Get(currency)));

    const Progression& progression = game.Progression();
    Widgets::SetText(view.levelText, Loc::T("ui.bar.level_short", progression.Level()));
    if (view.xpBar) {
        const std::int64_t xp = progression.Xp(), needed = progression.XpToNext();
        // 50 of 200 fills a quarter; when nothing more is needed the bar is set to 0, which also
        // avoids dividing by zero.
        view.xpBar->Set(needed > 0 ? static_cast<float>(xp) / static_cast<float>(needed) : 0,
                        Wallet::Format(xp) + " / " + Wallet::Format(needed));
    }
    if (view.objectiveText) view.objectiveText->SetText(ui.Bodies().ObjectiveText());
    UpdateMissionClaim();
}

void TopBar::UpdateMissionClaim() {
    // The depot's service panel is laid out again only in the call that finds the button showing
    // and hides it, not on every update.
    if (!Widgets::IsShown(view.missionClaimButton)) return;
    Widgets::SetActive(view.missionClaimButton, false);
    if (Widgets::IsShown(ui.Depot().view.servicePanel)) ui.Depot().LayoutService();
}

}  // namespace Railway::Game
