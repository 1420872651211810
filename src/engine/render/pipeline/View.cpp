/*
 * Captures a camera's settings, the quality limits, the sun and the nearest lamps as the data that
 * the frame's passes share. The constructor gathers lamps last, since culling and sorting them
 * need the frustum and the eye.
 */
#include "engine/render/pipeline/View.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "engine/render/pipeline/RenderScene.h"

namespace Engine {
namespace {

// Finds the sphere through a spot's tip and the rim of its cone. A range of 10 with a 60 degree
// angle gives a radius of 5.77, centred 5.77 ahead. At a half angle of 60 the radius reaches the
// range itself, so wider spots use the plain sphere of a point light.
Lamp Reach(const Light& light) {
    const Object& object = light.Owner();
    const float halfAngle = light.spotAngle / 2;
    if (light.type == LightType::Point || halfAngle > 60) return {&light, object.Position(), light.range};
    const float radius = light.range / (2 * std::cos(halfAngle * DegToRad));
    return {&light, object.Position() + object.Forward() * radius, radius};
}

}  // namespace

// Several initialisers read earlier members, such as sight from range and frustum from eye, so the
// order of declaration in the struct matters.
View::View(const Camera& camera)
    : preciseEye(camera.Owner().PrecisePosition()), eye(preciseEye), rotation(camera.Owner().Rotation()),
      viewProjection(camera.ViewProjection()), frustum(viewProjection, eye),
      halfSlope(Vec2(camera.Aspect(), 1) * std::tan(camera.fieldOfView * DegToRad / 2)),
      range(Environment::Fog.enabled && !camera.orthographic ? Environment::Fog.end : Infinity),
      sight(std::min(range, camera.farClip)), isOnScreen(!camera.target), layers(camera.cullingMask),
      lodBias(std::max(Quality::LodBias, 0.01f)), lodHeightPerMetre(2 * halfSlope.y / lodBias),
      sun(Environment::ActiveSun()), softShadows(Quality::Pipeline.softShadows) {
    if (sun) toSun = -sun->Owner().Forward();
    // If any condition fails, the distance keeps its default of 0.
    if (sun && sun->castsShadows && sun->shadowStrength > 0 && Quality::Shadows && camera.renderShadows &&
        !camera.orthographic)
        shadowDistance = Clamp(Quality::Pipeline.shadowDistance, 0, camera.farClip);
    GatherLamps();
}

void View::GatherLamps() {
    for (const Light* light : RenderScene::Get().lights) {
        if (light->type == LightType::Directional || light->intensity <= 0 || light->range <= 0) continue;
        const Lamp lamp = Reach(*light);
        if (frustum.Intersects(Bounds::Around(lamp.center, Vec3(2 * lamp.radius)))) lamps.push_back(lamp);
    }
    // Sorting before the cut drops the farthest lamps, and a stable sort leaves equally distant
    // ones in scene order.
    std::ranges::stable_sort(lamps, {},
                             [&](const Lamp& lamp) { return Distance(lamp.light->Owner().Position(), eye); });
    // A quality setting of 20 still gives at most 8.
    lamps.resize(std::min<std::size_t>(lamps.size(), Clamp(Quality::Pipeline.maxLights, 0, MaxLamps)));
}

}  // namespace Engine
