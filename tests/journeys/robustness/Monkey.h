#pragma once

#include "engine/base/Random.h"
#include "playtest/Playtest.h"

namespace Railway {

/// Plays the real game at random: taps, drags, keys, waits, trips to the background, restarts, kills and resets.
/// The seed decides everything, so it reproduces a failure.
class Monkey {
public:
    Monkey(std::uint64_t seed, App::DeviceKind device);

    /// Throws PlaytestError when the game logs an error, or gets into a state that there is no way out of.
    void Play(double seconds);
    /// Quits, and returns the saved game.
    std::string Finish();

private:
    void Act();
    void TapAControl();
    void TapAnywhere();
    void DragAnywhere();
    void PressAKey();
    void Drive();
    void Idle();
    void Leave();
    void Restart();
    void Reset();
    /// Random play seldom earns anything, and would never see what higher levels open.
    void Prosper();

    void FindTheWayOut();
    Vec2 AnyPixel();

    const TemporaryFolder folder;
    RandomGenerator random;
    PlaytestOptions options;
    std::optional<Playtest> game;
    double playedBefore = 0;  ///< seconds, in earlier starts
};

/// The save of a well-off player in the middle of a trip, with jobs running.
std::string MidGameSave();

}  // namespace Railway
