#pragma once

#include "app/LaunchOptions.h"

namespace Railway::App {

/// Plays the game in a window, on the machine's own clocks, until the player quits. Throws WindowError and FileError,
/// also for a quit that could not save.
void PlayInWindow(const LaunchOptions& options, bool offline);

}  // namespace Railway::App
