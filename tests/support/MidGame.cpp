/*
 * Assigns progress straight to the fields of the state it is given; the sites and daily tasks it
 * touches must already be there.
 */
#include "support/MidGame.h"

namespace Railway::Game {

void MakeMidGame(GameState& state) {
    state.profile.level = 9;
    state.profile.totalXp = 58'400;
    state.wallet = {.coins = 412'480, .gems = 340, .science = 900};
    state.train.returnedToDepot = true;
    state.tutorial.started = state.tutorial.done = true;
    state.onboarding.allOpen = state.onboarding.chainDone = true;

    state.baseUpgrades = {{"warehouse", 2}, {"research_center", 1}, {"wagon_slots", 1}};
    state.research = {"speed_1", "accel_1", "autopilot"};
    state.warehouse = {{"wood", 23.7f}, {"metal", 18}};
    // Sets ownership on each site, so one that was owned before is given up unless its definition
    // is the forest.
    for (const auto& site : state.factories) site->owned = site->defId == "forest";

    state.stats = {{"passengers", 1240}, {"cargo_total", 380}, {"money_earned", 412'000}, {"distance_km", 64}};
    state.achievementsClaimed = {"pax_100"};
    state.battlePass.points = 335;
    state.battlePass.claimedFree = {0, 1};
    state.battlePass.claimedPremium = {0};
    if (state.daily.tasks.size() < 2) return;
    // Both tasks reach their target but only the first is claimed, which leaves the second with a
    // reward to collect.
    for (const int done : {0, 1}) state.daily.tasks[done]->progress = state.daily.tasks[done]->target;
    state.daily.tasks[0]->claimed = true;
}

}  // namespace Railway::Game
