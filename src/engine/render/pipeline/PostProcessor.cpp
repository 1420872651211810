/*
 * Chooses between a plain copy to the screen and a full-screen shader pass that adds smoothing,
 * bloom and grading. With bloom on, MakeGlow first shrinks the bright parts of the scene into a
 * pair of small targets and blurs them back and forth. Present then binds the result beside the
 * scene and draws into framebuffer 0 with a program built for that mix of effects and kept for
 * later frames.
 */
#include "engine/render/pipeline/PostProcessor.h"

#include "engine/render/pipeline/FullScreen.h"

namespace Engine {
namespace {

constexpr int GlowDivisor = 4;
/// In texels of the glow, along u and v by turns: a tight pair, then a wide one.
constexpr Vec2 BlurSteps[] = {{1, 0}, {0, 1}, {2.2f, 0}, {0, 2.2f}};

Vec2 TexelOf(const Gl::Target& target) {
    // Step between neighbouring texels in uv units: 1/480 along u for a target 480 wide.
    return 1.f / Vec2(target.Format().width, target.Format().height);
}

// Turns a percentage into a multiplier from 0 to 2: -100 gives 0, 25 gives 1.25, and 300 is held
// to 2.
float Factor(float percentChange) {
    return 1 + Clamp(percentChange, -100, 100) / 100;
}

}  // namespace

void PostProcessor::Present(const Gl::Target& scene, const PostProfile& profile, bool smoothEdges, Vec2i screen,
                            RenderStats& stats) {
    const ColorAdjustments grading = profile.colorAdjustments.value_or(ColorAdjustments());
    // An HDR scene goes through the shader even when no effect is on.
    if (!smoothEdges && !profile.bloom && grading == ColorAdjustments() && !scene.Format().hdr)
        return scene.CopyTo(0, screen.x, screen.y);

    if (profile.bloom) {
        MakeGlow(scene, *profile.bloom, stats);
        glow[0].BindTexture(1);
    }
    // Comes after MakeGlow, which binds targets of its own.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    scene.BindTexture(0);
    Gl::Program& program = CompositeFor(smoothEdges, profile.bloom.has_value());
    program.Use();
    program.Set("bloom", 1);
    program.Set("settings", Vec4(TexelOf(scene), profile.bloom ? profile.bloom->intensity : 0, 0));
    // The picture is display-encoded, where a stop is half a doubling.
    program.Set("gain", grading.colorFilter * std::exp2(grading.postExposure / 2));
    program.Set("grading", Vec4(Factor(grading.contrast), Factor(grading.saturation), 0, 0));
    DrawFullScreen(stats);
}

void PostProcessor::MakeGlow(const Gl::Target& scene, const Bloom& bloom, RenderStats& stats) {
    // Both targets share one format, so either can be read while the other is written. A 1920 by
    // 1080 scene gives 480 by 270, and the lower limit of 1 keeps a scene under four pixels wide
    // from giving an empty target.
    for (Gl::Target& target : glow)
        target.Prepare({.width = std::max(scene.Format().width / GlowDivisor, 1),
                        .height = std::max(scene.Format().height / GlowDivisor, 1),
                        .hdr = scene.Format().hdr});
    glow[0].Bind();
    scene.BindTexture(0);
    extract.Use();
    extract.Set("settings", Vec4(TexelOf(scene), bloom.threshold, bloom.clamp));
    DrawFullScreen(stats);

    blur.Use();
    // Pass 0 reads glow[0] and writes glow[1], pass 1 goes back, and so on. The number of steps
    // must stay even, or the result would end in glow[1] while Present binds glow[0].
    for (std::size_t pass = 0; pass < std::size(BlurSteps); ++pass) {
        glow[1 - pass % 2].Bind();
        glow[pass % 2].BindTexture(0);
        blur.Set("settings", Vec4(BlurSteps[pass] * TexelOf(glow[0]), 0, 0));
        DrawFullScreen(stats);
    }
}

Gl::Program& PostProcessor::CompositeFor(bool smoothEdges, bool bloom) {
    std::vector<std::string> macros;
    if (smoothEdges) macros.emplace_back("SMOOTH_EDGES");
    if (bloom) macros.emplace_back("BLOOM");
    // A program is built only the first time its pair of flags is asked for. Map nodes stay put,
    // so the returned reference outlives later insertions.
    return composites.try_emplace({smoothEdges, bloom}, "Composite", std::move(macros)).first->second;
}

}  // namespace Engine
