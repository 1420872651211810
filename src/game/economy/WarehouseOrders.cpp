/*
 * Runs the board of orders kept in the game state. EnsureOrders is the centre: it drops stale
 * orders, lets Refill draw new ones up to the offered number, and notifies if anything changed.
 * TryComplete and TryRefreshOrders first take orders off the board and then call it to fill the
 * gaps. DrawOrder picks goods and amounts at random and derives the coins and experience from the
 * goods' base prices.
 */
#include "game/economy/WarehouseOrders.h"

#include "engine/base/Random.h"
#include "game/core/GameBalance.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameEvents.h"
#include "game/core/GameState.h"
#include "game/core/Progression.h"
#include "game/core/Wallet.h"
#include "game/economy/Answers.h"
#include "game/economy/FactoryService.h"
#include "game/track/CargoStation.h"

namespace Railway::Game {
namespace {

constexpr int LotSize = 5;           ///< amounts are multiples of this
constexpr float Tolerance = 0.001f;  ///< units that float sums may have lost in the warehouse
constexpr int CoinsPerXp = 20;
constexpr int PassPoints = 30;
constexpr float GemChance = 0.3f;
constexpr int FewestGems = 2, MostGems = 7;

/// Rounded down, but at least one.
int WholeLots(int amount) {
    // The division drops the remainder: 17 becomes 15, while 3 becomes 0 and is lifted to 5.
    return std::max(LotSize, amount / LotSize * LotSize);
}

}  // namespace

const std::vector<std::shared_ptr<OrderState>>& WarehouseOrders::Orders() const {
    return context.state.orders;
}

std::optional<std::set<std::string>> WarehouseOrders::Obtainable() const {
    std::optional<std::set<std::string>> goods;
    for (const auto& zone : CargoStation::All()) {
        if (zone->factoryId.empty()) continue;
        // The set comes into being with the first site. No set means that goods cannot be judged,
        // so EnsureOrders drops orders only by age and adds none; an empty set means that sites
        // exist but make nothing, and every order with items goes.
        if (!goods) goods.emplace();
        if (const auto site = factories.Def(zone->factoryId)) {
            for (const auto& good : site->OutputGoods()) goods->insert(good->id);
        }
    }
    return goods;
}

bool WarehouseOrders::Fits(const OrderState& order, float cap) {
    return std::ranges::all_of(order.items, [cap](const StockEntry& item) { return item.amount <= cap; });
}

bool WarehouseOrders::CanComplete(const std::shared_ptr<const OrderState>& order) const {
    return order && std::ranges::all_of(order->items, [this](const StockEntry& item) {
               // With 9.9995 units in stock an order for 10 still passes.
               return item.amount <= factories.WarehouseAmount(item.good) + Tolerance;
           });
}

// The order is taken by value so that this pointer keeps it alive: it is read for the reward after
// the board has let go of it.
Outcome WarehouseOrders::TryComplete(std::shared_ptr<const OrderState> order) {
    // Orders are matched by identity, so one that has already left the board cannot be paid out
    // again.
    if (std::ranges::count(Orders(), order) == 0) return Outcome::Refused();
    if (!Unlocks::Open(Feature::Orders)) return Answers::Locked(Feature::Orders);
    if (!CanComplete(order)) return Answers::Refused("orders.not_enough");

    // Nothing is taken until all checks have passed, so a refusal leaves the warehouse untouched.
    for (const StockEntry& item : order->items) factories.WarehouseTake(item.good, item.amount);
    std::erase(context.state.orders, order);
    context.progression.Grant(Reward::Of(order->rewardCoins, order->rewardGems, order->rewardXp, PassPoints), "order");
    GameEvents::Publish(OrderCompleted{order->id, order->rewardCoins});
    EnsureOrders();
    context.notify();
    return Answers::Done("orders.done", Wallet::Format(order->rewardCoins));
}

Outcome WarehouseOrders::TryRefreshOrders() {
    // Payment comes first; without enough gems the old board stays.
    if (!wallet.TrySpend(Currency::Gems, context.Rules().orderRefreshGems, "orders_refresh"))
        return Answers::NotEnoughGems();
    context.state.orders.clear();
    EnsureOrders();
    return Outcome::Done();
}

void WarehouseOrders::EnsureOrders() {
    if (!context.balance) return;
    const std::int64_t now = context.clock.Now();
    const auto obtainable = Obtainable();
    const auto unobtainable = [&](const StockEntry& item) { return obtainable && !obtainable->contains(item.good); };

    const auto dropped = std::erase_if(context.state.orders, [&](const auto& order) {
        // An order is already expired in the very second of its deadline.
        return now >= order->expiresUnix || std::ranges::any_of(order->items, unobtainable);
    });
    const bool refilled = obtainable && Refill(*obtainable);
    if (dropped > 0 || refilled) context.notify();
}

bool WarehouseOrders::Refill(const std::set<std::string>& obtainable) {
    auto& orders = context.state.orders;
    Goods candidates = context.catalog->goods;
    std::erase_if(candidates, [&](const auto& good) {
        return !good || good->id == context.catalog->passengersGoodId || !obtainable.contains(good->id);
    });
    // Without candidates the loop below would fill the board with orders that ask for nothing.
    if (candidates.empty() || std::ssize(orders) >= context.balance->ordersOffered) return false;

    // A capacity of 52.7 gives a cap of 50. As the cap is itself a whole number of lots, rounding
    // in DrawOrder cannot push an amount above it.
    const int cap = WholeLots(FloorToInt(factories.WarehouseCapacity()));
    const auto fits = [cap](const auto& order) { return Fits(*order, static_cast<float>(cap)); };
    while (std::ssize(orders) < context.balance->ordersOffered) {
        // While no order on the board fits the warehouse, the next one is limited to the cap. With
        // a cap of 50 and a maximum of 80, the first may ask for at most 50 and later ones for up
        // to 80.
        const int maxAmount = std::ranges::any_of(orders, fits) ? context.balance->orderAmountMax : cap;
        orders.push_back(std::make_shared<OrderState>(DrawOrder(candidates, maxAmount)));
    }
    return true;
}

OrderState WarehouseOrders::DrawOrder(Goods pool, int maxAmount) {
    const GameBalance& rules = *context.balance;
    RandomGenerator random = context.Rng();
    OrderState order;
    order.id = context.TakeOfferId();
    order.expiresUnix = context.clock.Now() + TruncateToInt<std::int64_t>(rules.orderLifetimeHours * 3600);

    float value = 0;
    for (int wanted = random.Range(1, rules.orderGoodsMax + 1); wanted > 0 && !pool.empty(); --wanted) {
        const auto good = random.Pick(pool);
        // A good appears once per order. CanComplete relies on this, as it compares each item with
        // the full stock separately.
        std::erase(pool, good);
        const int drawn = random.Range(rules.orderAmountMin, rules.orderAmountMax + 1);
        const auto amount = static_cast<float>(WholeLots(std::min(drawn, maxAmount)));
        order.items.push_back({good->id, amount});
        value += good->basePrice * amount;
    }
    // For example, 20 units at 3 and 5 units at 8 are worth 100; a multiplier of 2 makes that 200
    // coins and 10 experience.
    order.rewardCoins = TruncateToInt<std::int64_t>(value * rules.orderRewardMultiplier);
    order.rewardXp = order.rewardCoins / CoinsPerXp;
    order.rewardGems = random.Chance(GemChance) ? random.Range(FewestGems, MostGems + 1) : 0;
    return order;
}

}  // namespace Railway::Game
