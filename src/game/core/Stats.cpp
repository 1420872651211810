/*
 * Turns deliveries, distance driven, completed orders and completed runs into named running totals
 * kept in the shared game state. Bind hooks the handlers to the event bus, each handler passes its
 * figures to Add, and Add finds or creates the entry and asks for a save. Get searches the same
 * list, so this object holds no totals itself.
 */
#include "game/core/Stats.h"

#include "game/core/GameEvents.h"
#include "game/core/GameState.h"
#include "game/core/SaveSystem.h"

#include <algorithm>

namespace Railway::Game {

double Stats::Get(std::string_view key) const {
    const auto entry = std::ranges::find(state.stats, key, &StatEntry::key);
    return entry == state.stats.end() ? 0 : entry->value;
}

// A zero amount leaves early, so it neither creates an entry nor asks for a save.
void Stats::Add(std::string_view key, double amount) {
    if (amount == 0) return;
    if (const auto entry = std::ranges::find(state.stats, key, &StatEntry::key); entry != state.stats.end())
        entry->value += amount;
    else
        state.stats.push_back({std::string(key), amount});
    save.RequestSave();
}

void Stats::Bind() {
    GameEvents::Subscribe(this, &Stats::OnCargo);
    GameEvents::Subscribe(this, &Stats::OnPassengers);
    GameEvents::Subscribe(this, &Stats::OnDistance);
    GameEvents::Subscribe(this, &Stats::OnOrder);
    GameEvents::Subscribe(this, &Stats::OnRun);
}

// Mirrors Bind handler by handler; a subscription added there needs its counterpart here.
void Stats::Unbind() {
    GameEvents::Unsubscribe(this, &Stats::OnCargo);
    GameEvents::Unsubscribe(this, &Stats::OnPassengers);
    GameEvents::Unsubscribe(this, &Stats::OnDistance);
    GameEvents::Unsubscribe(this, &Stats::OnOrder);
    GameEvents::Unsubscribe(this, &Stats::OnRun);
}

// Five units of "coal" sold for 200 raise cargo_coal and cargo_total by 5 and money_earned by 200.
void Stats::OnCargo(const CargoDelivered& delivery) {
    Add(CargoPrefix + delivery.goodId, delivery.amount);
    Add(CargoTotal, delivery.amount);
    Add(MoneyEarned, delivery.revenue);
}

void Stats::OnPassengers(const PassengersDelivered& delivery) {
    Add(PassengersKey, delivery.count);
    Add(MoneyEarned, delivery.revenue);
}

void Stats::OnDistance(const DistanceDriven& driven) {
    // The floating-point divisor keeps fractions: 2500 m adds 2.5.
    Add(DistanceKm, driven.meters / 1000.0);
}

void Stats::OnOrder(const OrderCompleted&) {
    Add(OrdersDone, 1);
}

void Stats::OnRun(const ScheduleRunCompleted&) {
    Add(RunsDone, 1);
}

}  // namespace Railway::Game
