/*
 * Presents two job boards as one service: both are filled at construction and topped up again on a
 * real-time interval, and a change reported through the shared context's callback ends in a save
 * request followed by `Changed`.
 */
#include "game/economy/OrdersService.h"

#include "game/core/SaveSystem.h"
#include "game/economy/Every.h"

namespace Railway::Game {
namespace {

constexpr float RefillInterval = 5;  ///< real seconds

}  // namespace

OrdersService::OrdersService(GameState& state, const GameCatalog* catalog, GameClock& clock, Wallet& wallet,
                             Progression& progression, FactoryService& factories, SaveSystem& save)
    : OrdersService(BoardContext(state, catalog, clock, progression, [this] { Notify(); }), wallet, factories, save) {
    // The delegated constructor has already bound `save`, which filling the runs may need through
    // `Notify`.
    EnsureOrders();
    EnsureRuns();
}

OrdersService::OrdersService(const BoardContext& context, Wallet& wallet, FactoryService& factories, SaveSystem& save)
    : WarehouseOrders(context, wallet, factories), ScheduledRuns(context, wallet, factories), save(save) {}

void OrdersService::Tick(float realDelta) {
    if (!Every(RefillInterval, timer, realDelta)) return;
    EnsureOrders();
    EnsureRuns();
}

void OrdersService::Notify() {
    save.RequestSave();
    Changed.Raise();
}

}  // namespace Railway::Game
