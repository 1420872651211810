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

const CarKind& KindOf(RailCarType type) {
    return CarKinds[static_cast<int>(type)];
}

}  // namespace

void RailCar::SetCarType(RailCarType type) {
    carType = type;
    capacity = KindOf(type).capacity;
    unitMass = KindOf(type).unitMass;
    SetLoad(load);
}

void RailCar::SetLoad(float value) {
    load = Clamp(value, 0, capacity);
    ApplyMass();
}

float RailCar::AddCargo(float amount) {
    const float before = Load();
    SetLoad(before + amount);
    return load - before;
}

std::string RailCar::UnitLabel() const {
    return Loc::T(KindOf(carType).unitKey);
}

std::string RailCar::TypeLabel() const {
    return Loc::T(KindOf(carType).typeKey);
}

void RailCar::ApplyMass() {
    RailVehicle* vehicle = Owner().Get<RailVehicle>();
    if (!vehicle) return;
    if (vehicle->Car() != this) vehicle->CacheComponents();
    vehicle->SetCargoMass(CargoMass());
}

}  // namespace Railway
