#pragma once

#include "engine/base/SubtractiveRandom.h"
#include "engine/sound/AudioClip.h"
#include "game/Prelude.h"

#include <functional>
#include <numbers>
#include <span>
#include <vector>

namespace Railway::Game {

/// Mono sound at `Waveforms::Rate`, or an envelope with a value for each of its samples.
using Samples = std::vector<float>;

/// What every synthesised sound is made from: sines, decays, noise and filters. All of it is safe on any thread.
///
/// A sound is defined by its seed and by the order of its draws, so no expression may hold two draws.
namespace Waveforms {

inline constexpr int Rate = AudioClip::DefaultFrequency;  ///< samples a second
inline constexpr double Turn = 2 * std::numbers::pi;      ///< radians

// One sample, `t` seconds into a sound

constexpr double Seconds(std::size_t sample) {
    return static_cast<double>(sample) / Rate;
}
inline double Sine(double hz, double t, double phase = 0) {
    return std::sin(Turn * hz * t + phase);
}
inline double Decay(double rate, double t) {
    return std::exp(-rate * t);
}
/// Rises from 0 to 1 in 1 / `rate` seconds, and is 0 before the sound begins.
constexpr double Attack(double rate, double t) {
    return Clamp(rate * t, 0, 1);
}
/// Half a sine: up from 0 and back to it as `x` goes from 0 to 1.
inline double Arch(double x) {
    return std::sin(std::numbers::pi * x);
}
/// A plucked note with two overtones; 0 before it begins.
double Note(double t, double hz, double decay);

/// One draw each.
inline double White(SubtractiveRandom& random) {
    return 2 * random.NextDouble() - 1;
}
inline double RandomPhase(SubtractiveRandom& random) {
    return random.NextDouble() * Turn;
}

/// A one-pole low-pass: each sample it closes a share of the gap to its input.
struct OnePole {
    double value = 0;

    double operator()(double input, double share) { return value += share * (input - value); }
};

/// A sine whose frequency may change from one sample to the next.
struct Glide {
    double phase = 0;  ///< radians

    double operator()(double hz) { return std::sin(phase += Turn * hz / Rate); }
};

// Whole buffers

/// Silence, rounded up to a whole sample.
Samples Buffer(float seconds);

/// Adds `voice(t)` to so many samples from `start` on. What runs past the end rings into the beginning, as in a loop.
template <class Voice> void AddVoice(Samples& samples, std::size_t start, std::size_t length, Voice&& voice) {
    for (std::size_t i = 0; i < length; ++i)
        samples[(start + i) % samples.size()] += static_cast<float>(voice(Seconds(i)));
}
/// The silent buffer, filled with `voice(t)` in order of time.
template <class Voice> Samples Render(Samples samples, Voice&& voice) {
    AddVoice(samples, 0, samples.size(), voice);
    return samples;
}
/// Multiplies by `envelope(t)`.
template <class Envelope> Samples Shaped(Samples samples, Envelope&& envelope) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= static_cast<float>(envelope(Seconds(i)));
    return samples;
}

/// Adds a sine at every `step` from one frequency up to and including the other. One of no amplitude draws no phase.
void AddPartials(Samples& samples, int fromHz, int toHz, int step, const std::function<double(double hz)>& amplitude,
                 int seed, std::span<const float> envelope = {});
/// Adds a sine at the nearest half hertz, which fits a loop of two seconds; nothing when it is too high for the rate.
void AddTone(Samples& samples, double hz, float amplitude, double phase, std::span<const float> envelope = {});

enum class Pass { Low, High };
/// A second-order Butterworth filter.
void Biquad(Samples& samples, double hz, Pass pass);
Samples BandNoise(std::size_t length, double lowHz, double highHz, int seed);
/// The first `length` samples as a loop: the `fade` that follow them are blended into the head at equal power.
Samples LoopNoise(const Samples& noise, std::size_t length, std::size_t fade);

/// Scales the samples so that the largest has that size.
std::shared_ptr<AudioClip> Clip(std::string name, Samples samples, float peak);

}  // namespace Waveforms
}  // namespace Railway::Game
