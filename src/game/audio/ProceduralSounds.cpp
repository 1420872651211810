/*
 * Holds the recipes for the interface, running, impact and weather sounds and for the ED4M. Each
 * is a LazyClip, run by the first call of its getter at the end. One-shots are written as formulas
 * of time; loops are mostly built from partials at whole frequencies or from noise whose ends are
 * blended. The ED4M recipes take their data by zone: MotorWhine() gets the strength of each order
 * from Ed4mAmps(), and MetalRing() builds a separate clip of higher, stretched orders.
 */
#include "game/audio/ProceduralSounds.h"

#include "engine/base/Noise.h"
#include "game/audio/LazyClip.h"
#include "game/audio/SoundSynth.h"

#include <algorithm>
#include <array>

namespace Railway::Game {
namespace {

using namespace Waveforms;
using SoundSynth::LoopFade;
using SoundSynth::LoopLength;

// AddPartials() asks for a level at each frequency; this gives the same one for all of them.
auto Level(double amplitude) {
    return [amplitude](double) { return amplitude; };
}

// The interface

const LazyClip click("click", 0.6f, [] {
    SubtractiveRandom random(3);
    return Render(Buffer(0.06f), [&](double t) {
        return Sine(1400, t) * Decay(90, t) + 0.6 * Sine(420, t) * Decay(60, t) + 0.25 * White(random) * Decay(200, t);
    });
});

const LazyClip coin("coin", 0.7f, [] {
    // The first note ends at 0.075 s, 5 ms after the second has begun, so there is no gap between
    // them.
    return Render(Buffer(0.45f),
                  [](double t) { return (t < 0.075 ? 0.7 * Note(t, 988, 10) : 0) + Note(t - 0.07, 1319, 7); });
});

/// A major arpeggio; the top note rings on, with a fifth above it.
const LazyClip levelUp("level_up", 0.75f, [] {
    return Render(Buffer(1.3f), [](double t) {
        const double run = Note(t, 523.25, 9) + Note(t - 0.11, 659.25, 9) + Note(t - 0.22, 783.99, 9);
        return 0.8 * run + 1.1 * Note(t - 0.33, 1046.5, 3.2) + 0.35 * Note(t - 0.33, 1.5 * 1046.5, 4);
    });
});

const LazyClip speedBeep("speed_beep", 0.7f, [] {
    return Render(Buffer(1), [](double t) {
        // Two beeps of 0.18 s, at 0 and 0.3 s, then silence to the end of the second. At 0.35 s
        // sinceBeep is 0.05 and the tone sounds; at 0.2 s it is past 0.18, so the second Attack
        // gets a negative time and mutes it. The switch at 0.25 s falls in the silence.
        const double sinceBeep = t < 0.25 ? t : t - 0.3;
        return (0.8 * Sine(1800, t) + 0.15 * Sine(3600, t)) * Attack(200, sinceBeep) * Attack(200, 0.18 - sinceBeep);
    });
});

// Running

const LazyClip diesel("engine_diesel", 0.8f, [] {
    // Thirteen pulses fit the second exactly, so the loop's ends meet. The cube narrows each
    // pulse: halfway up, 0.5 becomes 0.125.
    const Samples knock = Render(Buffer(1), [](double t) { return std::pow(0.5 + 0.5 * Sine(13, t), 3); });
    Samples loop = Buffer(1);
    // Partials at whole hertz complete their cycles in the one-second buffer, which lets it repeat
    // without a jump.
    AddPartials(
        loop, 26, 260, 26, [](double hz) { return 1 / std::pow(hz / 26, 0.9); }, 1);
    AddPartials(
        loop, 70, 420, 5, [](double hz) { return 0.11 * std::sqrt(70 / hz); }, 2, knock);
    return loop;
});

const LazyClip electric("engine_electric", 0.7f, [] {
    Samples loop = Buffer(1);
    AddPartials(
        loop, 50, 400, 50, [](double hz) { return 0.6 / (hz / 50); }, 3);
    // Equal limits make a single partial.
    AddPartials(loop, 620, 620, 1, Level(0.25), 4);
    AddPartials(loop, 1240, 1240, 1, Level(0.08), 5);
    AddPartials(loop, 150, 900, 7, Level(0.02), 6);
    return loop;
});

const LazyClip rollRumble("roll_rumble", 0.8f, [] {
    // The noise is longer than the loop by LoopFade, the surplus that LoopNoise() is given for
    // blending the ends.
    const Samples body = BandNoise(LoopLength + LoopFade, 45, 180, 61);
    const Samples bogies = BandNoise(LoopLength + LoopFade, 220, 900, 62);
    return LoopNoise(SoundSynth::Mix(body, bogies, 0.45f), LoopLength, LoopFade);
});

const LazyClip rollHiss("roll_hiss", 0.7f, [] {
    const auto wheelTurns = [](double t) { return 0.85 + 0.15 * Sine(3.5, t); };
    // The swell is applied before LoopNoise(), so the blend covers it too and its phase need not
    // fit the loop's length.
    return LoopNoise(Shaped(BandNoise(LoopLength + LoopFade, 900, 6000, 63), wheelTurns), LoopLength, LoopFade);
});

const LazyClip clack("rail_clack", 0.9f, [] {
    SubtractiveRandom random(11);
    OnePole dull;
    return Render(Buffer(0.14f), [&](double t) {
        const double noise = dull(White(random), 0.25);
        return Sine(95, t) * Decay(38, t) + 1.4 * noise * Decay(70, t) + 0.15 * Sine(1750, t) * Decay(55, t);
    });
});

const LazyClip brake("brake_squeal", 0.6f, [] {
    Samples loop = Render(Buffer(1), [](double t) {
        return 0.6 * Sine(2400, t, 2.5 * Sine(6, t)) + 0.2 * Sine(3700, t, 1.5 * Sine(4, t));
    });
    AddPartials(loop, 1800, 4800, 37, Level(0.02), 8);
    return loop;
});

const LazyClip horn("horn", 0.85f, [] {
    Samples loop = Buffer(1);
    // Each note brings partials up to its sixth, with levels from 1 down to 1/6: for 277 Hz, 554
    // Hz has half the level and 1662 Hz a sixth.
    for (const int note : {277, 349, 415})
        AddPartials(
            loop, note, 6 * note, note, [note](double hz) { return note / hz; }, note);
    return loop;
});

// Impacts

const LazyClip couple("coupling", 0.9f, [] {
    SubtractiveRandom random(13);
    return Render(Buffer(0.5f), [&](double t) {
        const double ring = Sine(523, t) + 0.7 * Sine(811, t) + 0.5 * Sine(1307, t);
        return Sine(62, t) * Decay(14, t) + 0.35 * Decay(11, t) * ring + 0.5 * White(random) * Decay(45, t);
    });
});

double TornMetal(double t) {
    constexpr std::array Modes{317, 523, 761, 1093, 1487, 2210};  // Hz
    double sum = 0;
    // Higher modes die sooner and start quieter: the first decays at rate 2.5 with weight 1, the
    // sixth at 7 with about 0.29. The index as phase keeps them from starting in step.
    for (int i = 0; i < std::ssize(Modes); ++i) sum += Decay(0.9 * i + 2.5, t) * Sine(Modes[i], t, i) / (1 + 0.5 * i);
    return 0.35 * Attack(200, t) * sum;
}

/// The wagons running in behind.
double LaterImpacts(double t, double noise) {
    // These impacts come 0.38 and 0.7 s after the first; until then their time is negative and
    // they add nothing.
    const double second = t - 0.38, third = t - 0.7;
    double sum = 0;
    if (second > 0) sum += Sine(72, second) * Decay(8, second) + 0.7 * noise * Decay(10, second);
    if (third > 0) sum += 0.5 * Sine(90, third) * Decay(10, third) + 0.4 * noise * Decay(14, third);
    return sum;
}

const LazyClip crash("crash", 0.95f, [] {
    SubtractiveRandom random(29);
    OnePole deep, dull;
    return Render(Buffer(2.4f), [&](double t) {
        // One draw a sample feeds the rumble, the debris and the later impacts, so a second draw
        // here would change them all.
        const double noise = White(random);
        const double thump = 1.2 * Attack(300, t) * Decay(6, t) * Sine(58 - 18 * t, t);
        const double rumble = 3 * deep(noise, 0.03) * Decay(1.3, t);
        const double tumbling = 0.55 + 0.45 * PerlinNoise(static_cast<float>(35 * t), 0.3f);
        const double debris = 0.9 * dull(noise, 0.25) * Decay(2, t) * tumbling;
        return thump + rumble + debris + TornMetal(t) + LaterImpacts(t, noise);
    });
});

// Weather

const LazyClip rain("rain", 0.6f, [] {
    constexpr double DropChance = 0.0025;
    constexpr std::size_t Fade = Rate / 20;
    SubtractiveRandom random(77);
    OnePole patter, wash;
    Samples loop = Render(Buffer(2), [&](double) {
        // This call moves both filters on; the return below mixes their two states.
        wash(patter(White(random), 0.35), 0.08);
        const double drop = random.NextDouble() < DropChance ? 0.9 * White(random) : 0;
        return 0.55 * patter.value + 0.6 * wash.value + drop;
    });
    for (std::size_t i = 0; i < Fade; ++i)
        loop[i] = Lerp(loop[loop.size() - Fade + i], loop[i], static_cast<float>(i) / Fade);
    return loop;
});

// The ED4M

/// What the car's body lets through.
float Muffled(float hz, float cornerHz) {
    // Half at the corner, a ninth at twice the corner, about 0.89 at half of it.
    return 1 / (1 + std::pow(hz / cornerHz, 3.f));
}

int Ed4mZone(int zone) {
    return std::clamp(zone, 0, ProceduralSounds::Ed4mZones - 1);
}

/// A motor car. No two have wheels of quite the same size.
struct Unit {
    double detune;
    float weight, metalWeight;
    double wobbleHz;
};
// The third has no metalWeight, so MetalRing() leaves it out.
constexpr Unit Units[] = {{0, 1, 1, 0.5}, {0.015, 0.7f, 0.8f, 1.5}, {-0.008, 0.4f, 0, 1}};

Samples MotorWhine(int zone) {
    const float baseHz = ProceduralSounds::Ed4mBase[zone], halfOrders = ProceduralSounds::Ed4mHalfOrders[zone];
    const ProceduralSounds::Ed4mLevels levels = ProceduralSounds::Ed4mAmps(zone);
    SubtractiveRandom random(40 + zone);
    Samples loop(LoopLength);
    for (int index = 0; const Unit& unit : Units) {
        const Samples wobble = SoundSynth::Wobble(unit.wobbleHz, 0.25, index++);
        // Rounds to the nearest half hertz: 87.3 Hz with a detune of 0.015 is 88.61 and becomes
        // 88.5.
        const double fundamental = Round(2 * baseHz * (1 + unit.detune)) / 2;
        const auto add = [&](float order, float level) {
            const float amplitude = level * unit.weight * Muffled(baseHz * order, 1300);
            AddTone(loop, fundamental * order, amplitude, RandomPhase(random), wobble);
        };
        for (float order = 1; const float level : levels) add(order++, level);
        if (halfOrders <= 0) continue;
        for (const float order : {0.5f, 1.5f, 2.5f}) add(order, halfOrders * (order < 2 ? 1 : 0.6f));
    }
    return loop;
}

/// High orders, stretched a little sharp and strongest at the ninth, ring like metal.
Samples MetalRing(int zone) {
    const float baseHz = ProceduralSounds::Ed4mBase[zone];
    std::vector<SoundSynth::Tone> tones;
    for (const Unit& unit : Units) {
        if (unit.metalWeight <= 0) continue;
        for (float order = 5; order <= 18; ++order) {
            // No stretch at order 5, 1.4 % at the ninth, 4.55 % at the eighteenth.
            const double hz = (1 + 0.0035 * (order - 5)) * (1 + unit.detune) * baseHz * order;
            tones.push_back({hz, unit.metalWeight / (1 + 0.35f * std::abs(order - 9)) * Muffled(baseHz * order, 900)});
        }
    }
    return SoundSynth::Tones(50 + zone, tones);
}

// One clip for each zone, in order. The getters index this array and the next with a zone clamped
// to Ed4mZones, so both need exactly that many entries.
const LazyClip ed4mMotor[] = {
    {"ed4m_motor_0", 0.8f, [] { return MotorWhine(0); }},
    {"ed4m_motor_1", 0.8f, [] { return MotorWhine(1); }},
    {"ed4m_motor_2", 0.8f, [] { return MotorWhine(2); }},
};
const LazyClip ed4mMetal[] = {
    {"ed4m_metal_0", 0.8f, [] { return MetalRing(0); }},
    {"ed4m_metal_1", 0.8f, [] { return MetalRing(1); }},
    {"ed4m_metal_2", 0.8f, [] { return MetalRing(2); }},
};

const LazyClip contactor("contactor", 0.7f, [] {
    SubtractiveRandom random(71);
    return Render(Buffer(0.3f), [&](double t) {
        // Noise is drawn before the early return, so each sample takes one draw, and the bounce
        // reuses that of the hit.
        const double noise = White(random), sinceBounce = t - 0.045;
        const double hit =
            0.5 * Sine(120, t) * Decay(30, t) + 0.3 * Sine(1900, t) * Decay(90, t) + noise * Decay(160, t);
        if (sinceBounce <= 0) return hit;
        return hit + 0.2 * Sine(2600, sinceBounce) * Decay(100, sinceBounce) + 0.6 * noise * Decay(180, sinceBounce);
    });
});

}  // namespace

ProceduralSounds::Ed4mLevels ProceduralSounds::Ed4mAmps(int zone) {
    Ed4mLevels levels = Ed4mProfile[Ed4mZone(zone)];
    // Turns decibels into amplitude above the 0 dB level: 20, 6 and 0 dB give 9, about 1 and 0,
    // and after the division 1, 0.11 and 0. Levels below 0 dB count as 0.
    for (float& level : levels) level = std::max(0.f, std::pow(10.f, level / 20) - 1);
    // At least one level of a profile has to be above 0 dB, as the largest is the divisor.
    const float largest = std::ranges::max(levels);
    for (float& level : levels) level /= largest;
    return levels;
}

SharedClip ProceduralSounds::Contactor() {
    return contactor.Get();
}
SharedClip ProceduralSounds::Ed4mMotor(int zone) {
    // A zone outside the range gives the clip of the nearest one.
    return ed4mMotor[Ed4mZone(zone)].Get();
}
SharedClip ProceduralSounds::Ed4mMetal(int zone) {
    return ed4mMetal[Ed4mZone(zone)].Get();
}

SharedClip ProceduralSounds::Click() {
    return click.Get();
}
SharedClip ProceduralSounds::Coin() {
    return coin.Get();
}
SharedClip ProceduralSounds::LevelUp() {
    return levelUp.Get();
}
SharedClip ProceduralSounds::Clack() {
    return clack.Get();
}
SharedClip ProceduralSounds::Couple() {
    return couple.Get();
}
SharedClip ProceduralSounds::Crash() {
    return crash.Get();
}
SharedClip ProceduralSounds::DieselEngine() {
    return diesel.Get();
}
SharedClip ProceduralSounds::ElectricEngine() {
    return electric.Get();
}
SharedClip ProceduralSounds::BrakeSqueal() {
    return brake.Get();
}
SharedClip ProceduralSounds::Horn() {
    return horn.Get();
}
SharedClip ProceduralSounds::SpeedBeep() {
    return speedBeep.Get();
}
SharedClip ProceduralSounds::Rain() {
    return rain.Get();
}
SharedClip ProceduralSounds::RollRumble() {
    return rollRumble.Get();
}
SharedClip ProceduralSounds::RollHiss() {
    return rollHiss.Get();
}

}  // namespace Railway::Game
