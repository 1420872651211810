/*
 * Each spot listed in an environment variable becomes a PNG, photographed by an offscreen window
 * in a running game on the real map. The list is split at semicolons, and each piece is parsed
 * into an eye, a target and a time of day. The main camera is then posed, the scene runs until it
 * has settled, and one last frame is captured. The camera, the time of day and the resource
 * polling mode are shared state, so shots are taken one after another in a single game. Without
 * the variable the test is skipped.
 */
#include "MapGame.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"
#include "engine/render/Terrain.h"
#include "engine/scene/Resources.h"
#include "engine/system/Files.h"
#include "engine/system/Window.h"
#include "game/graphics/GraphicsAssets.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/world/TimeOfDay.h"
#include "game/world/TreeInstancer.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Railway::Content {
namespace {

using namespace Game;

constexpr int SettlingFrames = 100;  ///< each as long as a tick of streaming

struct Shot {
    std::string name;
    Vec3 eye, target;
    int time = TimeOfDay::Day;
};

/// `name [@site] x y z lookX lookY lookZ [time]`. Heights count from the ground; after a site, all is in its frame.
std::optional<Shot> ParseShot(const std::string& text) {
    const Country& country = Country::Shipped();
    std::istringstream words(text);
    Shot shot;
    std::string site;
    // Skipping the blanks after the name lets the peek below see the @ itself. A blank piece, such
    // as the one after a closing semicolon, yields nothing and the caller passes over it, while a
    // name without its six numbers throws.
    if (!(words >> shot.name >> std::ws)) return std::nullopt;
    if (words.peek() == '@') words >> site;
    for (Vec3* point : {&shot.eye, &shot.target}) {
        Vec3 given;
        if (!(words >> given.x >> given.y >> given.z)) throw std::invalid_argument("malformed shot: " + text);
        *point = site.empty() ? country.OnGround(OnMap(given)) + Axis::Up * given.y
                              : country.SiteNamed(site.substr(1)).frame.At(given.x, given.y, given.z);
    }
    // Read into a local first, so that a missing time leaves the shot at Day.
    if (int time; words >> time) shot.time = time;
    // Without a site, "bridge 2480 12 -60" puts the eye 12 above the ground at x 2480, z -60. With
    // one, the three numbers go through the site's frame and the ground is not consulted.
    return shot;
}

/// Photographs any spots of the map, and prints what each frame costs:
///
///     MAP_SHOTS='bridge 2480 12 -60 2375 10 -50; dusk @stop_lake 30 9 -90 0 3 0 2' MAP_SHOTS_DIR=shots
///     test_content_map
///
/// MAP_SHOTS_PRESET chooses the graphics preset, from 0 (minimal) to 3 (high, the default).
TEST(MapPictures, AreTakenOnRequest) {
    const char* shots = std::getenv("MAP_SHOTS");
    if (!shots) GTEST_SKIP() << "MAP_SHOTS names no spots";
    const std::string folder = std::getenv("MAP_SHOTS_DIR") ? std::getenv("MAP_SHOTS_DIR") : ".";
    std::filesystem::create_directories(folder);

    // Window, graphics and game are destroyed in reverse order, so the game goes while both of the
    // others still exist.
    const Window window({.width = 1280, .height = 720, .offscreen = true});
    const Graphics graphics;
    Resources::WaitWhenPolled = true;
    TestGame game(OnTheMap([](Object& root) {
        GraphicsAssets::Register();
        root.Add<TimeOfDay>();
        root.Add<GraphicsOptions>();
        Object& camera = Object::Create("Camera");
        camera.tag = Camera::MainTag;
        camera.Add<Camera>();
    }));
    game->State().profile.level = 2;  // the first level knows only daylight
    const char* preset = std::getenv("MAP_SHOTS_PRESET");
    GraphicsOptions::ApplyPreset(preset ? std::stoi(preset) : GraphicsOptions::MaxUiLevel);

    std::istringstream list(shots);
    for (std::string text; std::getline(list, text, ';');) {
        const std::optional<Shot> shot = ParseShot(text);
        if (!shot) continue;
        TimeOfDay::Set(shot->time);
        Camera::Main()->Owner().SetPose(shot->eye, LookRotation(shot->target - shot->eye));
        // At 0.26 s each, the 100 frames give every spot 26 s of game time before its picture.
        for (int frame = 0; frame < SettlingFrames; ++frame) Scene::Current().RunFrame(0.26f, Graphics::SkipFrame);
        for (Terrain* terrain : Terrain::Active())
            terrain->treeDistance = TreeInstancer::Active() ? 0 : terrain->treeDistance;

        std::optional<Image> picture;
        // The capture has to happen inside the frame's callback, so the picture is handed out
        // through the optional.
        Scene::Current().RunFrame(Time::FixedStep, [&] {
            Graphics::SkipFrame();
            picture = Graphics::Capture();
        });
        ASSERT_TRUE(picture);
        Files::Write(folder + "/" + shot->name + ".png", picture->EncodePng().value());
        fmt::print("{}: {} draw calls, {} triangles\n", shot->name, Graphics::Stats()->drawCalls,
                   Graphics::Stats()->triangles);
    }
    Resources::WaitWhenPolled = false;
}

}  // namespace
}  // namespace Railway::Content
