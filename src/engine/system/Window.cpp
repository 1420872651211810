/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into screen sizes, game
 * input and notices. The constructor starts the video system, then makes the window, then the
 * context, and closing undoes these in reverse. Each poll first applies what the game asked of
 * Screen and Input, then drains the event queue, measuring again on a window event before input is
 * scaled. An offscreen window skips the display's density, vertical sync, cursor lock and link
 * opener. The error box stands apart and needs no window.
 */
#include "engine/system/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/system/Input.h"
#include "engine/system/Links.h"
#include "engine/system/Screen.h"
#include "engine/system/WindowInput.h"

namespace Engine {
namespace {

constexpr int MinWidth = 320;
constexpr int MinHeight = 180;

[[noreturn]] void Fail(const std::string& what) {
    throw WindowError(what + " (" + SDL_GetError() + ")");
}

void StartVideo(bool offscreen) {
    const bool driverChosen = offscreen || SDL_getenv("SDL_VIDEODRIVER");
    if (!driverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        throw WindowError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    // Left to itself, SDL falls back to a driver that shows nothing, and the game would run unseen.
    const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    // Clears what an earlier offscreen window set, since a hint of default priority cannot replace
    // an override. On screen, a driver named in SDL_VIDEODRIVER still wins over this list;
    // offscreen, the override beats it.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : drivers,
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    // On screen, SDL turns SIGINT and SIGTERM into the quit notice.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Touch and mouse stay apart, or one finger would be fed to the game twice, as a finger and as
    // a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
}

// Must run before the window is created, since these choose its pixel format.
void AskForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

// A driver that shows nothing counts as no display even when DISPLAY is set, as nobody could close
// the box.
bool HasDisplay() {
    if (const char* driver = SDL_getenv("SDL_VIDEODRIVER")) {
        const std::string_view chosen = driver;
        if (chosen == "offscreen" || chosen == "dummy" || chosen == "evdev") return false;
    }
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

std::optional<WindowNotice> NoticeOf(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: return WindowNotice::Quit;
    case SDL_APP_LOWMEMORY: return WindowNotice::LowMemory;
    case SDL_APP_WILLENTERBACKGROUND: return WindowNotice::Background;
    case SDL_APP_DIDENTERFOREGROUND: return WindowNotice::Foreground;
    case SDL_WINDOWEVENT: break;
    default: return std::nullopt;
    }
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return WindowNotice::Background;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return WindowNotice::Foreground;
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowNotice::FocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowNotice::FocusLost;
    default: return std::nullopt;
    }
}

/// The character set of the locale that the environment names, or none where that locale is not installed.
std::optional<std::string> EnvironmentCharacterSet() {
    const locale_t named = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(nullptr));
    if (!named) return std::nullopt;
    // Copied first, as the text belongs to the locale and goes with it.
    std::string characterSet = nl_langinfo_l(CODESET, named);
    freelocale(named);
    return characterSet;
}

/// The system's box takes its character set from the locale that the environment names, and draws nothing of a text
/// that set cannot hold. With no locale named, or one that is not installed, that is the C locale's, which holds no
/// Cyrillic, and the box would show only its button. So the box is shown under a locale that holds any text.
class LocaleForAnyText {
public:
    static constexpr const char* Locale = "C.UTF-8";

    LocaleForAnyText() {
        if (EnvironmentCharacterSet() == "UTF-8") return;
        // Made only to learn whether the locale is installed; if not, the environment stays as it
        // was.
        const locale_t wide = newlocale(LC_ALL_MASK, Locale, static_cast<locale_t>(nullptr));
        if (!wide) return;
        freelocale(wide);
        if (const char* named = std::getenv("LC_ALL")) kept = named;
        // LC_ALL outranks LANG and the other LC_ variables, so this one is enough. The old value
        // was copied above, since setenv may invalidate what getenv returned.
        setenv("LC_ALL", Locale, 1);
        changed = true;
    }
    ~LocaleForAnyText() {
        if (!changed) return;
        // An LC_ALL that was unset is removed again, not left empty.
        kept ? setenv("LC_ALL", kept->c_str(), 1) : unsetenv("LC_ALL");
    }
    LocaleForAnyText(const LocaleForAnyText&) = delete;
    LocaleForAnyText& operator=(const LocaleForAnyText&) = delete;

private:
    std::optional<std::string> kept;
    bool changed = false;
};

}  // namespace

bool Window::ShowError(const std::string& title, const std::string& message) {
    if (!HasDisplay()) return false;
    const LocaleForAnyText locale;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

Window::Window(const WindowSettings& settings) : offscreen(settings.offscreen) {
    StartVideo(offscreen);
    try {
        Open(settings);
    } catch (...) {
        // A constructor that throws gets no destructor call, so whatever Open had made is released
        // here.
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const WindowSettings& settings) {
    AskForGles3();
    const Uint32 flags = SDL_WINDOW_OPENGL | (offscreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                              settings.height, flags);
    if (!window) Fail("cannot open a window with OpenGL ES 3.0");
    context = SDL_GL_CreateContext(window);
    if (!context) Fail("no usable OpenGL ES 3.0");
    Measure();
    if (offscreen) return;
    SDL_SetWindowMinimumSize(window, MinWidth, MinHeight);
    // vSync is still false here, so the interval starts at 0, and the first Poll raises it to 1 if
    // Screen::VSync is true.
    SDL_GL_SetSwapInterval(vSync);
    Links::Opener = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
}

// Also runs after an Open that stopped halfway, hence the null checks. The context goes before the
// window it was made for.
void Window::Close() {
    if (!offscreen) Links::Opener = nullptr;
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Measure() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetSize(width, height);
    if (offscreen) return;

    const int display = SDL_GetWindowDisplayIndex(window);
    // These stay 0 when the system cannot tell, and SetDisplay then keeps its last values.
    float dpi = 0;
    SDL_DisplayMode mode{};
    SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr);
    SDL_GetCurrentDisplayMode(display, &mode);
    Screen::SetDisplay(dpi, static_cast<float>(mode.refresh_rate));
}

void Window::ApplyWishes() {
    if (vSync != Screen::VSync) SDL_GL_SetSwapInterval(vSync = Screen::VSync);
    // Compared with SDL's own state, not a remembered one, and set only on a difference.
    if (Input::CursorLocked() != (SDL_GetRelativeMouseMode() == SDL_TRUE)) {
        SDL_SetRelativeMouseMode(Input::CursorLocked() ? SDL_TRUE : SDL_FALSE);
    }
}

std::vector<WindowNotice> Window::Poll() {
    if (!offscreen) ApplyWishes();
    std::vector<WindowNotice> notices;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_WINDOWEVENT) Measure();
        // Mouse events come in points: 2560 pixels across 1280 points give a scale of 2.
        glm::ivec2 points(1);
        SDL_GetWindowSize(window, &points.x, &points.y);
        FeedWindowInput(event, Screen::Size() / Vec2(points));
        if (const auto notice = NoticeOf(event)) notices.push_back(*notice);
    }
    return notices;
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

std::string Window::GpuName() const {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace Engine
