#pragma once
// PROVISIONAL

#include "engine/sound/AudioClip.h"

namespace Railway::Game {

/// The train's general sounds, synthesised on first use.
struct ProceduralSounds {
    /// Two short beeps in one second.
    static std::shared_ptr<Engine::AudioClip> SpeedBeep() { return nullptr; }
    static std::shared_ptr<Engine::AudioClip> Crash() { return nullptr; }
    static std::shared_ptr<Engine::AudioClip> Coin() { return nullptr; }
    static std::shared_ptr<Engine::AudioClip> LevelUp() { return nullptr; }
    static std::shared_ptr<Engine::AudioClip> Click() { return nullptr; }
};

}  // namespace Railway::Game
