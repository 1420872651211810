#pragma once

#include <stdexcept>
#include <string>
#include <vector>

struct SDL_Window;

namespace Engine {

/// No display, or no OpenGL ES 3.0 on it.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowSettings {
    std::string title;
    int width = 1280;  ///< pixels
    int height = 720;
    bool offscreen = false;  ///< needs no display, shows nothing and keeps its size
};

/// What the system tells a program, besides input.
enum class WindowNotice { Quit, Background, Foreground, FocusGained, FocusLost, LowMemory };

/// The one window and its OpenGL ES 3.0 context, which is current on the creating thread for as long as it lives.
///
/// Framebuffer 0 has 8-bit colour, 24-bit depth and 8-bit stencil and is not multisampled; offscreen too.
class Window {
public:
    /// Sets Screen's size. Throws WindowError.
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Passes the player's input to InputFeed and size changes to Screen, and returns the rest.
    std::vector<WindowNotice> Poll();
    /// Shows what was drawn.
    void Present();

    std::string GpuName() const;

    /// Shows the system's box for an error, which waits for the player to close it, for a program started from the
    /// desktop where nobody reads its terminal. False, at once, where there is no display to show it on.
    static bool ShowError(const std::string& title, const std::string& message);

private:
    void Open(const WindowSettings& settings);
    void Close();
    void Measure();
    void ApplyWishes();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool offscreen = false;
    bool vSync = false;
};

}  // namespace Engine
