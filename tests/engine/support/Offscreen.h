#pragma once

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "engine/system/Window.h"

namespace Engine::Testing {

enum class Hour { Morning, Day, Evening, Night };

/// A window that nobody sees, with an empty scene to draw in it.
class Offscreen {
public:
    explicit Offscreen(int width = 160, int height = 120);

    /// A main camera that clears to black until there is a sky.
    static Camera& AddCamera(Vec3 position, Vec3 lookAt);
    /// A sun, a sky, ambient light and fog as the game has them at that hour. Calling it again changes the hour.
    static Light& LightOutdoors(Hour hour = Hour::Day);

    /// Runs frames of a sixtieth of a second without drawing the screen.
    void Run(int frames = 1);
    /// Runs a frame and returns the screen. A GL error fails the test.
    Image Shot();
    /// The same, into a PNG file.
    void Save(const std::string& path);

    Window window;
    Graphics graphics;
    Scene scene;
};

/// The fixture for tests that assert on pixels.
class OffscreenTest : public ::testing::Test, public Offscreen {
protected:
    using Offscreen::Offscreen;
    using Offscreen::Run;
};

/// The pixel that shows a point of the world.
Color PixelAt(const Image& image, const Camera& camera, Vec3 point);
float Brightness(Color color);
/// How many pixels differ by more than `tolerance` of 255 in some channel.
int CountDifferences(const Image& a, const Image& b, int tolerance = 2);
::testing::AssertionResult IsNear(Color actual, Color expected, float tolerance = 0.02f);

}  // namespace Engine::Testing
