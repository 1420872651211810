/*
 * Sets sun, ambient light, fog and sky for one of four fixed times, then dims them for the
 * weather. Apply picks the preset and the sky and stores them as the base look; ApplyWeather
 * computes the visible values from that base and the last cloud and fog. As it starts from the
 * base each time, repeated weather changes do not add up. Weather set before the first Apply is
 * kept and shown by it.
 */
#include "game/world/TimeOfDay.h"

#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/core/Unlocks.h"

namespace Railway::Game {

// Values for clear weather. The `proc` fields and the atmosphere serve only the tinted copy of the
// scene's sky.
struct TimeOfDay::Preset {
    float sunPitch, sunYaw;
    Color sun;
    AmbientLight ambient;
    Color fog;
    float intensity, shadow;
    float procExposure;
    Color procTint;
    float atmosphereThickness;
};

namespace {

// Measured against the last weather applied, not the last requested, so a slow drift still gets
// through: from 0.5, a step to 0.501 is skipped and 0.503 is applied.
constexpr float SmallestWeatherChange = 0.002f;

// Tint and exposure are written into the copy, which leaves the source material as it was.
std::shared_ptr<Material> CopyOf(const Material& sky) {
    return sky.Copy(sky.name + " (time of day)");
}

/// The colour of fog under a closed sky.
Color Greyed(Color fog, float cloud) {
    // Day fog of 0.6, 0.7, 0.82 has a luminance of about 0.684. Under full cloud that gives about
    // 0.58, 0.60, 0.62, a slightly bluish grey.
    const float luminance = 0.299f * fog.r + 0.587f * fog.g + 0.114f * fog.b;
    return Color{0.96f * luminance, luminance, 1.03f * luminance} * (1 - 0.12f * cloud);
}

}  // namespace

// Rows follow the order of the time constants, and `time` is not checked here, so it must be 0 to
// 3, as Current returns. The table is static, which keeps the pointer in `basePreset` valid.
const TimeOfDay::Preset& TimeOfDay::PresetOf(int time) {
    // clang-format off
    static constexpr std::array<Preset, Count> Presets{{
        {14, 75, {1, 0.8f, 0.6f}, {{0.56f, 0.6f, 0.72f}, {0.6f, 0.53f, 0.46f}, {0.3f, 0.26f, 0.22f}},
         {0.76f, 0.72f, 0.7f}, 0.95f, 0.6f, 1.1f, {0.62f, 0.55f, 0.6f}, 1.3f},
        {40, -35, {1, 0.94f, 0.84f}, {{0.56f, 0.63f, 0.74f}, {0.52f, 0.54f, 0.48f}, {0.32f, 0.29f, 0.22f}},
         {0.6f, 0.7f, 0.82f}, 1.1f, 0.7f, 1.05f, {0.46f, 0.58f, 0.8f}, 0.7f},
        {9, -115, {1, 0.6f, 0.36f}, {{0.5f, 0.46f, 0.56f}, {0.62f, 0.44f, 0.33f}, {0.26f, 0.2f, 0.17f}},
         {0.8f, 0.6f, 0.5f}, 0.9f, 0.55f, 1, {0.7f, 0.45f, 0.4f}, 1.3f},
        {38, 150, {0.55f, 0.65f, 0.95f}, {{0.11f, 0.14f, 0.24f}, {0.08f, 0.1f, 0.15f}, {0.05f, 0.05f, 0.06f}},
         {0.07f, 0.09f, 0.14f}, 0.22f, 0.35f, 0.18f, {0.15f, 0.18f, 0.3f}, 0.7f},
    }};
    // clang-format on
    return Presets[time];
}

// A saved value out of range is clamped: 7 becomes `Night` and -1 becomes `Morning`.
int TimeOfDay::Current() {
    if (!RailwayGame::IsReady() || Unlocks::SafeMode()) return Day;
    return Clamp(RailwayGame::Instance->State().settings.timeOfDay, 0, Count - 1);
}

// The setting is stored first because Apply reads it back through Current. In safe mode the choice
// is saved, but `Day` is still shown.
void TimeOfDay::Set(int index) {
    if (!RailwayGame::IsReady()) return;
    RailwayGame::Instance->State().settings.timeOfDay = Clamp(index, 0, Count - 1);
    RailwayGame::Instance->RequestSave();
    if (Instance) Instance->Apply();
}

// The first component stays; a later one destroys itself.
void TimeOfDay::OnWake() {
    if (Instance) return DestroyNow();
    Instance = this;
}

// Before the game is ready Current gives `Day`, so the saved choice needs another Apply at that
// moment.
void TimeOfDay::OnEnable() {
    RailwayGame::Ready.Add(this, &TimeOfDay::Apply);
}

void TimeOfDay::OnDisable() {
    RailwayGame::Ready.Remove(this, &TimeOfDay::Apply);
}

void TimeOfDay::SetWeather(float cloud, float fog) {
    cloud = Clamp01(cloud);
    fog = Clamp01(fog);
    if (std::max(std::abs(cloud - weatherCloud), std::abs(fog - weatherFog)) < SmallestWeatherChange) return;
    weatherCloud = cloud;
    weatherFog = fog;
    ApplyWeather();
}

void TimeOfDay::Apply() {
    const int time = Current();
    // Only the first run sees the scene's own sky; ChooseSky may then replace it with a copy.
    if (!basePreset) sceneSky = Environment::Sky;
    basePreset = &PresetOf(time);
    baseSun = Environment::ActiveSun();
    if (baseSun) {
        baseSun->Owner().SetRotation(Euler(basePreset->sunPitch, basePreset->sunYaw, 0));
        baseSun->color = basePreset->sun;
    }
    // Must precede the reading of `baseExposure`: for the tinted sky it writes the preset's
    // exposure back, over a value that the weather had dimmed.
    ChooseSky(time);
    baseSky = Environment::Sky;
    baseExposure = baseSky && baseSky->HasProperty("_Exposure") ? baseSky->Get<float>("_Exposure") : 1;
    ApplyWeather();
}

std::shared_ptr<Material> TimeOfDay::CustomSky(int time) const {
    const std::array<const std::shared_ptr<Material>*, Count> skies{&morningSky, &daySky, &eveningSky, &nightSky};
    return time >= 0 && time < Count ? *skies[time] : nullptr;
}

// Each copy is made on first use and reused. With neither a custom sky nor a scene sky, the
// environment keeps what it has.
void TimeOfDay::ChooseSky(int time) {
    if (const std::shared_ptr<Material> custom = CustomSky(time)) {
        if (!skyCopies[time]) skyCopies[time] = CopyOf(*custom);
        if (time < std::ssize(skyExposure)) skyCopies[time]->Set("_Exposure", skyExposure[time]);
        Environment::Sky = skyCopies[time];
    } else if (sceneSky) {
        if (!procSky) procSky = CopyOf(*sceneSky);
        procSky->Set("_SkyTint", basePreset->procTint);
        procSky->Set("_Exposure", basePreset->procExposure);
        procSky->Set("_AtmosphereThickness", basePreset->atmosphereThickness);
        Environment::Sky = procSky;
    }
}

// At full cloud without fog, the day sun falls from 1.1 to 1.1 * 0.45 = 0.495 and its shadow from
// 0.7 to 0.21. For shadows, fog colour and sky exposure the stronger of cloud and fog counts, not
// their sum.
void TimeOfDay::ApplyWeather() {
    if (!basePreset) return;
    const float cloud = weatherCloud, fog = weatherFog;
    if (baseSun) {
        baseSun->intensity = basePreset->intensity * (1 - 0.55f * cloud) * (1 - 0.3f * fog);
        baseSun->shadowStrength = basePreset->shadow * (1 - 0.7f * std::max(cloud, fog));
    }
    const AmbientLight& ambient = basePreset->ambient;
    const float dimming = 1 - 0.2f * cloud;
    Environment::Ambient = {ambient.sky * dimming, ambient.equator * dimming, ambient.ground * dimming};
    Environment::Fog.color = Lerp(basePreset->fog, Greyed(basePreset->fog, cloud), std::max(fog, 0.6f * cloud));
    if (baseSky) baseSky->Set("_Exposure", baseExposure * (1 - 0.4f * Clamp01(std::max(cloud, 0.8f * fog))));
}

}  // namespace Railway::Game
