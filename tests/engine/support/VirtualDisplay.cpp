/*
 * Starts an Xvfb server through a shell, points DISPLAY at it, and stops it again.
 */
#include "engine/support/VirtualDisplay.h"

#include <signal.h>

#include <cstdlib>
#include <stdexcept>

namespace Engine {

// The server picks a free display number and prints it once it is ready.
VirtualDisplay::VirtualDisplay()
    : server(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1280x720x24 -noreset 2>/dev/null", "re")) {
    int number = 0;
    // The shell prints its own process number, which stays the same when exec turns it into Xvfb.
    // The display number follows.
    if (!server || std::fscanf(server, "%d %d", &serverId, &number) != 2) {
        if (server) pclose(server);
        throw std::runtime_error("Xvfb did not start");
    }
    setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    // pclose waits for the server to end, so the signal has to come first.
    kill(serverId, SIGTERM);
    pclose(server);
}

void VirtualDisplay::Act(const std::string& actions) const {
    if (std::system(("xdotool " + actions).c_str()) != 0) throw std::runtime_error("xdotool failed: " + actions);
}

}  // namespace Engine
