/*
 * Checks sun, shadows, fog, sky, ambient light, lamps and emission, mostly by comparing points
 * within one picture or the same point before and after a change. The fixture puts up a camera and
 * an outdoor sun, which tests then move, switch off or replace with another hour. Comparisons
 * carry margins instead of exact shades. Reference values, such as the dark floor or the bare sky,
 * have to be read before the lamp or wall under test is added.
 */
#include "engine/render/Environment.h"
#include "engine/render/Mesh.h"
#include "engine/render/Props.h"
#include "engine/render/Quality.h"

namespace Engine::Testing {
namespace {

class Lighting : public OffscreenTest {
protected:
    // Draws a new frame on each call, so calls on either side of a change compare before with
    // after.
    float BrightnessAt(Vec3 point) { return Brightness(PixelAt(Shot(), camera, point)); }

    Camera& camera = AddCamera({0, 10, -12}, {});
    Light& sun = LightOutdoors();
};

TEST_F(Lighting, ShadowsFallAwayFromTheSunInEitherCascadeAndAreCool) {
    // The light travels towards positive x and down at 45 degrees, so a shadow falls as far along
    // x as its cube is high: from (0, 4, 0) to x = 4, and from (0, 8, 30) to x = 8.
    sun.Owner().SetRotation(Euler(45, 90, 0));
    PutFloor();
    MeshRenderer& near = Put(Primitive::Cube, {0, 4, 0}, Material::Lit(), Vec3(2));
    Put(Primitive::Cube, {0, 8, 30}, Material::Lit(), {4, 1, 10});
    for (int cascades : {1, 2}) {
        Quality::Pipeline.shadowCascades = cascades;
        const Image image = Shot();
        const Color sunny = PixelAt(image, camera, {-4, 0, 0});
        for (Vec3 shaded : {Vec3(4, 0, 0), Vec3(8, 0, 30)}) {
            const Color color = PixelAt(image, camera, shaded);
            EXPECT_LT(Brightness(color), Brightness(sunny) - 0.12f) << cascades;
            // Shade must lean further towards blue than the sunlit floor, not just be darker.
            EXPECT_GT(color.b - color.r, sunny.b - sunny.r + 0.05f);
        }
    }
    near.shadows = ShadowCasting::Off;
    EXPECT_NEAR(BrightnessAt({4, 0, 0}), BrightnessAt({-4, 0, 0}), 0.01f);
}

TEST_F(Lighting, ASurfaceDoesNotShadowItself) {
    PutFloor();
    for (Hour hour : {Hour::Morning, Hour::Day, Hour::Evening}) {
        LightOutdoors(hour);
        Quality::Shadows = true;
        // The floor is alone and nothing else can cast on it, so switching shadows off must change
        // no pixel, whatever the hour.
        const Image shadowed = Shot();
        Quality::Shadows = false;
        EXPECT_EQ(CountDifferences(shadowed, Shot()), 0);
    }
}

TEST_F(Lighting, ShadowsHoldStillWhileTheCameraMoves) {
    // A coarse map has large texels, so an edge that crawled with the camera would change many
    // pixels.
    Quality::Pipeline.shadowResolution = 256;
    PutFloor();
    // The cube itself stays hidden because its top is nearer the camera than the floor and would
    // shift by more pixels, spoiling the comparison.
    Put(Primitive::Cube, {0, 3, 0}, Material::Lit(), Vec3(4)).shadows = ShadowCasting::ShadowsOnly;
    // Seen from straight above at 10 m, a pixel is this wide, so a step of whole pixels only shifts the picture.
    const float pixel = 20 * std::tan(30 * DegToRad) / 120;
    const auto fromAbove = [&](int shift) {
        camera.Owner().SetPose({pixel * static_cast<float>(shift), 10, 0}, Euler(90, 0, 0));
        // The crop makes up for the move: 3 pixels are 0.289 m to the right, which carries the
        // floor 3 columns to the left, so the cut starts at 17 instead of 20.
        return Shot().Cropped(20 - shift, 0, 120, 120);
    };
    const Image before = fromAbove(0);
    // Proves that a shadow is in the picture, since a bare floor would hold still anyway.
    ASSERT_GT(CountDifferences(before, Image(120, 120, before.At(119, 0)), 20), 1000);
    for (int shift : {3, 7, 12}) EXPECT_LT(CountDifferences(before, fromAbove(shift)), 10) << shift;
}

TEST_F(Lighting, FogGrowsWithDistanceUntilOnlyTheSkyIsLeft) {
    camera.Owner().SetPose({}, {});
    Environment::Fog.start = 100;
    Environment::Fog.end = 200;
    const Color sky = PixelAt(Shot(), camera, {0, 0, 1});
    // A black wall adds no light of its own, so its brightness against the bare sky measures the
    // fog alone.
    Object& wall = Put(Primitive::Quad, {}, Paint(Color::Black), Vec3(50)).Owner();
    const auto fogAt = [&](float distance) {
        wall.SetPosition({0, 0, distance});
        return BrightnessAt({0, 0, 1}) / Brightness(sky);
    };
    EXPECT_LT(fogAt(10), 0.03f);
    EXPECT_LT(fogAt(100), 0.2f);
    EXPECT_NEAR(fogAt(150), 0.6f, 0.1f);
    EXPECT_NEAR(fogAt(199), 1, 0.02f);
    Environment::Fog.enabled = false;
    EXPECT_EQ(fogAt(199), 0);
}

TEST_F(Lighting, TheSkyShowsTheSunAndFollowsItsTintAndExposure) {
    // The sun shines along its forward axis, so the opposite direction looks straight at it.
    camera.Owner().SetPose({}, LookRotation(-sun.Owner().Forward()));
    // About 36 degrees off the centre, this point is in view but clear of the sun, so it shows the
    // sky's own colour.
    const Vec3 beside = camera.Owner().TransformPoint({0.6f, 0.4f, 1});
    const Color clear = PixelAt(Shot(), camera, beside);
    EXPECT_GT(BrightnessAt(camera.Owner().Forward()), 0.98f);
    EXPECT_GT(clear.b, clear.r + 0.3f);
    const Color tint = Environment::Sky->skyTint;
    Environment::Sky->skyTint = {0.9f, 0.4f, 0.3f};
    const Color tinted = PixelAt(Shot(), camera, beside);
    EXPECT_GT(tinted.r, clear.r + 0.05f);
    EXPECT_LT(tinted.b, clear.b - 0.1f);
    // Put back so that exposure alone separates the last reading from `clear`.
    Environment::Sky->skyTint = tint;

    Environment::Sky->exposure = 0.5f;
    EXPECT_LT(BrightnessAt(beside), Brightness(clear) - 0.2f);
}

TEST_F(Lighting, AmbientLightComesFromTheSkyTheHorizonAndTheGround) {
    sun.Owner().SetActive(false);
    Environment::Fog.enabled = false;
    Environment::Ambient = {.sky = Red, .equator = Green, .ground = Blue};
    camera.Owner().SetPose({0, 0, -5}, {});
    Put(Primitive::Sphere, {}, Material::Lit(), Vec3(2));
    const Image image = Shot();
    // The sphere has radius 1 about the origin, so each point is also its own normal: mostly up,
    // level, mostly down.
    const std::pair<Vec3, int> cases[] = {{{0, 0.8f, -0.6f}, 0}, {{0, 0, -1}, 1}, {{0, -0.8f, -0.6f}, 2}};
    for (const auto& [point, channel] : cases) {
        const Color color = PixelAt(image, camera, point);
        const float channels[] = {color.r, color.g, color.b};
        // Visits the other two channels and wraps round: from 2 it goes on to 0 and 1.
        for (int other = (channel + 1) % 3; other != channel; other = (other + 1) % 3)
            EXPECT_GT(channels[channel], channels[other] + 0.2f) << point.y << " " << other;
    }
}

TEST_F(Lighting, LampsLightOnlyWhatTheyReach) {
    LightOutdoors(Hour::Night);
    PutFloor();
    const float dark = BrightnessAt({});
    Light& lamp = Object::Create("Lamp").Add<Light>(LightType::Spot);
    lamp.Owner().SetPose({0, 5, 0}, Euler(90, 0, 0));
    lamp.intensity = 25;
    EXPECT_GT(BrightnessAt({}), dark + 0.15f);
    // Seen from the lamp 5 m up, this point is 31 degrees off the axis and outside the cone. The
    // point light below reaches it, but not x = 10, which is about 11.2 m away.
    EXPECT_NEAR(BrightnessAt({3, 0, 0}), dark, 0.01f);

    lamp.type = LightType::Point;
    EXPECT_GT(BrightnessAt({3, 0, 0}), dark + 0.08f);
    EXPECT_NEAR(BrightnessAt({10, 0, 0}), dark, 0.01f);
    Quality::Pipeline.maxLights = 0;
    EXPECT_NEAR(BrightnessAt({}), dark, 0.01f);
}

TEST_F(Lighting, CopiesOnBothSidesOfTheShadowDistanceAndOfALampsReachShareACall) {
    Quality::Shadows = true;
    Quality::Pipeline.shadowDistance = 20;
    camera.Owner().SetPose({0, 2, -10}, {});
    const auto material = Material::Lit();
    // The cubes in this test cast nothing, as casters would add shadow calls to the count.
    Put(Primitive::Cube, {0, 2, 50}, material, Vec3(6)).shadows = ShadowCasting::Off;
    const Vec3 farFace{0, 2, 47}, nearFace{0, 1, -0.5f};
    const Color alone = PixelAt(Shot(), camera, farFace);
    const int calls = Graphics::Stats()->drawCalls;

    Put(Primitive::Cube, {0, 1, 0}, material).shadows = ShadowCasting::Off;
    const Color unlit = PixelAt(Shot(), camera, nearFace);
    EXPECT_EQ(Graphics::Stats()->drawCalls, calls) << "one within the shadows";
    Light& lamp = Object::Create("Lamp").Add<Light>(LightType::Point);
    lamp.Owner().SetPosition({0, 1, -2});
    lamp.intensity = 25;
    // The lamp is 1.5 m in front of the near cube, and its range ends long before the far one.
    lamp.range = 3;
    const Image both = Shot();
    EXPECT_EQ(Graphics::Stats()->drawCalls, calls) << "one lit by the lamp";
    EXPECT_TRUE(IsNear(PixelAt(both, camera, farFace), alone, 0.5f / 255)) << "the far copy looks as it did alone";
    EXPECT_GT(Brightness(PixelAt(both, camera, nearFace)), Brightness(unlit) + 0.05f);

    // Where many copies would be shaded for nothing, the call is cheaper than the pixels.
    for (int i = 0; i < 32; ++i) Put(Primitive::Cube, {i - 16.f, 2, 60}, material).shadows = ShadowCasting::Off;
    // Of the 34 copies 33 now lie beyond both the shadow distance and the lamp, and one extra call
    // is expected.
    Shot();
    EXPECT_EQ(Graphics::Stats()->drawCalls, calls + 1);
}

TEST_F(Lighting, EmissionShowsWhereTheVerticesAllowIt) {
    LightOutdoors(Hour::Night);
    MeshData house;
    // The vertex alpha of 0 holds back the emission of this part, while the other part shows it in
    // full. With a black base colour at night, emission is all there is to see.
    house.Append(Primitives::Get(Primitive::Cube)->Data(), Compose({-3, 0, 0}, {}, Vec3(3)), 0, {1, 1, 1, 0});
    house.Append(Primitives::Get(Primitive::Cube)->Data(), Compose({3, 0, 0}, {}, Vec3(3)));
    const auto material = Material::Lit(Color::Black);
    material->emission = Red;
    Object::Create("House").Add<MeshRenderer>(Mesh::Create("House", house), material);
    const Image image = Shot();
    EXPECT_TRUE(IsNear(PixelAt(image, camera, {-3, 0, 0}), Color::Black));
    EXPECT_TRUE(IsNear(PixelAt(image, camera, {3, 0, 0}), Red));
}

}  // namespace
}  // namespace Engine::Testing
