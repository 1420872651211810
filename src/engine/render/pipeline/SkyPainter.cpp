/*
 * Derives the sky's colours from its material and the sun, then paints a full-screen sky and a
 * drifting cloud mesh over it. Describe has to run before Draw, since the clouds are tinted with
 * the horizon and zenith it leaves in the uniforms.
 */
#include "engine/render/pipeline/SkyPainter.h"

#include <GLES3/gl3.h>

#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/pipeline/Clouds.h"
#include "engine/render/pipeline/FullScreen.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr Vec3 ClearBlue{0.17f, 0.45f, 0.9f};
constexpr Vec3 TintToZenith{0.44f, 0.9f, 1.12f};  ///< air scatters blue most
constexpr float TintShare = 0.5f;
constexpr Vec3 HorizonGlow{1.2f, 1.22f, 1.15f};  ///< under a clear sky the sun lights the haze up
constexpr float StarsBelowExposure = 0.5f;
constexpr double CloudDrift = 0.06;  ///< degrees a second

/// 0 by day, 1 at night.
float Darkness(const Material& sky) {
    // The range runs downwards: an exposure of 0.5 gives 0, 0.35 gives 0.5 and 0.2 gives 1.
    return InverseLerp(StarsBelowExposure, 0.2f, sky.exposure);
}

Vec3 SunColor(const View& view) {
    // Black without a sun, which also blacks out the glow and the disc.
    return view.sun ? Rgb(view.sun->color) : Vec3();
}

}  // namespace

void SkyPainter::Describe(const Material& sky, const View& view, FrameUniforms& uniforms) {
    const Vec3 clear = Lerp(ClearBlue, Rgb(sky.skyTint) * TintToZenith, TintShare) * sky.exposure;
    const float thickness = Clamp(sky.atmosphereThickness, 0.1f, 3);
    // Scales what is already there, so the horizon must be filled beforehand and Describe run once
    // per filling.
    uniforms.horizon *= Vec4(HorizonGlow, 1);
    // The fourth component grows with the air's thickness: 0.47 at a thickness of 1, 1.11 at the
    // limit of 3.
    uniforms.zenith = {clear, 0.15f + 0.32f * thickness};
    uniforms.sunGlow = {SunColor(view) * (0.2f * thickness * std::min(sky.exposure, 1.f)), 1};
}

void SkyPainter::Draw(const Material& sky, const View& view, const FrameUniforms& uniforms, RenderStats& stats) {
    // Neither state is restored here; SurfacePainter sets both again with the first material it
    // applies.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);

    const float stars = Darkness(sky);
    // The variant with stars is used only once the exposure has dropped below StarsBelowExposure.
    Gl::Program& program = stars > 0 ? night : day;
    program.Use();
    // Stretches the picture's corner (1, 1, 1) to the view's half slopes before turning it with
    // the camera.
    program.Set("toRay", Compose({}, view.rotation, {view.halfSlope, 1}));
    program.Set("disc",
                Vec4(Lerp(SunColor(view), Vec3(1), view.sun ? 0.4f : 0) * Lerp(0.6f, 0.9f, Darkness(sky)), stars));
    DrawFullScreen(stats);
    DrawClouds(sky, view, uniforms, stats);
}

void SkyPainter::DrawClouds(const Material& sky, const View& view, const FrameUniforms& uniforms, RenderStats& stats) {
    const float brightness = std::min(sky.exposure, 1.f);
    const Vec3 air = Lerp(Vec3(uniforms.horizon), Vec3(uniforms.zenith), 0.3f);
    const Vec3 shady = Lerp(air, Vec3(0.92f * brightness), 0.4f);
    // Sunlit sides go from 0.08 of their colour in the dark to 1.06 in full daylight.
    const Vec3 sunny = Lerp(Vec3(1), SunColor(view), 0.55f) * (0.08f + 0.98f * brightness);
    cloudProgram.Use();
    cloudProgram.Set("sunnySide", Vec4(sunny, 1));
    cloudProgram.Set("shadySide", Vec4(shady, 0.97f));

    // Wrapped in double precision before narrowing, so the motion stays smooth after long running.
    // A full turn takes 6000 seconds.
    const auto heading = static_cast<float>(std::fmod(Time::PreciseNow() * CloudDrift, 360));
    const Gl::Instance pose = Gl::Instance::Of(glm::mat3_cast(Euler(0, heading, 0)), {});
    cloudPose.Upload({&pose, 1});
    const Mesh& clouds = Clouds();
    clouds.Geometry().Draw(clouds.Range(0, 1), cloudPose, 0, 1);
    stats.CountDraw(clouds.TriangleCount());
    ++stats.stateChanges;
}

}  // namespace Engine
