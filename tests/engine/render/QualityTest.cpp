/*
 * Renders a small outdoor scene off screen to check that rendering settings change the picture as
 * they should. The fixture builds the scene anew for each test; the tests then change shared
 * settings in Quality, the camera or the post-processing profile, and judge new shots against an
 * earlier picture or against expected colours. Such comparisons hold only if nothing else moves
 * between shots, so the fixture stops time first.
 */
#include <GLES3/gl3.h>

#include <GLES2/gl2ext.h>

#include "engine/render/PostVolume.h"
#include "engine/render/Props.h"
#include "engine/render/Quality.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Capabilities.h"

namespace Engine::Testing {
namespace {

/// A chequered floor, a slanted box with its shadow, and a lamp brighter than white.
class QualitySwitches : public OffscreenTest {
protected:
    QualitySwitches() {
        Time::Scale = 0;  // or the clouds would drift
        LightOutdoors();
        Image checks(64, 64);
        // Whole-number division by 2 makes squares of 2 by 2 texels: x of 0 and 1 give 0, x of 2
        // and 3 give 1. So fine a pattern shows changes in mip level and filtering.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) checks.At(x, y) = (x / 2 + y / 2) % 2 ? Color::Gray : Color{0.7f, 0.7f, 0.7f};
        const auto floor = PutFloor().GetMaterial();
        floor->texture = Texture::Create("Checks", checks, {.wrap = TextureWrap::Repeat, .mipmaps = true});
        floor->tiling = {10, 10, 0, 0};
        Put(Primitive::Cube, {0, 2, 0}, Material::Lit({0.7f, 0.2f, 0.1f}), Vec3(2))
            .Owner()
            .SetRotation(Euler(20, 30, 10));
        Put(Primitive::Sphere, {3, 2, 0}, Material::Unlit({4, 4, 3}));
        camera.postProcessing = true;
        // The volume shares the profile with the fixture, so a test that edits it later changes
        // the next shot.
        Object::Create("Volume").Add<PostVolume>().profile = profile;
    }

