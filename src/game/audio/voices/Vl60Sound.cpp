/*
 * Sounds an electric locomotive whose tap changer climbs towards the position that the throttle
 * asks for. Tick runs the tap changer first, because its whole position, lastPos, decides whether
 * current may flow and whether the field may be weakened. The smoothed current and the field stage
 * then shape the transformer hum and the gear whine, and the current also helps to switch the fans
 * on.
 */
#include "game/audio/voices/Vl60Sound.h"

#include "game/audio/LazyClip.h"
#include "game/audio/SoundSynth.h"

namespace Railway::Game {
namespace {

using namespace SoundSynth;
using namespace Waveforms;

// Each base is used both to make its loop and to work out the pitch, so the two stay in step when
// it changes.
constexpr float GearLoBase = 150, GearHiBase = 450;  ///< Hz at pitch 1
constexpr float ShortestClickGap = 0.12f;            ///< seconds
constexpr float FullThrottle = 0.97f;
constexpr float FansOnKmh = 2;

const LazyClip cHumIdle("vl60_hum_idle", 0.7f, [] {
    return Tones(301, {{100, 1}, {200, 0.45f}, {300, 0.2f}, {400, 0.12f}, {600, 0.06f}, {50, 0.08f}});
});

const LazyClip cHumLoad("vl60_hum_load", 0.75f, [] {
    std::vector<Tone> harmonics;
    for (int order = 1; order <= 20; ++order) {
        // The lift makes the sixth harmonic stand out from its neighbours: 1.6 / 6^0.9 is about
        // 0.32, against 0.23 for the fifth.
        const float emphasis = order <= 3 || order == 6 ? 1.6f : 1;
        harmonics.push_back({100.0 * order, emphasis / std::pow(static_cast<float>(order), 0.9f)});
    }
    // The absolute value of a 50 Hz sine peaks 100 times a second, so the noise pulses between 0.4
    // and 1 at twice the mains frequency.
    const auto rectified = [](double t) { return 0.4 + 0.6 * std::abs(Sine(50, t)); };
    return Mix(Tones(302, harmonics), Shaped(Noise(80, 1500, 303), rectified), 2.2f);
});

/// The mesh tone, with sidebands from the torque's pulsing at 100 Hz.
Samples GearWhine(double hz, int seed) {
    const Samples wobble = Wobble(0.5, 0.12, 0.3);
    const Samples tones = Tones(seed, {{hz, 1, wobble},
                                       {2 * hz, 0.35f, wobble},
                                       {3 * hz, 0.12f, wobble},
                                       {hz - 100, 0.3f},
                                       {hz + 100, 0.3f},
                                       {2 * hz - 100, 0.1f},
                                       {2 * hz + 100, 0.1f}});
    return Mix(tones, Noise(0.7 * hz, 1.4 * hz, seed + 5), 0.6f);
}
const LazyClip cGearLo("vl60_gear_150", 0.75f, [] { return GearWhine(GearLoBase, 31); });
const LazyClip cGearHi("vl60_gear_450", 0.75f, [] { return GearWhine(GearHiBase, 32); });

const LazyClip cAux("vl60_aux", 0.7f, [] {
    const Samples air = Mix(Noise(120, 1800, 311), Noise(50, 220, 312), 0.9f);
    return Tones(313, {{290, 0.06f}, {580, 0.025f}, {100, 0.05f}, {1150, 0.012f}}, air);
});

/// The servo whirrs, then the contactor falls in.
const LazyClip cEkg("vl60_ekg", 0.7f, [] {
    constexpr double ServoTime = 0.2;
    SubtractiveRandom random(321);
    OnePole dull;
    return Render(Samples(7717), [&](double t) {
        // Drawn ahead of the branch, so the random numbers and the filter run on without a break
        // from the whirr into the thunk.
        const double noise = dull(White(random), 0.15), sinceThunk = t - ServoTime;
        if (sinceThunk <= 0) return 0.7 * noise * Arch(t / ServoTime) * (0.5 + 0.5 * Sine(180, t));
        return Decay(35, sinceThunk) * (Sine(85, sinceThunk) + 1.6 * noise);
    });
});

const LazyClip cField("vl60_field", 0.6f, [] {
    SubtractiveRandom random(322);
    return Render(Samples(4410),
                  [&](double t) { return 0.6 * Sine(140, t) * Decay(40, t) + White(random) * Decay(120, t); });
});

}  // namespace

Vl60Sound::Vl60Sound()
    : LocoSoundBase("Vl60Sound", {.rumbleVolume = 0.42f,
                                  .rumblePitch = 0.7f,
                                  .hissVolume = 0.08f,
                                  .hissPitch = 0.9f,
                                  .clackVolume = 1.25f,
                                  .clackPitch = 0.8f,
                                  .fullKmh = 110}) {}

void Vl60Sound::Reset(float kmh) {
    pos = current = 0;
    lastPos = fwStage = 0;
    // A locomotive that is already rolling starts with its fans at full speed, where one at rest
    // has to run them up.
    auxSpin = kmh > FansOnKmh ? 1 : 0;
}

void Vl60Sound::Tick(const LocoSoundInput& input) {
    TickTapChanger(input);
    current = Follow(current, lastPos > 0 ? input.traction : 0, currentAttack, currentRelease, input.dt);
    TickFieldWeakening(input);
    TickTransformer(input);
    TickGears(input);
    TickFans(input);
}

void Vl60Sound::TickTapChanger(const LocoSoundInput& input) {
    const float target = input.powered ? Round(input.throttle * static_cast<float>(positions)) : 0;
    pos = MoveTowards(pos, target, (target > pos ? positionRateUp : positionRateDown) * input.dt);

    // Stores the new position even when the gap below swallows its click. Fast notching is thus
    // thinned to about eight clicks a second, and those left out are not made up for later.
    const int before = std::exchange(lastPos, RoundToInt(pos));
    if (lastPos == before || input.time - lastClick <= ShortestClickGap) return;
    PlayOnce(clicks, cEkg, Level(input) * ekgVolume * (lastPos > before ? 1 : 0.7f));
    lastClick = input.time;
}

void Vl60Sound::TickFieldWeakening(const LocoSoundInput& input) {
    // The throttle is tested as well, since rounding can keep the last position at a slightly
    // lower throttle. Easing the handle below the limit then drops the field stages at once.
    const bool flatOut = lastPos >= positions && input.throttle > FullThrottle;
    const int stage = flatOut ? Reached(fieldWeakKmh, input.kmh) : 0;
    // Clicks on a change in either direction, once even if several stages are passed in one frame.
    if (std::exchange(fwStage, stage) != stage) PlayOnce(clicks, cField, Level(input) * ekgVolume * 0.8f);
}

void Vl60Sound::TickTransformer(const LocoSoundInput& input) {
    Drive(humIdle, cHumIdle, input.powered ? Level(input) * humIdleVolume : 0);

    // Uses the gliding pos and not lastPos, so the hum swells smoothly between positions.
    const float voltage = Lerp(humLowPositionShare, 1, InverseLerp(0, static_cast<float>(positions), pos));
    const float pitch = 1 + 0.002f * Drift(input.time, 0.3f, 1.3f);
    Drive(humLoad, cHumLoad, Level(input) * humLoadVolume * current * voltage, pitch);
}

void Vl60Sound::TickGears(const LocoSoundInput& input) {
    const float hz = gearHzPerKmh * input.kmh * (1 + 0.002f * Drift(input.time, 0.6f, 2.1f));
    // The power needs a current that is not negative. Follow does not overshoot, so this holds as
    // long as traction is not negative.
    const float pull = Lerp(gearCoast, 1, std::pow(current, 0.8f)) * (1 + fieldWeakBoost * static_cast<float>(fwStage));
    const float level = Level(input) * gearVolume * std::max(gearBySpeed.Evaluate(input.kmh), 0.f) * pull;
    // Hands over from the low loop to the high one while both are at moderate pitches. At 315 Hz
    // each has half the level, the low one at pitch 2.1 and the high one at 0.7.
    const float high = Smooth(250, 380, hz);
    Drive(gearLo, cGearLo, (1 - high) * level, hz / GearLoBase);
    Drive(gearHi, cGearHi, high * level, hz / GearHiBase);
}

void Vl60Sound::TickFans(const LocoSoundInput& input) {
    // Current switches the fans on even at a standstill, and speed keeps them on when coasting.
    const bool on = input.powered && (current > 0.05f || input.kmh > FansOnKmh);
    auxSpin = Follow(auxSpin, on ? 1 : 0, auxSpinUp, auxSpinDown, input.dt);
    Drive(aux, cAux, Level(input) * auxVolume * auxSpin, Lerp(0.45f, 1, auxSpin));
}

}  // namespace Railway::Game
