#pragma once

#include "game/audio/Waveforms.h"

/// Builds the layers of a locomotive's voice: loops of exactly two seconds with no seam, whose pitch may be moved
/// freely while they play.
namespace Railway::Game::SoundSynth {

inline constexpr std::size_t LoopLength = std::size_t{2} * Waveforms::Rate;  ///< samples
inline constexpr std::size_t LoopFade = Waveforms::Rate / 4;  ///< samples over which noise is joined to itself

struct Tone {
    double hz;
    float amplitude;
    std::span<const float> envelope = {};
};

/// One way in which an engine rings when a cylinder fires.
struct Resonance {
    float f;      ///< Hz
    float decay;  ///< 1/s
    float gain;
};

/// Each tone draws its phase, in order, even one that is too high to be added.
Samples Tones(int seed, std::span<const Tone> tones, Samples onto = Samples(LoopLength));
inline Samples Tones(int seed, std::initializer_list<Tone> tones, Samples onto = Samples(LoopLength)) {
    return Tones(seed, std::span(tones), std::move(onto));
}
Samples Noise(double lowHz, double highHz, int seed);
/// `a` plus `factor` times `b`, as far as both reach.
Samples Mix(Samples a, const Samples& b, float factor);
/// An envelope that swings about 1. Its rate must be a multiple of half a hertz to loop.
Samples Wobble(double hz, double depth, double phase);

/// A four-stroke engine at that speed. Its cylinders differ in strength by the share `cylSpread` and its firings by
/// `cycleJitter`, which gives the beat. A pulse for each firing is added to `envelope`, when there is one.
Samples Firing(float rpm, int cylinders, std::span<const Resonance> resonances, float cylSpread, float cycleJitter,
               int seed, Samples* envelope = nullptr);

}  // namespace Railway::Game::SoundSynth
