/*
 * Voices an electric locomotive with inverters from synthesised loops, each pitched by the ratio
 * of the wanted frequency to the loop's own. `Tick` follows the torque first, because the
 * inverter, motor, transformer and cooling levels all depend on it. The inverter's mode is chosen
 * from the stator frequency, and two layers take turns at playing it so that a change of mode is a
 * crossfade.
 */
#include "game/audio/voices/Ep20Sound.h"

#include "game/audio/LazyClip.h"
#include "game/audio/SoundSynth.h"

namespace Railway::Game {
namespace {

using namespace SoundSynth;

// Each matches the first tone of its loop below; change one without the other and the layer plays
// out of tune.
constexpr float InvBase = 500, MotorBase = 400, GearBase = 300;  ///< Hz at pitch 1

const LazyClip cInv("ep20_inverter", 0.7f, [] {
    return Mix(Tones(701, {{500, 1}, {460, 0.35f}, {540, 0.35f}, {1000, 0.25f}, {1500, 0.06f}}), Noise(400, 625, 702),
               0.5f);
});
const LazyClip cMotor("ep20_motor", 0.7f, [] {
    // The tone at 401 Hz beats against the one at 400 once a second at pitch 1.
    return Tones(711, {{400, 1, Wobble(0.5, 0.06, 0)}, {800, 0.18f}, {600, 0.08f}, {401, 0.4f}});
});
const LazyClip cTrafo("ep20_trafo", 0.7f, [] {
    return Tones(721, {{100, 1}, {200, 0.35f}, {300, 0.12f}, {400, 0.08f}});
});
const LazyClip cCooling("ep20_cooling", 0.7f, [] {
    return Tones(733, {{245, 0.03f}, {490, 0.015f}}, Mix(Noise(150, 3500, 731), Noise(300, 900, 732), 1.2f));
});
const LazyClip cGear("ep20_gear", 0.7f, [] {
    return Mix(Tones(741, {{300, 1}, {600, 0.2f}}), Noise(255, 360, 742), 0.4f);
});

}  // namespace

Ep20Sound::Ep20Sound()
    : LocoSoundBase("Ep20Sound", {.rumbleVolume = 0.24f,
                                  .hissVolume = 0.2f,
                                  .hissPitch = 1.1f,
                                  .clackVolume = 0.85f,
                                  .clackPitch = 1.05f,
                                  .fullKmh = 200}) {}

void Ep20Sound::Reset(float) {
    torque = coolStage = 0;
    // With no last mode to compare, the first tick takes its mode without a crossfade.
    mode = -1;
    fade = 1;
    aActive = true;
}

void Ep20Sound::Tick(const LocoSoundInput& input) {
    torque = Follow(torque, input.powered ? input.traction : 0, torqueAttack, torqueRelease, input.dt);
    const float statorHz = statorHzPerKmh * input.kmh;
    TickInverter(input, statorHz);

    // The power below 1 lets a small torque be heard early: half torque gives about 0.62, and so a
    // level of 0.69 with the default coast share.
    const float pull = Lerp(motorCoast, 1, std::pow(torque, 0.7f));
    // At 50 km/h the stator runs at 40 Hz and the tone at 320 Hz, a pitch of 0.8 before the drift.
    const float toneHz = statorHz * motorToneRatio * (1 + 0.0015f * Drift(input.time, 0.6f, 13.3f));
    Drive(motor, cMotor, Level(input) * motorVolume * Smooth(1, 20, input.kmh) * pull, toneHz / MotorBase);

    TickAuxiliaries(input);
    Drive(gear, cGear, Level(input) * gearVolume * Smooth(5, 60, input.kmh), gearHzPerKmh * input.kmh / GearBase);
}

void Ep20Sound::TickInverter(const LocoSoundInput& input, float statorHz) {
    const int lastMode = std::exchange(mode, Reached(modeStatorHz, statorHz));
    if (lastMode >= 0 && lastMode != mode) {
        fade = 0;
        // Only the active layer gets a new pitch below, so swapping the roles freezes the outgoing
        // one at its last note while it fades.
        aActive = !aActive;
    }
    fade = std::min(1.f, fade + input.dt / modeCrossfade);

    // Silent at a standstill without torque, but whistling as soon as torque builds up, before the
    // train moves.
    const bool switching = input.powered && (torque > 0.02f || input.kmh > 0.5f);
    const float level = switching ? Level(input) * inverterVolume * Lerp(inverterCoast, 1, torque) : 0;
    (aActive ? pitchA : pitchB) = InverterHz(statorHz) / InvBase;
    Drive(invA, cInv, level * (aActive ? fade : 1 - fade), pitchA);
    Drive(invB, cInv, level * (aActive ? 1 - fade : fade), pitchB);
}

float Ep20Sound::InverterHz(float statorHz) const {
    if (mode == 0) return carrierHz;
    // Mode 1 reads the first entry. At 30 Hz the change from 21 pulses to 15 drops the whistle
    // from 630 to 450 Hz. The bound of 1 keeps a zero or negative entry from stopping the tone.
    const int pulses = mode <= std::ssize(modePulses) ? std::max(modePulses[mode - 1], 1) : 1;
    return static_cast<float>(pulses) * statorHz;
}

void Ep20Sound::TickAuxiliaries(const LocoSoundInput& input) {
    const float level = input.powered ? Level(input) : 0;
    // Driven with 0 rather than skipped, so that the layer is still told to fall silent.
    Drive(trafo, cTrafo, acSystem ? level * transformerVolume * Lerp(0.5f, 1, torque) : 0);

    const bool hot = input.powered && torque > 0.3f;
    // The fans speed up with a time constant of 4 s but slow down with 12 s, so they run on after
    // a hard pull. Halfway, the default volume share is 0.75 and the pitch 0.9.
    coolStage = Follow(coolStage, hot ? 1 : 0, coolingStageTime, 3 * coolingStageTime, input.dt);
    Drive(cooling, cCooling, level * coolingVolume * Lerp(coolingLowStage, 1, coolStage), Lerp(0.8f, 1, coolStage));
}

}  // namespace Railway::Game
