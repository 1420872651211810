#pragma once

#include "game/Prelude.h"

namespace Railway::Game {

/// Gets a game that dies while starting out of that loop, and reports the first exceptions of every run.
///
/// "launch.txt" names the stage that the start has reached, and goes once the game has run for a while. Finding it
/// means that the last launch ended early; after two such launches in a row the graphics drop to the minimum.
class CrashWatch final : public Component {
public:
    static constexpr int SafeModeAfter = 2;   ///< failed launches
    static constexpr int MaxExceptions = 10;  ///< reports in one run

    static bool SafeMode();

    /// Before the scene loads, and after.
    static void Boot();
    static void AfterScene();

private:
    void OnUpdate() override;
    void OnPause(bool inBackground) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

    void OnReady();
    static Routine LaunchOk();
};

}  // namespace Railway::Game
