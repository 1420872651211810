#pragma once

#include "engine/base/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

/// The saved records of what the player owns, makes and trades. See GameState.h.
namespace Railway::Game {

/// Changed only by the Wallet.
struct WalletState {
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    std::int64_t science = 0;

    JSON_FIELDS(coins, gems, science);
};

/// An upgrade and its level, or a kind of staff and its head count.
struct UpgradeLevelState {
    std::string key;
    int level = 0;

    JSON_FIELDS(key, level);
};

struct StockEntry {
    std::string good;
    float amount = 0;

    JSON_FIELDS(good, amount);
};

struct OwnedLocomotive {
    int uid = 0;
    std::string defId;
    float condition = 100;  ///< percent
    float fuel = -1;        ///< litres; negative = fill the tank when the train is built
    std::string color;
    double odometerKm = 0;
    std::vector<UpgradeLevelState> upgrades;

    JSON_FIELDS(uid, defId, condition, fuel, color, odometerKm, upgrades);
};

struct OwnedWagon {
    int uid = 0;
    std::string defId;
    float condition = 100;  ///< percent
    std::string color;
    std::string cargoGood;
    float cargoAmount = 0;
    float cargoCost = 0;  ///< coins paid for the load
    std::string cargoOrigin;

    JSON_FIELDS(uid, defId, condition, color, cargoGood, cargoAmount, cargoCost, cargoOrigin);
};

struct WagonCargoState {
    std::string id;  ///< "fleet_" and the uid for an owned wagon, otherwise the wagon's scene path
    std::string good;
    float amount = 0;
    float cost = 0;  ///< coins paid for the load
    std::string origin;
    std::vector<StockEntry> destinations;  ///< passengers, by group

    JSON_FIELDS(id, good, amount, cost, origin, destinations);
};

struct FactoryState {
    std::string defId;
    bool owned = false;
    int storageLevel = 0;
    int speedLevel = 0;
    std::vector<StockEntry> stock;
    std::int64_t simulatedUntilUnix = 0;

    JSON_FIELDS(defId, owned, storageLevel, speedLevel, stock, simulatedUntilUnix);
};

/// Recent trades in one good at one industry, which move its prices.
struct TradePressure {
    std::string factory;
    std::string good;
    float sold = 0;
    float bought = 0;
    std::int64_t atUnix = 0;

    JSON_FIELDS(factory, good, sold, bought, atUnix);
};

struct PriceEvent {
    std::string factory;
    std::string good;
    bool demand = false;
    float mult = 1;  ///< of the price
    std::int64_t untilUnix = 0;

    JSON_FIELDS(factory, good, demand, mult, untilUnix);
};

/// An open warehouse order.
struct OrderState {
    int id = 0;
    std::vector<StockEntry> items;
    std::int64_t rewardCoins = 0;
    std::int64_t rewardGems = 0;
    std::int64_t rewardXp = 0;
    std::int64_t expiresUnix = 0;

    JSON_FIELDS(id, items, rewardCoins, rewardGems, rewardXp, expiresUnix);
};

/// A scheduled passenger run, offered or accepted.
struct ScheduleRunState {
    int id = 0;
    std::string from;
    std::string to;
    std::int64_t reward = 0;  ///< coins
    std::int64_t allowedSeconds = 0;
    bool accepted = false;
    std::int64_t departedUnix = 0;  ///< 0 before the departure
    std::string throughPassengerOrigin;
    std::vector<std::string> via;  ///< intermediate stops
    int stage = 0;                 ///< index of the current leg
    float km = 0;

    JSON_FIELDS(id, from, to, reward, allowedSeconds, accepted, departedUnix, throughPassengerOrigin, via, stage, km);
};

/// Changed only by RealTimeJobs.
struct JobRecord {
    int id = 0;
    std::string kind;  ///< "repair_loco", "upgrade_loco", "upgrade_factory", "upgrade_base" or "research"
    std::string target;
    std::string param;
    int level = 0;  ///< the level being bought
    std::int64_t startUnix = 0;
    std::int64_t endUnix = 0;
    bool finished = false;  ///< due, and waiting for a handler

    JSON_FIELDS(id, kind, target, param, level, startUnix, endUnix, finished);
};

}  // namespace Railway::Game
