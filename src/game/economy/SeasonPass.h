#pragma once

#include "game/core/BalanceDefinitions.h"
#include "game/economy/BoardContext.h"

#include <optional>

namespace Railway::Game {

class OnboardingChain;

/// A ladder of rewards on two tracks, climbed with the points that other rewards carry. Each season starts it afresh.
///
/// Tiers count from 0 wherever one is named.
class SeasonPass {
public:
    /// None without a balance.
    const BattlePassConfig* Bp() const;
    int BpLevels() const;
    /// How many tiers are reached.
    int BpLevel() const;
    int BpPointsInLevel() const;
    int BpPointsPerLevel() const;
    std::int64_t BpSecondsLeft() const;

    bool BpClaimed(int level, bool premium) const;
    std::optional<Reward> BpReward(int level, bool premium) const;
    bool TryClaimBp(int level, bool premium);

    /// Starts a new season when none runs. What the old one left unclaimed is lost.
    void EnsureSeason();

protected:
    SeasonPass(BoardContext context, OnboardingChain& onboarding)
        : context(std::move(context)), onboarding(onboarding) {}

private:
    std::vector<int>& Claimed(bool premium) const;

    BoardContext context;
    OnboardingChain& onboarding;
};

}  // namespace Railway::Game
