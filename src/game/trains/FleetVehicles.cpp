/*
 * Builds the vehicles of an owned train from catalog definitions and ownership records, and
 * collects them tail first in a TrainLayout. CreateTrain chooses what to build; each creator
 * starts from CopyModel and then adds a controller, a rear cab or cargo. ApplyStats joins the
 * garage's figures with the record's fuel and condition. Nearly everything reads
 * RailwayGame::Instance without a null check, so the game must exist before a call.
 */
#include "game/trains/FleetVehicles.h"

#include "engine/scene/Prefab.h"
#include "game/audio/LocoSoundModels.h"
#include "game/core/CatalogDefinitions.h"
#include "game/core/GameBalance.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/economy/Fleet.h"
#include "game/economy/GarageService.h"
#include "game/stations/WagonCargo.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/RearCab.h"
#include "game/trains/VehicleVisuals.h"

#include <ranges>

namespace Railway {

using namespace Game;

namespace {

constexpr Color BoxLocomotiveColor{0.75f, 0.2f, 0.15f};
constexpr Color BoxWagonColor{0.3f, 0.4f, 0.35f};

/// An unpowered copy of the locomotive.
struct Section {
    // Handed to RearCab::ConvertLocomotive: true for the cab at the train's tail, false for the
    // section next to the locomotive.
    bool tail;
    const char* nameSuffix;
    // Keeps the copy's cargo apart from the locomotive's, which has the same uid: uid 7 gives
    // fleet_loco_7, fleet_loco_7_rear and fleet_loco_7_twin.
    const char* idSuffix;
};
constexpr Section TailCab{true, " (2)", "_rear"}, SecondSection{false, " (секция Б)", "_twin"};

RailVehicle& CopyModel(const VehicleDefinition& definition, bool isLoco, RailCarType carType) {
    const auto prefab = definition.Prefab();
    Object& model =
        prefab ? prefab->InstantiateInactive()
               : VehicleVisuals::BuildFallback({}, isLoco, carType, isLoco ? BoxLocomotiveColor : BoxWagonColor);
    model.name = definition.LocalizedName();
    return model.GetOrAdd<RailVehicle>();
}

void AddPassengerCargo(Object& model, const LocomotiveDefinition& definition, int uid, const char* idSuffix) {
    // A locomotive that is only being looked at must leave no trace in the save.
    if (!definition.carriesPassengers || uid == 0) return;
    RailCar& car = model.GetOrAdd<RailCar>();
    car.SetCarType(RailCarType::Passenger);
    car.capacity = definition.passengerCapacity;

    WagonCargo& cargo = model.GetOrAdd<WagonCargo>();
    cargo.persistentId = "fleet_loco_" + std::to_string(uid) + idSuffix;
    // The name already ends in the section's suffix here, because CreateRearCab appends it before
    // it adds the cargo.
    cargo.displayName = model.name;
    cargo.Bind(RailwayGame::Instance->State());
}

RailVehicle& CreateLocomotive(const std::shared_ptr<OwnedLocomotive>& record, const LocomotiveDefinition& definition) {
    RailVehicle& vehicle = CopyModel(definition, true, RailCarType::Passenger);
    auto& controller = vehicle.Owner().GetOrAdd<LocomotiveController>();
    controller.type = definition.type;
    FleetVehicles::ApplyStats(controller, record);
    AddPassengerCargo(vehicle.Owner(), definition, record->uid, "");
    return vehicle;
}

// Copies the whole locomotive model and lets RearCab convert it, without ApplyStats. Each copy
// gets the full passenger capacity: a definition with 60 seats and one extra section carries 120.
RailVehicle& CreateRearCab(const OwnedLocomotive& record, const LocomotiveDefinition& definition,
                           const Section& section) {
    RailVehicle& vehicle = CopyModel(definition, true, RailCarType::Passenger);
    vehicle.Owner().name += section.nameSuffix;
    RearCab::ConvertLocomotive(vehicle.Owner(), section.tail);
    AddPassengerCargo(vehicle.Owner(), definition, record.uid, section.idSuffix);
    return vehicle;
}

RailVehicle& CreateWagon(int uid, const WagonDefinition& definition) {
    const RailCarType carType = VehicleVisuals::CarTypeFor(definition.cargoClass);
    RailVehicle& vehicle = CopyModel(definition, false, carType);
    Object& model = vehicle.Owner();
    // A RailCar from the prefab keeps its own car type; only one added here takes the type derived
    // from the cargo class. The capacity comes from the catalog either way.
    if (!model.Get<RailCar>()) model.Add<RailCar>().SetCarType(carType);
    model.Get<RailCar>()->capacity = definition.capacity;

    WagonCargo& cargo = model.GetOrAdd<WagonCargo>();
    cargo.persistentId = GarageService::WagonId(uid);
    cargo.Bind(RailwayGame::Instance->State());
    return vehicle;
}

}  // namespace

TrainLayout FleetVehicles::CreateTrain(const std::shared_ptr<OwnedLocomotive>& record,
                                       const LocomotiveDefinition& definition, bool withWagons) {
    const RailwayGame& game = *RailwayGame::Instance;
    TrainLayout train;
    if (definition.rearCab) train.Add(CreateRearCab(*record, definition, TailCab), true);
    if (withWagons) {
        // The saved list starts at the locomotive, while the layout is filled from the tail. Saved
        // wagons 4, 9 are therefore added as 9, then 4, and 4 ends up nearest the locomotive.
        for (const int uid : game.State().train.wagons | std::views::reverse)
            if (const auto wagon = game.Fleet().Definition(game.Fleet().FindWagon(uid)))
                train.Add(CreateWagon(uid, *wagon));
    }
    if (definition.twinSection) train.Add(CreateRearCab(*record, definition, SecondSection), true);
    train.Add(CreateLocomotive(record, definition));
    return train;
}

// Overwrites fuel and condition with the record's, so newer values held only by a running
// locomotive are lost unless they are written to the record first.
void FleetVehicles::ApplyStats(LocomotiveController& controller, const std::shared_ptr<OwnedLocomotive>& record) {
    const RailwayGame& game = *RailwayGame::Instance;
    const GameBalance* balance = game.Balance();
    const GarageService::LocoStats stats = game.Garage().StatsFor(record);

    controller.maxSpeedKmh = stats.maxSpeedKmh;
    controller.acceleration = stats.acceleration;
    controller.brakeDeceleration = stats.brakeDeceleration;
    controller.fuelCapacity = std::max(stats.fuelCapacity, 1.f);
    // A negative amount in the record means a full tank, and more than the tank holds is cut off.
    // With a capacity of 500, -1 and 800 both give 500, while 120 stays 120.
    controller.fuel = record->fuel < 0 ? controller.fuelCapacity : std::min(record->fuel, controller.fuelCapacity);
    controller.wearScale = balance ? balance->wearMultiplier : 1;
    controller.Vehicle()->condition = record->condition;

    const auto definition = game.Fleet().Definition(record);
    // Without a definition the consumption and the sound model keep their earlier values;
    // everything above has been applied by then.
    if (!definition) return;
    // A balance factor of 1.5, a garage factor of 0.8 and a catalog figure of 10 give 12. Without
    // a balance its factor counts as 1.
    controller.fullPowerConsumption = (balance ? balance->fuelConsumptionMultiplier : 1) * stats.consumptionMultiplier *
                                      definition->fullPowerConsumption;
    controller.soundModel = definition->soundModel != LocoSoundModel::Auto
                                ? definition->soundModel
                                : LocoSoundModels::Detect(definition->id, definition->displayName);
}

}  // namespace Railway
