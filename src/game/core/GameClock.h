#pragma once

#include <cstdint>
#include <string>

namespace Railway::Game {

struct GameState;

/// The wall clock of the economy, in Unix seconds, which the player cannot move.
///
/// It follows trusted network time when there is any. Otherwise it carries on from the latest time that the save has
/// seen, so a changed device clock neither skips ahead nor goes back. It never runs backwards within a save.
class GameClock {
public:
    explicit GameClock(GameState& state) : state(state) {}

    std::int64_t Now() const;

    /// The device's own idea of the time: only good for a game that has never seen another.
    static std::int64_t DeviceUnix();

    /// Works out OfflineSeconds. Called once, when a save is applied.
    void BeginSession(std::int64_t maxOfflineSeconds);

    /// Records the current time in the save. Called every frame.
    void Tick();

    /// How long the game was closed before this session, capped.
    std::int64_t OfflineSeconds() const { return offlineSeconds; }

    /// The two largest units, localised: "1h 05m".
    static std::string FormatDuration(std::int64_t seconds);

private:
    std::int64_t UntrustedNow() const;

    GameState& state;
    std::int64_t offlineSeconds = 0;
    // Where the untrusted clock starts counting, taken at its first reading.
    mutable std::int64_t untrustedBase = -1;  ///< Unix time; -1 = not taken yet
    mutable double untrustedAt = 0;           ///< real time at which it was taken
};

}  // namespace Railway::Game
