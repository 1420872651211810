/*
 * Builds the text of a reward from its positive parts in a fixed order, currencies through the
 * wallet's formatting and points with a localised word.
 */
#include "game/core/Reward.h"

#include "engine/base/Utf8.h"
#include "game/core/Wallet.h"
#include "game/localisation/Loc.h"

namespace Railway::Game {

std::string Reward::Describe() const {
    std::vector<std::string> parts;
    if (coins > 0) parts.push_back(Wallet::WithIcon(Currency::Coins, coins));
    if (gems > 0) parts.push_back(Wallet::WithIcon(Currency::Gems, gems));
    if (science > 0) parts.push_back(Wallet::WithIcon(Currency::Science, science));
    if (xp > 0) parts.push_back(std::to_string(xp) + " " + Loc::T("reward.xp"));
    if (bpPoints > 0) parts.push_back(std::to_string(bpPoints) + " " + Loc::T("reward.bp"));
    // 500 coins and 20 xp make two parts with one separator.
    return Engine::Utf8::Join(parts, ", ");
}

}  // namespace Railway::Game
