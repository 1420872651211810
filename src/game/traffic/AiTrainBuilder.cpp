/*
 * Builds a train in two stages: the constructor picks a locomotive model and, for a passenger
 * train, its coach, and Build makes the vehicles, lines them up behind the head and hands them to
 * an AiTrain on the leading locomotive's object. A missing catalog, or no model that fits, leaves
 * the model null, and the making methods then fall back to boxes. Vehicles are made before the
 * track is measured, because the row's length comes from them, so a failed Build has to destroy
 * what it made.
 */
#include "game/traffic/AiTrainBuilder.h"

#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "game/audio/LocoSoundModels.h"
#include "game/core/GameCatalog.h"
#include "game/core/RailwayGame.h"
#include "game/stations/WagonCargo.h"
#include "game/track/TrackNavigator.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/RearCab.h"
#include "game/trains/TrainLayout.h"
#include "game/trains/VehicleVisuals.h"

#include <algorithm>

namespace Railway::Game {

namespace {

using enum RailCarType;

// Liquid stands twice, so a random pick gives it about two wagons in five.
constexpr RailCarType FreightMix[] = {Liquid, Ore, Boxcar, Timber, Liquid};
constexpr float CoachLoad = 0.6f;  ///< share of the seats
constexpr float LadenChance = 0.6f;
constexpr float EndlessFuel = 1e8f;  ///< litres
constexpr float PassengerTopKmh = 110, FreightTopKmh = 90;
// Kept free between the head cursor and the row. The length check and the placing in Build must
// use the same value.
constexpr float HeadMargin = 0.5f;  ///< metres

constexpr Color BoxElectricColor{0.2f, 0.45f, 0.75f}, BoxDieselColor{0.35f, 0.5f, 0.3f};
/// By `RailCarType`.
constexpr Color BoxWagonColors[] = {
    {0.2f, 0.42f, 0.62f}, {0.45f, 0.3f, 0.18f}, {0.35f, 0.3f, 0.28f}, {0.12f, 0.12f, 0.14f}, {0.45f, 0.32f, 0.22f},
};

/// An inactive copy of the model, or none.
Object* CopyOf(const VehicleDefinition* definition) {
    // A null definition and a definition whose prefab comes back null end alike: the caller gets
    // null and builds a box.
    const auto prefab = definition ? definition->Prefab() : nullptr;
    return prefab ? &prefab->InstantiateInactive() : nullptr;
}

RailVehicle& Adopt(Object& object, const char* namePrefix) {
    object.name = namePrefix + object.name;
    // A model's copy is still inactive here, so the search must include inactive objects or it
    // would miss the cargo.
    for (WagonCargo* cargo : object.GetAllInChildren<WagonCargo>(Include::Inactive)) cargo->DestroyNow();
    return object.GetOrAdd<RailVehicle>();
}

bool Carries(const WagonDefinition& wagon, RailCarType type) {
    return wagon.HasPrefab() && VehicleVisuals::CarTypeFor(wagon.cargoClass) == type;
}

}  // namespace

AiTrainBuilder::AiTrainBuilder(AiTrain::Kind kind, const std::vector<Ref<AiTrain>>& running)
    : kind(kind), passenger(kind == AiTrain::Kind::Passenger),
      catalog(RailwayGame::Instance ? RailwayGame::Instance->Catalog() : nullptr) {
    // Without a running game there is no catalog, and both model and coach stay null.
    if (catalog) PickModel(running);
}

// Reads the catalog unchecked, so it may be called only once the catalog is known to exist, as in
// PickModel. A locomotive with the id "X" needs a wagon "XVagon" that carries passengers.
std::shared_ptr<const WagonDefinition> AiTrainBuilder::CoachFor(const LocomotiveDefinition& locomotive) const {
    const auto wagon = catalog->Wagon(locomotive.id + "Vagon");
    return wagon && Carries(*wagon, Passenger) ? wagon : nullptr;
}

void AiTrainBuilder::PickModel(const std::vector<Ref<AiTrain>>& running) {
    // A copy, since the list is thinned and reordered below and the catalog must keep its own.
    auto candidates = catalog->locomotives;
    std::erase_if(candidates, [&](const auto& any) {
        return !any || !any->HasPrefab() || any->carriesPassengers != passenger || (passenger && !CoachFor(*any));
    });
    // Compares pointers, so trains count as alike only when they share the same catalog
    // definition. A train of boxes has a null model and counts for no candidate.
    const auto usage = [&](const auto& definition) {
        return std::ranges::count_if(running, [&](const auto& train) { return train && train->model == definition; });
    };
    // The shuffle must come before the stable sort, which keeps the shuffled order among equals.
    // With uses of 1, 0 and 0, the two unused models come first, in random order.
    Random::Shared().Shuffle(candidates);
    std::ranges::stable_sort(candidates, {}, usage);

    for (const auto& candidate : candidates) {
        const auto itsCoach = passenger ? CoachFor(*candidate) : nullptr;
        // HasPrefab passed the filter, but Prefab itself may still give null, so the choice falls
        // to the next candidate. The coach is tested too, so that model and coach are set together
        // or not at all.
        if (!candidate->Prefab() || (itsCoach && !itsCoach->Prefab())) continue;
        model = candidate;
        coach = itsCoach;
        return;
    }
}

AiTrain* AiTrainBuilder::Build(const TrackCursor& head, int cars) const {
    // The row is laid from the head backward, so what faces the way of travel counts as reversed.
    TrainLayout row;
    RailVehicle& locomotive = MakeLoco();
    row.Add(locomotive, true);
    // The order of adding is the order from the head: locomotive, twin section, cars, rear cab.
    // The length check and the train's vehicle list both rely on it.
    if (model && model->twinSection) row.Add(MakeSection(false));
    for (int i = 0; i < cars; ++i)
        row.Add(passenger ? MakeCarFrom(coach.get(), Passenger) : MakeCar(Random::Pick(FreightMix)), true);
    if (model && model->rearCab) row.Add(MakeSection(true));

    // Each vehicle stands where the track reaches from the head, the last one farthest; its far coupler may hang
    // beyond the track's end.
    const TrainLayout::Entry& last = row.Entries().back();
    // The coupler farthest from the head. A reversed vehicle faces the way of travel, so for it
    // that is the rear one.
    const float lastTrailing = last.reversed ? last.vehicle->rearCouplerDistance : last.vehicle->frontCouplerDistance;
    TrackCursor tail = head.Reversed();
    // Takes the last coupler's distance and one gap off the row. For example, a row of 100 m with
    // 8 m to the last coupler and a gap of 1 m needs 0.5 + 100 - 8 - 1 = 91.5 m of track.
    const float farthest = HeadMargin + row.Length() - lastTrailing - TrainLayout::VehicleGap;
    // Any stop reason means that the walk ended before the full distance.
    if (TrackNavigator::Move(tail, farthest).stop != TrackStop::None) {
        for (const TrainLayout::Entry& entry : row.Entries()) entry.vehicle->Owner().DestroyNow();
        return nullptr;
    }
    // Whoever looks for a free place before the train manager's next step must find the locomotive here.
    locomotive.Owner().SetPosition(head.Position());
    row.PlaceFrom(head.Reversed(), HeadMargin);

    auto& train = locomotive.Owner().Add<AiTrain>();
    train.model = model;
    for (const TrainLayout::Entry& entry : row.Entries()) train.vehicles.emplace_back(entry.vehicle->Owner());
    // The count includes the locomotive and its sections: a locomotive, a twin section, five cars
    // and a rear cab make 8, and the train waits until all of them have coupled.
    train.Init(kind, *locomotive.Owner().Get<LocomotiveController>(), static_cast<int>(train.vehicles.size()));
    return &train;
}

RailVehicle& AiTrainBuilder::MakeLoco() const {
    // Without a model, passenger boxes are electric and freight boxes diesel.
    const bool electric = model ? model->type == LocomotiveType::Electric : passenger;
    Object* object = CopyOf(model.get());
    if (!object)
        object = &VehicleVisuals::BuildFallback(electric ? "ИИ электровоз" : "ИИ тепловоз", true, Passenger,
                                                electric ? BoxElectricColor : BoxDieselColor);
    RailVehicle& vehicle = Adopt(*object, passenger ? "AI passenger " : "AI freight ");

    auto& controller = object->GetOrAdd<LocomotiveController>();
    controller.type = electric ? LocomotiveType::Electric : LocomotiveType::Diesel;
    // An explicit sound model wins; Auto is resolved from the id and the displayed name. A box
    // keeps the controller's default.
    if (model)
        controller.soundModel = model->soundModel != LocoSoundModel::Auto
                                    ? model->soundModel
                                    : LocoSoundModels::Detect(model->id, model->displayName);
    controller.wearPerKm = controller.wearPerFullPowerHour = controller.impactWear = 0;
    controller.fuel = controller.fuelCapacity = EndlessFuel;
    // Replaces whatever limit the model brought, so trains of one kind share a top speed.
    controller.maxSpeedKmh = passenger ? PassengerTopKmh : FreightTopKmh;
    if (controller.cabCamera) controller.cabCamera->SetEnabled(false);
    return vehicle;
}

// A section starts as a complete locomotive of the same model, with the same fuel, wear and speed
// settings, and is then converted.
RailVehicle& AiTrainBuilder::MakeSection(bool tail) const {
    RailVehicle& vehicle = MakeLoco();
    RearCab::ConvertLocomotive(vehicle.Owner(), tail);
    return vehicle;
}

RailVehicle& AiTrainBuilder::MakeCar(RailCarType type) const {
    // The first match in catalog order is taken, so wagons of one type look alike within a train.
    // No catalog or no match gives a box.
    if (catalog)
        for (const auto& wagon : catalog->wagons)
            if (wagon && Carries(*wagon, type)) return MakeCarFrom(wagon.get(), type);
    return MakeCarFrom(nullptr, type);
}

RailVehicle& AiTrainBuilder::MakeCarFrom(const WagonDefinition* definition, RailCarType type) const {
    Object* object = CopyOf(definition);
    if (!object)
        object = &VehicleVisuals::BuildFallback("ИИ вагон", false, type, BoxWagonColors[static_cast<int>(type)]);
    RailVehicle& vehicle = Adopt(*object, "AI car ");

    // A car that came with the model keeps its own type; the type asked for is set only on a car
    // added here.
    if (!object->Get<RailCar>()) object->Add<RailCar>().SetCarType(type);
    RailCar& car = *object->Get<RailCar>();
    // Freight is all or nothing, drawn anew for each wagon: one with a capacity of 60 gets 60 or
    // 0, while a coach with 60 seats always gets 36.
    const float share = type == Passenger ? CoachLoad : Random::Chance(LadenChance) ? 1 : 0;
    car.SetLoad(share * car.capacity);
    return vehicle;
}

}  // namespace Railway::Game
