#pragma once

#include "game/Prelude.h"
#include "game/core/CatalogDefinitions.h"
#include "game/core/GameState.h"
#include "game/economy/Fleet.h"

namespace Railway::Game {

struct GameBalance;
class BaseService;
class RealTimeJobs;
class Wallet;

/// The depot's business: buys and sells vehicles, composes the train, and repairs, refuels and upgrades locomotives.
///
/// A refusal changes nothing. While the train is out on the line its make-up is frozen and its locomotive cannot be
/// worked on. Wherever a vehicle or a definition may be none, the answer is a silent refusal or a neutral figure.
class GarageService {
public:
    static constexpr const char* RepairJob = "repair_loco";
    static constexpr const char* UpgradeJob = "upgrade_loco";
    static constexpr const char* Autopilot = "autopilot";  ///< an upgrade's key

    /// A locomotive's figures with its upgrades and the player's research.
    struct LocoStats {
        float maxSpeedKmh = 0;
        float acceleration = 0;
        float brakeDeceleration = 0;
        float fuelCapacity = 0;
        float consumptionMultiplier = 1;
        bool autopilot = false;
    };

    Event<> Changed;

    GarageService(GameState& state, const GameCatalog* catalog, Wallet& wallet, RealTimeJobs& jobs, Fleet& fleet,
                  BaseService& baseService, SaveSystem& save);

    /// Requests a save and raises `Changed`.
    void Notify();

    // The train
    bool Deployed() const { return state.train.deployed; }
    void SetDeployed(bool deployed);
    std::shared_ptr<OwnedLocomotive> SelectedLocomotive() const { return fleet.FindLocomotive(state.train.locomotive); }
    Outcome TrySelectLocomotive(int uid);
    bool IsInTrain(const std::shared_ptr<const OwnedWagon>& wagon) const;
    /// Takes the wagon out of the train, or couples it at the end.
    Outcome TryToggleWagon(int uid);
    /// Swaps the wagon with the one `delta` places further back.
    Outcome TryMoveWagon(int uid, int delta);

    /// A multiple unit, which takes only passenger cars.
    static bool PassengerOnly(const std::shared_ptr<const LocomotiveDefinition>& locomotive);
    static bool WagonAllowed(const std::shared_ptr<const LocomotiveDefinition>& locomotive,
                             const std::shared_ptr<const WagonDefinition>& wagon);
    /// The key under which an owned wagon's load is saved.
    static std::string WagonId(int uid) { return "fleet_" + std::to_string(uid); }
    /// 0 for anything but a number.
    static int ParseUid(std::string_view text);

    // Buying and selling
    Outcome TryBuyLocomotive(const std::shared_ptr<const LocomotiveDefinition>& definition, int playerLevel);
    Outcome TryBuyWagon(const std::shared_ptr<const WagonDefinition>& definition, int playerLevel);
    /// Coins.
    std::int64_t SellRefund(const std::shared_ptr<const OwnedWagon>& wagon) const;
    Outcome TrySellWagon(std::shared_ptr<const OwnedWagon> wagon);
    /// The lesson needs its passenger car.
    static bool TutorialKeeps(const std::shared_ptr<const WagonDefinition>& definition);

    // Service. Costs are in coins.
    std::int64_t RepairCost(const std::shared_ptr<const OwnedLocomotive>& locomotive) const;
    std::int64_t RepairSeconds(const std::shared_ptr<const OwnedLocomotive>& locomotive) const;
    std::shared_ptr<JobRecord> RepairJobFor(const std::shared_ptr<const OwnedLocomotive>& locomotive) const;
    Outcome TryRepair(const std::shared_ptr<const OwnedLocomotive>& locomotive);

    float FuelPricePerLiter() const;
    std::int64_t RefuelCost(const std::shared_ptr<const OwnedLocomotive>& locomotive) const;
    /// Takes no time, and works on the line too.
    Outcome TryRefuel(const std::shared_ptr<OwnedLocomotive>& locomotive);

    std::shared_ptr<JobRecord> UpgradeJobFor(const std::shared_ptr<const OwnedLocomotive>& locomotive,
                                             std::string_view key) const;
    Outcome TryUpgrade(const std::shared_ptr<const OwnedLocomotive>& locomotive, std::string_view key);

    LocoStats StatsFor(const std::shared_ptr<const OwnedLocomotive>& locomotive) const;

private:
    int MaxWagons() const;
    void RemoveForbiddenWagons();
    void TrimWagons();
    bool IsOnLine(const OwnedLocomotive& locomotive) const;
    Outcome Bought(const char* category, const CatalogItem& item, Price price);

    void OnRepairFinished(const JobRecord& job);
    void OnUpgradeFinished(const JobRecord& job);

    GameState& state;
    const GameBalance* balance;
    Wallet& wallet;
    RealTimeJobs& jobs;
    Fleet& fleet;
    BaseService& baseService;
    SaveSystem& save;
};

}  // namespace Railway::Game
