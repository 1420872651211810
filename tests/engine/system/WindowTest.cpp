#include "engine/system/Window.h"

#include "engine/support/VirtualDisplay.h"
#include "engine/system/Clipboard.h"
#include "engine/system/Clock.h"
#include "engine/system/Input.h"
#include "engine/system/Screen.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

namespace Engine {
namespace {

TEST(Window, OffscreenItDrawsWithNoDisplayAndCanBeOpenedAgain) {
    for (const int width : {320, 640}) {
        const Window window({.width = width, .height = 200, .offscreen = true});
        EXPECT_EQ(Screen::Size(), Vec2(width, 200));
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        std::uint8_t corner[4] = {};
        glReadPixels(width - 1, 199, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner);
        EXPECT_EQ(corner[1], 255);
    }
}

TEST(Window, ADisplayThatIsNotThereIsAnErrorAndNoUnseenWindow) {
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    setenv("DISPLAY", ":59999", 1);
    EXPECT_THROW(Window({}), WindowError);
    unsetenv("DISPLAY");
    EXPECT_THROW(Window({}), WindowError);
}

TEST(Window, PassesOnWhatThePlayerAndTheSystemDo) {
    const VirtualDisplay display;
    Window window({.title = "Probe", .width = 1280, .height = 720});
    InputFeed::Reset();
    std::vector<WindowNotice> notices;
    const auto eventually = [&](auto happened) {
        for (const Stopwatch stopwatch; stopwatch.Seconds() < 20;) {
            notices = window.Poll();
            InputFeed::BeginFrame();
            if (happened()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    };

    display.Act("mousemove 100 20 click 1");
    ASSERT_TRUE(eventually([] { return Input::PressedTouchCount() == 1; }));
    EXPECT_EQ(Input::Touches()[0].position, Vec2(100, 700));

    display.Act("key w");
    EXPECT_TRUE(eventually([] { return Input::Pressed(Key::W) && Input::TypedText() == "w"; }));

    display.Act("search --name Probe windowsize 800 450");
    EXPECT_TRUE(eventually([] { return Screen::Size() == Vec2(800, 450); }));

    Clipboard::SetText("Ёж");
    EXPECT_EQ(Clipboard::Text(), "Ёж");

    std::raise(SIGTERM);
    EXPECT_TRUE(eventually([&] { return std::ranges::count(notices, WindowNotice::Quit) == 1; }));
}

}  // namespace
}  // namespace Engine
