/*
 * Puts a reward into few words: PrimaryReward picks one part for a card with an icon, RewardShort
 * lists the parts line by line.
 */
#include "game/ui/windows/RewardLooks.h"

#include "engine/base/Utf8.h"
#include "game/core/Wallet.h"
#include "game/localisation/Loc.h"
#include "game/ui/screens/RailwayUI.h"

namespace Railway::Game {

RewardLook PrimaryReward(const RailwayUI& ui, const Reward& reward) {
    // Counts the kinds present, each comparison adding 0 or 1. Coins with XP make 2, so the amount
    // shown gets a " +" to hint at more.
    const int parts = (reward.coins > 0) + (reward.gems > 0) + (reward.science > 0) + (reward.xp > 0);
    const auto written = [parts](std::int64_t amount) { return RailwayUI::Money(amount) + (parts > 1 ? " +" : ""); };
    if (reward.gems > 0) return {ui.gemSprite, Loc::T("ui.reward_type.gems"), written(reward.gems)};
    if (reward.coins > 0) return {ui.coinSprite, Loc::T("ui.reward_type.coins"), written(reward.coins)};
    if (reward.science > 0) return {ui.scienceSprite, Loc::T("ui.reward_type.science"), written(reward.science)};
    // XP comes last and untested, so a reward with none of the four parts also lands here and
    // shows an amount of zero.
    return {ui.xpSprite ? ui.xpSprite : ui.coinSprite, Loc::T("ui.reward_type.xp"), written(reward.xp)};
}

std::string RewardShort(const Reward& reward) {
    std::vector<std::string> lines;
    for (const Price part : {Price{Currency::Coins, reward.coins}, Price{Currency::Gems, reward.gems},
                             Price{Currency::Science, reward.science}})
        if (part.amount > 0) lines.push_back(Wallet::WithIcon(part.currency, part.amount));
    if (reward.xp > 0) lines.push_back(Format("{0} XP", reward.xp));
    // With nothing to list, the reward's own description is used.
    return lines.empty() ? reward.Describe() : Utf8::Join(lines, "\n");
}

}  // namespace Railway::Game
