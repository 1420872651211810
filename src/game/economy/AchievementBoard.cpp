/*
 * Compares a career statistic with an achievement's target and pays the reward once, with the list
 * of claimed keys in the game state as the record that it was paid.
 */
#include "game/economy/AchievementBoard.h"

#include "game/core/Analytics.h"
#include "game/core/GameState.h"
#include "game/core/Progression.h"
#include "game/core/Stats.h"

namespace Railway::Game {

double AchievementBoard::AchievementProgress(const std::shared_ptr<const AchievementDef>& achievement) const {
    return achievement ? stats.Get(achievement->statKey) : 0;
}

bool AchievementBoard::IsClaimed(const std::shared_ptr<const AchievementDef>& achievement) const {
    return achievement && std::ranges::count(context.state.achievementsClaimed, achievement->key) > 0;
}

bool AchievementBoard::TryClaimAchievement(const std::shared_ptr<const AchievementDef>& achievement) {
    if (!achievement || IsClaimed(achievement) || AchievementProgress(achievement) < achievement->target) return false;
    // The key is recorded before the reward is granted, so a second claim made while Grant runs is
    // already refused by IsClaimed.
    context.state.achievementsClaimed.push_back(achievement->key);
    context.progression.Grant(achievement->reward, "achievement");
    Analytics::Event("achievement", {{"id", achievement->key}});
    context.notify();
    return true;
}

}  // namespace Railway::Game
