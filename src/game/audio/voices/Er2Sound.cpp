/*
 * Sounds an electric train from a small simulation that advances once a frame. Speed, throttle and
 * traction pick a controller position, the position gates a smoothed current, and that current
 * sets the loudness of the motor tone and the sag of the generator's pitch. The controller,
 * current and motor steps must run in the order Tick calls them, since each reads what the one
 * before left in the shared fields. The fans follow the speed and not the current, so they are
 * still heard when coasting.
 */
#include "game/audio/voices/Er2Sound.h"

#include "game/audio/LazyClip.h"
#include "game/audio/SoundSynth.h"

namespace Railway::Game {
namespace {

using namespace SoundSynth;
using namespace Waveforms;

// The 300 is repeated as a literal in cFanTone, so both have to change together, or the blade tone
// plays off pitch.
constexpr float FanToneBase = 300, MotorBase = 200;  ///< Hz at pitch 1
constexpr float PinionTeeth = 23;
constexpr float HandleOff = 0.03f;  ///< of the throttle

const LazyClip cFan("er2_fan", 0.7f, [] {
    const Samples air = Mix(Noise(250, 2600, 411), Noise(500, 1100, 412), 1.3f);
    return Shaped(air, [](double t) { return 0.9 + 0.1 * Sine(1.5, t); });
});

const LazyClip cFanTone("er2_fan_tone", 0.7f, [] {
    const Samples wobble = Wobble(1, 0.2, 0);
    return Mix(Tones(413, {{300, 1, wobble}, {600, 0.3f, wobble}}), Noise(255, 360, 414), 1.2f);
});

/// Every harmonic has a twin, from a motor that turns a little faster.
const LazyClip cMotor("er2_motor", 0.75f, [] {
    std::vector<Tone> tones;
    double hz = 0;
    for (const float level : {1.f, 0.25f, 0.55f, 0.12f, 0.3f, 0.08f, 0.15f}) {
        hz += MotorBase;
        tones.push_back({hz, level});
        // The offset of 0.6 % makes the higher pairs beat faster: 200 against 201.2 Hz beats 1.2
        // times a second, 1400 against 1408.4 Hz 8.4 times.
        tones.push_back({hz * 1.006, level / 2});
    }
    return Tones(421, tones);
});

const LazyClip cMg("er2_mg", 0.7f, [] {
    const Samples hum =
        Tones(431, {{50, 0.5f}, {100, 0.8f}, {150, 0.35f}, {200, 0.3f}, {300, 0.12f}, {1375, 0.08f}, {2750, 0.03f}});
    return Mix(hum, Noise(400, 3000, 432), 0.25f);
});

Samples PneumaticClick(float seconds, int seed) {
    SubtractiveRandom random(seed);
    return Render(Samples(RoundToInt(seconds * static_cast<float>(Rate))), [&](double t) {
        // The puff comes at 45 % of the length: after 54 ms in the short click, after about 158 ms
        // in the long one.
        const double sincePuff = t - 0.45 * seconds;
        const double hiss = 0.25 * Attack(200, t) * Decay(6 / seconds, t);
        const double puff = sincePuff > 0 ? 0.7 * Decay(220, sincePuff) : 0;
        return 0.3 * Sine(1300, t) * Decay(120, t) + White(random) * (Decay(200, t) + hiss + puff);
    });
}
const LazyClip cClick("er2_click_401", 0.6f, [] { return PneumaticClick(0.12f, 401); });
const LazyClip cTransition("er2_click_402", 0.6f, [] { return PneumaticClick(0.35f, 402); });

}  // namespace

Er2Sound::Er2Sound()
    : LocoSoundBase("Er2Sound", {.rumbleVolume = 0.26f,
                                 .rumblePitch = 0.95f,
                                 .hissVolume = 0.16f,
                                 .hissPitch = 1.05f,
                                 .clackVolume = 0.9f,
                                 .clackPitch = 1.12f}) {}

// The speed is ignored: the controller starts from off and steps up again, even in a moving train.
void Er2Sound::Reset(float) {
    notch = 0;
    current = 0;
    stepEnv = 1;
    transT = NoTransition;
}

void Er2Sound::Tick(const LocoSoundInput& input) {
    TickController(input);
    TickCurrent(input);
    TickMotors(input);
    const float mgPitch = 1 - mgSag * current + 0.001f * Drift(input.time, 0.2f, 6.6f);
    Drive(mg, cMg, input.powered ? Level(input) * mgVolume : 0, mgPitch);
}

// Splits the throttle evenly among the entries. With four of them, 0.25 gives ceil(1) - 1 = 0 and
// so position 9, while 0.26 gives ceil(1.04) - 1 = 1 and so 11.
int Er2Sound::MaxNotch(float throttle) const {
    if (throttle < HandleOff || runningNotches.empty()) return 0;
    const int count = static_cast<int>(runningNotches.size());
    return runningNotches[Clamp(CeilToInt(static_cast<float>(count) * throttle) - 1, 0, count - 1)];
}

int Er2Sound::TargetNotch(const LocoSoundInput& input) const {
    const int limit = MaxNotch(input.throttle);
    if (!input.powered || input.traction <= 0.01f || limit < 1) return 0;
    // The highest position within the handle's limit whose speed has been reached, whatever lies below it.
    for (int position = std::min(limit, static_cast<int>(notchKmh.size())); position >= 2; --position)
        if (input.kmh >= notchKmh[position - 1]) return position;
    // The first position asks for no speed. At 15 km/h with a limit of 11 the loop returns 8,
    // whose entry is 14, because 9 wants 17.
    return 1;
}

void Er2Sound::TickController(const LocoSoundInput& input) {
    const int target = TargetNotch(input);
    const float level = Level(input) * contactorVolume;
    if (target < notch) {
        // Falling back takes a single frame, however far it is; rising goes one position at a
        // time.
        notch = target;
        if (notch == 0) PlayOnce(clicks, cTransition, 0.8f * level);
    } else if (target > notch && input.time - lastStep >= notchInterval) {
        lastStep = input.time;
        stepEnv = 1;
        if (++notch == parallelNotch) {
            transT = 0;
            PlayOnce(clicks, cTransition, 1.4f * level);
        } else {
            PlayOnce(clicks, cClick, level);
        }
    }
}

void Er2Sound::TickCurrent(const LocoSoundInput& input) {
    stepEnv = Follow(stepEnv, stepFloor, stepDecay, stepDecay, input.dt);
    transT += input.dt;
    // The current is held at 15 % for 0.27 s and is whole again after 0.45 s. NoTransition lies
    // far beyond that, so no break is heard until the first change to parallel.
    const float connected = Lerp(transitionDepth, 1, Smooth(0.6f * transitionTime, transitionTime, transT));
    const float target = notch > 0 ? connected * stepEnv * input.traction : 0;
    current = Follow(current, target, currentAttack, currentRelease, input.dt);
}

void Er2Sound::TickMotors(const LocoSoundInput& input) {
    const float rps = motorRpsPerKmh * input.kmh;
    const float air = Level(input) * fanVolume * std::max(fanBySpeed.Evaluate(input.kmh), 0.f);
    Drive(fan, cFan, air, std::min(rps / 28 + 0.35f, 1.6f));

    const float bladeHz = rps * static_cast<float>(fanBlades) * (1 + 0.003f * Drift(input.time, 0.5f, 4.4f));
    Drive(fanTone, cFanTone, 0.35f * air * Smooth(40, 120, bladeHz), bladeHz / FanToneBase);

    // At 50 km/h the motor turns 13.35 times a second, which gives about 307 Hz and a pitch of
    // 1.54.
    const float meshHz = rps * PinionTeeth * (1 + 0.002f * Drift(input.time, 0.8f, 5.1f));
    const float level = Level(input) * motorVolume * Lerp(motorCoast, 1, current) * Smooth(1, 15, input.kmh);
    Drive(motor, cMotor, level, meshHz / MotorBase);
}

}  // namespace Railway::Game
