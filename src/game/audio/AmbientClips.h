#pragma once
// PROVISIONAL

#include "engine/sound/AudioClip.h"

namespace Railway::Game {

/// The sounds of the world, synthesised on first use.
struct AmbientClips {
    /// The level crossing's bell; it loops without a seam.
    static std::shared_ptr<Engine::AudioClip> Bell() { return nullptr; }
};

}  // namespace Railway::Game
