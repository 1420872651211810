#pragma once

#include <functional>
#include <string>

namespace Engine {

/// Opens web pages in the player's browser.
class Links {
public:
    /// What does the opening. The window sets it; a test sets its own to see what would have opened.
    static inline std::function<bool(const std::string& url)> Opener;

    /// False, with nothing opened, for an empty address and for anything but http and https.
    static bool Open(const std::string& url);
    /// Percent-encodes a text, so that it can be the value of a query.
    static std::string Escape(std::string_view text);
};

}  // namespace Engine
