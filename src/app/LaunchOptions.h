#pragma once

#include "engine/system/Device.h"

#include <string>

namespace Railway::App {

class CommandLine;

enum class DeviceKind { Desktop, Phone };

/// What the game and the playtest driver can both be told.
struct LaunchOptions {
    std::string dataFolder;  ///< where the saved game is kept; empty for the program's own choice
    int width = 1280;        ///< pixels
    int height = 720;
    DeviceKind device = DeviceKind::Desktop;

    /// Adds --data-dir, --size and --device, which write to this.
    void AddTo(CommandLine& commandLine);

    /// What the game is told about its device: the facts of `machine`, or those of a mid-range handset.
    Engine::DeviceFacts Describe(Engine::DeviceFacts machine) const;
};

/// "1.0.0"
std::string Version();

}  // namespace Railway::App
