/*
 * Turns the quality level and the manual choices into the state of the renderer: pipeline,
 * resolution, frame rate, post effects and cameras. Each run starts again from the authored
 * pipeline, so limits do not pile up and a higher level can restore what a lower one cut. A manual
 * choice, where there is one, goes before the rule for the level or device. The render scale has
 * two factors, a base from settings and screen and an automatic one, so that the second can change
 * without rebuilding the pipeline.
 */
#include "game/graphics/GraphicsOptions.h"

#include "engine/render/Camera.h"
#include "engine/render/PostVolume.h"
#include "engine/render/Quality.h"
#include "engine/system/Device.h"
#include "engine/system/Screen.h"
#include "game/core/RailwayGame.h"
#include "game/core/SettingsState.h"
#include "game/graphics/GraphicsAssets.h"

namespace Railway::Game {
namespace {

constexpr const char* CopySuffix = " (runtime)";

constexpr float LowestScale = 0.5f, MinimalScale = 0.7f;
constexpr float ShortSidePixels[] = {720, 900, 1080};  ///< that the world is drawn at, by `Quality`

// Metres
constexpr float DefaultShadowDistance = 60, MobileShadowDistance = 80;
constexpr float DesktopShadowDistance[] = {100, 100, 150};  ///< by `Quality`
constexpr float NearestClip = 0.25f;

constexpr int LowRamShadowResolution = 1024;
constexpr int MobileLights = 4, DesktopLights = 8;
constexpr float VolumePriority = 10;
constexpr float BloomClamp = 3;

/// A phone's tiled GPU pays dearly for multisampling, so a phone gets it only when asked for by hand, and at High the
/// cheaper FXAA in its place.
bool MobileFxaa() {
    return Device::IsMobile() && !GraphicsOptions::Minimal() &&
           GraphicsOptions::Quality() == GraphicsOptions::HighValue;
}

// The limits only ever lower what was authored: 200 m becomes 150 on a desktop at High and 80 on a
// phone. A distance of 1 or less counts as not authored and starts from 60.
void TuneShadows(PipelineSettings& pipeline) {
    const bool mobile = Device::IsMobile();
    const int quality = GraphicsOptions::Quality();
    const float authored = pipeline.shadowDistance > 1 ? pipeline.shadowDistance : DefaultShadowDistance;
    const float limit = mobile ? MobileShadowDistance : DesktopShadowDistance[quality];
    pipeline.shadowDistance = GraphicsOptions::ShadowsOn() ? std::min(authored, limit) : 0;
    pipeline.shadowCascades =
        !mobile && quality == GraphicsOptions::HighValue ? Clamp(pipeline.shadowCascades, 1, 2) : 1;
    if (GraphicsOptions::LowRamDevice())
        pipeline.shadowResolution = std::min(pipeline.shadowResolution, LowRamShadowResolution);
}

// Works on a copy, so that the new name does not reach the loaded profile.
std::shared_ptr<PostProfile> RuntimePostFx(const PostProfile& source) {
    const auto copy = std::make_shared<PostProfile>(source);
    copy->name += CopySuffix;
    if (copy->bloom) copy->bloom->clamp = BloomClamp;
    return copy;
}

}  // namespace

// This and the two getters below report what is in force, after limits and automatic scaling, not
// what the player saved.
float GraphicsOptions::RenderScaleNow() {
    return Engine::Quality::Pipeline.renderScale;
}

int GraphicsOptions::MsaaNow() {
    return Engine::Quality::Pipeline.msaa;
}

bool GraphicsOptions::HdrNow() {
    return Engine::Quality::Pipeline.hdr;
}

void GraphicsOptions::SetAutoScale(float factor) {
    factor = Clamp(factor, LowestAutoScale, 1);
    // Spares the pipeline a write when the factor has not really changed.
    if (Approximately(factor, autoScale)) return;
    autoScale = factor;
    if (Instance) Instance->ApplyRenderScale();
}

void GraphicsOptions::ApplyQuality() {
    const auto authored = GraphicsAssets::Pipeline(Quality());
    // Without an authored pipeline the defaults of the type are used.
    const PipelineSettings source = authored ? *authored : PipelineSettings();
    Engine::Quality::Pipeline = EffectivePipeline(source);
    // The new pipeline still carries the authored scale, so the base has to be worked out and
    // applied right after it.
    baseScale = BaseScale(source.renderScale);
    ApplyRenderScale();

    Engine::Quality::TextureMipLimit = TextureLevel();
    Engine::Quality::AnisotropicFiltering = Quality() > LowValue;
    Engine::Quality::Shadows = ShadowsOn();

    Screen::TargetFrameRate = FpsLimit() > 0 ? FpsLimit() : UncappedFrameRate();
    // Uncapped, a desktop keeps the vertical sync that it has.
    if (FpsLimit() != 0 || Device::IsMobile()) Screen::VSync = false;
}

int GraphicsOptions::UncappedFrameRate() {
    constexpr int FastestPhoneScreen = 120;
    return Device::IsMobile() ? FastestPhoneScreen : -1;
}

// Takes its own copy of the settings and changes that, which leaves the source as authored.
PipelineSettings GraphicsOptions::EffectivePipeline(PipelineSettings pipeline) {
    const SettingsState& s = Settings();
    pipeline.name += CopySuffix;
    if (Minimal() || Device::IsMobile()) pipeline.msaa = 1;
    // Comes after the line above so that a choice by hand wins even on a phone or at minimal. Here
    // 1 is a choice too, meaning off; 0 or less is none.
    if (s.gfxMsaa > 0) pipeline.msaa = s.gfxMsaa;
    // Negative means not chosen: the authored value then holds, except at minimal.
    pipeline.hdr = s.gfxHdr >= 0 ? s.gfxHdr == 1 : pipeline.hdr && !Minimal();
    pipeline.maxLights = std::min(pipeline.maxLights, Device::IsMobile() ? MobileLights : DesktopLights);
    TuneShadows(pipeline);
    return pipeline;
}

// A scale set by hand ignores the screen. Otherwise a dense screen is brought down to the pixels
// wanted: a short side of 1440 with 1080 to aim for gives 0.75. The target can lower the scale but
// never raise it.
float GraphicsOptions::BaseScale(float authored) {
    if (Settings().gfxScale > 0) return Clamp(Settings().gfxScale, LowestScale, 1);
    const float scale = Minimal() ? MinimalScale : authored;
    const float target = ShortSidePixels[Quality()];
    const float shortSide = std::min(Screen::Size().x, Screen::Size().y);
    return shortSide > target ? std::min(scale, std::max(LowestScale, target / shortSide)) : scale;
}

// The automatic factor stops at 0.5: a base of 0.6 times 0.8 would be 0.48 and becomes 0.5. A base
// already below 0.5 is its own floor and stays unchanged.
float GraphicsOptions::ScaledByAuto(float baseScale) {
    return std::max(std::min(baseScale, LowestScale), autoScale * baseScale);
}

void GraphicsOptions::ApplyRenderScale() const {
    // There is no base until `ApplyQuality` has run; a factor set before that is kept and used
    // then.
    if (baseScale) Engine::Quality::Pipeline.renderScale = ScaledByAuto(*baseScale);
}

void GraphicsOptions::ApplyPostFx() {
    // The volume is built when the effects are first wanted, and afterwards only switched on and
    // off. If no profile is found, the next call tries again.
    if (PostProcessing() && !volume) {
        if (const auto profile = GraphicsAssets::PostFx()) {
            volume = &Owner().AddChild("PostFX Volume").Add<PostVolume>();
            volume->priority = VolumePriority;
            volume->profile = RuntimePostFx(*profile);
        }
    }
    if (volume) volume->SetEnabled(PostProcessing());
    // Set before the cameras are fitted, because `Fit` reads it. Multisampling chosen by hand,
    // even as off, rules FXAA out.
    fxaa = MobileFxaa() && Settings().gfxMsaa <= 0;
    ApplyCameras();
}

void GraphicsOptions::ApplyCameras() {
    for (Camera* camera : Camera::All()) Fit(*camera);
}

// Shadows are switched for all cameras at once: a camera copied from one that had its own switch off would never get
// them back.
void GraphicsOptions::Fit(Camera& camera) const {
    // Cameras that draw into a texture or without perspective keep their own clipping and effects.
    if (!RailwayGame::IsReady() || camera.target || camera.orthographic) return;
    camera.farClip = DrawDistance();
    camera.nearClip = std::max(camera.nearClip, NearestClip);
    // The photo camera gets the effects even when the player has them off.
    camera.postProcessing = PostProcessing() || PhotoCamera == &camera;
    camera.antialiasing = camera.postProcessing && fxaa ? Antialiasing::Fxaa : Antialiasing::None;
}

}  // namespace Railway::Game
