/*
 * Builds two-second sample loops out of tones, filtered noise and engine firings. Whatever would
 * run past the end is carried round to the start or blended into it, which is what hides the seam.
 * Random values come from a generator seeded by the caller, so the number and order of draws are
 * part of the sound: moving one changes the result for the same seed.
 */
#include "game/audio/SoundSynth.h"

#include <algorithm>
#include <array>

namespace Railway::Game::SoundSynth {
namespace {

using namespace Waveforms;

constexpr std::size_t BurstLength = Rate / 8;  ///< samples
constexpr int BurstVariants = 3;
constexpr double BurstAttack = 1500, PulseDecay = 45;  ///< 1/s

// One firing as a sum of decaying sines, an eighth of a second long. The phases are drawn before
// rendering, one for each resonance, so they stay fixed for the whole burst.
Samples Burst(std::span<const Resonance> resonances, SubtractiveRandom& random) {
    std::vector<double> phases;
    for (std::size_t i = 0; i < resonances.size(); ++i) phases.push_back(RandomPhase(random));
    return Render(Samples(BurstLength), [&](double t) {
        double sum = 0;
        for (std::size_t i = 0; i < resonances.size(); ++i)
            sum += resonances[i].gain * Decay(resonances[i].decay, t) * Sine(resonances[i].f, t, phases[i]);
        return Attack(BurstAttack, t) * sum;
    });
}

// A burst that starts at 1.95 s puts its first 0.05 s at the end of the loop and the other 0.075 s
// at the beginning. `loop` must hold at least `LoopLength` samples.
void AddWrapped(Samples& loop, std::size_t start, const Samples& sound, float gain) {
    for (std::size_t i = 0; i < sound.size(); ++i) loop[(start + i) % LoopLength] += gain * sound[i];
}

}  // namespace

Samples Tones(int seed, std::span<const Tone> tones, Samples onto) {
    SubtractiveRandom random(seed);
    for (const Tone& tone : tones) AddTone(onto, tone.hz, tone.amplitude, RandomPhase(random), tone.envelope);
    return onto;
}

Samples Noise(double lowHz, double highHz, int seed) {
    // The extra `LoopFade` samples are the overlap that `LoopNoise` needs to join the end to the
    // start.
    return LoopNoise(BandNoise(LoopLength + LoopFade, lowHz, highHz, seed), LoopLength, LoopFade);
}

Samples Mix(Samples a, const Samples& b, float factor) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) a[i] += factor * b[i];
    return a;
}

Samples Wobble(double hz, double depth, double phase) {
    return Render(Samples(LoopLength), [&](double t) { return 1 + depth * Sine(hz, t, phase); });
}

Samples Firing(float rpm, int cylinders, std::span<const Resonance> resonances, float cylSpread, float cycleJitter,
               int seed, Samples* envelope) {
    SubtractiveRandom random(seed);
    std::vector<float> cylinderGains(cylinders);
    // Drawn once for each cylinder, so the same unevenness returns in each cycle, while the jitter
    // below is drawn anew for each firing.
    for (float& gain : cylinderGains) gain = 1 + cylSpread * static_cast<float>(White(random));
    std::array<Samples, BurstVariants> bursts;
    for (Samples& burst : bursts) burst = Burst(resonances, random);
    const Samples pulse =
        Render(Samples(BurstLength), [](double t) { return Attack(BurstAttack, t) * Decay(PulseDecay, t); });

    // A cycle takes two revolutions, so two seconds hold as many cycles as one second holds revolutions.
    const int cycles = RoundToInt(rpm / 60);
    const double cycleLength = 2.0 / std::max(cycles, 1);  // seconds
    Samples loop(LoopLength);
    for (int cycle = 0; cycle < cycles; ++cycle) {
        for (int cylinder = 0; cylinder < cylinders; ++cylinder) {
            const float gain = cylinderGains[cylinder] * (1 + cycleJitter * static_cast<float>(White(random)));
            const Samples& burst = bursts[random.Next(BurstVariants)];
            // Firings are spaced evenly: with 6 cylinders and a cycle of 0.2 s, cylinder 3 of
            // cycle 2 fires at 0.4 + 0.1 = 0.5 s.
            const double firesAt = cycleLength * cycle + cycleLength * cylinder / cylinders;
            const auto start = static_cast<std::size_t>(firesAt * Rate);
            AddWrapped(loop, start, burst, gain);
            // The pulse takes the same start and gain as the burst, so a layer shaped by this
            // envelope beats in time with the engine.
            if (envelope) AddWrapped(*envelope, start, pulse, gain);
        }
    }
    return loop;
}

}  // namespace Railway::Game::SoundSynth
