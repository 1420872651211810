#pragma once

#include "game/core/CatalogDefinitions.h"

#include <string_view>

namespace Railway::Game {

struct GameBalance;

/// Everything that the game's world is stocked with: goods, vehicles, sites and the starter train.
///
/// Designers edit it as data/catalog.json (see GameData.h). The lists hold a dozen entries each, so a lookup just
/// walks them.
struct GameCatalog {
    std::vector<std::shared_ptr<GoodDefinition>> goods;
    std::vector<std::shared_ptr<LocomotiveDefinition>> locomotives;
    std::vector<std::shared_ptr<WagonDefinition>> wagons;
    std::vector<std::shared_ptr<FactoryDefinition>> factories;
    std::shared_ptr<GameBalance> balance;

    float marketSellMultiplier = 1.15f;       ///< of the base price, for goods sold from the warehouse
    float passengerFarePerKm = 1.2f;          ///< coins per straight-line kilometre, on top of the base price
    float warehouseCapacity = 25;             ///< units of each good
    float loadUnitsPerSecond = 20;            ///< kept with the catalog; the game does not read it
    float loadUnitsPerWagonPerSecond = 2.5f;  ///< loading and unloading alike
    std::string passengersGoodId = "passengers";

    std::vector<std::shared_ptr<LocomotiveDefinition>> starterLocomotives;
    std::vector<std::shared_ptr<WagonDefinition>> starterWagons;

    /// The first definition with this id; none for an empty or unknown one.
    std::shared_ptr<GoodDefinition> Good(std::string_view id) const;
    std::shared_ptr<LocomotiveDefinition> Locomotive(std::string_view id) const;
    std::shared_ptr<WagonDefinition> Wagon(std::string_view id) const;
    std::shared_ptr<FactoryDefinition> Factory(std::string_view id) const;

    /// One text for each problem; empty when the catalog is sound.
    std::vector<std::string> Validate() const;
};

}  // namespace Railway::Game
