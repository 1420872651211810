/*
 * Composes the menu tune from a table of chords and shapes the wind from filtered noise.
 * MakeMenu() adds three parts for each bar into one buffer, where they sum; MakeWind() renders
 * noise and has Seamless() join its ends. Both run as LazyClip recipes.
 */
#include "game/audio/ProceduralMusic.h"

#include "game/audio/LazyClip.h"
#include "game/audio/Waveforms.h"

#include <array>

namespace Railway::Game {
namespace {

using namespace Waveforms;

using Chord = std::array<int, 3>;  ///< MIDI notes, the root first
constexpr Chord CMajor{60, 64, 67}, AMinor{57, 60, 64}, FMajor{53, 57, 60}, GMajor{55, 59, 62}, EMinor{52, 55, 59};
constexpr std::array Bars{CMajor, AMinor, FMajor, GMajor, CMajor, EMinor, FMajor, GMajor};
constexpr std::array Arpeggio{0, 1, 2, 1, 2, 1, 0, 1};  ///< notes of the chord

constexpr int Octave = 12;
// BarLength follows the sample rate; the other three are fixed counts, so a new Rate would change
// how long those notes last.
constexpr std::size_t BarLength = std::size_t{3} * Rate, PadLength = 79'380, BassLength = 29'767,
                      PluckLength = 26'460;  ///< samples

void AddPad(Samples& tune, std::size_t bar, const Chord& chord) {
    for (const int note : chord) {
        AddVoice(tune, bar, PadLength, [hz = ProceduralMusic::Midi(note)](double t) {
            const double swell = Attack(1 / 0.6, t) * Attack(1 / 0.8, Seconds(PadLength) - t);
            // The upper partial is a little sharp of the octave, so it drifts against the first:
            // by about 0.8 cycles a second at 261.6 Hz.
            return 0.11 * swell * (Sine(hz, t) + 0.3 * Sine(2.003 * hz, t));
        });
    }
}

void AddBass(Samples& tune, std::size_t bar, const Chord& chord) {
    const double hz = ProceduralMusic::Midi(chord[0] - 2 * Octave);
    for (const std::size_t beat : {bar, bar + BarLength / 2})
        AddVoice(tune, beat, BassLength, [&](double t) { return 0.22 * Attack(200, t) * Decay(2.2, t) * Sine(hz, t); });
}

void AddArpeggio(Samples& tune, std::size_t bar, const Chord& chord) {
    for (std::size_t i = 0; i < Arpeggio.size(); ++i) {
        const double hz = ProceduralMusic::Midi(chord[Arpeggio[i]] + Octave), level = i % 2 == 0 ? 0.13 : 0.09;
        const int offset = RoundToInt(static_cast<double>(BarLength * i) / Arpeggio.size());
        AddVoice(tune, bar + offset, PluckLength, [&](double t) {
            return level * Attack(600, t) * Decay(4, t) * (Sine(hz, t) + 0.2 * Sine(3 * hz, t));
        });
    }
}

Samples MakeMenu() {
    Samples tune(Bars.size() * BarLength);
    for (std::size_t i = 0; i < Bars.size(); ++i)
        for (const auto addPart : {AddPad, AddBass, AddArpeggio}) addPart(tune, i * BarLength, Bars[i]);
    return tune;
}

/// Noise through a filter that opens and closes with the gusts.
Samples MakeWind() {
    SubtractiveRandom random(7);
    OnePole first, second;
    const auto blow = [&](double t) {
        const double gust = Sine(0.1, t);
        // Stays between 0.005 and 0.045, so the filter never shuts completely.
        const double opening = 0.015 + 0.02 * (0.5 + 0.5 * gust) + 0.01 * Sine(0.7, t);
        return second(first(White(random), opening), opening) * (0.6 + 0.4 * gust * Sine(0.2, t));
    };
    // One second of samples goes into the blend, so the 10 s become 9 s.
    return ProceduralMusic::Seamless(Render(Buffer(10), blow), Rate);
}

const LazyClip menu("Menu music (built-in)", 0.6f, MakeMenu);
const LazyClip windClip("Wind (built-in)", 0.7f, MakeWind);

}  // namespace

SharedClip ProceduralMusic::MenuLoop() {
    return menu.Get();
}

SharedClip ProceduralMusic::WindLoop() {
    return windClip.Get();
}

double ProceduralMusic::Midi(int note) {
    // Note 69 is 440 Hz, and 12 notes up double it: 57 gives 220, 60 about 261.6.
    return 440 * std::exp2((note - 69) / 12.0);
}

std::vector<float> ProceduralMusic::Seamless(std::vector<float> samples, std::size_t fade) {
    // Of 1000 samples with a fade of 300, 250 are blended and 750 remain. Sample 0 becomes the old
    // sample 750, which followed the new last one, 749, so the join is continuous. The limit of a
    // quarter also keeps the samples being read apart from those being written. Empty input comes
    // back empty.
    fade = std::min(fade, samples.size() / 4);
    const std::size_t length = samples.size() - fade;
    for (std::size_t i = 0; i < fade; ++i)
        samples[i] = Lerp(samples[length + i], samples[i], static_cast<float>(i) / static_cast<float>(fade));
    samples.resize(length);
    return samples;
}

}  // namespace Railway::Game
