/*
 * Opens a community page and, on the first visit to each key, grants gems and stores the key in
 * the saved state.
 */
#include "game/platform/SocialLinks.h"

#include "engine/system/Links.h"
#include "game/core/Analytics.h"
#include "game/core/GameState.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/core/Wallet.h"
#include "game/localisation/Loc.h"

namespace Railway::Game {

bool SocialLinks::Rewarded(const std::string& key) {
    return RailwayGame::IsReady() && std::ranges::count(RailwayGame::Instance->State().socialRewards, key) > 0;
}

std::string SocialLinks::Open(const std::string& key, const std::string& url) {
    const bool first = !Rewarded(key);
    Analytics::Event("social_open", {{"id", key}, {"first", first ? 1 : 0}});
    Links::Open(url);
    // Rewarded is also false before the game is ready. Such a visit opens the page without a
    // reward and stores no key, so a later one can still earn it.
    if (!first || !RailwayGame::IsReady()) return {};

    RailwayGame& game = *RailwayGame::Instance;
    game.State().socialRewards.push_back(key);
    game.Progression().Grant({.gems = RewardGems}, "social_" + key);
    game.RequestSave();
    return Loc::T("ui.claimed", Wallet::WithIcon(Currency::Gems, RewardGems));
}

}  // namespace Railway::Game
