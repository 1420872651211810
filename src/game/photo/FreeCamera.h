#pragma once

#include "game/photo/FlightControls.h"

namespace Engine {
class Camera;
}

namespace Railway::Game {

/// The photo camera: a small sphere that flies where the player steers it, slides along whatever is solid, and stays on
/// a leash from the locomotive. Its object lives as long as this does.
class FreeCamera {
public:
    static constexpr float CamRadius = 0.25f;  ///< metres
    static constexpr float MaxHeight = 150;    ///< metres above the locomotive

    float maxDistance = 300;        ///< metres from the locomotive
    float moveSpeed = 12;           ///< m/s
    float fastMultiplier = 3.5f;    ///< with Shift
    float lookSensitivity = 0.15f;  ///< degrees a pixel
    Vec2 fovRange{15, 80};          ///< degrees
    FlightControls controls;

    /// Starts with the view of `source`, and is drawn over it.
    explicit FreeCamera(const Camera& source);
    ~FreeCamera();
    FreeCamera(const FreeCamera&) = delete;

    Camera& Lens() const { return *camera; }
    void Fly(const Flight& flight, float dt, Vec3 locomotive);

    /// Where a move from one point toward another ends. Whatever it starts in, such as the cab, lets it out.
    static Vec3 Sweep(Vec3 from, Vec3 to);

private:
    Vec3 Leashed(Vec3 position, Vec3 locomotive) const;

    Ref<Camera> camera;
    float yaw = 0, pitch = 0;  ///< degrees
};

}  // namespace Railway::Game
