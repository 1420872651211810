#pragma once

#include "game/audio/SharedClip.h"

#include <vector>

namespace Railway::Game {

/// The built-in menu tune and wind, each synthesised once. Both loop without a seam.
struct ProceduralMusic {
    /// Eight slow bars in C major: a pad, a bass and an arpeggio.
    static SharedClip MenuLoop();
    static SharedClip WindLoop();

    /// The frequency of a MIDI note, in Hz.
    static double Midi(int note);
    /// Takes the last `fade` samples off and blends them into the first; the fade is at most a quarter of the sound.
    static std::vector<float> Seamless(std::vector<float> samples, std::size_t fade);
};

}  // namespace Railway::Game
