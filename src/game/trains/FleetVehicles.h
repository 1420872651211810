#pragma once

#include "game/trains/TrainLayout.h"

#include <memory>

namespace Railway {

namespace Game {
struct LocomotiveDefinition;
struct OwnedLocomotive;
}  // namespace Game

class LocomotiveController;

/// Makes vehicles of what the player owns: from the catalog's models, with the garage's figures and the saved cargo.
/// The game must be ready.
class FleetVehicles {
public:
    /// The train, inactive, from its tail: rear cab, wagons from the last to the first, second section, locomotive.
    /// A wagon that the fleet or the catalog no longer has is left out.
    static TrainLayout CreateTrain(const std::shared_ptr<Game::OwnedLocomotive>& record,
                                   const Game::LocomotiveDefinition& definition, bool withWagons);

    /// Gives the locomotive the record's performance, upgrades and research included, its fuel and its condition.
    static void ApplyStats(LocomotiveController& controller, const std::shared_ptr<Game::OwnedLocomotive>& record);
};

}  // namespace Railway
