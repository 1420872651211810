/*
 * Answers what graphics settings are in force by laying the player's saved overrides over a
 * preset, with limits for memory and frame rate. Setters go through `Change`, which edits the
 * saved record, asks for a save and runs one apply step on the component, if there is one. The
 * component applies everything once the game is ready, and fits the cameras again at intervals.
 */
#include "game/graphics/GraphicsOptions.h"

#include "engine/render/Camera.h"
#include "engine/system/Device.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/graphics/MemoryGuard.h"

namespace Railway::Game {
namespace {

const StartupHook resetHook(StartupHook::Reset, &GraphicsOptions::ResetStatics);

constexpr float PresetDistances[] = {300, 500, 750, 1000};  ///< metres, by `UiLevel`
constexpr float PresetDetail[] = {0.35f, 0.55f, 0.75f};     ///< by `Quality`
constexpr int PresetFps[] = {30, 60, 60};                   ///< by `Quality`
constexpr int SmoothFps = 60;
/// What the menus offer as a cap, besides none. A save edited or damaged below it could hold the game at a frame a
/// second, with menus too slow to undo it.
constexpr int LowestFpsLimit = 30, HighestFpsLimit = 60;
constexpr int FullTextures = 0, HalfTextures = 1, QuarterTextures = 2;

/// A saved switch is 1, 0, or negative to follow the preset.
bool Switch(int saved, bool byPreset) {
    // Only 1 means on; a stray 2 reads as off, not as the preset.
    return saved >= 0 ? saved == 1 : byPreset;
}

}  // namespace

void GraphicsOptions::ResetStatics() {
    // Puts the statics back to the initial values in the header, so the two have to stay in step.
    Instance = nullptr;
    PhotoCamera = nullptr;
    autoScale = 1;
    photoDistance = weatherFog = 0;
    treeDistance = DefaultDistanceM;
}

void GraphicsOptions::OnEnable() {
    RailwayGame::Ready.Add(this, &GraphicsOptions::ApplyAll);
}

void GraphicsOptions::OnStart() {
    // Covers a component that starts after the game became ready; the `Ready` handler covers the
    // other order.
    if (RailwayGame::IsReady()) ApplyAll();
}

void GraphicsOptions::OnDisable() {
    RailwayGame::Ready.RemoveAll(this);
}

void GraphicsOptions::OnUpdate() {
    // Runs down even before the game is ready, so an overdue camera pass happens on the first
    // update after that.
    cameraPassIn -= Time::RealDelta();
    if (cameraPassIn > 0 || !RailwayGame::IsReady()) return;
    ApplyCameras();
    cameraPassIn = CameraPassSeconds;
}

void GraphicsOptions::ApplyAll() {
    ApplyQuality();
    ApplyDistance();
    ApplyPostFx();
}

void GraphicsOptions::Reapply() {
    if (Instance) Instance->ApplyAll();
}

const SettingsState& GraphicsOptions::Settings() {
    // Static, because the caller gets a reference to it.
    static const SettingsState fresh;
    return RailwayGame::IsReady() ? RailwayGame::Instance->State().settings : fresh;
}

void GraphicsOptions::Change(const std::function<void(SettingsState&)>& change, void (GraphicsOptions::*apply)()) {
    if (!RailwayGame::IsReady()) return;
    change(RailwayGame::Instance->State().settings);
    RailwayGame::Instance->RequestSave();
    // Without an instance the change is still saved, and `OnStart` applies it later.
    if (Instance) (*Instance.*apply)();
}

// Presets

int GraphicsOptions::Quality() {
    // Medium and any unknown value end in the default.
    switch (Settings().graphicsQuality) {
    case MinimalValue:
    case LowValue: return LowValue;
    case UltraValue:
    case HighValue: return HighValue;
    default: return DefaultQuality;
    }
}

bool GraphicsOptions::Minimal() {
    return Settings().graphicsQuality == MinimalValue;
}

int GraphicsOptions::UiLevel() {
    // Minimal has to be tested first, since `Quality` reports it as low and would give 1.
    return Minimal() ? 0 : Quality() + 1;
}

int GraphicsOptions::Rank(int stored) {
    // Stored 3, 0, 1, 2 and 4 become 0, 1, 2, 3 and 4; `FromRank` reverses this.
    return stored == MinimalValue ? 0 : stored == UltraValue ? stored : stored + 1;
}

int GraphicsOptions::FromRank(int rank) {
    return rank <= 0 ? MinimalValue : rank > MaxUiLevel ? UltraValue : rank - 1;
}

float GraphicsOptions::PresetDistance(int uiLevel) {
    return uiLevel > MaxUiLevel ? UltraPresetDistance : PresetDistances[std::max(uiLevel, 0)];
}

bool GraphicsOptions::PresetPost(int uiLevel) {
    // Post effects start at level 3 on mobile and at level 2 elsewhere.
    return uiLevel >= Rank(Device::IsMobile() ? HighValue : MediumValue);
}

void GraphicsOptions::ApplyPreset(int uiLevel) {
    // Level 2, for example, stores medium and 750 metres, with post effects on unless the device
    // is mobile. The clamp keeps ultra out of reach here.
    SetCustom([level = Clamp(uiLevel, 0, MaxUiLevel)](SettingsState& s) {
        s.graphicsQuality = FromRank(level);
        s.drawDistanceM = PresetDistance(level);
        s.postProcessing = PresetPost(level);
        // Negative values follow the preset. For `gfxScale` it is 0 that means no override.
        s.gfxShadows = s.gfxTextures = s.gfxGrass = s.gfxFps = s.gfxHdr = s.gfxMsaa = -1;
        s.gfxTreeDist = s.detailLevel = -1;
        s.gfxScale = 0;
    });
}

void GraphicsOptions::SetQuality(int stored) {
    SetCustom([stored](SettingsState& s) {
        s.graphicsQuality = Clamp(stored, LowValue, MinimalValue);
        // Choosing another quality later does not switch them on again.
        if (stored == MinimalValue) s.postProcessing = false;
    });
}

// Overrides

void GraphicsOptions::SetCustom(const std::function<void(SettingsState&)>& change) {
    if (change) Change(change, &GraphicsOptions::ApplyAll);
}

void GraphicsOptions::SetPostProcessing(bool on) {
    Change([on](SettingsState& s) { s.postProcessing = on; }, &GraphicsOptions::ApplyPostFx);
}

bool GraphicsOptions::HasManual() {
    const SettingsState& s = Settings();
    // For the switches, textures and frame cap 0 is a choice of its own, so it counts as manual;
    // for the other three only values above 0 do.
    return s.gfxHdr >= 0 || s.gfxMsaa > 0 || s.gfxScale > 0 || s.gfxShadows >= 0 || s.gfxTextures >= 0 ||
           s.gfxGrass >= 0 || s.gfxFps >= 0 || s.gfxTreeDist > 0;
}

bool GraphicsOptions::HasCustom() {
    if (!RailwayGame::IsReady()) return false;
    // On medium, whose preset is 750 metres, a distance of 900 is enough to count as custom.
    return HasManual() || Settings().detailLevel >= 0 || PostProcessing() != PresetPost(UiLevel()) ||
           !Approximately(SettingsDistance(), PresetDistance(UiLevel()));
}

// What is in force

bool GraphicsOptions::PostProcessing() {
    return Settings().postProcessing;
}

bool GraphicsOptions::ShadowsOn() {
    return Switch(Settings().gfxShadows, Quality() > LowValue);
}

bool GraphicsOptions::GrassOn() {
    return Switch(Settings().gfxGrass, !Minimal() && !VeryLowRam());
}

int GraphicsOptions::TextureLevel() {
    const SettingsState& s = Settings();
    const int shortOfMemory = VeryLowRam() ? QuarterTextures : HalfTextures;
    // Each later step outranks the one before: preset and RAM, the saved low-memory flag, then the
    // player's choice.
    int level = Minimal() || LowRamDevice() ? HalfTextures : FullTextures;
    if (s.lowMemoryDevice) level = shortOfMemory;
    if (s.gfxTextures >= 0) level = s.gfxTextures;
    // A higher level means smaller textures, so pressure can only reduce them: full becomes half,
    // or quarter with very low RAM, while a chosen quarter stays.
    return MemoryGuard::Pressure() ? std::max(level, shortOfMemory) : level;
}

int GraphicsOptions::FpsLimit() {
    const int saved = Settings().gfxFps;
    if (saved < 0) return PresetFps[Quality()];
    // 0 stays uncapped; otherwise a saved 1 becomes 30 and 144 becomes 60.
    return saved == 0 ? 0 : Clamp(saved, LowestFpsLimit, HighestFpsLimit);
}

int GraphicsOptions::TargetFps() {
    // A cap of 30 makes 30 the target; without a cap it is 60.
    return FpsLimit() > 0 ? std::min(FpsLimit(), SmoothFps) : SmoothFps;
}

float GraphicsOptions::DetailLevel() {
    const float saved = Settings().detailLevel;
    // A saved 1.4 counts as 1, and a negative value on medium gives 0.55.
    return saved >= 0 ? Clamp01(saved) : PresetDetail[Quality()];
}

}  // namespace Railway::Game
