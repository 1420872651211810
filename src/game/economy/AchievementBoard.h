#pragma once

#include "game/core/BalanceDefinitions.h"
#include "game/economy/BoardContext.h"

namespace Railway::Game {

class Stats;

/// Long-term goals on the career's statistics. Only the claims are saved; the progress is the statistic itself.
class AchievementBoard {
public:
    double AchievementProgress(const std::shared_ptr<const AchievementDef>& achievement) const;
    bool IsClaimed(const std::shared_ptr<const AchievementDef>& achievement) const;
    bool TryClaimAchievement(const std::shared_ptr<const AchievementDef>& achievement);

protected:
    AchievementBoard(BoardContext context, const Stats& stats) : context(std::move(context)), stats(stats) {}

private:
    BoardContext context;
    const Stats& stats;
};

}  // namespace Railway::Game
