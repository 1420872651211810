#pragma once

#include "game/traffic/AiTrain.h"
#include "game/trains/RailCar.h"

namespace Railway {
class RailVehicle;
}

namespace Railway::Game {

struct GameCatalog;
struct WagonDefinition;

/// Makes one AI train out of the catalog's models, or of boxes where there are none.
///
/// Its vehicles look and sound like the player's, but burn no fuel, do not wear and leave no trace in the save.
class AiTrainBuilder {
public:
    /// Chooses the locomotive: one of those that the running trains use least.
    AiTrainBuilder(AiTrain::Kind kind, const std::vector<Ref<AiTrain>>& running);

    /// None, and no object left behind, when the track behind the head is too short.
    AiTrain* Build(const TrackCursor& head, int cars) const;

private:
    void PickModel(const std::vector<Ref<AiTrain>>& running);
    std::shared_ptr<const WagonDefinition> CoachFor(const LocomotiveDefinition& locomotive) const;

    RailVehicle& MakeLoco() const;
    RailVehicle& MakeSection(bool tail) const;
    RailVehicle& MakeCar(RailCarType type) const;
    RailVehicle& MakeCarFrom(const WagonDefinition* definition, RailCarType type) const;

    const AiTrain::Kind kind;
    const bool passenger;
    const GameCatalog* const catalog;
    std::shared_ptr<const LocomotiveDefinition> model;
    std::shared_ptr<const WagonDefinition> coach;
};

}  // namespace Railway::Game
