/*
 * Works out how far things are drawn and passes it to the cameras, fog, trees and terrain. The
 * draw distance comes from the settings unless a photo distance overrides it, and the other ranges
 * are limited by it or derived from it. Setters store a value and then have it applied; the photo
 * distance and the weather's fog live outside the settings. The fog and basemap code overwrites
 * engine values, so it first remembers the authored ones that it needs again.
 */
#include "game/graphics/GraphicsOptions.h"

#include "engine/render/Environment.h"
#include "engine/render/Quality.h"
#include "engine/render/Terrain.h"
#include "engine/system/Device.h"
#include "game/core/SettingsState.h"
#include "game/world/FarForest.h"
#include "game/world/TreeInstancer.h"

namespace Railway::Game {
namespace {

// Metres
constexpr float DistanceStep = 50;
constexpr float ShortGrass = 40, MobileGrass = 80, LongGrass = 160;
constexpr float FarForestOverlap = 25;  ///< with the last real trees, so that no gap opens between the two
constexpr float MinimalBasemap = 120;

// Above minimal the bias runs with the detail level: 0.5 gives 1.35.
constexpr float MinimalLodBias = 0.5f, LowestLodBias = 0.7f, HighestLodBias = 2;
constexpr float PixelErrors[] = {40, 20, 12, 7};           ///< by `UiLevel`
constexpr float GrassDensities[] = {0.35f, 0.65f, 0.85f};  ///< by `Quality`
constexpr float MobileGrassDensity = 0.7f;

// Where the fog ends, as shares of the draw distance and then of that; where it starts, as a share of its end.
constexpr float ClearFogEnd = 0.97f, ThickFogEnd = 0.22f;
constexpr float EarliestFogStart = 0.65f, LatestFogStart = 0.85f, ThickFogStart = 0.02f;
constexpr float SmallestFogChange = 0.002f;

// Rounds first and clamps second, so that a limit which is no multiple of 50 still holds. 1030
// becomes 1050 if the limits allow it.
float Stepped(float meters, float most) {
    return Clamp(Round(meters / DistanceStep) * DistanceStep, GraphicsOptions::MinDistance, most);
}

}  // namespace

// A saved value under the minimum means that none was chosen. The cap is applied on reading, so
// the saved number itself stays as it was.
float GraphicsOptions::SettingsDistance() {
    const float saved = Settings().drawDistanceM;
    return saved >= MinDistance ? std::min(saved, MaxDistanceNow()) : DefaultDistanceM;
}

float GraphicsOptions::DrawDistance() {
    return photoDistance >= MinDistance ? photoDistance : SettingsDistance();
}

// Zero or less lets the trees follow the draw distance; a chosen distance never reaches beyond it.
float GraphicsOptions::TreeSetting() {
    const float saved = Settings().gfxTreeDist;
    return saved > 0 ? Clamp(saved, TreeMin, DrawDistance()) : DrawDistance();
}

float GraphicsOptions::GrassDistance(float detailLevel) {
    return Lerp(ShortGrass, LongGrass, detailLevel);
}

// A phone whose detail was never set gets a fixed length instead of one from the detail level,
// which would give 100 m at 0.5.
float GraphicsOptions::GrassDistanceNow() {
    if (Device::IsMobile() && Settings().detailLevel < 0) return Quality() == LowValue ? ShortGrass : MobileGrass;
    return GrassDistance(DetailLevel());
}

// `LowRamDevice` replaces the index, not the density, so such a phone gets 0.35 at any quality.
// Other phones are capped at 0.7.
float GraphicsOptions::GrassDensity() {
    const float density = GrassDensities[LowRamDevice() ? LowValue : Quality()];
    return Device::IsMobile() ? std::min(density, MobileGrassDensity) : density;
}

void GraphicsOptions::SetDistance(float meters) {
    Change([meters](SettingsState& s) { s.drawDistanceM = Stepped(meters, MaxDistanceNow()); },
           &GraphicsOptions::ApplyDistance);
}

void GraphicsOptions::SetDetail(float level) {
    Change([level](SettingsState& s) { s.detailLevel = Clamp01(level); }, &GraphicsOptions::ApplyDistance);
}

// Zero or less ends the override. Any positive value is raised to at least the minimum, which is
// what `DrawDistance` takes as the sign that an override is set.
void GraphicsOptions::SetPhotoDistance(float meters) {
    photoDistance = meters > 0 ? Stepped(meters, PhotoMaxDistance) : 0;
    if (Instance) Instance->ApplyDistance();
}

void GraphicsOptions::SetWeatherFog(float amount) {
    amount = Clamp01(amount);
    // Compared with the last amount accepted, so a slow change is not lost: its small steps add up
    // until they count.
    if (std::abs(amount - weatherFog) < SmallestFogChange) return;
    weatherFog = amount;
    if (Instance) Instance->ApplyFog();
}

void GraphicsOptions::ApplyDistance() {
    ApplyCameras();
    ApplyFog();
    Engine::Quality::LodBias = Minimal() ? MinimalLodBias : Lerp(LowestLodBias, HighestLodBias, DetailLevel());
    // Must come before the terrains, which read the tree distance set here.
    ApplyTrees();
    for (Terrain* terrain : Terrain::Active()) ApplyTerrain(*terrain);
}

void GraphicsOptions::ApplyFog() {
    FogSettings& fog = Environment::Fog;
    if (!fog.enabled) return;
    // Taken once, before the lines below overwrite the authored fog; a later run would otherwise
    // measure its own result.
    if (!fogStartRatio) fogStartRatio = Clamp(fog.end > 1 ? fog.start / fog.end : 0, EarliestFogStart, LatestFogStart);
    // At a draw distance of 1000 the fog ends at 970 in clear weather, just short of the cameras'
    // far clip, and at about 213 when the weather is thickest.
    fog.end = DrawDistance() * ClearFogEnd * Lerp(1, ThickFogEnd, weatherFog);
    fog.start = fog.end * Lerp(*fogStartRatio, ThickFogStart, weatherFog);
}

void GraphicsOptions::ApplyTrees() {
    const bool instanced = TreeInstancer::Active();
    const Ref<FarForest>& farForest = FarForest::Instance;
    // With nothing to stand in for them, the terrain's trees have to reach the fog.
    treeDistance = instanced || farForest ? TreeSetting() : DrawDistance();
    if (!farForest) return;
    farForest->SetVisible(!instanced);
    // Trees that end at 300 m let the far forest begin at 275.
    if (!instanced) farForest->Apply(treeDistance - FarForestOverlap, DrawDistance());
}

void GraphicsOptions::ApplyTerrain(Terrain& terrain) {
    const float far = DrawDistance();
    const bool instanced = TreeInstancer::Active();
    // Instanced trees are not drawn by the terrain as well.
    terrain.treeDistance = instanced ? 0 : treeDistance;
    terrain.grassDistance = GrassOn() ? std::min(GrassDistanceNow(), LowRamDevice() ? ShortGrass : far) : 0;
    terrain.grassDensity = GrassOn() ? GrassDensity() : 0;
    // One switch covers grass and trees, so it stays on while the terrain has either of them to
    // draw.
    terrain.drawTreesAndFoliage = GrassOn() || !instanced;

    // Kept from the first terrain that comes by and used for the later ones too. Reading it afresh
    // would pick up the shortened value and never let it grow back.
    if (!basemapDistance) basemapDistance = terrain.basemapDistance;
    terrain.basemapDistance = std::min(*basemapDistance > 0 ? *basemapDistance : far, Minimal() ? MinimalBasemap : far);
    terrain.pixelError = PixelErrors[UiLevel()];
}

}  // namespace Railway::Game
