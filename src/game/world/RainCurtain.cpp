/*
 * Shows rain as particles over the camera and plays its loop. `Show` stops both in dry weather;
 * otherwise it finds the camera and, four times a second, whether that is under a roof.
 * `ShowDrops` and `PlayLoop` use the stored answer, so the check comes before them. They set rate
 * and volume anew on each call, and so follow the rain and the settings.
 */
#include "game/world/RainCurtain.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/sound/AudioSource.h"
#include "game/audio/PlayerVolume.h"
#include "game/audio/ProceduralSounds.h"
#include "game/track/RuntimeMaterials.h"
#include "game/trains/RailVehicle.h"
#include "game/world/ByQuality.h"

namespace Railway::Game {

namespace {

constexpr float Dry = 0.001f;
constexpr float CurtainHeight = 14, CurtainLead = 10;  ///< metres above and ahead of the camera
constexpr float MinimalShare = 0.4f;                   ///< of the drops, on the minimal preset
constexpr float RoofInterval = 0.25f;                  ///< real seconds
constexpr float RoofFrom = 0.3f, RoofReach = 40;       ///< metres above the camera
constexpr float RoofMuffling = 0.35f;

// Picks the camera of greatest depth, or the first found if several share it. Those with a target
// of their own or without perspective do not count.
const Camera* RainCamera() {
    const Camera* deepest = nullptr;
    for (const Camera* camera : Camera::All()) {
        if (camera->target || camera->orthographic) continue;
        if (!deepest || camera->depth > deepest->depth) deepest = camera;
    }
    return deepest;
}

/// A cab's own roof does not count: from the cab the rain is still seen to fall.
bool IsUnderRoof(Vec3 point) {
    const CastFilter roofs{.ignore = [](const Collider& collider) {
        return collider.Owner().Get<TerrainCollider>() || collider.Owner().GetInParents<RailVehicle>();
    }};
    return Physics::Raycast({point + Axis::Up * RoofFrom, Axis::Up}, RoofReach, roofs).has_value();
}

/// A soft streak, brightest in its middle.
std::shared_ptr<Material> DropMaterial() {
    Image streak(8, 32);
    for (int y = 0; y < streak.height; ++y) {
        for (int x = 0; x < streak.width; ++x) {
            // Distance of the pixel's centre from the middle, 0 to 1 on each axis. The first of
            // the 8 columns gives 0.875, which leaves it an eighth of the opacity, so the edges
            // stay faint.
            const Vec2 offCenter = glm::abs((Vec2(x, y) + 0.5f) / Vec2(streak.width, streak.height) * 2.f - 1.f);
            streak.At(x, y) = Color::White.WithAlpha((1 - Square(offCenter.y)) * (1 - offCenter.x));
        }
    }
    auto material = RuntimeMaterials::Unlit(Color::White, "Rain drop");
    material->texture = Texture::Create("Rain drop", streak);
    return material;
}

// At 20 m/s for 1.1 s a drop covers 22 m, from 14 m above the camera to 8 m below it. At 2400
// drops a second about 2640 are alive at once, within the limit of 4000.
ParticleSystem& MakeDrops(Object& owner) {
    const ParticleSettings settings{
        .duration = 1,
        .maxParticles = 4000,
        .shape = EmitterShape::Box,
        .boxSize = {46, 46, 1},
        .lifetime = 1.1f,
        .speed = 20,
        .size = 0.035f,
        .color = Color{0.78f, 0.82f, 0.88f, 0.45f},
        .stretched = true,
        .velocityScale = 0.045f,
        .lengthScale = 1,
    };
    auto& drops = owner.AddChild("Rain", {}, Euler(90, 0, 0)).Add<ParticleSystem>(settings, DropMaterial());
    drops.shadows = ShadowCasting::Off;
    return drops;
}

}  // namespace

void RainCurtain::Show(Object& owner, float rain) {
    if (rain <= Dry) {
        if (drops) drops->Stop();
        if (rainSource && rainSource->IsPlaying()) rainSource->Stop();
        return;
    }
    const Camera* camera = RainCamera();
    if (!camera) return;

    roofTimer -= Time::RealDelta();
    if (roofTimer <= 0) {
        roofTimer = RoofInterval;
        underRoof = IsUnderRoof(camera->Owner().Position());
    }
    ShowDrops(owner, camera->Owner(), rain);
    PlayLoop(owner, rain);
}

void RainCurtain::ShowDrops(Object& owner, const Object& eye, float rain) {
    if (!drops) drops = MakeDrops(owner);
    // The lead follows the level part of the view, so looking up or down does not shift the
    // curtain.
    drops->Owner().SetPosition(eye.Position() + Axis::Up * CurtainHeight +
                               Normalized(Flat(eye.Forward())) * CurtainLead);
    // Rain of 0.5 at a rate of 1400 gives 700 drops a second, or 280 on the minimal preset.
    drops->settings.rate = underRoof ? 0 : rain * ByQuality(rainRate) * (GraphicsOptions::Minimal() ? MinimalShare : 1);
    drops->Play();
}

void RainCurtain::PlayLoop(Object& owner, float rain) {
    if (!rainSource) {
        // The clip is chosen once, along with the source; setting `rainClip` later does not change
        // the loop.
        const std::shared_ptr<AudioClip> clip = rainClip ? rainClip : Resources::Load<AudioClip>("Rain");
        rainSource = owner.Add<AudioSource>();
        rainSource->loop = true;
        rainSource->SetClip(clip ? clip : ProceduralSounds::Rain());
    }
    // Half rain at the default volume gives 0.225, and about 0.079 under a roof, before the
    // player's setting.
    rainSource->volume = (underRoof ? RoofMuffling : 1) * rain * rainVolume * PlayerVolume::Ambient();
    if (!rainSource->IsPlaying()) rainSource->Play();
}

}  // namespace Railway::Game
