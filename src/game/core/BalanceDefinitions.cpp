/*
 * Derives hire prices and the length of the season pass from balance data.
 */
#include "game/core/BalanceDefinitions.h"

#include "engine/base/Math.h"

#include <algorithm>

namespace Railway::Game {

std::int64_t StaffDef::CostFor(int alreadyHired) const {
    // With the default figures, the third hire has alreadyHired = 2 and costs 3000 * 1.5^2 = 6750.
    return Engine::RoundToInt<std::int64_t>(hireCost.amount * std::pow(double{costGrowth}, alreadyHired));
}

int BattlePassConfig::Levels() const {
    // The longer track decides, so the shorter one may have no reward at the last levels.
    return static_cast<int>(std::max(freeRewards.size(), premiumRewards.size()));
}

}  // namespace Railway::Game
