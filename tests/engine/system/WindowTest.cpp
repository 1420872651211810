/*
 * Opens real windows and checks what comes through them: pixels drawn offscreen, the error when no
 * display answers, and clicks, keys, resizes, clipboard text and signals on a virtual display.
 * Acts go in through VirtualDisplay, and their effects are waited for by polling. Some tests
 * change environment variables of the whole process, so they depend on running one at a time.
 */
#include "engine/system/Window.h"

#include "engine/support/VirtualDisplay.h"
#include "engine/system/Clipboard.h"
#include "engine/system/Clock.h"
#include "engine/system/Input.h"
#include "engine/system/Screen.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <future>
#include <map>
#include <thread>

namespace Engine {
namespace {

TEST(Window, OffscreenItDrawsWithNoDisplayAndCanBeOpenedAgain) {
    for (const int width : {320, 640}) {
        // The window is destroyed at the end of the pass, so the second one opens after the first
        // has closed, at another width.
        const Window window({.width = width, .height = 200, .offscreen = true});
        EXPECT_EQ(Screen::Size(), Vec2(width, 200));
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        std::uint8_t corner[4] = {};
        // The last pixel inside the window, (319, 199) on the first pass. The array starts as
        // zeros, so a read that fails cannot pass for green.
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
    // Polls until the condition holds or 20 s have passed. Each pass overwrites the notices, so a
    // condition sees those of the latest poll alone. Polling stops on success, so the lines after
    // it still see the frame that met the condition.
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
    // The click is 20 pixels below the top, while touches are measured from the bottom: 720 - 20 =
    // 700.
    EXPECT_EQ(Input::Touches()[0].position, Vec2(100, 700));

    display.Act("key w");
    EXPECT_TRUE(eventually([] { return Input::Pressed(Key::W) && Input::TypedText() == "w"; }));

    display.Act("search --name Probe windowsize 800 450");
    EXPECT_TRUE(eventually([] { return Screen::Size() == Vec2(800, 450); }));

    Clipboard::SetText("Ёж");
    EXPECT_EQ(Clipboard::Text(), "Ёж");

    // By default this signal ends the process, so the test goes on only if the window has turned
    // it into a notice.
    std::raise(SIGTERM);
    EXPECT_TRUE(eventually([&] { return std::ranges::count(notices, WindowNotice::Quit) == 1; }));
}

/// How wide the system's box for this message is, which it takes from the text it can draw; closed as a player would.
int ErrorBoxWidth(const VirtualDisplay& display, const std::string& message) {
    // ShowError is expected to block until the box is closed, so it runs on another thread while
    // this one finds the box and answers it. The message is captured by reference, which holds
    // because the future is waited for before returning.
    std::future<bool> shown = std::async(std::launch::async, [&] { return Window::ShowError("Probe box", message); });
    char box[32] = {};
    int width = 0;
    for (const Stopwatch stopwatch; width == 0 && stopwatch.Seconds() < 20;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // A line whose fields are 0x400001 and 537x143+0+0 gives that id and a width of 537. The
        // title counts as two fields, so a title of another length would move the size from the
        // fifth.
        if (std::FILE* tree = popen("xwininfo -root -tree | awk '/\"Probe box\"/ {print $1, $5; exit}'", "r")) {
            if (std::fscanf(tree, "%31s %dx", box, &width) != 2) width = 0;
            pclose(tree);
        }
    }
    display.Act(std::string("windowfocus --sync ") + box + " key Return");
    EXPECT_TRUE(shown.get());
    return width;
}

TEST(Window, AnErrorBoxShowsItsTextWhateverLocaleTheSystemNames) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the system's box keeps a few hundred bytes of its own that it never frees";
#endif
    const VirtualDisplay display;
    const std::string message = "Игра уже запущена с папкой данных /tmp/d. Закройте её или выберите другую папку.";
    using Variables = std::vector<std::pair<std::string, std::optional<std::string>>>;
    // An unset variable is kept as nullopt, apart from one that is set but empty, so that either
    // can be put back.
    const auto variables = [] {
        Variables now;
        for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG", "LANGUAGE"}) {
            const char* value = std::getenv(name);
            now.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        return now;
    };
    const auto set = [](const Variables& chosen) {
        for (const auto& [name, value] : chosen)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    };
    const Variables kept = variables();
    // Goes through all four names, not just those given, so nothing set for one case leaks into
    // the next.
    const auto only = [&](const std::map<std::string, std::string>& named) {
        Variables chosen;
        for (const auto& [name, value] : kept) {
            const auto found = named.find(name);
            chosen.emplace_back(name, found == named.end() ? std::nullopt : std::optional(found->second));
        }
        set(chosen);
    };
    only({{"LANG", "C.UTF-8"}});
    const int drawn = ErrorBoxWidth(display, message);
    EXPECT_GT(drawn, 400) << "the text is laid out in a UTF-8 locale";

    // Nothing named, a language with no locale, one that may not be installed, one that is not, the C locale.
    const std::map<std::string, std::string> systems[] = {
        {},
        {{"LANGUAGE", "ru"}},
        {{"LANG", "ru_RU.UTF-8"}},
        {{"LANG", "ru_XX.UTF-8"}, {"LANGUAGE", "ru"}},
        {{"LC_ALL", "C"}},
        {{"LC_CTYPE", "POSIX"}, {"LANG", "C.UTF-8"}},
    };
    // LC_ALL outranks LC_CTYPE, which outranks LANG, so the last case is not in a UTF-8 locale
    // despite its LANG. Text that could not be drawn would change the width from the reference.
    for (const auto& system : systems) {
        only(system);
        const Variables before = variables();
        EXPECT_EQ(ErrorBoxWidth(display, message), drawn) << testing::PrintToString(system);
        EXPECT_EQ(variables(), before) << "the environment is left as it was";
    }
    set(kept);
}

}  // namespace
}  // namespace Engine
