#pragma once

#include "engine/base/Color.h"
#include "game/core/Described.h"
#include "game/core/UpgradeTrack.h"
#include "game/core/VehicleKinds.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Prefab;
}

namespace Railway::Game {

/// What goods, vehicles and sites have in common.
struct CatalogItem : Described {
    std::string id;  ///< Latin, no blanks; stored in saves, so it never changes once released

    /// Fills in what a designer may leave out. Runs once on every entry read from a data file.
    void OnValidate();
};

struct GoodDefinition : CatalogItem {
    CargoClass cargoClass = CargoClass::Bulk;
    std::string unit = "т";
    std::string unitEn = "t";
    float basePrice = 10;   ///< coins per unit; every trade price and fare derives from it
    float unitMass = 1000;  ///< kg
    Engine::Color uiColor{1, 1, 1, 1};

    std::string LocalizedUnit() const;
};

/// What locomotives and wagons have in common: a model, and a place in the shop.
struct VehicleDefinition : CatalogItem {
    std::shared_ptr<Engine::Prefab> prefab;  ///< a model that always stays in memory
    std::string prefabResource;              ///< or the name of one that is loaded on demand
    std::string prefabSourceGuid;            ///< the editor's bookkeeping; the game does not read it
    std::string premiumProductId;            ///< not empty for a premium vehicle
    int requiredLevel = 0;                   ///< player level from which it can be bought

    /// None when there is no model or it cannot be found.
    std::shared_ptr<Engine::Prefab> Prefab() const;
    bool HasPrefab() const { return prefab || !prefabResource.empty(); }
    bool IsPremium() const { return !premiumProductId.empty(); }
};

struct LocomotiveDefinition : VehicleDefinition {
    LocomotiveType type = LocomotiveType::Diesel;
    LocoSoundModel soundModel = LocoSoundModel::Auto;
    Price price{Currency::Coins, 10'000};
    float maxSpeedKmh = 90;
    float acceleration = 0.6f;       ///< m/s² at full traction with no wagons
    float brakeDeceleration = 1.1f;  ///< m/s² at full braking with brakes on every car
    int maxWagons = 6;
    float fuelCapacity = 6000;         ///< litres
    float fullPowerConsumption = 450;  ///< extra litres per hour at full traction
    bool carriesPassengers = false;    ///< a motor coach: loads like a passenger wagon
    float passengerCapacity = 40;
    bool rearCab = false;                  ///< a reversed, unpowered copy closes the train
    bool twinSection = false;              ///< a reversed, unpowered copy runs right behind it
    std::int64_t fullRepairCost = 2000;    ///< coins from condition 0 to 100
    std::int64_t fullRepairSeconds = 600;  ///< real time for that repair
    std::vector<UpgradeTrack> upgrades;    ///< their values multiply the figures above

    const UpgradeTrack* FindUpgrade(std::string_view key) const;
};

struct WagonDefinition : VehicleDefinition {
    CargoClass cargoClass = CargoClass::Bulk;
    float capacity = 60;  ///< units of the good, or passenger places
    Price price{Currency::Coins, 3000};
    std::int64_t fullRepairCost = 500;     ///< coins
    std::int64_t fullRepairSeconds = 300;  ///< real time
};

struct GoodAmount {
    std::shared_ptr<GoodDefinition> good;
    float amount = 0;  ///< units per cycle
};

struct Recipe {
    std::vector<GoodAmount> inputs;
    std::vector<GoodAmount> outputs;
    float cyclesPerMinute = 1;
};

enum class FactoryKind { Extractor, Processor, Station, PlayerBase };
constexpr auto EnumNames(FactoryKind) {
    return std::array{"Extractor", "Processor", "Station", "PlayerBase"};
}

inline constexpr const char* PlayerBaseId = "player_base";

/// A site on the map: an industry, a passenger station or the player's base.
struct FactoryDefinition : CatalogItem {
    FactoryKind kind = FactoryKind::Extractor;
    std::string siteId;  ///< the name of the site's object on the map; the game does not read it
    std::vector<Recipe> recipes;
    float baseStorage = 100;               ///< units of each good, raw or product
    float sellToPlayerMultiplier = 1;      ///< of the base price, for its products
    float buyFromPlayerMultiplier = 1.5f;  ///< of the base price, for its raw goods
    bool purchasable = true;
    Price purchasePrice{Currency::Coins, 50'000};
    int requiredLevel = 0;       ///< Unlocks::FactoryBuyLevel may ask for more
    std::string announcement;    ///< resource name of the clip that calls the station's name
    std::string announcementEn;  ///< empty = the Russian one plays
    UpgradeTrack storageUpgrades{"storage", "Вместимость склада", "", 100, {}};
    UpgradeTrack speedUpgrades{"speed", "Скорость производства", "", 1, {}};

    bool IsIndustry() const { return kind == FactoryKind::Extractor || kind == FactoryKind::Processor; }
    /// The distinct goods that its recipes take in, in recipe order.
    std::vector<std::shared_ptr<GoodDefinition>> InputGoods() const;
    /// The distinct goods that its recipes put out, in recipe order.
    std::vector<std::shared_ptr<GoodDefinition>> OutputGoods() const;

    /// Also makes level 0 of the storage track equal the base storage.
    void OnValidate();
};

}  // namespace Railway::Game
