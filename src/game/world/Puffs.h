#pragma once

#include "engine/render/ParticleSettings.h"

namespace Railway::Game {

/// The colour over its life of a puff of smoke or dust that is thickest at `peak`, 0..1.
inline Engine::Gradient PuffFade(float peak) {
    constexpr Engine::Color Gone = Engine::Color::White.WithAlpha(0);
    return {{{0, Gone}, {peak, Engine::Color::White}, {1, Gone}}};
}

}  // namespace Railway::Game
