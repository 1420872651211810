/*
 * Builds a crash from three one-shot particle systems, children of one object placed at the point
 * of impact. Spawn turns the power into a single scale, which the settings functions apply to some
 * of their counts, sizes and speeds. The systems share the material that Mat makes on demand, and
 * the startup hook drops it together with its texture.
 */
#include "game/trains/CrashFx.h"

#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "game/track/RuntimeMaterials.h"

namespace Railway {

namespace {

// Has to outlast the slowest system: smoke is emitted for 7 s and its last puff lives up to 5 s,
// so 12 s are needed.
constexpr float Lifetime = 14;                               ///< seconds
constexpr float LightestScale = 0.6f, HeaviestScale = 1.2f;  ///< on sizes, speeds and counts
constexpr int SpriteSize = 64;                               ///< pixels

const StartupHook resetHook(StartupHook::Reset, [] {
    CrashFx::soft.reset();
    CrashFx::softTex.reset();
});

/// White, opaque in the middle and fading to nothing at the rim.
std::shared_ptr<Texture> DrawSoftDisc() {
    Image image(SpriteSize, SpriteSize);
    for (int row = 0; row < SpriteSize; ++row) {
        for (int column = 0; column < SpriteSize; ++column) {
            // Pixel centres are mapped to -1..1 on both axes: column 0 gives -0.98 and column 32
            // gives 0.02.
            const Vec2 offset = (Vec2(column, row) + 0.5f) * (2.f / SpriteSize) - 1.f;
            // The corners lie farther than 1 from the centre. Without the clamp their negative
            // value would turn positive in the square and show as faint corners. Halfway to the
            // rim the opacity is 0.5 squared, or 0.25.
            const float opacity = Square(Clamp01(1 - Length(offset)));
            image.At(column, row) = {255, 255, 255, TruncateToInt<std::uint8_t>(opacity * 255)};
        }
    }
    return Texture::Create("CrashSoft", image, {.wrap = TextureWrap::Clamp, .mipmaps = false});
}

ParticleSettings Sparks(float scale) {
    // The middle key lies on the straight blend from Hot to Cold, so it bends only the alpha:
    // slowly down to 0.8, then quickly to 0.
    constexpr Color Hot{1, 0.9f, 0.5f}, Cold{1, 0.3f, 0.05f};
    return {
        .duration = 0.6f,
        .maxParticles = 400,
        .bursts = {{0, TruncateToInt(160 * scale)}, {0.25f, TruncateToInt(70 * scale)}},
        .shape = EmitterShape::Sphere,
        .radius = 0.6f,
        .lifetime = {0.4f, 1.1f},
        .speed = {5 * scale, 14 * scale},
        .size = {0.08f, 0.22f},
        .color = {Color{1, 0.85f, 0.4f}, Color{1, 0.45f, 0.1f}},
        .gravity = 1.6f,
        .colorOverLife = {{{0, Hot}, {0.6f, Lerp(Hot, Cold, 0.6f).WithAlpha(0.8f)}, {1, Cold.WithAlpha(0)}}},
        .stretched = true,
        .velocityScale = 0.05f,
        .lengthScale = 2,
    };
}

// The lower speed stays fixed while the upper one scales; even the lightest crash gives 1.5 to 3
// m/s, so the range keeps its order.
ParticleSettings Dust(float scale) {
    return {
        .duration = 0.5f,
        .bursts = {{0, TruncateToInt(34 * scale)}},
        .shape = EmitterShape::Hemisphere,
        .radius = 2.5f,
        .lifetime = {2.5f, 5},
        .speed = {1.5f, 5 * scale},
        .size = {2.5f * scale, 6 * scale},
        .rotation = {0, 360},
        .color = {Color{0.55f, 0.48f, 0.38f, 0.75f}, Color{0.42f, 0.38f, 0.32f, 0.6f}},
        .gravity = -0.02f,
        .speedLimit = 0.6f,
        .dampen = 0.15f,
        .sizeOverLife = Curve::Linear(0, 0.6f, 1, 1.6f),
        .colorOverLife = {{{0, {1, 1, 1, 0.9f}}, {0.5f, {1, 1, 1, 0.5f}}, {1, {1, 1, 1, 0}}}},
    };
}

// The rate falls to a fifth over the 7 s. Each puff starts and ends at zero alpha, so that none
// pops in or out.
ParticleSettings Smoke(float scale) {
    return {
        .duration = 7,
        .rate = 7 * scale,
        .rateOverDuration = Curve::Linear(0, 1, 1, 0.2f),
        .shape = EmitterShape::Sphere,
        .radius = 1,
        .lifetime = {3, 5},
        .speed = {0.6f, 1.5f},
        .size = {1.5f, 3},
        .rotation = {0, 360},
        .color = {Color{0.18f, 0.18f, 0.19f, 0.7f}, Color{0.3f, 0.3f, 0.3f, 0.5f}},
        .gravity = -0.05f,
        .sizeOverLife = Curve::Linear(0, 0.7f, 1, 2.6f),
        .colorOverLife = {{{0, {1, 1, 1, 0}}, {0.15f, {1, 1, 1, 0.8f}}, {1, {1, 1, 1, 0}}}},
    };
}

void PlayOnce(Object& parent, std::string name, ParticleSettings settings, const std::shared_ptr<Material>& look) {
    settings.looping = false;
    settings.worldSpace = true;
    settings.realTime = true;
    auto& system = parent.AddChild(std::move(name)).Add<ParticleSystem>(std::move(settings), look);
    system.shadows = ShadowCasting::Off;
    system.receiveShadows = false;
    system.Play();
}

}  // namespace

const std::shared_ptr<Material>& CrashFx::Mat() {
    // The texture has its own check, so a new material can reuse a disc that is already drawn.
    if (!soft) {
        if (!softTex) softTex = DrawSoftDisc();
        soft = RuntimeMaterials::UnlitBase()->Copy("CrashFx");
        soft->texture = softTex;
        RuntimeMaterials::Tint(soft, Color::White);
    }
    return soft;
}

CrashFx& CrashFx::Spawn(Vec3 point, float power) {
    Object& object = Object::Create("CrashFx");
    object.SetPosition(point);
    CrashFx& effect = object.Add<CrashFx>();
    // A power of 0.5 gives a scale of 0.9, hence 144 sparks in the first burst.
    const float scale = Lerp(LightestScale, HeaviestScale, power);
    PlayOnce(object, "Sparks", Sparks(scale), Mat());
    PlayOnce(object, "Dust", Dust(scale), Mat());
    PlayOnce(object, "Smoke", Smoke(scale), Mat());
    object.Destroy(Lifetime);
    return effect;
}

}  // namespace Railway
