/*
 * Rolls each wheel by the vehicle's movement along its own forward axis, divided by that wheel's
 * radius. The radii are worked out on first use and again only when the number of wheels changes.
 * After `ForgetPosition`, the next call to `Spin` just records where the vehicle is.
 */
#include "game/trains/WheelSpinner.h"

#include "engine/render/MeshRenderer.h"
#include "game/core/ActiveCamera.h"
#include "game/trains/RailVehicle.h"

namespace Railway {

namespace {

constexpr float LeastTravel = 1e-5f;    ///< metres
constexpr float LeastRadius = 0.05f;    ///< metres
constexpr float LeastHeight = 0.05f;    ///< metres; a flatter model is not a wheel's
constexpr float FallbackRadius = 0.5f;  ///< metres

float MeasureRadius(const Object& wheel) {
    Bounds bounds;
    for (const MeshRenderer* renderer : wheel.GetAllInChildren<MeshRenderer>(Include::Inactive))
        bounds.Include(renderer->WorldBounds());
    return bounds.Size().y > LeastHeight ? bounds.Size().y / 2 : FallbackRadius;
}

}  // namespace

void WheelSpinner::Spin(const RailVehicle& vehicle) {
    const Vec3 position = vehicle.Owner().Position();
    // Stored before any early return, so that after a derailment, a jump or a time out of sight
    // the next step covers one call's movement and not all that was missed.
    const std::optional<Vec3> before = std::exchange(lastPosition, position);
    if (!before || vehicle.IsDerailed()) return;

    const Vec3 forward = vehicle.ModelForwardWorld();
    const float travel = Dot(position - *before, forward) * (vehicle.invertWheels ? -1 : 1);
    if (std::abs(travel) < LeastTravel || std::abs(travel) > WheelMaxStep) return;
    if (const auto eye = ActiveCamera::TryGetPosition(); eye && Distance(*eye, position) > WheelCullDistance) return;

    if (wheelRadii.size() != vehicle.wheels.size()) InitWheelRadii(vehicle);
    const Vec3 axle = Normalized(Cross(vehicle.Owner().Up(), forward));
    for (std::size_t i = 0; i < wheelRadii.size(); ++i) {
        Object* wheel = vehicle.wheels[i];
        if (!wheel) continue;
        // A travel of 0.1 m on a radius of 0.5 m is 0.2 radians, about 11.5 degrees. The axle is
        // converted to the wheel's own space because the turn is multiplied on the right of its
        // rotation.
        const Quat turn = AngleAxis(travel / wheelRadii[i] * RadToDeg, wheel->InverseTransformDirection(axle));
        // Normalised each time, or rounding errors would build up over many small turns.
        wheel->SetLocalRotation(glm::normalize(wheel->LocalRotation() * turn));
    }
}

void WheelSpinner::InitWheelRadii(const RailVehicle& vehicle) {
    wheelRadii.clear();
    for (const Ref<Object>& wheel : vehicle.wheels) {
        // A missing wheel gets an entry too, so that both lists keep the same indices.
        const float radius = vehicle.wheelRadius > 0 || !wheel ? vehicle.wheelRadius : MeasureRadius(*wheel);
        wheelRadii.push_back(std::max(radius, LeastRadius));
    }
}

}  // namespace Railway
