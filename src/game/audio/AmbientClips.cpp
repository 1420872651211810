/*
 * Synthesises the background sounds as sample buffers: a recipe renders a bed of filtered noise or
 * starts from silence, then adds short voices on top. A recipe that uses chance takes its noise
 * and its choices from one seeded generator, so the order of the draws is part of the sound: a
 * draw added or moved changes what follows it. The recipes run inside LazyClip, at the first call
 * of the matching AmbientClips method.
 */
#include "game/audio/AmbientClips.h"

#include "game/audio/LazyClip.h"
#include "game/audio/Waveforms.h"

namespace Railway::Game {
namespace {

using namespace Waveforms;

int SampleAt(double seconds) {
    return RoundToInt(seconds * Rate);
}

int Anywhere(const Samples& loop, SubtractiveRandom& random) {
    return random.Next(static_cast<int>(loop.size()));
}

// Chirps start 0.11 s apart and last at most 0.1 s, so those of one call never overlap.
void AddBirdCall(Samples& loop, SubtractiveRandom& random) {
    const int start = Anywhere(loop, random);
    const int chirps = random.Next(3, 8);
    const double hz = 2600 + 2600 * random.NextDouble();
    const double level = 0.08 + 0.12 * random.NextDouble();
    for (int chirp = 0; chirp < chirps; ++chirp) {
        const int length = SampleAt(0.05 + 0.05 * random.NextDouble());
        // Runs from -540 to 1260 Hz, so about seven chirps in ten rise.
        const double sweep = (random.NextDouble() - 0.3) * 1800;
        Glide voice;
        AddVoice(loop, start + SampleAt(0.11 * chirp), length, [&](double t) {
            const double x = t / Seconds(length), trill = 300 * Sine(30, t);
            return level * Arch(x) * voice(hz + sweep * x + trill);
        });
    }
}

void AddCuckooNote(Samples& loop, double at, double hz) {
    AddVoice(loop, SampleAt(at), SampleAt(0.3),
             [&](double t) { return 0.16 * Decay(6, t) * Attack(30, t) * (Sine(hz, t) + 0.2 * Sine(2 * hz, t)); });
}

const LazyClip forest("Forest ambience (built-in)", 0.6f, [] {
    constexpr int BirdCalls = 26;
    SubtractiveRandom random(11);
    OnePole leaves;
    // Three whole swells fit the 16 s, so the loudness at the end meets that at the start; it
    // moves between 0.4 and 1 of the full level.
    Samples loop = Render(
        Buffer(16), [&](double t) { return 0.05 * leaves(White(random), 0.05) * (0.7 + 0.3 * Sine(3 / 16.0, t)); });
    // The calls draw from the generator after the noise has, so a longer buffer would also move
    // and retune the birds.
    for (int i = 0; i < BirdCalls; ++i) AddBirdCall(loop, random);
    for (const double at : {2.5, 10.2}) {
        AddCuckooNote(loop, at, 690);
        AddCuckooNote(loop, at + 0.38, 560);
    }
    return loop;
});

/// A low hum of the town, one draw a sample.
Samples CityHum(SubtractiveRandom& random) {
    double wander = 0;
    OnePole dull;
    return Render(Buffer(12), [&](double) {
        // The factor 0.995 pulls the walk back toward zero: it cannot exceed 0.05 / 0.005 = 10
        // times the largest noise sample.
        wander = 0.995 * wander + 0.05 * White(random);
        return 0.5 * dull(wander, 0.08);
    });
}

const LazyClip city("City ambience (built-in)", 0.55f, [] {
    constexpr int PassingCars = 6;
    constexpr double PassTime = 3.2, TootTime = 0.22;
    SubtractiveRandom random(23);
    Samples loop = CityHum(random);
    for (int i = 0; i < PassingCars; ++i) {
        const int start = Anywhere(loop, random);
        OnePole tyres;
        AddVoice(loop, start, SampleAt(PassTime),
                 [&](double t) { return 0.35 * std::pow(Arch(t / PassTime), 2) * tyres(White(random), 0.12); });
    }
    for (const double at : {7.0, 7.3}) {
        AddVoice(loop, SampleAt(at), SampleAt(TootTime),
                 [](double t) { return 0.05 * Arch(t / TootTime) * (Sine(420, t) + 0.6 * Sine(350, t)); });
    }
    return loop;
});

void AddBubble(Samples& loop, SubtractiveRandom& random) {
    const int start = Anywhere(loop, random);
    const int length = SampleAt(0.02 + 0.04 * random.NextDouble());
    const double hz = 300 + 500 * random.NextDouble();
    Glide voice;
    AddVoice(loop, start, length, [&](double t) {
        const double x = t / Seconds(length);
        // Rises to 2.5 times its first pitch: a bubble of 400 Hz ends near 1000 Hz.
        return 0.12 * Arch(x) * voice(hz * (1 + 1.5 * x));
    });
}

const LazyClip water("Water ambience (built-in)", 0.5f, [] {
    constexpr int Bubbles = 90;
    SubtractiveRandom random(31);
    OnePole dull;
    double ripple = 0;
    Samples loop = Render(Buffer(8), [&](double t) {
        // Read before the next line's filter call overwrites it: the difference between the new
        // value and the old drops the slow part of the noise and keeps the ripple.
        const double before = dull.value;
        ripple = 0.92 * (ripple + dull(White(random), 0.35) - before);
        return 0.35 * ripple * (0.75 + 0.25 * Sine(5 / 8.0, t));
    });
    for (int i = 0; i < Bubbles; ++i) AddBubble(loop, random);
    return loop;
});

const LazyClip bark("Dog bark (built-in)", 0.8f, [] {
    constexpr double BarkTime = 0.2;
    SubtractiveRandom random(41);
    Samples barks(SampleAt(0.8));
    for (const double at : {0.0, 0.36}) {
        OnePole breath;
        Glide throat;
        AddVoice(barks, SampleAt(at), SampleAt(BarkTime), [&](double t) {
            // This call moves the phase on, and the next line reads it for the second and third
            // harmonics, so it has to come first. The pitch falls from 520 to 330 Hz.
            const double fundamental = throat(520 - 190 * t / BarkTime);
            const double voice = fundamental + 0.6 * std::sin(2 * throat.phase) + 0.35 * std::sin(3 * throat.phase);
            return Decay(16, t) * Attack(120, t) * (0.6 * voice + 0.8 * breath(White(random), 0.3));
        });
    }
    return barks;
});

const LazyClip bell("Crossing bell (built-in)", 0.7f, [] {
    Samples loop = Buffer(1);
    for (const double at : {0.0, 0.5}) {
        // Each strike rings for the length of the whole loop, so the second, at 0.5 s, runs half a
        // second beyond the buffer's end.
        AddVoice(loop, SampleAt(at), loop.size(), [](double t) {
            return Attack(800, t) * (Decay(7, t) * Sine(1180, t) + 0.45 * Decay(10, t) * Sine(2950, t) +
                                     0.25 * Decay(13, t) * Sine(4310, t));
        });
    }
    return loop;
});

}  // namespace

SharedClip AmbientClips::Forest() {
    return forest.Get();
}
SharedClip AmbientClips::City() {
    return city.Get();
}
SharedClip AmbientClips::Water() {
    return water.Get();
}
SharedClip AmbientClips::Bark() {
    return bark.Get();
}
SharedClip AmbientClips::Bell() {
    return bell.Get();
}

}  // namespace Railway::Game
