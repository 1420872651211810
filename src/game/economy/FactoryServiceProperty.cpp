/*
 * Handles buying and upgrading sites, and the central warehouse with its sales to the market.
 * TryBuy and TryStartUpgrade make all their checks before they take money. An upgrade then runs as
 * a real-time job, and OnUpgradeFinished raises the level when it is done. The warehouse is a
 * stock list of its own in GameState: it has no production to catch up and its transfers do not
 * count as trades that move a site's prices.
 */
#include "game/economy/FactoryService.h"

#include "game/core/GameCatalog.h"
#include "game/core/GameEvents.h"
#include "game/core/GameState.h"
#include "game/core/RealTimeJobs.h"
#include "game/core/Wallet.h"
#include "game/economy/Answers.h"

namespace Railway::Game {

Outcome FactoryService::TryBuy(std::string_view id) {
    const auto definition = Def(id);
    const auto site = State(id);
    if (!definition || !site || !definition->purchasable) return Answers::Refused("factory.not_for_sale");
    if (site->owned) return Answers::Refused("factory.already_owned");
    if (const int level = Unlocks::FactoryBuyLevel(definition.get()); state.profile.level < level)
        return Answers::Refused("common.need_level", level);
    // Payment is the last check, so a refusal costs nothing; from here on the purchase goes
    // through.
    if (!wallet.TrySpend(definition->purchasePrice, "buy_factory_" + site->defId)) return Answers::NotEnoughMoney();

    // Stock is brought up to now before the site changes hands, so listeners to the purchase see
    // current amounts.
    Simulate(site->defId);
    site->owned = true;
    GameEvents::Publish(ItemBought{"factory", site->defId, definition->purchasePrice});
    Changed(site->defId);
    return Answers::Done("factory.bought", definition->LocalizedName());
}

// Null for an unknown site or key. The result points into the definition and does not keep it
// alive.
const UpgradeTrack* FactoryService::Track(std::string_view id, std::string_view key) const {
    const auto definition = Def(id);
    if (definition && key == StorageKey) return &definition->storageUpgrades;
    if (definition && key == SpeedKey) return &definition->speedUpgrades;
    return nullptr;
}

// Any key other than StorageKey reads the speed level, so check the key with Track first, as
// TryStartUpgrade does.
int FactoryService::Level(std::string_view id, std::string_view key) const {
    const auto site = State(id);
    if (!site) return 0;
    return key == StorageKey ? site->storageLevel : site->speedLevel;
}

std::shared_ptr<JobRecord> FactoryService::UpgradeJobFor(std::string_view id, std::string_view key) const {
    // Jobs are told apart by site and key, so storage and speed of one site can be upgraded at the
    // same time.
    return jobs.Find(UpgradeJob, id, key);
}

Outcome FactoryService::TryStartUpgrade(std::string_view id, std::string_view key) {
    const UpgradeTrack* track = Track(id, key);
    if (!track || !IsOwned(id)) return Answers::Refused("factory.need_own");
    if (!Unlocks::Open(Feature::FactoryUpgrades)) return Answers::Locked(Feature::FactoryUpgrades);
    if (UpgradeJobFor(id, key)) return Answers::Refused("upgrade.in_progress");
    const int level = Level(id, key);
    const auto next = track->NextLevel(level);
    if (!next) return Answers::Refused("upgrade.max");
    if (!wallet.TrySpend(next->cost, Format("upgrade_factory_{0}", id))) return Answers::NotEnoughMoney();

    // The job carries the level to reach, not the step: from level 2 it stores 3.
    jobs.Start(UpgradeJob, id, key, level + 1, next->durationSeconds);
    Changed(id);
    return Answers::UpgradeStarted(next->durationSeconds);
}

void FactoryService::OnUpgradeFinished(const JobRecord& job) {
    const auto site = State(job.target);
    if (!site) return;
    Simulate(job.target);  // Until now it has worked at the old level.
    // Taking the larger value keeps a job with an older or equal level from lowering the site's
    // level.
    if (job.param == StorageKey) site->storageLevel = std::max(site->storageLevel, job.level);
    if (job.param == SpeedKey) site->speedLevel = std::max(site->speedLevel, job.level);
    Changed(job.target);
}

float FactoryService::BaseWarehouseCapacity() const {
    // Without a catalog, the default of a newly made GameCatalog applies.
    return catalog ? catalog->warehouseCapacity : GameCatalog().warehouseCapacity;
}

float FactoryService::WarehouseCapacity() const {
    return WarehouseCapacityProvider ? WarehouseCapacityProvider() : BaseWarehouseCapacity();
}

const std::vector<StockEntry>& FactoryService::Warehouse() const {
    return state.warehouse;
}

float FactoryService::WarehouseAmount(std::string_view goodId) const {
    return Get(state.warehouse, goodId);
}

float FactoryService::WarehouseFree(std::string_view goodId) const {
    return std::max(0.f, WarehouseCapacity() - WarehouseAmount(goodId));
}

float FactoryService::WarehousePut(std::string_view goodId, float amount) {
    // A negative amount counts as 0. With a capacity of 500 and 480 in store, a delivery of 100
    // stores 20; the caller must deal with the rest.
    const float stored = std::min(std::max(0.f, amount), WarehouseFree(goodId));
    Add(state.warehouse, goodId, stored);
    Changed(WarehouseSite);
    return stored;
}

float FactoryService::WarehouseTake(std::string_view goodId, float amount) {
    const float taken = std::min(std::max(0.f, amount), WarehouseAmount(goodId));
    Add(state.warehouse, goodId, -taken);
    Changed(WarehouseSite);
    return taken;
}

float FactoryService::MarketPrice(std::string_view goodId) const {
    const auto good = catalog ? catalog->Good(goodId) : nullptr;
    if (!good) return 0;
    // Until a provider is set, goods sell at their plain market price.
    const float multiplier = MarketMultiplierProvider ? MarketMultiplierProvider(goodId) : 1;
    return multiplier * (good->basePrice * catalog->marketSellMultiplier);
}

std::int64_t FactoryService::SellFromWarehouse(std::string goodId, float amount) {
    // With 7.8 units in store and 10 asked for, 7 are sold and 0.8 stays.
    const float units = std::floor(std::min(WarehouseAmount(goodId), amount));
    // Checked before anything leaves the warehouse, so a refused sale loses no goods.
    if (units < 1 || !Unlocks::Open(Feature::Exchange)) return 0;

    WarehouseTake(goodId, units);
    // Rounded once for the whole sale, not per unit: 7 units at 2.4 make 16.8, so 17 coins.
    const auto coins = RoundToInt<std::int64_t>(units * MarketPrice(goodId));
    wallet.Add(Currency::Coins, coins, "market_" + goodId);
    GameEvents::Publish(CargoDelivered{goodId, units, coins, WarehouseSite, MarketSite});
    return coins;
}

}  // namespace Railway::Game
