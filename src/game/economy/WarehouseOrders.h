#pragma once

#include "game/Prelude.h"
#include "game/core/EconomyRecords.h"
#include "game/economy/BoardContext.h"

#include <optional>
#include <set>

namespace Railway::Game {

struct GoodDefinition;
class FactoryService;
class Wallet;

/// The board of special orders: a few goods to be handed over from the player's warehouse within a day.
///
/// It refills itself, asks only for what the world produces, and always holds one order that the warehouse is large
/// enough for.
class WarehouseOrders {
public:
    const std::vector<std::shared_ptr<OrderState>>& Orders() const;

    /// The ids of the goods made at the sites that the scene has; none in a scene without sites.
    std::optional<std::set<std::string>> Obtainable() const;
    /// Whether no item asks for more than `cap` units.
    static bool Fits(const OrderState& order, float cap);
    /// Whether the warehouse holds every item.
    bool CanComplete(const std::shared_ptr<const OrderState>& order) const;

    Outcome TryComplete(std::shared_ptr<const OrderState> order);
    /// A new board, for gems.
    Outcome TryRefreshOrders();
    /// Drops what has expired or cannot be had, and refills the board.
    void EnsureOrders();

protected:
    WarehouseOrders(BoardContext context, Wallet& wallet, FactoryService& factories)
        : context(std::move(context)), wallet(wallet), factories(factories) {}

private:
    using Goods = std::vector<std::shared_ptr<GoodDefinition>>;

    /// Whether it added any.
    bool Refill(const std::set<std::string>& obtainable);
    OrderState DrawOrder(Goods pool, int maxAmount);

    BoardContext context;
    Wallet& wallet;
    FactoryService& factories;
};

}  // namespace Railway::Game
