/*
 * Switches a vehicle between a kinematic body that follows the track and a dynamic one that
 * tumbles. `Release` swaps the enabled colliders for a single fitted box and hands the body to
 * physics; `Recover` undoes this from the list that `Release` kept. The two are meant to
 * alternate, as each release starts that list afresh.
 */
#include "game/trains/WreckBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/trains/RailVehicle.h"

namespace Railway {

namespace {

constexpr PhysicsMaterial CrashMaterial{.dynamicFriction = 0.45f, .staticFriction = 0.6f, .bounciness = 0.05f};
constexpr float LinearDamping = 0.05f;
constexpr float AngularDamping = 0.3f;
constexpr float DepenetrationSpeed = 3;  ///< m/s

constexpr float LongestModel = 60;        ///< metres; larger meshes are not the vehicle's own
constexpr Vec3 BoxTrim{0.97f, 1, 0.97f};  ///< so that neighbours do not start out overlapping
constexpr float LeastBoxSize = 0.5f;      ///< metres

/// For a vehicle with no usable meshes, in metres.
constexpr float TypicalWidth = 3.1f, TypicalHeight = 4, TypicalCenterHeight = 2.2f, CouplerOverhang = 0.6f;

Bounds MeshBounds(const Object& root) {
    Bounds bounds;
    // Each mesh's own bounds are carried into the vehicle's space. World bounds would swell
    // whenever the vehicle stands at an angle to the world's axes.
    const Mat4 toLocal = root.WorldToLocal();
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>())
        if (const auto& mesh = renderer->GetMesh())
            bounds.Include(mesh->LocalBounds().Transformed(toLocal * renderer->Owner().LocalToWorld()));
    return bounds;
}

Bounds TypicalBounds(const RailVehicle& vehicle) {
    const Vec3 axis = ToVector(vehicle.modelForward);
    const float length = vehicle.CouplerLength() - CouplerOverhang;
    // Couplers 9 m ahead and 7 m behind put the centre 1 m forward of the origin.
    const Vec3 center = axis * ((vehicle.frontCouplerDistance - vehicle.rearCouplerDistance) / 2);
    // The length goes along whichever horizontal axis the model faces, x or z.
    return Bounds::Around(center + Axis::Up * TypicalCenterHeight, axis.x != 0
                                                                       ? Vec3(length, TypicalHeight, TypicalWidth)
                                                                       : Vec3(TypicalWidth, TypicalHeight, length));
}

void FitCrashCollider(const RailVehicle& vehicle, BoxCollider& box) {
    Bounds bounds = MeshBounds(vehicle.Owner());
    if (bounds.IsEmpty() || std::max(bounds.Size().x, bounds.Size().z) > LongestModel) bounds = TypicalBounds(vehicle);
    box.SetCenter(bounds.Center());
    // The lower limit holds for each axis by itself, so a flat or very thin mesh still gives a
    // solid box. A width of 3 m is trimmed to 2.91 m, while the height is kept whole.
    box.SetSize(glm::max(bounds.Size() * BoxTrim, LeastBoxSize));
}

}  // namespace

void WreckBody::MakeGuided(RigidBody& body) {
    body.SetKinematic(true);
    body.useGravity = false;
    body.interpolate = true;
}

void WreckBody::Release(RailVehicle& vehicle, RigidBody& body) {
    disabledColliders.clear();
    for (Collider* collider : vehicle.Owner().GetAllInChildren<Collider>()) {
        // Colliders that were already off are not listed, or `Recover` would switch them on.
        if (!collider->IsEnabled()) continue;
        collider->SetEnabled(false);
        disabledColliders.emplace_back(collider);
    }

    // Added after the loop, so that a new box is not disabled and listed with the model's own
    // colliders.
    if (!crashCollider) crashCollider = vehicle.Owner().Add<BoxCollider>();
    FitCrashCollider(vehicle, *crashCollider);
    crashCollider->material = CrashMaterial;
    crashCollider->SetEnabled(true);

    body.useGravity = true;
    body.continuousCollision = true;
    body.mass = std::max(vehicle.TotalMass(), LeastMass);
    body.linearDamping = LinearDamping;
    body.angularDamping = AngularDamping;
    body.maxDepenetrationVelocity = DepenetrationSpeed;
    // Comes last, so that the body is set free with its box, mass and damping already in place.
    body.SetKinematic(false);
}

void WreckBody::Recover(RailVehicle& vehicle) {
    // The joints go before the body is guided again, so that nothing ties it to another body while
    // it follows the track.
    for (Joint* joint : vehicle.Owner().GetAll<Joint>()) joint->DestroyNow();
    if (RigidBody* body = vehicle.Body()) MakeGuided(*body);
    if (crashCollider) crashCollider->SetEnabled(false);
    // A collider may have been destroyed since the release, hence the test.
    for (const Ref<Collider>& collider : disabledColliders)
        if (collider) collider->SetEnabled(true);
    disabledColliders.clear();
}

}  // namespace Railway
