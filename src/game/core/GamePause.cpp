/*
 * Keeps a set of pausing owners and acts only when it stops or starts being empty: the first owner
 * saves the time scale and sound state and stops both, and the last to leave restores them.
 */
#include "game/core/GamePause.h"

#include "engine/sound/Audio.h"
#include "game/Prelude.h"

#include <set>

namespace Railway::Game {
namespace {

struct {
    std::set<const void*> owners;
    float savedTimeScale = 1;
    bool savedAudioPause = false;
} held;

const StartupHook resetHook(StartupHook::Reset, [] { held = {}; });

}  // namespace

void GamePause::Set(const void* owner, bool pause) {
    if (!owner) return;
    const bool wasPaused = IsPaused();
    if (pause)
        held.owners.insert(owner);
    else
        held.owners.erase(owner);

    if (IsPaused() && !wasPaused) {
        // A scale of 0 is saved as 1, or the last release would leave time stopped.
        held.savedTimeScale = Time::Scale > 0 ? Time::Scale : 1;
        held.savedAudioPause = Audio::Paused;
        Enforce();
    } else if (wasPaused && !IsPaused()) {
        Time::Scale = held.savedTimeScale;
        Audio::Paused = held.savedAudioPause;
    }
}

bool GamePause::IsPaused() {
    return !held.owners.empty();
}

void GamePause::Enforce() {
    if (!IsPaused()) return;
    Time::Scale = 0;
    Audio::Paused = true;
}

}  // namespace Railway::Game
