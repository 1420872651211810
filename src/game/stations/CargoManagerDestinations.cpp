/*
 * Works out what a passenger pays, where each one is bound and which industries take a good.
 * Distances are straight lines between zone centres looked up by site id, so a site without a zone
 * has none. The freight texts are built from the list that `Buyers` fills afresh and sorts,
 * nearest first. `HintDestination` also acts: it may select a route while it composes its text.
 */
#include "engine/base/Random.h"
#include "game/core/GameCatalog.h"
#include "game/core/RailwayGame.h"
#include "game/economy/BaseService.h"
#include "game/economy/FactoryService.h"
#include "game/economy/OrdersService.h"
#include "game/economy/Tutorial.h"
#include "game/localisation/Loc.h"
#include "game/stations/CargoManager.h"
#include "game/stations/WagonCargo.h"
#include "game/track/CargoStation.h"
#include "game/traffic/RouteGuide.h"
#include "game/trains/Autopilot.h"

namespace Railway::Game {

namespace {

constexpr float FareFactor = 2.2f;  // makes a passenger train worth about as much as a freight train
constexpr size_t BuyersListed = 3;

// A true answer also proves that the catalogue exists, so callers dereference `Catalog()` after it
// without a check of their own.
bool IsFreight(const GameCatalog* catalog, const std::string& goodId) {
    return catalog && !goodId.empty() && goodId != catalog->passengersGoodId;
}

/// Nothing else is telling the player where to go.
bool RouteIsFree() {
    const bool onAutopilot = Autopilot::Instance && Autopilot::Instance->Active();
    return RouteGuide::Selected().empty() && !RailwayGame::Instance->Orders().ActiveRun() && !Tutorial::Active() &&
           !onAutopilot;
}

}  // namespace

// With a base price of 10, 5 km at 2 a km and a multiplier of 1, the fare is (10 + 10) * 2.2 = 44.
// Without an origin it is 10 * 2.2 = 22, with neither distance nor multiplier. A station off the
// map counts as 0 km, so only the distance part is lost.
float CargoManager::Fare(const std::string& fromStation, const std::string& toStation) const {
    const auto passengers = Passengers();
    const float base = passengers ? passengers->basePrice : 0;
    if (fromStation.empty()) return base * FareFactor;
    const float byDistance = DistanceKm(fromStation, toStation) * Catalog()->passengerFarePerKm;
    return RailwayGame::Instance->Base().FareMultiplier() * (base + byDistance) * FareFactor;
}

std::optional<Vec3> CargoManager::StationPosition(const std::string& factoryId) {
    for (const Ref<CargoStation>& zone : CargoStation::All())
        if (zone->factoryId == factoryId) return zone->Center();
    return {};
}

float CargoManager::DistanceKm(const std::string& fromStation, const std::string& toStation) {
    const auto from = StationPosition(fromStation), to = StationPosition(toStation);
    return from && to ? Distance(*from, *to) / 1000 : 0;
}

// An override goes first, then a scheduled run, and only when both answer with an empty string is
// a station drawn at random.
std::string CargoManager::PickDestination(const std::string& from) const {
    if (std::string chosen = DestinationOverride ? DestinationOverride(from) : ""; !chosen.empty()) return chosen;
    if (std::string next = RailwayGame::Instance->Orders().RunDestination(from); !next.empty()) return next;

    destinationPool.clear();
    for (const Ref<CargoStation>& zone : CargoStation::All()) {
        const std::string& id = zone->factoryId;
        // An id with several zones enters the pool once, so it is no likelier to be drawn than the
        // others.
        if (zone->Kind() == FactoryKind::Station && id != from && !std::ranges::count(destinationPool, id))
            destinationPool.push_back(id);
    }
    // With no other station the answer is empty, and `PassengerCabin::Alight` lets such a rider's
    // figure off at any stop.
    return destinationPool.empty() ? "" : Random::Pick(destinationPool);
}

const std::vector<CargoManager::Buyer>& CargoManager::Buyers(const std::string& goodId, const std::string& here,
                                                             std::optional<Vec3> fromPos) const {
    std::vector<Buyer>& buyers = buyersTmp;
    buyers.clear();
    if (!IsFreight(Catalog(), goodId)) return buyers;
    // A position given by the caller wins; `here` then still excludes that site.
    if (!fromPos && !here.empty()) fromPos = StationPosition(here);

    for (const auto& site : Catalog()->factories) {
        if (!site || site->id == here || !site->IsIndustry()) continue;
        if (std::ranges::none_of(site->InputGoods(), [&](const auto& good) { return good->id == goodId; })) continue;
        const auto position = StationPosition(site->id);
        buyers.push_back({fromPos && position ? Distance(*fromPos, *position) / 1000 : -1, site});
    }
    // Unknown distances sort as infinite: 12, -1 and 4 km come out as 4, 12 and -1. Ties keep
    // catalogue order.
    std::ranges::stable_sort(buyers, {}, [](const Buyer& buyer) { return buyer.km < 0 ? Infinity : buyer.km; });
    return buyers;
}

std::string CargoManager::DestinationText(const Buyer& destination) const {
    std::string name = destination.site->LocalizedName();
    if (destination.km >= 0) name += Loc::Format(" · {0:0.0} {1}", destination.km, Loc::T("unit.km"));
    return Loc::T(Factories().IsOwned(destination.site->id) ? "cargo.supply_site" : "cargo.sell_site", name);
}

std::string CargoManager::BuyersText(const std::string& goodId, const std::string& here) const {
    if (!IsFreight(Catalog(), goodId)) return {};
    const std::vector<Buyer>& buyers = Buyers(goodId, here);
    if (buyers.empty()) return Loc::T("cargo.sell_base");
    std::string text;
    for (size_t i = 0; i < std::min(buyers.size(), BuyersListed); ++i)
        text += (i == 0 ? "→ " : "  •  ") + DestinationText(buyers[i]);
    return text;
}

std::string CargoManager::HintDestination(const std::string& goodId, const std::string& here) const {
    if (!IsFreight(Catalog(), goodId)) return {};
    const std::vector<Buyer>& buyers = Buyers(goodId, here);
    if (buyers.empty()) {
        const auto good = Catalog()->Good(goodId);
        return "\n" + Loc::T("cargo.where_base", good ? good->LocalizedName() : goodId);
    }
    const std::string line = DestinationText(buyers.front());
    // A route that is already chosen, a run, the lesson or the autopilot keeps its say; the player
    // then only reads the line.
    if (!RouteIsFree()) return "\n" + line;
    RouteGuide::Select(buyers.front().site->id);
    return "\n" + Loc::T("cargo.destination_route", line);
}

std::optional<std::string> CargoManager::TryAssignRunPassenger(const std::string& from, const std::string& to) {
    if (StationId() != from || !CanUseDoors()) return {};
    // One who boarded here is best. Through passengers count only when the train has no room for such a one.
    const bool full = !AnyCanLoad(Passengers().get());
    // The order of the loops is the order of preference: every wagon is asked without `redirect`
    // before one is asked with it, and within each round transit comes second.
    for (const bool redirect : {false, true}) {
        for (const bool transit : {false, true}) {
            if (transit && !full) continue;
            for (const Ref<WagonCargo>& wagon : zoneWagons) {
                if (!wagon || !CarriesPassengers(*wagon)) continue;
                if (auto origin = wagon->TryAssignRunPassenger(from, to, transit, redirect)) return origin;
            }
        }
    }
    return {};
}

}  // namespace Railway::Game
