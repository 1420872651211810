#pragma once

#include "engine/system/Files.h"

#include <atomic>
#include <cerrno>
#include <string>

namespace Railway::Game {

/// A disk on which the writes of the game's files hang until it is let go, as on a network folder whose server has
/// gone, or on which the save's fail at once. Which files hang is chosen by their kind.
struct StalledDisk : Engine::FileOperations {
    std::atomic<bool> stalled = true;
    std::atomic<bool> failing = false;
    std::atomic<bool> holding = false;            ///< a write is held up
    std::atomic<bool> stallsSave = true;          ///< the writes of the save are held up
    std::atomic<bool> stallsPreferences = false;  ///< and those of the preferences
    std::atomic<bool> stallsOthers = false;       ///< and those of every other file

    void Write(Engine::OutputFile& file, std::string_view bytes) override {
        const bool save = file.Path().find("railway_save") != std::string::npos;
        const bool preferences = file.Path().find("preferences") != std::string::npos;
        if (save && failing) throw Engine::FileError(file.Path() + ": No space left on device", ENOSPC);
        if (save ? stallsSave : preferences ? stallsPreferences : stallsOthers) {
            holding = true;
            holding.notify_all();
            stalled.wait(true);
        }
        FileOperations::Write(file, bytes);
    }
    void Release() {
        stalled = false;
        stalled.notify_all();
    }
};

}  // namespace Railway::Game
