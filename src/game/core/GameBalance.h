#pragma once

#include "game/core/BalanceDefinitions.h"

namespace Railway::Game {

/// The tuning of progression and the economy. Designers edit it as data/balance.json (see GameData.h).
struct GameBalance {
    // Experience
    std::int64_t xpPerLevel = 1000;  ///< kept with the balance; the game does not read it
    std::int64_t coinsPerXp = 10;    ///< kept with the balance; the game does not read it
    float xpBase = 800;              ///< XP that completes level 1
    float xpExponent = 1.35f;
    float xpPerPassenger = 4;
    float xpPerCargoUnit = 4;      ///< brought to an industry or the base
    float xpPerMarketUnit = 0.5f;  ///< sold from the warehouse
    float xpPerScheduleKm = 60;

    // Running costs
    float fuelPricePerLiter = 2;  ///< coins
    float fuelConsumptionMultiplier = 1.5f;
    float wearMultiplier = 3;
    float repairCostMultiplier = 2;
    int balanceRevision = 0;  ///< kept with the balance; the game does not read it

    // The base
    std::vector<std::shared_ptr<NamedUpgrade>> baseUpgrades;
    std::vector<std::shared_ptr<StaffDef>> staff;
    float maxPassiveHours = 8;  ///< how long staff keep earning while the game is closed

    // Rewarded ads
    std::int64_t rewardedSkipSeconds = 1800;     ///< by which one ad shortens a job
    std::int64_t offlineRewardMinSeconds = 120;  ///< shorter absences get no offline-income window
    int tripDoubleAdsPerDay = 5;
    int skipAdsPerDay = 5;
    int coinAdsPerDay = 5;
    std::int64_t coinsPerAdBase = 500;
    std::int64_t coinsPerAdPerLevel = 250;  ///< for each player level above the first
    std::int64_t coinsPerAdMax = 1000;      ///< 0 or less = no cap

    // What gems buy. A pack is its price in gems; its bonus stands at the same position.
    std::int64_t coinsPerGem = 100;
    std::vector<int> coinGemPacks{10, 50, 150, 400};
    std::vector<int> coinGemBonusPercent{0, 15, 30, 50};
    std::int64_t sciencePerGem = 2;
    std::vector<int> scienceGemPacks{5, 20, 50, 150};
    std::vector<int> scienceGemBonusPercent{0, 15, 30, 50};

    std::vector<std::shared_ptr<ResearchNode>> research;

    // Objectives
    int dailyTaskCount = 3;
    std::vector<std::shared_ptr<TaskTemplate>> dailyTasks;
    std::vector<Reward> dailyRewards;                           ///< one for each day of the streak
    std::vector<std::shared_ptr<AchievementDef>> achievements;  ///< photo tasks and spotters add theirs at run time
    std::vector<std::shared_ptr<MissionDef>> missions;  ///< kept with the balance; the onboarding chain makes its own

    // Special orders
    int ordersOffered = 3;
    int orderGoodsMax = 3;
    int orderAmountMin = 20;  ///< units of one good
    int orderAmountMax = 120;
    float orderRewardMultiplier = 2.2f;  ///< of the goods' base value
    float orderLifetimeHours = 24;
    std::int64_t orderRefreshGems = 5;  ///< also refreshes the offered runs

    // Scheduled passenger runs
    int scheduleOffered = 3;
    int scheduleRunsPerDay = 3;
    float scheduleChainShare = 0.4f;   ///< share of the offers that have intermediate stops
    int scheduleChainMaxStops = 4;     ///< first and last included
    float scheduleChainBonus = 0.15f;  ///< share of the pay added for each intermediate stop
    float scheduleSpeedKmh = 45;       ///< the speed that the allowed time is planned for
    float scheduleSlackMinutes = 4;
    float scheduleCoinsPerKm = 150;
    float schedulePenaltyPerMinute = 0.1f;  ///< share of the pay lost
    float scheduleMinPayout = 0.3f;         ///< share of the pay that the latest run still earns

    // The exchange
    float exchangePeriodMinutes = 10;  ///< between price changes
    float exchangeVolatility = 0.35f;  ///< 0.35 = ±35 %
    float exchangeBuySpread = 1.25f;   ///< buying price over selling price

    BattlePassConfig battlePass;

    /// The given balance, or else one with the figures above and empty lists.
    static const GameBalance& OrDefault(const GameBalance* balance);

    /// The XP that completes a level: a multiple of ten, at least 100.
    std::int64_t XpForLevel(int level) const;

    std::shared_ptr<NamedUpgrade> BaseUpgrade(std::string_view key) const;
    std::shared_ptr<StaffDef> Staff(StaffKind kind) const;
    std::shared_ptr<ResearchNode> Research(std::string_view key) const;

    /// The bonus percent of the largest pack that this many gems pay for.
    int CoinGemBonus(std::int64_t gems) const;
    int ScienceGemBonus(std::int64_t gems) const;

    std::int64_t CoinsForGems(std::int64_t gems) const;
    std::int64_t ScienceForGems(std::int64_t gems) const;
};

}  // namespace Railway::Game
