/*
 * Turns speed and traction into the whine and metallic ring of an electric train. Each `Tick`
 * smooths both inputs, looks for a regrouping and a resistor step, and then drives three zones of
 * loops at one common frequency, weighted by speed. Regroupings and resistor steps only restart
 * timers, from which `TickDip` and `TickRheostat` work out the momentary loss of volume. Both must
 * therefore run every frame, even when nothing has happened.
 */
#include "game/audio/voices/ElectricMotorSound.h"

#include "engine/sound/AudioSource.h"
#include "game/audio/SoundSources.h"

#include <algorithm>

namespace Railway::Game {
namespace {

constexpr float RegimeHysteresisKmh = 1.5f;
constexpr float RheostatMinTraction = 0.3f;
constexpr float RheostatStepTime = 0.18f;  ///< seconds
/// Where the zones change when there are not two regroupings to say so.
constexpr float SeriesParallelKmh = 22, HighSpeedKmh = 48;
/// For a regrouping that has no dip of its own.
constexpr float UsualDipDepth = 0.4f, UsualDipHold = 0.8f;

// Lets the dip tables be shorter than the list of regroupings.
float EntryOr(const std::vector<float>& entries, int index, float otherwise) {
    return index >= 0 && index < std::ssize(entries) ? entries[index] : otherwise;
}

}  // namespace

ElectricMotorSound::ElectricMotorSound()
    : LocoSoundBase("ED4M", {.rumbleVolume = 0.2f,
                             .rumblePitch = 0.8f,
                             .hissVolume = 0.06f,
                             .hissPitch = 0.8f,
                             .hissSpeedPower = 2.2f,
                             .clackVolume = 0.6f}) {
    volume = 0.3f;
}

void ElectricMotorSound::Init(SourceFactory makeSource) {
    LocoSoundBase::Init(std::move(makeSource));
    for (int zone = 0; zone < Zones; ++zone) {
        Src(motor[zone], true);
        Src(metal[zone], true);
    }
    Src(clicks, false);
    initialised = true;
}

void ElectricMotorSound::Reset(float kmh) {
    tr = 0;
    kmhSmooth = kmh;
    // Taking the regime from the speed at once means that a train met at 60 km/h does not clack
    // for regroupings it passed earlier.
    regime = RegimeAt(kmh);
    rheoStep = -1;
    dipT = stepT = Long;
}

void ElectricMotorSound::Stop() {
    for (int zone = 0; zone < Zones; ++zone)
        for (Layer* layer : {&motor[zone], &metal[zone]})
            if (layer->source) Silence(*layer->source);
}

void ElectricMotorSound::Tick(const LocoSoundInput& input) {
    if (!initialised) return;
    tr = Follow(tr, input.traction, tractionAttack, tractionRelease, input.dt);
    const bool smoothed = input.dt > 0 && pitchSmoothing > 0;
    kmhSmooth = smoothed ? Follow(kmhSmooth, input.kmh, pitchSmoothing, pitchSmoothing, input.dt) : input.kmh;
    TickRegrouping(input);
    const float dip = TickDip(input.dt);
    const float level = Level(input) * TickRheostat(input) * std::max(motorBySpeed.Evaluate(kmhSmooth), 0.f);
    const float whine = level * motorVolume * dip * Lerp(coastLevel, 1, tr);
    // The ring feels only part of a dip: when the whine is at 0.4, a `dipMetal` of 0.4 leaves 1 -
    // 0.4 * 0.6 = 0.76. Clamping `tr` keeps a negative base out of the fractional power.
    const float ring = level * metalVolume * Lerp(1, dip, dipMetal) * std::pow(Clamp01(tr), metalTractionPower);

    const float unrest = wobble * Drift(input.time, wobbleRate, 0.37f) + jitter * Drift(input.time, 6.1f, 3.7f);
    // At 60 km/h this is about 369 Hz. Each zone divides it by its own base, so the blend between
    // zones changes the timbre and not the note.
    const float hz = hzPerKmh * std::max(kmhSmooth, 0.f) * (1 + unrest);
    const std::array weights = ZoneWeights();
    for (int zone = 0; zone < Zones; ++zone) {
        const float share = weights[zone] * zoneGain[zone], pitch = hz / ProceduralSounds::Ed4mBase[zone];
        Drive(motor[zone], ProceduralSounds::Ed4mMotor(zone), share * whine, pitch);
        Drive(metal[zone], ProceduralSounds::Ed4mMetal(zone), share * ring, pitch);
    }
}

void ElectricMotorSound::TickRegrouping(const LocoSoundInput& input) {
    const int reached = RegimeAt(input.kmh);
    // Falling back needs a margin, so that a speed hovering around a threshold does not clack
    // repeatedly. After 55 km/h the regime drops only below 53.5. An unknown regime is adopted
    // silently.
    if (regime < 0 || (reached < regime && input.kmh < regimeKmh[regime - 1] - RegimeHysteresisKmh)) regime = reached;
    if (reached <= regime) return;

    // Stored before the traction test, so a regrouping passed while coasting is not made up for
    // when traction returns. If one frame crosses two, only the later is heard.
    regime = reached;
    if (tr < dipMinTraction) return;
    dipT = 0;
    dipIndex = regime - 1;
    if (contactorVolume > 0) PlayOnce(clicks, ProceduralSounds::Contactor(), Level(input) * contactorVolume);
}

float ElectricMotorSound::TickDip(float dt) {
    dipT += dt;
    const float depth = EntryOr(dipDepths, dipIndex, UsualDipDepth);
    // By default the first dip falls to 0.4 in 0.8 s, stays there until 1.6 s and is gone at 3.6
    // s.
    const float held = dipFall + EntryOr(dipHolds, dipIndex, UsualDipHold);
    return dipT < held ? Lerp(1, depth, dipT / dipFall) : SmoothStep(depth, 1, (dipT - held) / dipRise);
}

float ElectricMotorSound::TickRheostat(const LocoSoundInput& input) {
    if (rheostatStepKmh <= 0 || rheostatStepDepth <= 0) return 1;
    // The step is stored every frame, whether or not it is heard, so `before` is the last frame's.
    // With steps of 3 km/h, going from 8.9 to 9.1 moves from step 2 to 3 and restarts the timer;
    // slowing down does not. The -1 after a reset keeps the first frame quiet.
    const int before = std::exchange(rheoStep, FloorToInt(input.kmh / rheostatStepKmh));
    const bool belowSecond = regimeKmh.size() < 2 || input.kmh < regimeKmh[1];
    if (before >= 0 && rheoStep > before && belowSecond && tr > RheostatMinTraction) stepT = 0;
    stepT += input.dt;
    return Lerp(1 - rheostatStepDepth, 1, stepT / RheostatStepTime);
}

std::array<float, ElectricMotorSound::Zones> ElectricMotorSound::ZoneWeights() const {
    const float z0 = EntryOr(regimeKmh, 0, SeriesParallelKmh), z1 = EntryOr(regimeKmh, 1, HighSpeedKmh);
    const float low = 1 - Smooth(z0 - blendKmh, z0 + blendKmh, kmhSmooth);
    const float high = Smooth(z1 - blendKmh, z1 + blendKmh, kmhSmooth);
    // With the default 21 km/h and a blend of 3, the low zone gives way between 18 and 24. The
    // middle takes what the others leave; the clamp matters if the second regrouping is set below
    // the first, when they could add up to more than 1.
    return {low, Clamp01(1 - low - high), high};
}

}  // namespace Railway::Game
