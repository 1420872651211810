#pragma once

namespace Railway::Game {

/// Stops game time and sound for as long as anybody asks for it.
///
/// Windows, popups, photo mode and ads pause independently of each other, each under its own address. Real time runs
/// on, and with it the economy, saving and the menus.
class GamePause {
public:
    /// Pausing twice counts once. An owner must release its pause before it is destroyed.
    static void Set(const void* owner, bool pause);

    static bool IsPaused();

    /// While paused, stops time and sound again if something restarted them.
    static void Enforce();
};

}  // namespace Railway::Game
