#include "engine/render/pipeline/FrameUniforms.h"

#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float SunGain = 0.78f;  ///< shows a colour in the day's full sun about as it was picked
constexpr float LampGain = 0.36f;

constexpr float HazeAtFogEnd = 0.36f;  ///< how much of the far distance the air would hide without any fog
constexpr double TimePeriod = 3600;    ///< seconds after which animation starts again, to keep a float precise

Vec4 AsLight(Color color, float gain) {
    return {Rgb(color) * Rgb(color) * gain, 0};
}

Vec4 FogTerms(const FogSettings& settings) {
    if (!settings.enabled) return {};
    const float perMetre = 1 / std::max(settings.end - settings.start, 0.01f);
    return {perMetre, -settings.start * perMetre, HazeAtFogEnd / std::max(settings.end, 1.f), 0};
}

}  // namespace

FrameUniforms::FrameUniforms(const View& view)
    : viewProjection(view.viewProjection), camera(view.eye, std::fmod(Time::PreciseNow(), TimePeriod)),
      toSun(view.toSun, 0), ambientSky(AsLight(Environment::Ambient.sky, 1)),
      ambientEquator(AsLight(Environment::Ambient.equator, 1)), ambientGround(AsLight(Environment::Ambient.ground, 1)),
      horizon(Rgb(Environment::Fog.color), 1), zenith(horizon), fog(FogTerms(Environment::Fog)),
      lightCount(static_cast<int>(view.lamps.size())) {
    if (view.sun) sunLight = AsLight(view.sun->color, view.sun->intensity * SunGain);

    for (std::size_t i = 0; i < view.lamps.size(); ++i) {
        const Light& light = *view.lamps[i].light;
        lightPlace[i] = {view.Relative(light.Owner().PrecisePosition()), 1 / Square(light.range)};
        lightColor[i] = AsLight(light.color, std::sqrt(light.intensity) * LampGain);
        lightColor[i].w = 1;
        if (light.type != LightType::Spot) continue;
        const float edge = std::cos(light.spotAngle / 2 * DegToRad);
        const float sharpness = 1 / std::max(std::cos(light.innerSpotAngle / 2 * DegToRad) - edge, 1e-3f);
        lightAxis[i] = {light.Owner().Forward() * sharpness, 0};
        lightColor[i].w = -edge * sharpness;
    }
}

}  // namespace Engine
