/*
 * Sets up a rail vehicle on an object and turns what is drawn for it into renderers. The
 * constructor adds the simulation's component, a box collider, two bogies and the couplers; the
 * caller then draws into the Bodywork meshes, and Finish merges them at the end. Near by, body and
 * trim show along with the parts from AddPart; far off, body and distant replace them. Parts have
 * to be added before Finish, which hands their list to the LodGroup.
 */
#include "content/vehicles/RailModel.h"

#include "content/vehicles/VehicleMaterials.h"
#include "engine/physics/Collider.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/trains/RailVehicle.h"

namespace Railway::Content {
namespace {

constexpr float Clearance = 0.4f;  ///< metres from the rail head to the collider
/// Every vehicle counts as this many metres long, so that a whole train changes its detail at one distance: about
/// 130 m, through the usual lens.
constexpr float NominalLength = 18;
// The share of the screen's height at which the near level gives way. The distance goes inversely
// with it: 0.24 would halve it to about 65 m.
constexpr float NearScreenHeight = 0.12f;

std::shared_ptr<Mesh> Merge(std::string name, const LowPolyMesh& first, const LowPolyMesh& second) {
    MeshData data = first.Data();
    data.Append(second.Data());
    return Mesh::Create(std::move(name), std::move(data));
}

}  // namespace

RailModel::RailModel(Object& root, const Chassis& chassis) : root(root), chassis(chassis) {
    RailVehicle& vehicle = root.Add<RailVehicle>();
    vehicle.bogieSpacing = chassis.bogieSpacing;
    vehicle.frontCouplerDistance = vehicle.rearCouplerDistance = chassis.CouplerDistance();
    vehicle.emptyMass = chassis.tonnes * 1000;
    vehicle.wheelRadius = chassis.bogie.wheelRadius;
    // The box runs from Clearance to the roof: a height of 4.4 gives a box 4.0 high, centred at
    // 2.4.
    root.Add<BoxCollider>(Vec3(0, (chassis.height + Clearance) / 2, 0),
                          Vec3(chassis.halfWidth * 2, chassis.height - Clearance, chassis.halfLength * 2));

    Bodywork wheelSet;
    DrawWheelSet(wheelSet, chassis.bogie);
    wheelMesh = wheelSet.trim.ToMesh(root.name + " wheels");
    // AddBogie uses both the RailVehicle and wheelMesh, so it has to come after them.
    for (const float end : {1.f, -1.f}) AddBogie(end * chassis.bogieSpacing / 2);
    BothEnds([&] { DrawCoupler(*this, chassis.halfLength, chassis.CouplerDistance()); });
}

void RailModel::AddBogie(float z) {
    At({0, 0, z}, [&] { DrawBogie(*this, chassis.bogie); });
    chassis.bogie.ForEachAxle([&](float axle) {
        const Vec3 center(0, chassis.bogie.wheelRadius, z + axle);
        Object& wheels = AddPart("Wheels", center, wheelMesh, {VehicleMaterials::Shared().paint});
        root.Get<RailVehicle>()->wheels.push_back(wheels);
    });
}

Object& RailModel::AddPart(std::string name, Vec3 position, std::shared_ptr<Mesh> mesh,
                           std::vector<std::shared_ptr<Material>> materials) {
    auto& renderer = root.AddChild(std::move(name), position).Add<MeshRenderer>(std::move(mesh), std::move(materials));
    renderer.shadows = ShadowCasting::Off;
    nearRenderers.push_back(renderer);
    return renderer.Owner();
}

void RailModel::AddInterior() {
    // Squaring the brightness widens the contrast: white keeps an alpha of 1, while a grey of 128
    // gets about 0.25.
    MeshData data = interior.Data();
    // Alpha is the share of the lamplight that a face gives back, and pale things give back more.
    for (Color32& color : data.colors)
        color.a = Color32(Color::White.WithAlpha(Square((color.r + color.g + color.b) / (3 * 255.f)))).a;
    // The indices 1 and 2 must match the order of the materials given to AddPart. brightWindows is
    // read below, so it has to be set before Finish.
    data.Append(lights.Data(), Mat4(1), 1);
    data.Append(glass.Data(), Mat4(1), 2);
    const VehicleMaterials& materials = VehicleMaterials::Shared();
    AddPart("Interior", {}, Mesh::Create(root.name + " interior", std::move(data)),
            {materials.interior, materials.lights, brightWindows ? materials.brightGlass : materials.glass})
        .Get<MeshRenderer>()
        ->receiveShadows = false;
}

void RailModel::Finish() {
    const auto& paint = VehicleMaterials::Shared().paint;
    if (interior.TriangleCount() > 0) AddInterior();
    AddPart("Body", {}, Merge(root.name, body, trim), {paint}).Get<MeshRenderer>()->shadows = ShadowCasting::On;
    // Bypasses AddPart, which would put this renderer in the near level.
    auto& far = root.AddChild("Distant body").Add<MeshRenderer>(Merge(root.name + " distant", body, distant), paint);

    LodGroup& group = root.Add<LodGroup>();
    group.center = {0, chassis.height / 2, 0};
    group.size = NominalLength;
    group.SetLevels({{NearScreenHeight, nearRenderers}, {0, {far}}});
}

}  // namespace Railway::Content
