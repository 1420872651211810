/*
 * Turns the player's settings into volume factors, read afresh at each call so that a change
 * counts at once.
 */
#include "game/audio/PlayerVolume.h"

#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"

namespace Railway::Game {
namespace {

const SettingsState& Settings() {
    // Static, since the function returns a reference to it.
    static const SettingsState defaults;
    return RailwayGame::IsReady() ? RailwayGame::Instance->State().settings : defaults;
}

}  // namespace

float PlayerVolume::Music() {
    return Settings().musicVolume;
}

float PlayerVolume::Effects() {
    return Settings().sfxVolume;
}

float PlayerVolume::LocoMul() {
    // A slider at 0.75 gives 1.5.
    return 2 * Clamp01(Settings().locoVolume);
}

float PlayerVolume::Ambient() {
    return Effects() * Clamp01(Settings().ambientVolume);
}

}  // namespace Railway::Game
