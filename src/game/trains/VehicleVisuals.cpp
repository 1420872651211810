#include "game/trains/VehicleVisuals.h"

#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/track/RuntimeMaterials.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"

namespace Railway {

namespace {

constexpr float LocomotiveLength = 18;  ///< metres
constexpr float BogieSpacingShare = 0.62f;
constexpr float CouplerReach = 0.4f;                           ///< metres beyond the body
constexpr float LocomotiveMass = 120'000, WagonMass = 24'000;  ///< kg
constexpr Color BogieColor{0.1f, 0.1f, 0.1f}, MarkerColor{1, 0.85f, 0.1f};

// `front` is the z of the body's front end. For a locomotive of 18 m it is 9, which puts the cab
// and its seat at z = 6.5 and the exit at z = 5, 3.6 m to the side and so clear of the body, which
// reaches only 1.5 m.
void AddCab(Object& model, float front, Color color) {
    VehicleVisuals::AddBox(model, "Cab", true, {0, 4.3f, front - 2.5f}, {3, 1.3f, 4}, color);
    auto& controller = model.Add<LocomotiveController>();
    controller.cabSeat = model.AddChild("CabSeat", {0, 3, front - 2.5f});
    controller.exitPoint = model.AddChild("ExitPoint", {3.6f, 0.2f, front - 4});
}

}  // namespace

Object& VehicleVisuals::BuildFallback(std::string name, bool isLoco, RailCarType carType, Color color) {
    const float length = isLoco ? LocomotiveLength : LengthFor(carType);
    Object& model = Object::CreateInactive(std::move(name));
    RailVehicle& vehicle = model.Add<RailVehicle>();
    // A boxcar of 16 m gets bogies 9.92 m apart and couplers 8.4 m from its centre, which leaves
    // 0.8 m between the bodies of two such wagons when their couplers meet.
    vehicle.bogieSpacing = BogieSpacingShare * length;
    vehicle.frontCouplerDistance = vehicle.rearCouplerDistance = length / 2 + CouplerReach;
    vehicle.emptyMass = isLoco ? LocomotiveMass : WagonMass;

    AddBox(model, "Body", true, {0, 2.4f, 0}, {3, 3, length}, color);
    AddBox(model, "Bogie F", false, {0, 0.55f, vehicle.bogieSpacing / 2}, {2.4f, 0.8f, 3}, BogieColor);
    AddBox(model, "Bogie R", false, {0, 0.55f, -vehicle.bogieSpacing / 2}, {2.4f, 0.8f, 3}, BogieColor);
    // Half its thickness is added to the body's half length, so its back lies flush with the
    // body's end. It is the only box that tells the front from the rear.
    AddBox(model, "Front Marker", false, {0, 3.3f, length / 2 + 0.05f}, {1.6f, 0.7f, 0.1f}, MarkerColor);
    if (isLoco)
        AddCab(model, length / 2, color);
    else
        model.Add<RailCar>().SetCarType(carType);
    return model;
}

Object& VehicleVisuals::AddBox(Object& parent, std::string name, bool collider, Vec3 localPosition, Vec3 localSize,
                               Color color) {
    MeshRenderer& box = Primitives::Create(Primitive::Cube, std::move(name), &parent, BaseMaterial());
    box.SetColor(color);
    box.Owner().SetLocalPosition(localPosition);
    box.Owner().SetLocalScale(localSize);
    if (collider) box.Owner().Add<BoxCollider>();
    return box.Owner();
}

const std::shared_ptr<Material>& VehicleVisuals::BaseMaterial() {
    return RuntimeMaterials::LitBase();
}

void VehicleVisuals::StripToVisuals(const Object& model, bool keepLights) {
    // Inactive objects must be included, since the copy itself is inactive. Parts are destroyed at
    // once rather than later, so none of them is left to wake if the caller activates the copy
    // straight away.
    for (Component* part : model.GetAllInChildren<Component>(Include::Inactive))
        if (!ComponentAs<Renderer>(*part) && !ComponentAs<LodGroup>(*part) &&
            !(keepLights && ComponentAs<Light>(*part)))
            part->DestroyNow();
}

RailCarType VehicleVisuals::CarTypeFor(Game::CargoClass cargoClass) {
    switch (cargoClass) {
    case Game::CargoClass::Passengers: return RailCarType::Passenger;
    case Game::CargoClass::Liquid: return RailCarType::Liquid;
    case Game::CargoClass::Bulk: return RailCarType::Ore;
    case Game::CargoClass::Timber: return RailCarType::Timber;
    // Any other class of goods travels in a boxcar.
    default: return RailCarType::Boxcar;
    }
}

float VehicleVisuals::LengthFor(RailCarType carType) {
    switch (carType) {
    case RailCarType::Passenger: return 24;
    case RailCarType::Timber:
    case RailCarType::Boxcar: return 16;
    // Ore and liquid wagons are among these.
    default: return 14;
    }
}

}  // namespace Railway
