#pragma once

#include "game/core/EnumName.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Railway::Game {

struct FactoryDefinition;
struct GameState;

enum class Feature {
    ScheduleRuns,
    Shop,
    WagonBuy,
    FactoriesView,
    Offers,
    Ads,
    Achievements,
    Photo,
    Leaderboard,
    DailyReward,
    DailyTasks,
    BattlePass,
    BaseUpgrades,
    LocoUpgrades,
    ResearchCenter,
    Research,
    Exchange,
    Orders,
    Staff,
    FactoryBuy,
    FactoryUpgrades,
};
constexpr auto EnumNames(Feature) {
    return std::array{"ScheduleRuns", "Shop",         "WagonBuy",       "FactoriesView", "Offers",     "Ads",
                      "Achievements", "Photo",        "Leaderboard",    "DailyReward",   "DailyTasks", "BattlePass",
                      "BaseUpgrades", "LocoUpgrades", "ResearchCenter", "Research",      "Exchange",   "Orders",
                      "Staff",        "FactoryBuy",   "FactoryUpgrades"};
}

/// Introduces the game to a new player one feature at a time, level by level.
///
/// A save that already shows progress when it is first seen gets everything at once, and so does code that runs with
/// no save at all.
class Unlocks {
public:
    /// The announcement of a newly opened feature.
    struct News {
        std::string key;
        int level = 0;  ///< 0 in the built-in table, which takes the level from Level(feature)
        Feature feature = Feature::ScheduleRuns;

        std::string Name() const;
        std::string Description() const;
    };

    static void Bind(std::shared_ptr<GameState> state, bool isNew);

    static bool AllOpen();
    static int PlayerLevel();

    /// The player level that opens a feature.
    static int Level(Feature feature);
    static bool Open(Feature feature);
    /// "Unlocks at level 3".
    static std::string LockedText(Feature feature);

    /// On the first level there is no bad weather, no night, no event on the line and no derailment.
    static bool SafeMode();
    static constexpr int SafeModeEndsAt = 2;  ///< the player level
    /// On the first two levels speeding is warned about but not fined.
    static bool WarnOnly();

    /// Whether interstitial ads may show. The first call at which they could starts a grace period of play time.
    static bool AdsReady();

    /// The player level from which a site can be bought.
    static int FactoryBuyLevel(const FactoryDefinition* definition);

    static std::vector<News> PendingNews();
    static void MarkSeen(const News& news);
};

}  // namespace Railway::Game
