#pragma once

#include "game/audio/Waveforms.h"

/// Sounds that a studio would record, synthesised instead.
namespace Railway::Content::SoundRecipes {

/// Air escapes, the leaves roll apart and meet their stops.
Game::Samples DoorsOpening();
/// Air again, and the leaves roll together, thud and latch.
Game::Samples DoorsClosing();
/// Three falling bell notes over the platform's loudspeakers.
Game::Samples StationChime();
/// The small air whistle: one high, breathy note. A loop.
Game::Samples Whistle();

/// One wheel dropping over a rail joint. Each variant is another wheel.
Game::Samples RailHit(int variant);
/// The same through the frame and the floor of the cab.
Game::Samples RailHitInCab(int variant);

}  // namespace Railway::Content::SoundRecipes
