/*
 * Works out which daily reward is due from the day of the last claim and the streak stored with
 * it, then pays it and records the claim. Nothing runs at midnight: a missed day shows when
 * DailyRewardIndex compares the dates.
 */
#include "game/economy/DailyStreak.h"

#include "engine/base/Calendar.h"
#include "game/core/Analytics.h"
#include "game/core/GameBalance.h"
#include "game/core/GameClock.h"
#include "game/core/GameState.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/core/Unlocks.h"
#include "game/core/Wallet.h"
#include "game/economy/OnboardingChain.h"
#include "game/platform/AdRewards.h"

namespace Railway::Game {
namespace {

constexpr int DaysWithoutBalance = 7;

/// Editions without ads add what one would have paid.
void PayBonusCoins() {
    if (!RailwayGame::Instance) return;
    if (const std::int64_t coins = RailwayGame::Instance->AdRewards().DailyBonusCoins(); coins > 0)
        RailwayGame::Instance->Wallet().Add(Currency::Coins, coins, "daily_bonus");
}

}  // namespace

int DailyStreak::DailyRewardIndex() const {
    const auto [lastClaimDay, streak] = context.state.dailyReward;
    // A last claim made today or yesterday keeps the streak alive; with an older one the list
    // starts again.
    if (lastClaimDay != context.Today() && lastClaimDay != Progression::PreviousDayKey(context.clock.Now())) return 0;
    const int days = context.balance ? static_cast<int>(context.balance->dailyRewards.size()) : DaysWithoutBalance;
    // The stored streak is the number of the reward last paid, which is also the index of the
    // next. With seven rewards, a streak of 3 leads to index 3, and 7 wraps to 0.
    return std::max(0, streak) % std::max(1, days);
}

std::int64_t DailyStreak::SecondsToNextDailyReward() const {
    const std::int64_t now = context.clock.Now();
    return std::max<std::int64_t>(0, Calendar::NextMidnight(now) - now);
}

bool DailyStreak::CanClaimDailyReward() const {
    return !context.Rules().dailyRewards.empty() && context.state.dailyReward.lastClaimDay != context.Today() &&
           Unlocks::Open(Feature::DailyReward);
}

bool DailyStreak::TryClaimDailyReward() {
    if (!CanClaimDailyReward()) return false;
    // The index must be read before the state is overwritten below, as it is worked out from the
    // old claim.
    const int index = DailyRewardIndex();
    // The balance cannot be null here: CanClaimDailyReward needs a non-empty list, and the
    // built-in rules have none.
    context.progression.Grant(context.balance->dailyRewards[index], "daily_reward");
    PayBonusCoins();
    context.state.dailyReward = {.lastClaimDay = context.Today(), .streak = index + 1};
    Analytics::Event("daily_reward", {{"day", index + 1}});
    onboarding.Onb(OnbKind::DailyReward);
    context.notify();
    return true;
}

}  // namespace Railway::Game
