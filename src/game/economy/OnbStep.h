#pragma once

#include "game/core/EnumName.h"
#include "game/core/Reward.h"

#include <span>
#include <string>

namespace Railway::Game {

enum class OnbKind {
    FirstRun,
    ReachLevel,  ///< stands in for a mission whose level the player has yet to reach
    ScheduleRun,
    BuyTimberWagon,
    DeliverWood,
    DailyReward,
    Photo,
    DailyTask,
    PassClaim,
    BaseUpgrade,
    OpenResearch,
    Research,
    ExchangeSell,
    Order,
    Hire,
    BuyFactory,
    FreeLoad,
    FactoryUpgrade,
};
constexpr auto EnumNames(OnbKind) {
    return std::array{"FirstRun",     "ReachLevel", "ScheduleRun", "BuyTimberWagon", "DeliverWood",  "DailyReward",
                      "Photo",        "DailyTask",  "PassClaim",   "BaseUpgrade",    "OpenResearch", "Research",
                      "ExchangeSell", "Order",      "Hire",        "BuyFactory",     "FreeLoad",     "FactoryUpgrade"};
}

/// One mission of the onboarding chain.
struct OnbStep {
    std::string key;  ///< stored in saves, and part of the keys of its texts
    OnbKind kind = OnbKind::FirstRun;
    int level = 1;  ///< the player level from which it is shown
    double target = 1;
    std::string site;  ///< where it must be done; empty = anywhere
    std::string good;  ///< empty = any
    Reward reward;
    std::string ui;         ///< the interface element that blinks for it
    std::string highlight;  ///< the site that the map points at

    /// The whole chain, in order.
    static std::span<const OnbStep> Chain();
};

}  // namespace Railway::Game
