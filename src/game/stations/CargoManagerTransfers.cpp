/*
 * Lists the transfers that a station offers and carries them out in steps of whole units. A
 * freight or boarding step cuts the request down to what the site and, for purchases, the purse
 * allow, shares it among the wagons in the zone, and only then changes the site's stock by the
 * amount that really moved. A refusal comes before any stock or coins change. The player's base
 * uses the warehouse and charges nothing; other sites use their own stock.
 */
#include "game/core/GameCatalog.h"
#include "game/core/RailwayGame.h"
#include "game/core/Saturating.h"
#include "game/core/Wallet.h"
#include "game/economy/FactoryService.h"
#include "game/localisation/Loc.h"
#include "game/stations/CargoManager.h"
#include "game/stations/PassengerCabin.h"
#include "game/stations/WagonCargo.h"
#include "game/track/CargoStation.h"

#include <tuple>

namespace Railway::Game {

namespace {

Outcome Blocked(std::string_view key) {
    return Outcome::Refused(Loc::T(key));
}

}  // namespace

// Callers must make sure of a station first, since this reads it directly.
bool CargoManager::AtPlayerBase() const {
    return station->Kind() == FactoryKind::PlayerBase;
}

bool CargoManager::AnyCanLoad(const GoodDefinition* good) const {
    return std::ranges::any_of(zoneWagons, [&](const Ref<WagonCargo>& wagon) { return wagon && wagon->CanLoad(good); });
}

// One whole passenger must be waiting; a stock of 0.8 does not count.
bool CargoManager::CanBoard() const {
    return AnyCanLoad(Passengers().get()) && Factories().Stock(StationId(), Catalog()->passengersGoodId) >= 1;
}

std::vector<std::string> CargoManager::GoodsInZone() const {
    std::vector<std::string> goods;
    for (const Ref<WagonCargo>& wagon : zoneWagons)
        if (wagon && !wagon->IsEmpty() && !std::ranges::count(goods, wagon->GoodId())) goods.push_back(wagon->GoodId());
    return goods;
}

int CargoManager::PassengersForHere() const {
    int count = 0;
    for (const Ref<WagonCargo>& wagon : zoneWagons)
        if (wagon && CarriesPassengers(*wagon)) count += wagon->PassengersTo(StationId());
    return count;
}

bool CargoManager::CarriesPassengers(const WagonCargo& wagon) {
    return wagon.GoodId() == Catalog()->passengersGoodId;
}

std::vector<CargoManager::ActionInfo> CargoManager::GetActions() const {
    const auto site = station ? Factories().Def(StationId()) : nullptr;
    if (!site) return {};
    switch (site->kind) {
    case FactoryKind::PlayerBase: return WarehouseActions();
    case FactoryKind::Station: return PassengerActions();
    default: return IndustryActions(*site);
    }
}

std::vector<CargoManager::ActionInfo> CargoManager::WarehouseActions() const {
    const std::string& passengers = Catalog()->passengersGoodId;
    std::vector<ActionInfo> actions;
    for (const StockEntry& entry : Factories().Warehouse()) {
        const auto good = Catalog()->Good(entry.good);
        // Less than one unit cannot be loaded, so it is not listed, whereas a good that merely
        // finds no wagon is listed as disabled.
        if (good && entry.amount >= 1 && entry.good != passengers)
            actions.push_back({OpType::Load, entry.good, 0, AnyCanLoad(good.get())});
    }
    for (const std::string& good : GoodsInZone())
        if (good != passengers) actions.push_back({OpType::Unload, good, 0, Factories().WarehouseFree(good) >= 1});
    return actions;
}

std::vector<CargoManager::ActionInfo> CargoManager::PassengerActions() const {
    if (DepartureTutorial()) return {};
    const std::string& passengers = Catalog()->passengersGoodId;
    // Passengers may come from many stations, so the price shown is the base fare; `PayFares`
    // works out the real one for each origin.
    return {{OpType::Board, passengers, 0, CanBoard()},
            {OpType::Alight, passengers, Fare({}, StationId()), PassengersForHere() > 0}};
}

std::vector<CargoManager::ActionInfo> CargoManager::IndustryActions(const FactoryDefinition& site) const {
    FactoryService& factories = Factories();
    std::vector<ActionInfo> actions;
    for (const auto& good : site.OutputGoods()) {
        actions.push_back({OpType::Load, good->id, -factories.PriceToPlayer(site.id, good->id),
                           AnyCanLoad(good.get()) && factories.Stock(site.id, good->id) >= 1});
    }
    for (const std::string& good : GoodsInZone()) {
        // A good that the site does not take is left out; one that is only short of space stays,
        // disabled.
        if (!factories.Accepts(site.id, good)) continue;
        actions.push_back(
            {OpType::Unload, good, factories.PriceFromPlayer(site.id, good), factories.FreeSpace(site.id, good) >= 1});
    }
    return actions;
}

// In every step the coins move last: whoever hears of them may save the game, and must find the rest done.

Outcome CargoManager::DoLoad(int units) {
    const auto good = Catalog()->Good(op.goodId);
    if (!good) return Outcome::Refused();
    FactoryService& factories = Factories();
    Wallet& wallet = RailwayGame::Instance->Wallet();
    const bool atBase = AtPlayerBase();
    const std::string site = atBase ? PlayerBaseId : StationId();
    const float available = atBase ? factories.WarehouseAmount(good->id) : factories.Stock(site, good->id);
    const float price = atBase ? 0 : factories.PriceToPlayer(site, good->id);

    // Stock is checked before coins, so an empty source is reported as such even to a player
    // without money.
    units = std::min(units, FloorToInt(available));
    if (units <= 0) return Blocked("cargo.source_empty");
    // With 100 coins at 30 a unit, 3 units are affordable. The test for a price also keeps the
    // division from zero.
    if (price > 0) units = std::min(units, FloorToInt(static_cast<float>(wallet.Coins()) / price));
    if (units <= 0) return Blocked("common.not_enough_money");

    int placed = 0;
    for (const Ref<WagonCargo>& wagon : zoneWagons) {
        // For 5 units and wagons with 3.7 and 4 free, the shares are 3 and 2; after that the rest
        // get 0.
        const int share = wagon->CanLoad(good.get()) ? std::min(FloorToInt(wagon->Free()), units - placed) : 0;
        if (share <= 0) continue;
        wagon->Load(*good, share, price * share, site);
        placed += share;
    }
    if (placed == 0) return Blocked("cargo.wagons_full");

    // Takes what was placed rather than what was asked for, so no goods vanish when the wagons
    // fill up.
    atBase ? factories.WarehouseTake(good->id, placed) : factories.Take(site, good->id, placed);
    op.totalUnits += placed;
    if (price > 0) {
        // Rounded once for the whole step: 3 units at 2.4 cost 7, and the report's total falls by
        // the same 7.
        const auto cost = RoundToInt<std::int64_t>(price * placed);
        op.totalMoney -= cost;
        wallet.TrySpend(Currency::Coins, cost, "buy_" + good->id);
    }
    return Outcome::Done();
}

Outcome CargoManager::DoUnload(int units) {
    FactoryService& factories = Factories();
    const std::string good = op.goodId, site = StationId();
    const bool atBase = AtPlayerBase();
    units = std::min(units, FloorToInt(atBase ? factories.WarehouseFree(good) : factories.FreeSpace(site, good)));
    if (units <= 0) return Blocked("cargo.storage_full");
    const float price = atBase ? 0 : factories.PriceFromPlayer(site, good);

    int out = 0;
    for (const Ref<WagonCargo>& wagon : zoneWagons) {
        if (out == units || wagon->GoodId() != good) continue;
        // The report has one origin, taken from the first matching wagon even if the others were
        // loaded elsewhere.
        if (op.origin.empty()) op.origin = wagon->Origin();
        const int share = std::min(WagonCargo::WholeUnits(wagon->Amount()), units - out);
        if (share <= 0) continue;
        wagon->Unload(share);
        out += share;
    }
    if (out == 0) return Blocked("cargo.nothing_to_unload");

    atBase ? factories.WarehousePut(good, out) : factories.Put(site, good, out);
    op.totalUnits += out;
    if (price > 0) {
        const auto revenue = RoundToInt<std::int64_t>(price * out);
        op.totalMoney += revenue;
        RailwayGame::Instance->Wallet().Add(Currency::Coins, revenue, "sell_" + good);
    }
    return Outcome::Done();
}

// `boarding` may be the main operation or the one beside an alighting, so the total goes to it and
// not to `op`.
Outcome CargoManager::DoBoard(Operation& boarding, int units) {
    const auto passengers = Passengers();
    const std::string site = StationId();
    units = passengers ? std::min(units, FloorToInt(Factories().Stock(site, passengers->id))) : 0;
    if (units <= 0) return Blocked("cargo.no_passengers");

    int boarded = 0;
    // One at a time, because each passenger taken aboard may change which wagon is best, and each
    // gets a destination of their own.
    for (; boarded < units; ++boarded) {
        WagonCargo* wagon = BestWagonToBoard(*passengers);
        if (!wagon || wagon->BoardPassengers(*passengers, 1, site, PickDestination(site)) < 1) break;
    }
    if (boarded == 0) return Blocked("cargo.wagons_full");

    Factories().Take(site, passengers->id, boarded);
    boarding.totalUnits += boarded;
    return Outcome::Done();
}

WagonCargo* CargoManager::BestWagonToBoard(const GoodDefinition& passengers) const {
    WagonCargo* best = nullptr;
    std::tuple<bool, float, float> leastBother;
    for (const Ref<WagonCargo>& wagon : zoneWagons) {
        if (!wagon->CanLoad(&passengers) || wagon->Free() < 1) continue;
        const PassengerCabin* cabin = wagon->Cabin();
        const bool mustStand = !cabin || !cabin->HasSeat();
        const float walk = cabin ? cabin->BoardingDistance(station->factoryId) : Infinity;
        // Compared from left to right: a free seat beats any walk, and a shorter walk beats an
        // emptier wagon. A seat 12 m away thus wins over standing room 2 m away. A wagon without a
        // cabin counts as having no seat and an infinite walk, and among equals the first stays.
        const std::tuple bother{mustStand, walk, wagon->Amount() / wagon->Capacity()};
        if (!best || bother < leastBother) best = wagon, leastBother = bother;
    }
    return best;
}

Outcome CargoManager::DoAlight(int units) {
    const std::string site = StationId();
    const auto pay = [this](const std::string& from, int count) { PayFares(from, count); };
    int left = 0;
    for (const Ref<WagonCargo>& wagon : zoneWagons)
        if (CarriesPassengers(*wagon) && wagon->Amount() >= 1) left += wagon->AlightPassengers(site, units - left, pay);
    if (left == 0) return Blocked("cargo.no_passengers_here");

    // Raised once for all wagons. The operation's totals grow inside `PayFares`, so `left` must
    // not be added to them here.
    PassengersAlighted.Raise(site, left);
    return Outcome::Done();
}

void CargoManager::PayFares(const std::string& from, int count) {
    // Rounded for the group, not for each head: 3 passengers at 44.4 pay 133.
    const auto fare = RoundToInt<std::int64_t>(Fare(from, StationId()) * count);
    op.totalUnits += count;
    op.totalMoney += fare;
    if (op.origin.empty()) op.origin = from;

    auto group = std::ranges::find(op.groups, from, &AlightedGroup::from);
    // `insert` returns the new entry, since growing the container may leave the old iterator
    // invalid.
    if (group == op.groups.end()) group = op.groups.insert(group, {from});
    group->count += count;
    group->revenue = SaturatingAdd(group->revenue, fare);
    RailwayGame::Instance->Wallet().Add(Currency::Coins, fare, "fare");
}

}  // namespace Railway::Game
