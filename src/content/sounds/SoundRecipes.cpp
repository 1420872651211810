/*
 * Synthesises the sounds of doors, chime, whistle and rail joints from decaying sines and shaped
 * noise. A recipe usually allocates a buffer of its final length, lays knocks and noise over each
 * other in it at given seconds, and passes it through FadedOut last. The whistle loops, so it
 * mixes steady tones and noise instead and takes no fade. The seeds are fixed, so a recipe gives
 * the same sound each time.
 */
#include "content/sounds/SoundRecipes.h"

#include "game/audio/SoundSynth.h"

namespace Railway::Content::SoundRecipes {
namespace {

using namespace Game;
using namespace Game::SoundSynth;
using namespace Game::Waveforms;

constexpr float DoorTime = 1.7f, HitTime = 0.32f;  ///< seconds

/// Strikes something that rings in those ways, at that time.
void AddKnock(Samples& sound, double at, std::initializer_list<Resonance> modes, double tuning = 1) {
    // The voice lasts to the end of the buffer. `at` must fall inside the buffer, because the
    // subtraction is unsigned.
    const std::size_t start = RoundToInt(at * Rate);
    for (const Resonance& mode : modes) {
        AddVoice(sound, start, sound.size() - start, [&](double t) {
            // Scaling the frequencies by `tuning` lets a caller give modes as ratios: the chime's
            // 1, 2 and 4 at 784 become 784, 1568 and 3136 Hz.
            return mode.gain * Attack(2000, t) * Decay(mode.decay, t) * Sine(mode.f * tuning, t);
        });
    }
}

template <class Envelope> void AddNoise(Samples& sound, double lowHz, double highHz, int seed, Envelope&& envelope) {
    // The noise is as long as the whole sound, and the envelope alone decides when it is heard.
    const Samples noise = Shaped(BandNoise(sound.size(), lowHz, highHz, seed), envelope);
    sound = Mix(std::move(sound), noise, 1);
}

/// A burst that begins at that time and dies away.
auto Puff(double at, double level, double attack, double decay) {
    // Captures by value, since the envelope outlives this call. Before `at` it returns zero, so
    // that Decay never sees a negative time.
    return [=](double t) { return t < at ? 0 : level * Attack(attack, t - at) * Decay(decay, t - at); };
}

/// Ends in true silence, however much is still ringing.
Samples FadedOut(Samples sound) {
    // Measured before the buffer is moved from. It needs at least one sample, and Attack then runs
    // backwards over the time that is left.
    const double end = Seconds(sound.size() - 1);
    return Shaped(std::move(sound), [end](double t) { return Attack(20, end - t); });
}

/// The valve lets its air go, and the leaves run along their rail until `stopAt`.
Samples SlidingDoors(double stopAt, int seed) {
    constexpr double RollFrom = 0.15;
    Samples sound = Buffer(DoorTime);
    AddKnock(sound, 0, {{1150, 90, 0.25f}, {240, 50, 0.3f}});
    AddNoise(sound, 2200, 7000, seed, Puff(0.02, 1, 60, 4.5));
    // Uses the seed after the first noise's, so callers take the one after that for their own: 810
    // and 811 here, then 812 in DoorsOpening.
    AddNoise(sound, 110, 650, seed + 1, [&](double t) {
        // The rumble swings between 0.65 and 1.35 of its level, and faster as the leaves run: the
        // rate passed to Sine is 11 at the start and 15 after one second.
        const double rollers = 1 + 0.35 * Sine(11 + 4 * t, t);
        return 1.1 * Attack(3, t - RollFrom) * Attack(25, stopAt - t) * rollers;
    });
    return sound;
}

}  // namespace

Samples DoorsOpening() {
    constexpr double StopAt = 1.15;
    Samples sound = SlidingDoors(StopAt, 810);
    AddKnock(sound, StopAt, {{105, 24, 0.55f}, {235, 34, 0.3f}, {610, 60, 0.12f}});
    AddNoise(sound, 300, 2500, 812, Puff(StopAt, 0.5, 1000, 55));
    return FadedOut(std::move(sound));
}

Samples DoorsClosing() {
    // The latch falls 0.16 s after the leaves meet, well inside the 1.7 s that SlidingDoors
    // allocates.
    constexpr double StopAt = 1, LatchAt = 1.16;
    Samples sound = SlidingDoors(StopAt, 820);
    AddKnock(sound, StopAt, {{82, 17, 1}, {170, 26, 0.6f}, {390, 45, 0.3f}});
    AddNoise(sound, 200, 2000, 822, Puff(StopAt, 1.1, 1000, 40));
    AddKnock(sound, LatchAt, {{930, 70, 0.25f}, {2100, 110, 0.15f}});
    return FadedOut(std::move(sound));
}

Samples StationChime() {
    constexpr double NotesHz[] = {784, 659.3, 523.3}, Beat = 0.42;
    // The notes start at 0, 0.42 and 0.84 s, which leaves the last one nearly two seconds to ring.
    Samples sound = Buffer(2.8f);
    for (int i = 0; i < std::ssize(NotesHz); ++i)
        AddKnock(sound, i * Beat, {{1, 2.2, 1}, {2, 4, 0.22f}, {4, 9, 0.08f}}, NotesHz[i]);
    return FadedOut(std::move(sound));
}

Samples Whistle() {
    constexpr double Hz = 740;
    const Samples flutter = Wobble(7.5, 0.05, 0);
    // A stopped pipe: the odd harmonics lead.
    const Samples pipe = Tones(831, {{Hz, 1, flutter},
                                     {Hz + 2.5, 0.1f},
                                     {2 * Hz, 0.14f},
                                     {3 * Hz, 0.3f, flutter},
                                     {4 * Hz, 0.04f},
                                     {5 * Hz, 0.08f}});
    // The first noise lies round the fundamental, from 666 to 851 Hz, and the second is hiss far
    // above it. A fade here would be heard as a gap at each turn of the loop.
    return Mix(Mix(pipe, Noise(0.9 * Hz, 1.15 * Hz, 832), 1.2f), Noise(1800, 6000, 833), 0.22f);
}

Samples RailHit(int variant) {
    // A variant uses four seeds in a row, 840 to 843 for the first, and the step of ten keeps
    // variants from sharing any.
    const int seed = 840 + 10 * variant;
    SubtractiveRandom random(seed);
    const double bogie = 1 + 0.1 * White(random);
    const double wheel = 1 + 0.14 * White(random);
    // Between 8 and 15 ms after the tick. The three draws come from one generator, so changing
    // their order changes every variant.
    const double landsAt = 0.008 + 0.007 * random.NextDouble();

    // The wheel ticks off one rail's end and lands on the next, which shakes the bogie and rings the wheel.
    Samples sound = Buffer(HitTime);
    AddNoise(sound, 900, 5000, seed + 1, Puff(0, 0.5, 3000, 170));
    AddNoise(sound, 250, 2600, seed + 2, Puff(landsAt, 2.2, 3000, 48));
    AddNoise(sound, 70, 420, seed + 3, Puff(landsAt, 2.5, 400, 16));
    AddKnock(sound, landsAt, {{88, 26, 0.8f}, {176, 34, 0.55f}, {315, 44, 0.45f}}, bogie);
    AddKnock(sound, landsAt, {{590, 48, 0.3f}, {1040, 52, 0.2f}, {1730, 60, 0.12f}, {2650, 80, 0.06f}}, wheel);
    return FadedOut(std::move(sound));
}

Samples RailHitInCab(int variant) {
    Samples sound = RailHit(variant);
    // Filtered before the floor's knock is added, so that only the outside sound is dulled.
    Biquad(sound, 620, Pass::Low);
    AddKnock(sound, 0.014, {{64, 15, 0.45f}, {138, 21, 0.3f}});
    // Faded a second time, because the added knock rings on past the fade that RailHit made.
    return FadedOut(std::move(sound));
}

}  // namespace Railway::Content::SoundRecipes
