#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/render/Frustum.h"
#include "engine/scene/Component.h"

namespace Engine {

class RenderTexture;

enum class CameraClear { Sky, SolidColor };
enum class Antialiasing { None, Fxaa };

/// Everything that one camera can copy from another.
struct CameraSettings {
    float fieldOfView = 60;  ///< degrees from the bottom of the picture to its top
    float nearClip = 0.3f;   ///< metres
    float farClip = 1000;
    bool orthographic = false;
    float orthographicSize = 5;       ///< metres from the middle of the picture to its top
    float depth = 0;                  ///< cameras are drawn by rising depth
    std::uint32_t cullingMask = ~0u;  ///< a bit for each layer that it sees
    CameraClear clear = CameraClear::Sky;
    Color background{0.19f, 0.3f, 0.47f};   ///< also stands in for a missing sky
    std::shared_ptr<RenderTexture> target;  ///< none draws to the screen

    bool renderShadows = true;
    bool allowHdr = true;
    bool postProcessing = false;  ///< applies the `PostVolume`s; only on the screen
    Antialiasing antialiasing = Antialiasing::None;
};

/// A view of the scene along its object's +z. It fills its whole target, so of the cameras that draw to the screen
/// only the one with the greatest depth is seen, and only that one costs anything.
class Camera final : public Component, public CameraSettings {
public:
    static constexpr bool Cloneable = true;
    static constexpr std::string_view MainTag = "MainCamera";

    /// Raised round every running camera in every frame, drawn or not.
    static inline Event<Camera&> BeforeRender;
    static inline Event<Camera&> AfterRender;

    /// The running cameras, in the order in which they were enabled.
    static std::vector<Camera*> All();
    /// The first of them whose object has `MainTag`.
    static Camera* Main();
    /// The one whose picture is on the screen; of equal depths the main one.
    static Camera* OnScreen();

    bool IsMain() const;
    void CopyFrom(const Camera& other) { static_cast<CameraSettings&>(*this) = other; }

    /// Of the target, or of the screen.
    Vec2 PixelSize() const;
    float Aspect() const;
    Mat4 Projection() const;
    /// From points relative to the camera's position, along the world's axes, to clip space.
    Mat4 ViewProjection() const;
    Frustum ViewFrustum() const;

    /// x and y from 0 to 1 across the picture, from its bottom left; z is metres in front of the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    /// The same in pixels.
    Vec3 WorldToScreen(Vec3 point) const;
    /// Starts on the near plane.
    Ray ViewportToRay(Vec2 point) const;
    Ray ScreenToRay(Vec2 pixel) const { return ViewportToRay(pixel / PixelSize()); }

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Half the width and height of what it sees at a distance.
    Vec2 HalfExtentAt(float distance) const;
};

}  // namespace Engine
