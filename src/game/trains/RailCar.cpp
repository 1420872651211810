/*
 * Keeps a wagon's load within its capacity and hands the vehicle the mass that follows from it,
 * when enabled and after a change of type or load.
 */
#include "game/trains/RailCar.h"

#include "game/localisation/Loc.h"
#include "game/trains/RailVehicle.h"

namespace Railway {

namespace {

struct CarKind {
    float capacity;
    float unitMass;
    const char* unitKey;
    const char* typeKey;
};

/// By `RailCarType`.
constexpr CarKind CarKinds[] = {
    {60, 80, "car.unit.seats", "car.type.passenger"}, {60, 1000, "car.unit.t", "car.type.timber"},
    {70, 1000, "car.unit.t", "car.type.ore"},         {70, 850, "car.unit.m3", "car.type.liquid"},
    {50, 1000, "car.unit.t", "car.type.boxcar"},
};

/// None for a type outside the table.
const CarKind* KindOf(RailCarType type) {
    // A negative value wraps to a huge index and so fails the bounds test too.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(CarKinds) ? &CarKinds[index] : nullptr;
}

}  // namespace

void RailCar::SetCarType(RailCarType type) {
    carType = type;
    ApplyDefaults();
    ApplyMass();
}

void RailCar::ApplyDefaults() {
    if (const CarKind* kind = KindOf(carType)) {
        capacity = kind->capacity;
        unitMass = kind->unitMass;
    }
    // A timber car loaded with 60 that becomes a boxcar keeps 50.
    load = Clamp(load, 0, capacity);
}

void RailCar::SetLoad(float value) {
    load = Clamp(value, 0, capacity);
    ApplyMass();
}

float RailCar::AddCargo(float amount) {
    const float before = Load();
    SetLoad(before + amount);
    // Negative when unloading: taking 15 from a load of 10 returns -10.
    return load - before;
}

std::string RailCar::UnitLabel() const {
    const CarKind* kind = KindOf(carType);
    return kind ? Loc::T(kind->unitKey) : std::string();
}

std::string RailCar::TypeLabel() const {
    const CarKind* kind = KindOf(carType);
    return kind ? Loc::T(kind->typeKey) : std::string();
}

void RailCar::ApplyMass() {
    if (!*vehicle) *vehicle = Owner().Get<RailVehicle>();
    if (!*vehicle) return;
    // If the vehicle does not point at this car yet, it looks its components up again before it is
    // given the mass.
    if ((*vehicle)->Car() != this) (*vehicle)->CacheComponents();
    (*vehicle)->SetCargoMass(CargoMass());
}

}  // namespace Railway
