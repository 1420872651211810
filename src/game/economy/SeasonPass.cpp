/*
 * Turns the points kept in the game state into tiers and hands out each tier's reward once per
 * track. The level is not stored but worked out from the points on each call, while a list per
 * track records what has been claimed. `EnsureSeason` has to run for a season to start, and it
 * clears points and claims together.
 */
#include "game/economy/SeasonPass.h"

#include "engine/base/Calendar.h"
#include "game/core/Analytics.h"
#include "game/core/GameBalance.h"
#include "game/core/GameClock.h"
#include "game/core/GameState.h"
#include "game/core/Progression.h"
#include "game/core/Saturating.h"
#include "game/core/Unlocks.h"
#include "game/economy/OnboardingChain.h"

namespace Railway::Game {

const BattlePassConfig* SeasonPass::Bp() const {
    return context.balance ? &context.balance->battlePass : nullptr;
}

int SeasonPass::BpLevels() const {
    return context.Rules().battlePass.Levels();
}

int SeasonPass::BpLevel() const {
    // With 250 points at 100 per tier, two tiers are reached and 50 points remain in the third.
    // The lower bound of 1 prevents a division by zero.
    return std::min(BpLevels(), context.state.battlePass.points / std::max(1, BpPointsPerLevel()));
}

int SeasonPass::BpPointsInLevel() const {
    return Bp() ? context.state.battlePass.points % std::max(1, BpPointsPerLevel()) : 0;
}

int SeasonPass::BpPointsPerLevel() const {
    return context.Rules().battlePass.pointsPerLevel;
}

std::int64_t SeasonPass::BpSecondsLeft() const {
    if (!Bp()) return 0;
    const auto end =
        SaturatingAdd(context.state.battlePass.seasonStartUnix, Bp()->seasonDays * Calendar::SecondsPerDay);
    return std::max<std::int64_t>(0, SaturatingSubtract(end, context.clock.Now()));
}

// Returns the list inside the game state itself, so `TryClaimBp` records a claim by appending to
// it.
std::vector<int>& SeasonPass::Claimed(bool premium) const {
    return premium ? context.state.battlePass.claimedPremium : context.state.battlePass.claimedFree;
}

bool SeasonPass::BpClaimed(int level, bool premium) const {
    return std::ranges::count(Claimed(premium), level) > 0;
}

std::optional<Reward> SeasonPass::BpReward(int level, bool premium) const {
    const BattlePassConfig& pass = context.Rules().battlePass;
    const std::vector<Reward>& track = premium ? pass.premiumRewards : pass.freeRewards;
    if (level < 0 || level >= std::ssize(track)) return std::nullopt;
    return track[level];
}

bool SeasonPass::TryClaimBp(int level, bool premium) {
    auto reward = BpReward(level, premium);
    // Tiers count from 0 but `BpLevel` is a number of tiers: with two reached, 0 and 1 can be
    // claimed.
    if (!reward || level >= BpLevel() || BpClaimed(level, premium) || !Unlocks::Open(Feature::BattlePass)) return false;
    // Recorded before the grant, so whatever the grant sets off already finds the tier claimed.
    Claimed(premium).push_back(level);
    reward->bpPoints = 0;  // A tier never feeds the pass itself.
    context.progression.Grant(*reward, "battle_pass");
    Analytics::Event("pass_claim", {{"tier", level + 1}, {"track", premium ? "premium" : "free"}});
    onboarding.Onb(OnbKind::PassClaim);
    context.notify();
    return true;
}

void SeasonPass::EnsureSeason() {
    BattlePassState& season = context.state.battlePass;
    if (!Bp() || (season.seasonStartUnix > 0 && BpSecondsLeft() > 0)) return;
    // Resets the whole record, so the start time must be set afterwards.
    season = {};
    season.seasonStartUnix = context.clock.Now();
    context.notify();
}

}  // namespace Railway::Game
