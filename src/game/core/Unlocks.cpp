/*
 * Decides what a player may use by comparing the player level with fixed tables, unless the bound
 * save has everything open. Bind comes first and settles once per save which of the two applies;
 * with no state bound, all counts as open. PendingNews and MarkSeen form a loop: one lists opened
 * features whose key is not in the save's seen list, the other adds the key so that the feature is
 * not announced again.
 */
#include "game/core/Unlocks.h"

#include "game/core/Analytics.h"
#include "game/core/CatalogDefinitions.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/localisation/Loc.h"

namespace Railway::Game {
namespace {

using enum Feature;

constexpr int LastUnlockLevel = 7;      ///< opens all that is not listed below: buying and upgrading industries
constexpr double AdGraceSeconds = 300;  ///< of play, between ads becoming possible and the first one

constexpr std::pair<Feature, int> FeatureLevels[] = {
    {Shop, 1},           {DailyReward, 1}, {ScheduleRuns, 2}, {WagonBuy, 2},     {FactoriesView, 2},
    {Offers, 2},         {Ads, 2},         {Exchange, 2},     {Achievements, 3}, {Photo, 3},
    {Leaderboard, 3},    {DailyTasks, 3},  {BattlePass, 3},   {BaseUpgrades, 4}, {LocoUpgrades, 4},
    {ResearchCenter, 5}, {Research, 5},    {Orders, 6},       {Staff, 6},
};

constexpr std::pair<std::string_view, int> FactoryLevels[] = {
    {"forest", 7}, {"mine", 8}, {"oil_field", 9}, {"wood_plant", 10}, {"ore_plant", 12}, {"refinery", 15},
};

const Unlocks::News AllNews[] = {
    {"schedule", 0, ScheduleRuns},
    {"shop", 0, Shop},
    {"factories", 0, FactoriesView},
    {"achievements", 0, Achievements},
    {"leaderboard", 0, Leaderboard},
    {"daily_reward", 0, DailyReward},
    {"daily_tasks", 0, DailyTasks},
    {"pass", 0, BattlePass},
    {"base", 0, BaseUpgrades},
    {"research", 0, Research},
    {"exchange", 0, Exchange},
    {"orders", 0, Orders},
    {"staff", 0, Staff},
    {"factory_buy", 0, FactoryBuy},
};

// Shared ownership keeps the state alive here until the next Bind or a reset.
std::shared_ptr<GameState> bound;

const StartupHook resetHook(StartupHook::Reset, [] { bound.reset(); });

bool ShowsProgress(const GameState& state) {
    return state.profile.level > 1 || state.profile.totalXp > 0 || state.tutorial.done || state.mission.index > 0;
}

// Dereferences bound unchecked, so callers rule out null first: PendingNews through AllOpen,
// MarkSeen by its own test.
bool WasSeen(const Unlocks::News& news) {
    return std::ranges::count(bound->onboarding.seen, news.key) > 0;
}

}  // namespace

std::string Unlocks::News::Name() const {
    return Loc::T("unlock." + key + ".name");
}

std::string Unlocks::News::Description() const {
    return Loc::T("unlock." + key + ".desc");
}

void Unlocks::Bind(std::shared_ptr<GameState> state, bool isNew) {
    bound = std::move(state);
    // The started flag is stored in the state, so a later Bind of the same save keeps the first
    // decision.
    if (!bound || bound->onboarding.started) return;

    // A save at level 4 that is not new gets everything open; with isNew set, its progress is not
    // even looked at.
    const bool returning = !isNew && ShowsProgress(*bound);
    bound->onboarding.started = true;
    bound->onboarding.allOpen = returning;
    if (returning) bound->onboarding.chainDone = true;
    Analytics::Event("onb_init", {{"mode", returning ? "all_open" : "progressive"}});
}

bool Unlocks::AllOpen() {
    return !bound || bound->onboarding.allOpen;
}

int Unlocks::PlayerLevel() {
    return bound ? bound->profile.level : 1;
}

int Unlocks::Level(Feature feature) {
    for (const auto& [listed, level] : FeatureLevels) {
        if (listed == feature) return level;
    }
    // FactoryBuy and FactoryUpgrades have no row in the table and therefore open at level 7.
    return LastUnlockLevel;
}

bool Unlocks::Open(Feature feature) {
    return AllOpen() || PlayerLevel() >= Level(feature);
}

std::string Unlocks::LockedText(Feature feature) {
    return Loc::T("unlock.locked", Level(feature));
}

bool Unlocks::SafeMode() {
    return !AllOpen() && PlayerLevel() < SafeModeEndsAt;
}

bool Unlocks::WarnOnly() {
    return !AllOpen() && PlayerLevel() < 3;
}

bool Unlocks::AdsReady() {
    if (AllOpen()) return true;
    // AllOpen was false, which also proves that bound is not null from here on.
    if (PlayerLevel() <= 2 || bound->sessions <= 1 || !Open(Ads)) return false;
    double& adsFrom = bound->onboarding.adsAfterPlaySeconds;
    // A negative value means that the grace period has not started. If the first eligible call
    // comes at 1000 s of play, it stores 1300, and ads are ready from that moment.
    if (adsFrom < 0) {
        adsFrom = bound->playSeconds + AdGraceSeconds;
        return false;
    }
    return bound->playSeconds >= adsFrom;
}

int Unlocks::FactoryBuyLevel(const FactoryDefinition* definition) {
    if (!definition) return 1;
    for (const auto& [id, level] : FactoryLevels) {
        if (id == definition->id) return level;
    }
    // An unlisted site that requires level 5 still waits for 7, the level of FactoryBuy, while one
    // that requires 12 keeps 12. Sites in the table have returned above, so their level holds even
    // when all is open.
    return AllOpen() ? definition->requiredLevel : std::max(Level(FactoryBuy), definition->requiredLevel);
}

std::vector<Unlocks::News> Unlocks::PendingNews() {
    std::vector<News> pending;
    if (AllOpen() || PlayerLevel() <= 1) return pending;
    for (const News& news : AllNews) {
        // Features of level 1, such as the shop, were there from the start and are not announced.
        if (Level(news.feature) > 1 && Open(news.feature) && !WasSeen(news)) pending.push_back(news);
    }
    return pending;
}

void Unlocks::MarkSeen(const News& news) {
    if (!bound || WasSeen(news)) return;
    bound->onboarding.seen.push_back(news.key);
    Analytics::Event("onb_unlock", {{"feature", news.key}, {"level", PlayerLevel()}});
    if (RailwayGame::IsReady()) RailwayGame::Instance->RequestSave();
}

}  // namespace Railway::Game
