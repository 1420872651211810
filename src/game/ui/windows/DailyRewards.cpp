/*
 * Runs the daily login reward in two forms, its own window or, where there is none, a strip of
 * cards in the shop. The per-frame update wires the window once, closes it after a claim and
 * decides whether it opens by itself, while the slow update redraws whichever form is visible. The
 * objectives service holds the streak, and cards, buttons and claims all read its index and its
 * claimable state. A plain claim pays at once, and a doubled one waits for its ad to be paid out.
 */
#include "game/ui/windows/DailyRewards.h"

#include "game/core/GameBalance.h"
#include "game/core/GameClock.h"
#include "game/core/Progression.h"
#include "game/core/Unlocks.h"
#include "game/core/Wallet.h"
#include "game/economy/ObjectivesService.h"
#include "game/economy/Tutorial.h"
#include "game/platform/AdRewards.h"
#include "game/platform/AdsManager.h"
#include "game/ui/screens/DailyRewardWindow.h"
#include "game/ui/screens/LevelPopup.h"
#include "game/ui/screens/MenuTiles.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/OfflinePopup.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/screens/TripResult.h"
#include "game/ui/screens/UpdatePopup.h"
#include "game/ui/windows/RewardLooks.h"
#include "game/ui/windows/RowText.h"

namespace Railway::Game {
namespace {

using namespace RowText;
using Widgets::SetActive;
using Widgets::SetText;

// Real seconds for which the window stays after a claim
constexpr float LingerSeconds = 1.1f;
constexpr float LingerAfterAdSeconds = 1.3f;

std::string Wait(const ObjectivesService& streak) {
    return GameClock::FormatDuration(streak.SecondsToNextDailyReward());
}

// With the index at 2, days 0 and 1 read as claimed and days from 3 on stay blank. Day 2 invites a
// tap, or shows the wait if it cannot be claimed yet.
std::string DayStatus(const ObjectivesService& streak, int day) {
    const int next = streak.DailyRewardIndex();
    if (day < next) return Tinted("8fdc8f", Loc::T("ui.daily.claimed"));
    if (day > next) return {};
    return streak.CanClaimDailyReward() ? Bold(Tinted(GoldTint, Loc::T("ui.daily.tap")))
                                        : Sized(16, Loc::T("ui.daily.in", Wait(streak)));
}

}  // namespace

DailyRewardWindow* DailyRewards::Window() const {
    return ui.Windows().view.dailyWindow;
}

void DailyRewards::WireStrip() {
    // The strip's cards claim directly, without the linger and closing that belong to the window.
    for (DailyRewardCard* card : view.dailyCards)
        if (card) card->onClick = [this] { OnClaimDaily(); };
    SetActive(view.dailyClaimButton, false);
}

void DailyRewards::UpdateDailyWindow() {
    DailyRewardWindow* window = Window();
    if (!window) return;
    // The exchange returns the old flag, so wiring happens on the first call that finds a window.
    // It must come before the opening below, because wiring ends by hiding the window.
    if (!std::exchange(dailyWired, true)) WireWindow(*window);

    if (dailyCloseAt && Time::RealNow() >= *dailyCloseAt) {
        dailyCloseAt.reset();
        CloseDaily();
    }
    // While another screen or popup is in the way, the flag stays unset and the question is asked
    // again next frame. Once the way is clear it is settled for this run, even if no reward can be
    // claimed at that moment.
    if (dailyAutoShown || !MayOpenByItself(*window)) return;
    dailyAutoShown = true;
    if (Root().Objectives().CanClaimDailyReward()) OpenDaily();
}

void DailyRewards::WireWindow(DailyRewardWindow& window) {
    Widgets::OnlyOn(window.closeButton, [this] { CloseDaily(); });
    Widgets::OnlyOn(window.claimButton, [this] { ClaimDaily(false); });
    Widgets::OnlyOn(window.doubleButton, [this] { ClaimDaily(true); });
    for (DailyRewardCard* card : window.cards) {
        if (!card) continue;
        card->EnsureButton();
        card->onClick = [this] { ClaimDaily(false); };
    }
    if (const MenuButton* tile = ui.Tiles().view.dailyButton) Widgets::OnlyOn(tile->button, [this] { OpenDaily(); });
    if (const UiWindow* shop = ui.Windows().view.shopWindow) SetActive(shop->extra, false);
    window.Owner().SetActive(false);
}

bool DailyRewards::MayOpenByItself(const DailyRewardWindow& window) const {
    if (!window.showOnStart || ui.Current() != RailwayUI::Screen::Depot || Tutorial::Active()) return false;
    return !Root().offlinePending && !ui.Offline().IsShown() && !ui.Windows().Open() && !ui.Levels().IsShown() &&
           !ui.UpdateNews().UpdatePending();
}

void DailyRewards::OpenDaily() {
    if (!Window() || !ui.GateFeature(Feature::DailyReward)) return;
    // A close still pending from an earlier claim would otherwise shut the window soon after it
    // was reopened. The slow update below then fills it at once, without waiting for the next
    // refresh.
    dailyCloseAt.reset();
    Window()->Open();
    UpdateDailyWindowSlow();
}

void DailyRewards::CloseDaily() {
    if (!Window()) return;
    Window()->Close();
}

void DailyRewards::UpdateDailyWindowSlow() {
    const MenuWindows& windows = ui.Windows();
    // The strip is redrawn only if there is no daily window and the shop is the window now open.
    if (windows.DailyWindowOpen())
        UpdateWindow(*Window());
    else if (!Window() && !view.dailyCards.empty() && windows.Open() && windows.view.shopWindow == windows.Open())
        UpdateStrip();
}

void DailyRewards::UpdateWindow(const DailyRewardWindow& window) const {
    const ObjectivesService& streak = Root().Objectives();
    const bool claimable = streak.CanClaimDailyReward();
    UpdateDailyCards(window.cards);
    SetText(window.timerText, claimable ? Loc::T("ui.daily.today_ready") : Loc::T("ui.daily.next_in", Wait(streak)));
    Widgets::SetButton(window.claimButton, window.claimText, Loc::T(claimable ? "ui.daily.claim" : "ui.daily.claimed"),
                       claimable);
    Widgets::SetButton(window.doubleButton, window.doubleText, Loc::T("ui.daily.double"), AdsManager::CanShowRewarded(),
                       claimable && !AdsManager::Free());
    Widgets::CenterIfAlone(window.claimButton, window.doubleButton);
}

void DailyRewards::UpdateStrip() const {
    const ObjectivesService& streak = Root().Objectives();
    UpdateDailyCards(view.dailyCards);
    SetText(view.dailyClaimText,
            streak.CanClaimDailyReward() ? Loc::T("ui.daily.hint_tap") : Loc::T("ui.daily.next_in", Wait(streak)));
}

void DailyRewards::UpdateDailyCards(const Cards& cards) const {
    const std::vector<Reward>& rewards = Rewards();
    for (int day = 0; day < std::ssize(cards); ++day) {
        // Cards beyond the rewards are hidden, and only shown cards are filled, which keeps the
        // index in range. With 7 cards and 5 rewards, cards 5 and 6 are hidden and rewards[5] is
        // not read.
        SetActive(cards[day], day < std::ssize(rewards));
        if (Widgets::IsShown(cards[day])) FillCard(*cards[day], day, rewards[day]);
    }
}

void DailyRewards::FillCard(DailyRewardCard& card, int day, const Reward& reward) const {
    const ObjectivesService& streak = Root().Objectives();
    const bool claimed = day < streak.DailyRewardIndex();
    // Between a claim and the next reward, the card at the index is neither claimed nor today's,
    // so it has no mark and no frame.
    const bool today = day == streak.DailyRewardIndex() && streak.CanClaimDailyReward();
    const std::string status = DayStatus(streak, day);

    if (const SpritePtr sprite = PrimaryReward(ui, reward).sprite; sprite && card.icon) card.icon->SetSprite(sprite);
    SetText(card.day, today ? Tinted("ffffff", Bold(Loc::T("ui.daily.today"))) : Loc::T("ui.daily.day", day + 1));
    // A card without a status label of its own gets the status as a second line under the reward.
    SetText(card.reward, RewardShort(reward) + (card.status || status.empty() ? "" : "\n" + status));
    SetText(card.status, status);
    SetActive(card.claimedMark, claimed);
    SetActive(card.todayFrame, today);
    card.SetState(claimed, today);
}

/// None without the balance asset.
const std::vector<Reward>& DailyRewards::Rewards() {
    // The method returns a reference, so the empty list has to outlive the call.
    static const std::vector<Reward> none;
    return Root().Balance() ? Root().Balance()->dailyRewards : none;
}

std::optional<Reward> DailyRewards::TodaysReward() {
    const std::vector<Reward>& rewards = Rewards();
    const int index = Root().Objectives().DailyRewardIndex();
    // The index is checked at both ends, as the streak and the balance list are separate data. The
    // reward is returned as a copy, so it does not change when a claim moves the streak on.
    if (!Root().Objectives().CanClaimDailyReward() || index < 0 || index >= std::ssize(rewards)) return {};
    return rewards[index];
}

void DailyRewards::ClaimDaily(bool doubled) {
    const std::optional<Reward> reward = TodaysReward();
    if (!reward) return;
    if (doubled) {
        // Nothing is claimed until the ad pays out. The callback may run later, so it holds a Ref
        // that it tests first, and a copy of the reward on offer when the button was pressed.
        const auto onPaid = [self = Ref(this), reward] {
            if (self) self->ClaimDoubled(*reward);
        };
        if (!AdsManager::ShowRewarded(onPaid, "daily_x2")) ui.Say(Loc::T("ui.ads.unavailable"));
        return;
    }
    // Only a successful claim starts the countdown to closing. The redraw follows either way, so
    // the buttons match the streak.
    if (OnClaimDaily()) dailyCloseAt = Time::RealNow() + LingerSeconds;
    UpdateDailyWindowSlow();
}

bool DailyRewards::OnClaimDaily() {
    ui.Refresh();
    // The reward and the bonus are read before the claim, because afterwards TodaysReward may no
    // longer return this reward. They serve the message here, while the payment is left to
    // TryClaimDailyReward.
    const std::optional<Reward> reward = TodaysReward();
    const std::int64_t bonus = Root().AdRewards().DailyBonusCoins();
    if (!reward || !Root().Objectives().TryClaimDailyReward()) return false;
    SayReceived(reward->Describe() + (bonus > 0 ? ", " + Wallet::WithIcon(Currency::Coins, bonus) : ""));
    return true;
}

void DailyRewards::ClaimDoubled(const Reward& reward) {
    // The claim pays the ordinary reward and Grant adds the same again, so 100 coins become 200.
    // If the day was claimed while the ad ran, the claim fails and nothing is granted.
    if (!Root().Objectives().TryClaimDailyReward()) return;
    Root().Progression().Grant(reward, "daily_reward_ad");
    ui.Say(Loc::T("ui.daily.got_double", reward.Describe()));
    dailyCloseAt = Time::RealNow() + LingerAfterAdSeconds;
    UpdateDailyWindowSlow();
}

}  // namespace Railway::Game
