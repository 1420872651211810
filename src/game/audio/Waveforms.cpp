/*
 * Builds sound buffers from sines and filtered noise, then packs them as clips. A typical path
 * starts from a silent buffer or from noise, adds sines to it in place, and ends in `Clip`, which
 * sets the loudness; levels before that matter only relative to each other. Random phases and
 * noise come from a generator seeded in each call, so equal arguments give equal samples.
 */
#include "game/audio/Waveforms.h"

#include <algorithm>

namespace Railway::Game::Waveforms {
namespace {

constexpr double HighestTone = 0.45 * Rate;  ///< Hz
constexpr int SettlingSamples = Rate / 2;    ///< until a filter has forgotten that it started from silence
constexpr float Silence = 1e-6f;

/// Turns a phasor instead of taking a sine for every sample.
void AddSine(Samples& samples, double hz, double amplitude, double phase, std::span<const float> envelope) {
    // The pair (cos, sin) is turned by one fixed angle a sample, using the angle-sum formulas.
    // Doubles keep the rounding error that builds up over a long buffer small. An envelope that is
    // not empty needs a value for every sample.
    const double stepCos = std::cos(Turn * hz / Rate), stepSin = std::sin(Turn * hz / Rate);
    double cos = std::cos(phase), sin = std::sin(phase);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] += static_cast<float>((envelope.empty() ? 1 : envelope[i]) * amplitude * sin);
        // Held back because the next line still needs the old cosine.
        const double nextCos = cos * stepCos - sin * stepSin;
        sin = sin * stepCos + cos * stepSin;
        cos = nextCos;
    }
}

}  // namespace

double Note(double t, double hz, double decay) {
    if (t < 0) return 0;
    return Attack(400, t) * Decay(decay, t) * (Sine(hz, t) + 0.25 * Sine(2 * hz, t) + 0.1 * Sine(3 * hz, t));
}

Samples Buffer(float seconds) {
    return Samples(CeilToInt(seconds * static_cast<float>(Rate)));
}

void AddPartials(Samples& samples, int fromHz, int toHz, int step, const std::function<double(double)>& amplitude,
                 int seed, std::span<const float> envelope) {
    SubtractiveRandom random(seed);
    // Skipping a silent partial also skips its draw, so silencing one shifts the phases of all
    // that follow. `step` must be positive for the loop to end.
    for (int hz = fromHz; hz <= toHz; hz += step)
        if (const double level = amplitude(hz); level > 0) AddSine(samples, hz, level, RandomPhase(random), envelope);
}

void AddTone(Samples& samples, double hz, float amplitude, double phase, std::span<const float> envelope) {
    // 440.3 Hz becomes 881 / 2 = 440.5 Hz, which makes 881 whole turns in two seconds and so meets
    // its own start without a click.
    hz = Round(2 * hz) / 2;
    if (hz > 0 && hz < HighestTone) AddSine(samples, hz, amplitude, phase, envelope);
}

void Biquad(Samples& samples, double hz, Pass pass) {
    const double cos = std::cos(Turn * hz / Rate), alpha = std::sin(Turn * hz / Rate) / 1.4142;
    // The two passes differ only in `b1`: the low-pass has a gain of 1 at 0 Hz, while the
    // high-pass weights cancel there.
    const double b1 = pass == Pass::High ? -(1 + cos) : 1 - cos, b0 = std::abs(b1) / 2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& sample : samples) {
        const double y = (b0 * sample + b1 * x1 + b0 * x2 + 2 * cos * y1 - (1 - alpha) * y2) / (1 + alpha);
        x2 = std::exchange(x1, sample);
        y2 = std::exchange(y1, y);
        sample = static_cast<float>(y);
    }
}

Samples BandNoise(std::size_t length, double lowHz, double highHz, int seed) {
    SubtractiveRandom random(seed);
    Samples noise(length + SettlingSamples);
    for (float& sample : noise) sample = static_cast<float>(White(random));
    Biquad(noise, lowHz, Pass::High);
    Biquad(noise, highHz, Pass::Low);
    // The filters start from zero state, so the first half second is generated in excess and cut
    // off here.
    noise.erase(noise.begin(), noise.begin() + SettlingSamples);
    return noise;
}

Samples LoopNoise(const Samples& noise, std::size_t length, std::size_t fade) {
    Samples loop(noise.data(), noise.data() + length);
    for (std::size_t i = 0; i < fade; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(fade);
        // At i = 0 the loop takes noise[length], the natural successor of its last sample, so the
        // seam is continuous. `noise` must hold at least length + fade samples, and `fade` may not
        // exceed `length`.
        loop[i] = std::sqrt(x) * noise[i] + std::sqrt(1 - x) * noise[length + i];
    }
    return loop;
}

std::shared_ptr<AudioClip> Clip(std::string name, Samples samples, float peak) {
    // Starting above zero keeps the division below defined for an all-zero buffer, which stays
    // silent.
    float largest = Silence;
    for (const float sample : samples) largest = std::max(largest, std::abs(sample));
    for (float& sample : samples) sample *= peak / largest;
    return AudioClip::Create(std::move(name), std::move(samples), Rate);
}

}  // namespace Railway::Game::Waveforms
