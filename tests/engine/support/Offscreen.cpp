/*
 * Draws test scenes into a hidden window and gives tests the means to judge the pictures. A test
 * places a camera and, if it wants one, an outdoor look, then takes a shot, which first runs a
 * frame and then reads the screen back. The sun, sky, fog and ambient light are state of
 * `Environment`, not of the object. The free functions compare colours, single pixels or whole
 * images.
 */
#include "engine/support/Offscreen.h"

#include <GLES3/gl3.h>

#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"

namespace Engine::Testing {
namespace {

// What one hour sets. The rows of the table below stand in the order of the `Hour` enumerators,
// because the hour's value is the index: `Hour::Day` is 1 and takes the row with sun angles 40 and
// -35.
struct Look {
    Vec2 sunAngles;
    Color sun;
    float intensity, shadow;
    AmbientLight ambient;
    Color fog, tint;
    float exposure, thickness;
};

// clang-format off
constexpr Look Looks[] = {
    {{14, 75}, {1, .8f, .6f}, .95f, .6f, {{.56f, .6f, .72f}, {.6f, .53f, .46f}, {.3f, .26f, .22f}},
     {.76f, .72f, .7f}, {.62f, .55f, .6f}, 1.1f, 1.3f},
    {{40, -35}, {1, .94f, .84f}, 1.1f, .7f, {{.56f, .63f, .74f}, {.52f, .54f, .48f}, {.32f, .29f, .22f}},
     {.6f, .7f, .82f}, {.46f, .58f, .8f}, 1.05f, .7f},
    {{9, -115}, {1, .6f, .36f}, .9f, .55f, {{.5f, .46f, .56f}, {.62f, .44f, .33f}, {.26f, .2f, .17f}},
     {.8f, .6f, .5f}, {.7f, .45f, .4f}, 1, 1.3f},
    {{38, 150}, {.55f, .65f, .95f}, .22f, .35f, {{.11f, .14f, .24f}, {.08f, .1f, .15f}, {.05f, .05f, .06f}},
     {.07f, .09f, .14f}, {.15f, .18f, .3f}, .18f, .7f},
};
// clang-format on

}  // namespace

Offscreen::Offscreen(int width, int height) : window({.width = width, .height = height, .offscreen = true}) {
    Device::TuneAllocator();
}

Camera& Offscreen::AddCamera(Vec3 position, Vec3 lookAt) {
    Object& object = Object::Create("Camera");
    object.tag = Camera::MainTag;
    object.SetPosition(position);
    object.LookAt(lookAt);
    Camera& camera = object.Add<Camera>();
    camera.background = Color::Black;
    return camera;
}

Light& Offscreen::LightOutdoors(Hour hour) {
    const Look& look = Looks[static_cast<int>(hour)];
    // A sun that exists is reused, so a second call changes it instead of adding another light.
    if (!Environment::Sun) Environment::Sun = Object::Create("Sun").Add<Light>(LightType::Directional);
    Light& sun = *Environment::Sun;
    sun.Owner().SetRotation(Euler(look.sunAngles.x, look.sunAngles.y, 0));
    sun.color = look.sun;
    sun.intensity = look.intensity;
    sun.shadowStrength = look.shadow;
    Environment::Ambient = look.ambient;
    // The fog is assigned whole, so fields that are not named here go back to their defaults.
    Environment::Fog = {.enabled = true, .color = look.fog};
    Environment::Sky = Material::Create(Shader::Sky);
    Environment::Sky->skyTint = look.tint;
    Environment::Sky->exposure = look.exposure;
    Environment::Sky->atmosphereThickness = look.thickness;
    return sun;
}

void Offscreen::Run(int frames) {
    for (int i = 0; i < frames; ++i) scene.RunFrame(1.f / 60, &Graphics::SkipFrame);
}

Image Offscreen::Shot() {
    Run();
    Image image = Graphics::Capture().value();
    // GL keeps an error until it is asked for, so one raised before this shot fails the test here
    // too.
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    return image;
}

void Offscreen::Save(const std::string& path) {
    Files::Write(path, Shot().EncodePng().value());
}

Color PixelAt(const Image& image, const Camera& camera, Vec3 point) {
    const Vec3 place = camera.WorldToViewport(point);
    const int x = FloorToInt(place.x * static_cast<float>(image.width));
    const int y = FloorToInt(place.y * static_cast<float>(image.height));
    // A point behind the camera can still land within the width and height, hence the test of its
    // depth.
    const bool inside = place.z > 0 && x >= 0 && x < image.width && y >= 0 && y < image.height;
    EXPECT_TRUE(inside) << "the point is not in the picture";
    // A failed EXPECT does not leave the function, so a place outside must not be looked up.
    return inside ? image.At(x, y).ToColor() : Color::Clear;
}

float Brightness(Color color) {
    return (color.r + color.g + color.b) / 3;
}

int CountDifferences(const Image& a, const Image& b, int tolerance) {
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Color32 p = a.pixels[i], q = b.pixels.at(i);
        // The channel that is furthest off decides, and alpha is not compared. With a tolerance of
        // 2, a red of 100 against 102 does not count, and against 103 it does.
        count += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > tolerance;
    }
    return count;
}

::testing::AssertionResult IsNear(Color actual, Color expected, float tolerance) {
    const Color off = actual + expected * -1;
    if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the colour is " << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                         << actual.a;
}

}  // namespace Engine::Testing
