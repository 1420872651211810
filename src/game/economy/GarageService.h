#pragma once
// PROVISIONAL

#include "game/Prelude.h"
#include "game/core/CatalogDefinitions.h"
#include "game/core/GameState.h"
#include "game/economy/Fleet.h"

namespace Railway::Game {

struct GameCatalog;
struct GameState;
class BaseService;
class Fleet;
class RealTimeJobs;
class SaveSystem;
class Wallet;

/// Buys, sells, services and couples the vehicles of the fleet.
class GarageService {
public:
    struct LocoStats {
        float maxSpeedKmh = 0;
        float acceleration = 0;
        float brakeDeceleration = 0;
        float fuelCapacity = 0;
        float consumptionMultiplier = 1;
        bool autopilot = false;
    };

    Event<> Changed;

    GarageService(GameState& state, const GameCatalog*, Wallet&, RealTimeJobs&, Fleet& fleet, BaseService&, SaveSystem&)
        : state(state), fleet(fleet) {}

    static std::string WagonId(int uid) { return "fleet_" + std::to_string(uid); }

    std::shared_ptr<OwnedLocomotive> SelectedLocomotive() const { return fleet.FindLocomotive(state.train.locomotive); }
    void SetDeployed(bool deployed) {
        state.train.deployed = deployed;
        Changed.Raise();
    }
    LocoStats StatsFor(const std::shared_ptr<const OwnedLocomotive>& locomotive) const {
        const auto base = fleet.Definition(locomotive);
        if (!base) return {};
        const bool autopilot = !base->FindUpgrade("autopilot") || Fleet::UpgradeLevel(*locomotive, "autopilot") > 0;
        return {base->maxSpeedKmh, base->acceleration, base->brakeDeceleration, base->fuelCapacity, 1, autopilot};
    }

private:
    GameState& state;
    Fleet& fleet;
};

}  // namespace Railway::Game
