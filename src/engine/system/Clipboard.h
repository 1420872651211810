#pragma once

#include <string>

namespace Engine {

/// The system's clipboard while a window is on screen, and a private one otherwise.
class Clipboard {
public:
    static std::string Text();
    /// Whether the clipboard took it.
    static bool SetText(const std::string& text);
};

}  // namespace Engine
