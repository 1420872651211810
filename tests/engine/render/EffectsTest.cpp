/*
 * Draws lines, text, particles and water offscreen and checks them by colours at projected points,
 * by counts or by bounds. A font of solid squares makes the place of each letter predictable.
 * Particles advance as frames run, and the expected numbers rest on 60 frames to a second, so
 * Run(30) is half a second. Setting Time::Scale to 0 stops game time while frames go on.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Props.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"

namespace Engine::Testing {
namespace {

/// Every letter is a solid block an em square.
class BlockFont final : public GlyphSource {
    // Sets one unit square per byte side by side while the width grows in step: "ab" gives squares
    // from 0 to 1 and from 1 to 2, and a width of 2.
    GlyphLine LayOut(std::string_view line, bool) override {
        GlyphLine laid;
        for (; laid.quads.size() < line.size(); ++laid.width)
            laid.quads.push_back({{laid.width, 0}, {laid.width + 1, 1}});
        return laid;
    }
    GlyphMetrics Metrics() const override { return {1, 0, 1}; }
    // Plain white leaves the squares in the text's own colour.
    std::shared_ptr<Texture> Atlas() override { return Texture::White(); }
};

class Effects : public OffscreenTest {
protected:
    Color At(Vec3 point) { return PixelAt(Shot(), camera, point); }
    static ParticleSystem& Emit(const ParticleSettings& settings) {
        ParticleSystem& system = Object::Create("Particles").Add<ParticleSystem>(settings);
        system.Play();
        return system;
    }

    Camera& camera = AddCamera({0, 0, -5}, {});
};

TEST_F(Effects, ALineBlendsItsColoursAndFacesTheCameraOrLiesFlat) {
    LineRenderer& line = Object::Create("Line").Add<LineRenderer>();
    line.SetMaterial(Material::Unlit());
    // The repeated point makes a segment of no length, which must not break the line. Colours
    // blend by length: x = 0 is halfway from -2 to 2, whereas counting points would put it at 7/9.
    line.SetPoints({{-2, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {2, 0, 0}});
    line.startColor = Red;
    line.endColor = Blue;
    EXPECT_TRUE(IsNear(At({0, 0.4f, 0}), {0.5f, 0, 0.5f}));
    EXPECT_TRUE(IsNear(At({2.3f, 0, 0}), Color::Black));
    line.capVertices = 2;
    EXPECT_TRUE(IsNear(At({2.3f, 0, 0}), Blue));

    line.alignment = LineAlignment::Object;
    // The points lie on the x axis and stay put under this turn, but the ribbon now lies flat, and
    // a camera at the same height sees it edge on.
    line.Owner().SetRotation(Euler(90, 0, 0));
    EXPECT_TRUE(IsNear(At({0, 0.4f, 0}), Color::Black));
}

TEST_F(Effects, LinesOfOneMaterialShareACallAndStillCoverFromFarToNear) {
    const auto material = Material::Unlit();
    for (const auto& [height, depth, color] : {std::tuple(0.f, 3.f, Blue), {1.f, 2.f, Green}, {0.f, 1.f, Red}}) {
        LineRenderer& line = Object::Create("Line").Add<LineRenderer>();
        line.SetMaterial(material);
        line.SetPoints({{-1, height, depth}, {1, height, depth}});
        // The colour belongs to the line and not to the material, so differently coloured lines
        // can share one call.
        line.startColor = line.endColor = color;
    }
    const Image image = Shot();
    EXPECT_EQ(Graphics::Stats()->drawCalls, 1);
    EXPECT_TRUE(IsNear(PixelAt(image, camera, {0, 0, 1}), Red));
    EXPECT_TRUE(IsNear(PixelAt(image, camera, {0.9f, 1, 2}), Green));
}

TEST_F(Effects, TextIsAnchoredMeasuredAndHiddenByWhatIsInFront) {
    TextMesh& text = Object::Create("Sign").Add<TextMesh>(
        "ab\nc",
        TextMeshFormat{.font = std::make_shared<BlockFont>(), .fontSize = 50, .characterSize = 0.2f, .anchor = {0, 1}});
    text.color = Green;
    // An em is one unit here, and the anchor is the top left corner. The first line therefore
    // fills y from 0 to -1 and the second from -1 to -2. The point (1.5, -1.5) needs a second
    // letter in the second line, which only the later text has.
    EXPECT_FLOAT_EQ(text.Width(), 2);
    EXPECT_TRUE(IsNear(At({1.5f, -0.5f, 0}), Green));
    EXPECT_TRUE(IsNear(At({1.5f, -1.5f, 0}), Color::Black));
    text.SetText("a\nbc");
    EXPECT_TRUE(IsNear(At({1.5f, -1.5f, 0}), Green));
    Put(Primitive::Quad, {0, 0, -0.05f}, Paint(Red), Vec3(6));
    EXPECT_TRUE(IsNear(At({1.5f, -1.5f, 0}), Red));
}

TEST_F(Effects, ParticlesComeByRateAndBurstAndFinishTheirLives) {
    ParticleSystem& steady = Emit({.duration = 0.25f, .rate = 100, .lifetime = 2});
    const ParticleSystem& capped = Emit({.maxParticles = 7, .rate = 100});
    const ParticleSystem& bursts = Emit({.duration = 0.6f, .looping = false, .bursts = {{0, 160}, {0.25f, 70}}});
    // At 0.1 s the burst due at 0.25 s is still to come.
    Run(6);
    EXPECT_EQ(bursts.ParticleCount(), 160);
    Run(54);
    EXPECT_NEAR(steady.ParticleCount(), 100, 1);
    EXPECT_EQ(capped.ParticleCount(), 7);
    EXPECT_EQ(bursts.ParticleCount(), 230);
    EXPECT_FALSE(bursts.IsEmitting());

    steady.Stop();
    // This ends 2.5 s after the start, so particles born in the first half second have outlived
    // their 2 s. Those of the next half second remain: 100 * 0.5 = 50.
    Run(90);
    EXPECT_NEAR(steady.ParticleCount(), 50, 2);
}

TEST_F(Effects, OnlyRealTimeParticlesGoOnInAPause) {
    Time::Scale = 0;
    const ParticleSystem& paused = Emit({.rate = 100});
    const ParticleSystem& going = Emit({.realTime = true, .rate = 100});
    Run(10);
    EXPECT_EQ(paused.ParticleCount(), 0);
    EXPECT_GT(going.ParticleCount(), 10);
}

TEST_F(Effects, ParticlesAgeAndStayBehindOnlyInWorldSpace) {
    // Halfway through its life the particle has size 1, midway from 0 to 2, and reaches 0.5 to
    // each side: 0.4 is inside, 0.6 outside.
    ParticleSettings puff{
        .bursts = {{0, 1}}, .radius = 0, .lifetime = 1, .speed = 0, .sizeOverLife = Curve::Linear(0, 0, 1, 2)};
    puff.colorOverLife.keys = {{0, Red}, {1, Blue}};
    Object& local = Emit(puff).Owner();
    puff.worldSpace = true;
    Object& world = Emit(puff).Owner();
    Run(30);
    // Moved after emission, the local particle goes along to x = 2, while the world-space one
    // stays at the origin.
    local.SetPosition({2, 0, 0});
    world.SetPosition({-2, 0, 0});

    const Image image = Shot();
    EXPECT_TRUE(IsNear(PixelAt(image, camera, {2.4f, 0, 0}), {0.5f, 0, 0.5f}));
    EXPECT_TRUE(IsNear(PixelAt(image, camera, {0.4f, 0, 0}), {0.5f, 0, 0.5f}));
    EXPECT_TRUE(IsNear(PixelAt(image, camera, {0.6f, 0, 0}), Color::Black));
}

TEST_F(Effects, ABoxAndAConeLaunchFromTheirShapesAlongZ) {
    ParticleSettings settings{.bursts = {{0, 500}}, .lifetime = 10, .speed = 1, .size = 0.001f};
    settings.shape = EmitterShape::Box;
    settings.boxSize = {4, 2, 0};
    const ParticleSystem& box = Emit(settings);
    settings.shape = EmitterShape::Cone;
    settings.radius = 0;
    settings.coneAngle = 45;
    const ParticleSystem& cone = Emit(settings);
    Run(60);
    // After 1 s at speed 1 the box's particles lie in the plane z = 1. Those of the cone lie on a
    // unit sphere within 45 degrees of the axis, so z runs from 0.707 to 1, and x and y reach
    // 0.707 to each side.
    const std::pair<const ParticleSystem*, Bounds> cases[] = {
        {&box, Bounds::Around({0, 0, 1}, {4, 2, 0})},
        {&cone,
         Bounds::Around({0, 0, (1 + std::sqrt(0.5f)) / 2}, {std::sqrt(2.f), std::sqrt(2.f), 1 - std::sqrt(0.5f)})},
    };
    for (const auto& [system, expected] : cases) {
        EXPECT_LT(Distance(system->WorldBounds().min, expected.min), 0.1f);
        EXPECT_LT(Distance(system->WorldBounds().max, expected.max), 0.1f);
    }
}

TEST_F(Effects, AStretchedParticleLiesAlongItsMotion) {
    ParticleSettings drop{.bursts = {{0, 1}}, .radius = 0, .coneAngle = 0, .speed = 2, .size = 0.2f};
    drop.stretched = true;
    drop.velocityScale = 1;
    // Turned this way the emitter points down. The streak trails upwards through y = 1, but at 0.2
    // wide it does not reach x = 0.3.
    Emit(drop).Owner().SetRotation(Euler(90, 0, 0));
    const Image image = Shot();
    EXPECT_TRUE(IsNear(PixelAt(image, camera, {0, 1, 0}), Color::White));
    EXPECT_TRUE(IsNear(PixelAt(image, camera, {0.3f, 0, 0}), Color::Black));
}

TEST_F(Effects, WaterFlowsWithItsTextureOffset) {
    LightOutdoors();
    // Holds the water still, so that two shots are equal and the later difference comes from the
    // offset alone.
    Time::Scale = 0;
    camera.Owner().SetPose({0, 6, -8}, Euler(35, 0, 0));
    MeshRenderer& water = Put(Primitive::Quad, {}, Material::Create(Shader::Water), Vec3(20));
    water.Owner().SetRotation(Euler(90, 0, 0));
    const Image still = Shot();
    EXPECT_EQ(CountDifferences(still, Shot(), 0), 0);
    water.overrides.tiling = Vec4(1, 1, 0.1f, 0.05f);
    EXPECT_GT(CountDifferences(still, Shot()), 500);
}

}  // namespace
}  // namespace Engine::Testing
