#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Frustum.h"

namespace Engine {

class Camera;
class Light;

/// A spot or point light that reaches into the picture.
struct Lamp {
    const Light* light = nullptr;
    Vec3 center;  ///< of a sphere round all that it lights
    float radius = 0;
};

/// What one camera sees in this frame, worked out once for all of its passes.
struct View {
    static constexpr int MaxLamps = 8;

    Vec3d preciseEye;
    Vec3 eye;
    Quat rotation;
    Mat4 viewProjection;  ///< of points relative to the eye
    Frustum frustum;
    Vec2 halfSlope;   ///< half the picture's width and height, a metre from the eye
    float range = 0;  ///< metres; beyond it there is only fog
    float sight = 0;  ///< metres to the fog's end or the far plane, whichever is nearer
    bool isOnScreen = false;
    std::uint32_t layers = 0;
    float lodBias = 1;
    float lodHeightPerMetre = 0;  ///< see LodGroup

    const Light* sun = nullptr;
    Vec3 toSun = Axis::Up;
    float shadowDistance = 0;  ///< 0 without shadows
    bool softShadows = false;
    std::vector<Lamp> lamps;

    View() = default;
    explicit View(const Camera& camera);

    /// Keeps its precision however far from the origin the camera is.
    Vec3 Relative(Vec3d point) const { return point - preciseEye; }

private:
    void GatherLamps();
};

}  // namespace Engine
