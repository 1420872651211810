#include "game/audio/voices/ElectricMotorSound.h"

#include "game/audio/LazyClip.h"
#include "game/audio/SoundSynth.h"

#include <algorithm>

namespace Railway::Game {
namespace {

using namespace SoundSynth;
using namespace Waveforms;

constexpr float RegimeHysteresisKmh = 1.5f;
constexpr float RheostatMinTraction = 0.3f;
constexpr float RheostatStepTime = 0.18f;  ///< seconds

using Harmonics = std::array<float, 12>;

struct Timbre {
    float baseHz;       ///< the fundamental at pitch 1
    Harmonics profile;  ///< dB
    float halfOrders;   ///< level of the orders 0.5, 1.5 and 2.5
};
constexpr Timbre Timbres[ElectricMotorSound::Zones] = {
    {100, {9, 18, 19, 16, 15, 12, 11, 8, 6, 7, 5, 5}, 0},
    {220, {18.5f, 14.5f, 12.5f, 10, 8.5f, 11, 9.5f, 8.5f, 6.5f, 6, 5.5f, 5.5f}, 0.12f},
    {480, {20, 11.7f, 11.6f, 10.4f, 8.8f, 6.7f, 5.4f, 5, 4.5f, 4.5f, 4.5f, 4.5f}, 0.3f},
};

/// A motor car. No two have wheels of quite the same size.
struct Unit {
    double detune;
    float weight, metalWeight;
    double wobbleHz;
};
constexpr Unit Units[] = {{0, 1, 1, 0.5}, {0.015, 0.7f, 0.8f, 1.5}, {-0.008, 0.4f, 0, 1}};

/// The profile as amplitudes above the noise, the largest being 1.
Harmonics Amplitudes(Harmonics levels) {
    for (float& level : levels) level = std::max(0.f, std::pow(10.f, level / 20) - 1);
    const float largest = std::ranges::max(levels);
    for (float& level : levels) level /= largest;
    return levels;
}

/// What the car's body lets through.
float Muffled(float hz, float cornerHz) {
    return 1 / (1 + std::pow(hz / cornerHz, 3.f));
}

Samples MotorWhine(int zone) {
    const Timbre& timbre = Timbres[zone];
    const Harmonics amplitudes = Amplitudes(timbre.profile);
    SubtractiveRandom random(40 + zone);
    Samples loop(LoopLength);
    for (int index = 0; const Unit& unit : Units) {
        const Samples wobble = Wobble(unit.wobbleHz, 0.25, index++);
        const double fundamental = Round(2 * timbre.baseHz * (1 + unit.detune)) / 2;
        const auto add = [&](float order, float level) {
            const float amplitude = level * unit.weight * Muffled(timbre.baseHz * order, 1300);
            AddTone(loop, fundamental * order, amplitude, RandomPhase(random), wobble);
        };
        for (float order = 1; const float amplitude : amplitudes) add(order++, amplitude);
        if (timbre.halfOrders <= 0) continue;
        for (const float order : {0.5f, 1.5f, 2.5f}) add(order, timbre.halfOrders * (order < 2 ? 1 : 0.6f));
    }
    return loop;
}

/// High orders, stretched a little sharp and strongest at the ninth, ring like metal.
Samples MetalRing(int zone) {
    const float baseHz = Timbres[zone].baseHz;
    std::vector<Tone> tones;
    for (const Unit& unit : Units) {
        if (unit.metalWeight <= 0) continue;
        for (float order = 5; order <= 18; ++order) {
            const double hz = (1 + 0.0035 * (order - 5)) * (1 + unit.detune) * baseHz * order;
            tones.push_back({hz, unit.metalWeight / (1 + 0.35f * std::abs(order - 9)) * Muffled(baseHz * order, 900)});
        }
    }
    return Tones(50 + zone, tones);
}

const LazyClip motorClips[] = {
    {"ed4m_motor_0", 0.8f, [] { return MotorWhine(0); }},
    {"ed4m_motor_1", 0.8f, [] { return MotorWhine(1); }},
    {"ed4m_motor_2", 0.8f, [] { return MotorWhine(2); }},
};
const LazyClip metalClips[] = {
    {"ed4m_metal_0", 0.8f, [] { return MetalRing(0); }},
    {"ed4m_metal_1", 0.8f, [] { return MetalRing(1); }},
    {"ed4m_metal_2", 0.8f, [] { return MetalRing(2); }},
};

const LazyClip contactorClip("contactor", 0.7f, [] {
    SubtractiveRandom random(71);
    return Render(Buffer(0.3f), [&](double t) {
        const double noise = White(random), sinceBounce = t - 0.045;
        const double hit =
            0.5 * Sine(120, t) * Decay(30, t) + 0.3 * Sine(1900, t) * Decay(90, t) + noise * Decay(160, t);
        if (sinceBounce <= 0) return hit;
        return hit + 0.2 * Sine(2600, sinceBounce) * Decay(100, sinceBounce) + 0.6 * noise * Decay(180, sinceBounce);
    });
});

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

void ElectricMotorSound::Reset(float kmh) {
    traction = 0;
    kmhSmooth = kmh;
    regime = RegimeAt(kmh);
    rheoStep = -1;
    dipT = stepT = Infinity;
}

void ElectricMotorSound::Tick(const LocoSoundInput& input) {
    traction = Follow(traction, input.traction, tractionAttack, tractionRelease, input.dt);
    kmhSmooth = input.dt > 0 ? Follow(kmhSmooth, input.kmh, pitchSmoothing, pitchSmoothing, input.dt) : input.kmh;
    TickRegrouping(input);
    const float dip = TickDip(input.dt);
    const float level = Level(input) * TickRheostat(input) * std::max(motorBySpeed.Evaluate(kmhSmooth), 0.f);
    const float whine = level * motorVolume * dip * Lerp(coastLevel, 1, traction);
    const float ring = level * metalVolume * Lerp(1, dip, dipMetal) * std::pow(Clamp01(traction), metalTractionPower);

    const float unrest = wobble * Drift(input.time, wobbleRate, 0.37f) + jitter * Drift(input.time, 6.1f, 3.7f);
    const float hz = hzPerKmh * kmhSmooth * (1 + unrest);
    const std::array weights = ZoneWeights();
    for (int zone = 0; zone < Zones; ++zone) {
        const float share = weights[zone] * zoneGain[zone], pitch = hz / Timbres[zone].baseHz;
        Drive(motor[zone], motorClips[zone], share * whine, pitch);
        Drive(metal[zone], metalClips[zone], share * ring, pitch);
    }
}

void ElectricMotorSound::TickRegrouping(const LocoSoundInput& input) {
    const int reached = RegimeAt(input.kmh);
    if (regime < 0 || (reached < regime && input.kmh < regimeKmh[regime - 1] - RegimeHysteresisKmh)) regime = reached;
    if (reached <= regime) return;

    regime = reached;
    if (traction < dipMinTraction) return;
    dipT = 0;
    dipIndex = regime - 1;
    PlayOnce(clicks, contactorClip, Level(input) * contactorVolume);
}

float ElectricMotorSound::TickDip(float dt) {
    dipT += dt;
    const float depth = dipDepths[dipIndex], held = dipFall + dipHolds[dipIndex];
    return dipT < held ? Lerp(1, depth, dipT / dipFall) : SmoothStep(depth, 1, (dipT - held) / dipRise);
}

float ElectricMotorSound::TickRheostat(const LocoSoundInput& input) {
    if (rheostatStepKmh <= 0) return 1;
    const int before = std::exchange(rheoStep, FloorToInt(input.kmh / rheostatStepKmh));
    if (before >= 0 && rheoStep > before && input.kmh < regimeKmh[1] && traction > RheostatMinTraction) stepT = 0;
    stepT += input.dt;
    return Lerp(1 - rheostatStepDepth, 1, stepT / RheostatStepTime);
}

std::array<float, ElectricMotorSound::Zones> ElectricMotorSound::ZoneWeights() const {
    const float low = 1 - Smooth(regimeKmh[0] - blendKmh, regimeKmh[0] + blendKmh, kmhSmooth);
    const float high = Smooth(regimeKmh[1] - blendKmh, regimeKmh[1] + blendKmh, kmhSmooth);
    return {low, Clamp01(1 - low - high), high};
}

}  // namespace Railway::Game
