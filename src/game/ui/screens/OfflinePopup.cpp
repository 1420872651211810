/*
 * Shows the income of the time away, and pays it a second time if the player watches an ad.
 * UpdateOfflinePopup is called again and again: it opens the popup when offlinePending is set, and
 * then keeps the ad button up to date. displayedOffline holds the income on show with the identity
 * of its game, and the later steps compare against it, because a reset or an ad may come in
 * between.
 */
#include "game/ui/screens/OfflinePopup.h"

#include "game/core/GameBalance.h"
#include "game/core/GameClock.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/core/Wallet.h"
#include "game/localisation/Loc.h"
#include "game/platform/AdsManager.h"
#include "game/ui/kit/UiFade.h"
#include "game/ui/screens/RailwayUI.h"

namespace Railway::Game {
namespace {

using namespace Widgets;

constexpr std::int64_t DefaultShortestAbsence = 120;  ///< seconds

/// Every load and every reset builds a new progression, which makes it the identity of the game being played.
Identity CurrentProfile() {
    return RailwayGame::Instance->Progression().Id();
}

}  // namespace

void OfflinePopup::Wire() {
    UiFade::Attach(view.offlinePopup);
    On(view.offlineTake, [this] { CloseOffline(false); });
    On(view.offlineDouble, [this] { CloseOffline(true); });
}

void OfflinePopup::UpdateOfflinePopup() {
    if (!view.offlinePopup) return;
    if (IsShown()) {
        // If another game has been loaded the popup closes. DismissOffline then finds a different
        // profile and leaves offlinePending as it is, so the new game's own income can still be
        // shown.
        if (displayedOffline) displayedOffline->profile == CurrentProfile() ? UpdateOfflineButton() : DismissOffline();
        return;
    }
    RailwayGame& game = *RailwayGame::Instance;
    if (!game.offlinePending) return;
    const std::int64_t shortest = game.Balance() ? game.Balance()->offlineRewardMinSeconds : DefaultShortestAbsence;
    // Without a balance, 119 seconds away clears the flag with no popup, while 120 seconds with
    // some income opens it.
    if (game.Clock().OfflineSeconds() >= shortest && !game.OfflineEarned().IsEmpty())
        Show(game.OfflineEarned());
    else
        game.offlinePending = false;
}

void OfflinePopup::Show(const Reward& reward) {
    displayedOffline = {reward, CurrentProfile()};
    ShowInFront(view.offlinePopup);
    SetActive(view.offlineDouble, !AdsManager::Free());
    UpdateOfflineButton();
    CenterIfAlone(view.offlineTake, view.offlineDouble);
    const std::string away = GameClock::FormatDuration(RailwayGame::Instance->Clock().OfflineSeconds());
    SetText(view.offlineTitle, Loc::T("ui.offline.title"));
    SetText(view.offlineText, Loc::T("ui.offline.text", away, reward.Describe()));
}

void OfflinePopup::UpdateOfflineButton() {
    if (!view.offlineDouble || AdsManager::Free()) return;
    const bool ready = AdsManager::CanShowRewarded();
    offlineOffer.Update(true, ready);
    SetButton(view.offlineDouble, LabelOf(view.offlineDouble),
              Loc::T(ready ? "ui.offline.double" : AdsManager::RewardedWaitKey()), ready);
}

void OfflinePopup::CloseOffline(bool doubled) {
    if (!displayedOffline || displayedOffline->profile != CurrentProfile() || AdUnderWay()) return;
    if (!doubled) return DismissOffline();
    // The ad ends later, so the callback keeps its own copy of the income: displayedOffline may be
    // empty or changed by then. If the game was replaced meanwhile, nothing is paid.
    const auto pay = [self = Ref<OfflinePopup>(this), income = *displayedOffline] {
        if (self && income.profile == CurrentProfile()) self->PayAgain(income);
    };
    if (!AdsManager::ShowRewarded(pay, offlineOffer.Place())) UpdateOfflineButton();
}

void OfflinePopup::PayAgain(const Income& income) {
    Wallet& wallet = RailwayGame::Instance->Wallet();
    if (income.reward.coins > 0) wallet.Add(Currency::Coins, income.reward.coins, "reward_ad_offline");
    if (income.reward.science > 0) wallet.Add(Currency::Science, income.reward.science, "reward_ad_offline");
    ui.Toast(Loc::T("ui.claimed", income.reward.Describe()));
    // The popup stays open if it has moved on to another income while the ad ran.
    if (displayedOffline == income) DismissOffline();
}

void OfflinePopup::DismissOffline() {
    RailwayGame& game = *RailwayGame::Instance;
    // Trusted time may have brought a second income meanwhile, which has yet to be shown.
    if (displayedOffline == Income{game.OfflineEarned(), CurrentProfile()}) game.offlinePending = false;
    displayedOffline.reset();
    offlineOffer.Hide();
    UiFade::Hide(view.offlinePopup);
}

}  // namespace Railway::Game
