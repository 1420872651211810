#pragma once

#include <cstdio>
#include <string>

namespace Engine {

/// An X server that shows nothing. While it lives it is the display of this process and of those that it starts.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;

    /// Acts as the player through xdotool: `Act("mousemove 10 20 click 1")`.
    void Act(const std::string& actions) const;

private:
    std::FILE* server;
    int serverId = 0;
};

}  // namespace Engine
