#pragma once

#include "game/economy/BoardContext.h"

#include <cstdint>

namespace Railway::Game {

class OnboardingChain;

/// The reward for coming back: claims on consecutive days walk round the list, and a missed day starts it over.
class DailyStreak {
public:
    /// The reward that the next claim pays, from 0. After today's claim it is tomorrow's.
    int DailyRewardIndex() const;
    /// To the next local midnight.
    std::int64_t SecondsToNextDailyReward() const;
    bool CanClaimDailyReward() const;
    bool TryClaimDailyReward();

protected:
    DailyStreak(BoardContext context, OnboardingChain& onboarding)
        : context(std::move(context)), onboarding(onboarding) {}

private:
    BoardContext context;
    OnboardingChain& onboarding;
};

}  // namespace Railway::Game
