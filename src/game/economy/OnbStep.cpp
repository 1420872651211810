/*
 * Holds the fixed table of onboarding missions in play order. OnboardingChain picks a row by the
 * position kept in the game state, so inserting, removing or moving rows changes which mission an
 * existing position means. Required levels never fall from one row to the next, so waiting for a
 * level never holds back a later mission that could already run.
 */
#include "game/economy/OnbStep.h"

#include "game/economy/OnboardingChain.h"

namespace Railway::Game {

// The rows are built on the first call and live until the program ends, so the returned span stays
// valid. For example, the deliver_wood row asks for 10 wood at the plant from level 2 and pays
// 1000 coins, 5 gems and 900 XP.
std::span<const OnbStep> OnbStep::Chain() {
    using enum OnbKind;
    // The event handlers compare against some of these same constants, so the table and the
    // handlers cannot drift apart.
    constexpr auto central = OnboardingChain::FirstRunStop, plant = OnboardingChain::PlantId;
    constexpr auto forest = OnboardingChain::ForestId, wood = OnboardingChain::WoodId;

    // clang-format off
    static const OnbStep chain[] = {
        // key             kind          level target site   good  coins, gems, XP           blinks       highlight
        {"first_run",      FirstRun,       1,  8, central, "",   Reward::Of(500,  5,  800),  "",          ""},
        {"schedule_run",   ScheduleRun,    2,  1, "",      "",   Reward::Of(800,  0,  700),  "schedule",  ""},
        {"buy_wood_wagon", BuyTimberWagon, 2,  1, "",      "",   Reward::Of(0,    0,  300),  "wagons",    ""},
        {"deliver_wood",   DeliverWood,    2, 10, plant,   wood, Reward::Of(1000, 5,  900),  "",          ""},
        {"daily_reward",   DailyReward,    3,  1, "",      "",   Reward::Of(0,    5,  800),  "daily",     ""},
        {"photo",          Photo,          3,  1, "",      "",   Reward::Of(500,  0,  800),  "photo",     ""},
        {"daily_task",     DailyTask,      3,  1, "",      "",   Reward::Of(0,    0,  1000), "tasks",     ""},
        {"pass_claim",     PassClaim,      3,  1, "",      "",   Reward::Of(0,    5,  800),  "pass",      ""},
        {"base_upgrade",   BaseUpgrade,    4,  1, "",      "",   Reward::Of(0,    10, 1500), "base",      ""},
        {"open_research",  OpenResearch,   5,  1, "",      "",   Reward::Of(0,    0,  1000), "base",      ""},
        {"research",       Research,       5,  1, "",      "",   Reward::Of(0,    0,  1000), "research",  ""},
        {"exchange_sell",  ExchangeSell,   6,  1, "",      "",   Reward::Of(0,    0,  800),  "exchange",  ""},
        {"order",          Order,          6,  1, "",      "",   Reward::Of(0,    5,  1200), "orders",    ""},
        {"hire",           Hire,           6,  1, "",      "",   Reward::Of(0,    0,  800),  "staff",     ""},
        {"buy_forest",     BuyFactory,     7,  1, forest,  "",   Reward::Of(0,    0,  1000), "factories", forest},
        {"free_load",      FreeLoad,       7,  1, forest,  wood, Reward::Of(0,    0,  500),  "",          forest},
        {"forest_upgrade", FactoryUpgrade, 7,  1, forest,  "",   Reward::Of(0,    10, 1000), "factories", ""},
    };
    // clang-format on
    return chain;
}

}  // namespace Railway::Game