    // Members are initialised before the constructor body runs, and the body already uses both of
    // these.
    Camera& camera = AddCamera({0, 4, -7}, {0, 1, 0});
    std::shared_ptr<PostProfile> profile = std::make_shared<PostProfile>();
};

TEST_F(QualitySwitches, EachChangesThePictureAndGoesBack) {
    const std::pair<const char*, std::function<void()>> switches[] = {
        {"render scale", [] { Quality::Pipeline.renderScale = 0.5f; }},
        {"msaa", [] { Quality::Pipeline.msaa = 4; }},
        {"shadows", [] { Quality::Shadows = false; }},
        {"shadow distance", [] { Quality::Pipeline.shadowDistance = 3; }},
        {"cascades", [] { Quality::Pipeline.shadowCascades = 2; }},
        {"shadow resolution", [] { Quality::Pipeline.shadowResolution = 512; }},
        {"soft shadows", [] { Quality::Pipeline.softShadows = false; }},
        {"mip limit", [] { Quality::TextureMipLimit = 2; }},
        {"camera shadows", [&] { camera.renderShadows = false; }},
        {"fxaa", [&] { camera.antialiasing = Antialiasing::Fxaa; }},
        {"bloom", [&] { profile->bloom = {.threshold = 0.8f}; }},
    };
    const Image plain = Shot();
    // Copies just the CameraSettings part of the camera, enough to undo the camera switches below.
    const CameraSettings settings = camera;
    for (const auto& [name, change] : switches) {
        change();
        EXPECT_GT(CountDifferences(plain, Shot(), 1), 10) << name;
        // A switch may have touched Quality, the camera or the profile, so all three are put back
        // before the next case.
        Quality::Reset();
        static_cast<CameraSettings&>(camera) = settings;
        *profile = {};
        EXPECT_EQ(CountDifferences(plain, Shot(), 0), 0) << name;
    }
}

/// The game leaves anisotropy off on a software rasteriser, where a surface seen edge-on at full screen takes minutes;
/// a frame this small draws at once, so the test turns it on wherever the context offers it.
TEST_F(QualitySwitches, AnisotropySharpensTheFloorAndGoesBack) {
    // Stays 1 if the context does not know the query, because a failed glGetFloatv writes nothing.
    GLfloat most = 1;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
    if (most <= 1) GTEST_SKIP() << "this context filters no texture anisotropically";
    Gl::Capabilities::Current.maxAnisotropy = most;
    // Taken after the limit is raised, so that the filtering switch alone separates the two shots.
    const Image plain = Shot();
    Quality::AnisotropicFiltering = true;
    EXPECT_GT(CountDifferences(plain, Shot(), 1), 10);
    Quality::AnisotropicFiltering = false;
    EXPECT_EQ(CountDifferences(plain, Shot(), 0), 0);
}

TEST_F(QualitySwitches, HdrLetsColoursAboveOneBloom) {
    // The point is 0.9 from the sphere's centre, beside it, so the pixel shows the glow and not
    // the lamp.
    const Vec3 besideLamp(3.9f, 2, 0);
    profile->bloom = Bloom();
    const float without = Brightness(PixelAt(Shot(), camera, besideLamp));
    Quality::Pipeline.hdr = true;
    Quality::Pipeline.msaa = 4;
    EXPECT_GT(Brightness(PixelAt(Shot(), camera, besideLamp)), without + 0.05f);
}

TEST_F(QualitySwitches, ColourAdjustmentsComeFromTheVolumeOfHighestPriority) {
    Put(Primitive::Quad, {0, 3, -4}, Paint({0.6f, 0.4f, 0.2f}));
    // Two stops down leave a quarter of the linear light, roughly half the encoded value, so 0.6
    // becomes 0.3 while the higher volume has no adjustments. Once it has some, they replace these
    // as a whole: with defaults the full 0.6 is back.
    profile->colorAdjustments = {.postExposure = -2};
    PostVolume& grading = Object::Create("Grading").Add<PostVolume>();
    grading.priority = 50;
    grading.profile = std::make_shared<PostProfile>();
    // Contrast 50 moves each channel half as far again from about 0.46, so 0.6 becomes 0.67 and
    // 0.2 becomes 0.07. The filter multiplies: 0.6 * 1.5 = 0.9.
    const std::pair<std::optional<ColorAdjustments>, Color> cases[] = {
        {std::nullopt, {0.3f, 0.2f, 0.1f}},
        {ColorAdjustments(), {0.6f, 0.4f, 0.2f}},
        {ColorAdjustments{.contrast = 50}, {0.67f, 0.37f, 0.07f}},
        {ColorAdjustments{.saturation = -100}, {0.44f, 0.44f, 0.44f}},
        {ColorAdjustments{.colorFilter = {1.5f, 1, 0}}, {0.9f, 0.4f, 0}},
    };
    for (const auto& [adjustments, expected] : cases) {
        grading.profile->colorAdjustments = adjustments;
        EXPECT_TRUE(IsNear(PixelAt(Shot(), camera, {0, 3, -4}), expected));
    }
    camera.postProcessing = false;
    EXPECT_TRUE(IsNear(PixelAt(Shot(), camera, {0, 3, -4}), {0.6f, 0.4f, 0.2f}));
}

TEST_F(QualitySwitches, TheOverlayKeepsItsNativeSizeAndMayLeaveAnyState) {
    Quality::Pipeline.renderScale = 0.5f;
    const Image plain = Shot();
    const HandlerId overlay = Graphics::DrawOverlay.Add([](RenderStats&) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(101, 51, 1, 1);
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
    });
    // The first shot leaves its scissor, clear colour and blending behind; the second must come
    // out right in spite of them.
    Shot();
    const Image image = Shot();
    Graphics::DrawOverlay.Remove(overlay);
    EXPECT_EQ(image.At(101, 51), Color32(Green));
    // Just one pixel may differ: drawn before the half-size picture is enlarged, the overlay would
    // spread over several.
    EXPECT_EQ(CountDifferences(plain, image, 0), 1);
}

}  // namespace
}  // namespace Engine::Testing
