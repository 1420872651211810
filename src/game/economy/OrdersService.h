#pragma once

#include "game/economy/ScheduledRuns.h"
#include "game/economy/WarehouseOrders.h"

namespace Railway::Game {

class SaveSystem;

/// The two boards of paid work behind one face: it keeps them filled and speaks for both when they change.
class OrdersService final : public WarehouseOrders, public ScheduledRuns {
public:
    Event<> Changed;

    OrdersService(GameState& state, const GameCatalog* catalog, GameClock& clock, Wallet& wallet,
                  Progression& progression, FactoryService& factories, SaveSystem& save);

    void Bind() { BindRuns(); }
    void Unbind() { UnbindRuns(); }
    void Tick(float realDelta);

    /// Requests a save and raises `Changed`.
    void Notify();

private:
    OrdersService(const BoardContext& context, Wallet& wallet, FactoryService& factories, SaveSystem& save);

    SaveSystem& save;
    float timer = 0;
};

}  // namespace Railway::Game
