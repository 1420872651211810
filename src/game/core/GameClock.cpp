/*
 * Gives the economy its time and measures how long the game was closed. Now takes network time or
 * UntrustedNow, but does not go below state.lastSeenUnix, which Tick raises; if network time lies
 * behind that mark, the clock stands still until it catches up.
 */
#include "game/core/GameClock.h"

#include "engine/system/Clock.h"
#include "game/core/GameState.h"
#include "game/core/Saturating.h"
#include "game/core/TimeSync.h"
#include "game/localisation/Loc.h"

namespace Railway::Game {

std::int64_t GameClock::Now() const {
    return std::max(TimeSync::HasTime() ? TimeSync::NowUnix() : UntrustedNow(), state.lastSeenUnix);
}

std::int64_t GameClock::UntrustedNow() const {
    if (untrustedBase == -1) {
        untrustedBase = state.lastSeenUnix > 0 ? state.lastSeenUnix : DeviceUnix();
        untrustedAt = Time::PreciseRealNow();
    }
    return SaturatingAdd(untrustedBase, TruncateToInt<std::int64_t>(Time::PreciseRealNow() - untrustedAt));
}

std::int64_t GameClock::DeviceUnix() {
    return Clock::UnixNow();
}

void GameClock::BeginSession(std::int64_t maxOfflineSeconds) {
    const std::int64_t closedAt = state.lastSaveUnix > 0 ? state.lastSaveUnix : state.lastSeenUnix;
    offlineSeconds = closedAt > 0 ? Clamp(Now() - closedAt, 0, maxOfflineSeconds) : 0;
    // Comes last because it overwrites lastSeenUnix, from which closedAt may be taken. Without
    // network time, Now resumes at a recorded lastSeenUnix, so the absence itself adds nothing.
    Tick();
}

void GameClock::Tick() {
    state.lastSeenUnix = Now();
}

std::string GameClock::FormatDuration(std::int64_t seconds) {
    constexpr std::int64_t Minute = 60, Hour = 60 * Minute, Day = 24 * Hour;
    // For example, 90000 seconds give 1 day and 1 hour.
    if (seconds >= Day) return Loc::T("time.d_h", seconds / Day, seconds % Day / Hour);
    if (seconds >= Hour) return Loc::T("time.h_m", seconds / Hour, seconds % Hour / Minute);
    if (seconds >= Minute) return Loc::T("time.m_s", seconds / Minute, seconds % Minute);
    return Loc::T("time.s", std::max<std::int64_t>(0, seconds));
}

}  // namespace Railway::Game
