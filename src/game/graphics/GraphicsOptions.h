#pragma once

#include "game/Prelude.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Engine {
class Camera;
class PostVolume;
class Terrain;
struct PipelineSettings;
}  // namespace Engine

namespace Railway::Game {

struct SettingsState;

/// The one place where graphics quality is decided: a preset, the player's overrides on top of it, and what the
/// device can bear. The statics answer from the saved settings; the component carries the answers to the renderer.
///
/// Quality comes in three scales. The *stored* value is 3 minimal, 0 low, 1 medium, 2 high, because minimal came last;
/// `UiLevel` puts those in order, 0 to 3; `Quality` is 0 to 2, with minimal counted as low.
///
/// Until the game is ready the getters answer as for medium, and the setters of saved settings do nothing.
class GraphicsOptions final : public Component {
public:
    // Stored quality values, which are also the device tiers. Ultra is reserved, and reads as high.
    static constexpr int LowValue = 0, MediumValue = 1, HighValue = 2, MinimalValue = 3, UltraValue = 4;
    static constexpr int DefaultQuality = MediumValue;
    static constexpr int MaxUiLevel = 3;
    static constexpr int TierVersion = 4;  ///< of the rules in `DetectTier`

    // Metres
    static constexpr float MinDistance = 300, MaxDistance = 1000, DefaultDistanceM = 1000;
    static constexpr float HeavyDistance = 1000;  ///< the settings warn above it
    static constexpr float PhotoMaxDistance = 3000;
    static constexpr float TreeMin = 100, TreeMax = 1000;
    static constexpr float UltraPresetDistance = 2000;  ///< of the reserved ultra level, which no menu offers

    static constexpr float LowestAutoScale = 0.6f;
    /// Cameras made or switched on later are fitted within this many real seconds.
    static constexpr float CameraPassSeconds = 0.5f;

    static inline Ref<GraphicsOptions> Instance;
    /// Keeps its post effects even while they are switched off, for colour grading.
    static inline Ref<Camera> PhotoCamera;

    // Presets

    static int Quality();
    static bool Minimal();
    static int UiLevel();
    /// Orders stored values from the cheapest up, and back.
    static int Rank(int stored);
    static int FromRank(int rank);
    static float PresetDistance(int uiLevel);
    static bool PresetPost(int uiLevel);
    /// Drops every override.
    static void ApplyPreset(int uiLevel);
    /// Keeps the overrides.
    static void SetQuality(int stored);

    // Overrides

    static void SetCustom(const std::function<void(SettingsState&)>& change);
    static void SetPostProcessing(bool on);
    /// Some item that the graphics screen offers is set by hand.
    static bool HasManual();
    /// Anything at all differs from the preset.
    static bool HasCustom();

    // What is in force

    static bool PostProcessing();
    static bool ShadowsOn();
    static bool GrassOn();
    static int TextureLevel();  ///< 0 full, 1 half, 2 quarter resolution
    static int FpsLimit();      ///< 0 for none
    /// The frame rate that counts as smooth.
    static int TargetFps();
    /// The screen's frame rate when there is no limit.
    static int UncappedFrameRate();
    static float DetailLevel();  ///< 0..1
    static float RenderScaleNow();
    static int MsaaNow();
    static bool HdrNow();

    /// The factor that `AutoResolution` lays on the render scale.
    static float AutoScale() { return autoScale; }
    static void SetAutoScale(float factor);

    // Distances, in metres

    static float SettingsDistance();
    /// Photo mode's while it has set one, otherwise the player's.
    static float DrawDistance();
    static float MaxDistanceNow() { return MaxDistance; }
    static float HeavyDistanceNow() { return HeavyDistance; }
    static float TreeMaxNow() { return TreeMax; }
    static float TreeSetting();
    /// As applied last.
    static float TreeDistance() { return treeDistance; }
    static float GrassDistance(float detailLevel);
    static float GrassDistanceNow();

    static void SetDistance(float meters);
    static void SetDetail(float level);
    /// 0 goes back to the player's distance. It is never saved.
    static void SetPhotoDistance(float meters);
    /// 0..1: how far the weather pulls the fog in.
    static void SetWeatherFog(float amount);

    // The device

    static bool Is32Bit();
    static bool LowRamDevice();
    static bool VeryLowRam();
    /// A stored quality value, or -1 for a name that is not known.
    static int GpuTier(std::string_view gpu);
    static int DetectTier();
    /// The first settings of a new game.
    static void ApplyDeviceDefaults(SettingsState& settings);
    /// Brings the loaded game's settings up to the present tier rules, once. True when that lowered the preset.
    static bool MigrateDeviceTier(SettingsState& settings);

    void ApplyAll();
    /// `ApplyAll`, when there is an instance.
    static void Reapply();
    static void ResetStatics();

private:
    void OnWake() override { Instance = this; }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// The saved ones, or a fresh record until the game is ready.
    static const SettingsState& Settings();
    /// Changes the saved settings, asks for a save and applies that step again.
    static void Change(const std::function<void(SettingsState&)>& change, void (GraphicsOptions::*apply)());

    void ApplyQuality();
    static PipelineSettings EffectivePipeline(PipelineSettings pipeline);
    static float BaseScale(float authored);
    /// The automatic factor never takes the scale below 0.5, nor a base scale that is already under it.
    static float ScaledByAuto(float baseScale);
    void ApplyRenderScale() const;
    void ApplyPostFx();
    void ApplyCameras();
    void Fit(Camera& camera) const;

    void ApplyDistance();
    void ApplyFog();
    void ApplyTrees();
    void ApplyTerrain(Terrain& terrain);
    static float GrassDensity();

    static inline float autoScale = 1;
    static inline float photoDistance = 0;
    static inline float treeDistance = DefaultDistanceM;
    static inline float weatherFog = 0;

    std::optional<float> baseScale;          ///< of the pipeline in force, before the automatic factor
    float cameraPassIn = CameraPassSeconds;  ///< real seconds to the next fitting of every camera
    bool fxaa = false;
    Ref<PostVolume> volume;
    // The scene's own values, as first seen
    std::optional<float> fogStartRatio;
    std::optional<float> basemapDistance;
};

}  // namespace Railway::Game
