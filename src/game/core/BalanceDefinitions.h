#pragma once

#include "game/core/Described.h"
#include "game/core/Reward.h"
#include "game/core/UpgradeTrack.h"

#include <memory>

namespace Railway::Game {

struct GoodDefinition;

/// An upgrade of the player's base, identified by its track's key.
struct NamedUpgrade : Described {
    UpgradeTrack track;
};

enum class StaffKind { Drivers, Scientists, RepairCrew };
constexpr auto EnumNames(StaffKind) {
    return std::array{"Drivers", "Scientists", "RepairCrew"};
}

struct StaffDef : Described {
    StaffKind kind = StaffKind::Drivers;
    Price hireCost{Currency::Coins, 3000};  ///< of the first hire
    float costGrowth = 1.5f;                ///< factor from one hire to the next
    int maxCount = 10;
    float effectPerUnit = 60;  ///< drivers: coins/h; scientists: science/h; repair crew: share of the time saved

    /// The price of the next hire, in the currency of hireCost.
    std::int64_t CostFor(int alreadyHired) const;
};

enum class ResearchEffect {
    MaxSpeedPercent,
    AccelerationPercent,
    BrakesPercent,
    FuelEfficiencyPercent,
    LoadSpeedPercent,
    UnlockAutopilot,
};
constexpr auto EnumNames(ResearchEffect) {
    return std::array{"MaxSpeedPercent",       "AccelerationPercent", "BrakesPercent",
                      "FuelEfficiencyPercent", "LoadSpeedPercent",    "UnlockAutopilot"};
}

struct ResearchNode : Described {
    std::string key;
    std::string prerequisite;  ///< key of the research that must come first; "requires" in the data file
    std::int64_t scienceCost = 100;
    std::int64_t seconds = 600;  ///< real time
    ResearchEffect effect = ResearchEffect::MaxSpeedPercent;
    float value = 10;  ///< percent
};

enum class TaskKind { Passengers, Cargo, Earn, Distance, MarketSales, Orders };
constexpr auto EnumNames(TaskKind) {
    return std::array{"Passengers", "Cargo", "Earn", "Distance", "MarketSales", "Orders"};
}

/// The pattern that a daily task is drawn from.
struct TaskTemplate {
    TaskKind kind = TaskKind::Passengers;
    std::shared_ptr<GoodDefinition> good;  ///< for Cargo; none = any good
    int minTarget = 50;
    int maxTarget = 200;
    int step = 10;  ///< the target is rounded to this
    Reward reward = Reward::Of(1000, 0, 100, 20);
};

/// An empty description is written from the statistic.
struct AchievementDef : Described {
    std::string key;
    std::string statKey = "passengers";  ///< see Stats
    double target = 100;
    Reward reward = Reward::Of(0, 10, 200);
    bool secret = false;  ///< name and condition stay hidden until it is achieved
};

enum class MissionKind { Passengers, DeliverGood, Earn, OwnFactories, OwnLocomotives, CompleteOrders, DistanceKm };
constexpr auto EnumNames(MissionKind) {
    return std::array{"Passengers",     "DeliverGood",    "Earn",      "OwnFactories",
                      "OwnLocomotives", "CompleteOrders", "DistanceKm"};
}

/// A goal of the onboarding chain.
struct MissionDef : Described {
    std::string key;
    MissionKind kind = MissionKind::Passengers;
    std::shared_ptr<GoodDefinition> good;
    std::string toSite;  ///< destination of DeliverGood
    double target = 50;
    Reward reward = Reward::Of(2000, 5, 300, 50);
};

/// The season pass: two tracks with one reward for each level.
struct BattlePassConfig {
    int seasonDays = 30;
    int pointsPerLevel = 100;
    std::vector<Reward> freeRewards;
    std::vector<Reward> premiumRewards;

    int Levels() const;
};

}  // namespace Railway::Game
