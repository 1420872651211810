/*
 * Sounds a diesel with two engines, where the second is a delayed copy of the first. Each frame
 * notes the first engine's rpm in a ring, reads an older note back as rpm2, and drives the same
 * set of loops once for each engine. Turbo, generator, traction motors and cooling fans are then
 * layered on top from the inherited turbo01 and load, the road speed and the slow cooling state.
 */
#include "game/audio/voices/Te116Sound.h"

namespace Railway::Game {
namespace {

using namespace SoundSynth;

constexpr float LoRpm = 420, HiRpm = 780;  ///< at which the engine's loops are made
constexpr float TmBase = 300;              ///< Hz at pitch 1
// Times LagSlots this bounds the delay: the ring spans 64 notes, so secondLag is cut off at 63 *
// 0.02 = 1.26 s.
constexpr float LagStep = 0.02f;           ///< seconds between two notes of the engine's speed

const std::vector<Resonance> CoreRes{{68, 16, 1}, {150, 28, 0.7f}, {360, 55, 0.35f}, {850, 95, 0.12f}};
const std::vector<Resonance> BarkRes{{620, 100, 0.6f}, {1350, 150, 1}, {2200, 210, 0.5f}};

// Has to stay below CoreRes and BarkRes, as objects at namespace scope are initialised in the
// order of their definitions.
const DieselLoops engineLoops({
    .coreName = "te116_core_",
    .barkName = "te116_bark_",
    .coreRes = CoreRes,
    .barkRes = BarkRes,
    .coreSpread = 0.18f,
    .coreJitter = 0.08f,
    .barkSpread = 0.22f,
    .barkJitter = 0.12f,
    .noiseLowHz = 45,
    .noiseHighHz = 320,
    .noisePulse = 0.9f,
    .noiseFloor = 0.25f,
    .noiseGain = 2.2f,
    .loRpm = LoRpm,
    .hiRpm = HiRpm,
    .handOverFrom = 520,
    .handOverTo = 700,
    .seed = 501,
});
const LazyClip cTurbo("te116_turbo", 0.7f, [] {
    const Samples whine = Tones(512, {{2600, 0.12f, Wobble(0.5, 0.1, 0)}, {5200, 0.025f}}, Noise(900, 5000, 511));
    return Mix(whine, Noise(2300, 2900, 513), 1.4f);
});
const LazyClip cGen("te116_gen", 0.7f, [] {
    return Tones(521, {{120, 0.7f}, {360, 0.3f}, {720, 1}, {1440, 0.3f}, {2160, 0.1f}});
});
const LazyClip cTm("te116_tm", 0.7f, [] {
    return Mix(Tones(531, {{300, 1}, {600, 0.3f}, {301, 0.6f}}), Noise(240, 390, 532), 0.5f);
});
const LazyClip cFans("te116_fans", 0.7f, [] {
    return Tones(543, {{160, 0.04f}, {320, 0.02f}}, Mix(Noise(140, 1800, 541), Noise(60, 200, 542), 0.7f));
});

}  // namespace

Te116Sound::Te116Sound()
    : DieselSound("Te116Sound",
                  {.rumbleVolume = 0.45f,
                   .rumblePitch = 0.7f,
                   .hissVolume = 0.09f,
                   .hissPitch = 0.9f,
                   .clackVolume = 1.3f,
                   .clackPitch = 0.78f,
                   .fullKmh = 100},
                  {.positionRate = 3,
                   .rpmRiseRate = 60,
                   .rpmFallRate = 90,
                   .loadAttack = 1.2f,
                   .loadRelease = 0.4f,
                   .turboSpoolUp = 2.5f,
                   .turboSpoolDown = 5,
                   .turboIdle = 0.15f,
                   .turboLowRpm = 0.3f}) {}

float Te116Sound::RpmAt(int position) const {
    if (position < 1) return rpmIdle;
    // Position 1 is already idle, so 15 positions make 14 steps: position 8 gives 350 + 650 * 7 /
    // 14 = 675 rpm. The lower bound of 1 avoids a division by zero with a single position.
    const float steps = static_cast<float>(std::max(positions - 1, 1));
    return rpmIdle + (rpmMax - rpmIdle) * Clamp01(static_cast<float>(position - 1) / steps);
}

void Te116Sound::Reset(float kmh) {
    DieselSound::Reset(kmh);
    rpm2 = rpmIdle;
    cooling = 0;
    // With every slot alike, lagHead and lagAcc may keep their values, and the second engine
    // cannot replay speeds from before the reset.
    lagRpm.fill(rpmIdle);
}

void Te116Sound::Tick(const LocoSoundInput& input) {
    TickMachinery(input);
    TickEngines(input);
    Drive(turbo, cTurbo, Level(input) * turboVolume * Clamp01(1.2f * turbo01), 0.5f + 0.65f * turbo01);
    DriveGenerator(cGen, RunningLevel(input) * generatorVolume * Lerp(0.12f, 1, load));
    const float motors = Level(input) * tractionMotorVolume * Lerp(0.35f, 1, load) * Smooth(2, 25, input.kmh);
    Drive(tm, cTm, motors, gearHzPerKmh * input.kmh / TmBase);
    TickCooling(input);
}

void Te116Sound::TickSecondEngine(float dt) {
    // Notes at a fixed step, so the delay does not depend on the frame rate. A frame of 0.05 s
    // writes two notes and carries 0.01 s over.
    for (lagAcc += dt; lagAcc >= LagStep; lagAcc -= LagStep) {
        lagRpm[lagHead] = rpm;
        lagHead = (lagHead + 1) % LagSlots;
    }
    const int behind = Clamp(RoundToInt(secondLag / LagStep), 0, LagSlots - 1);
    // The newest note lies just before lagHead. Adding LagSlots keeps the index from going
    // negative: at worst it is 0 - 1 - 63 + 64 = 0.
    rpm2 = lagRpm[(lagHead - 1 - behind + LagSlots) % LagSlots] * (1 + secondRpmOffset);
}

void Te116Sound::TickEngines(const LocoSoundInput& input) {
    const float bark = Clamp01(0.5f * Strain(200) + Lerp(idleBark, 1, Lerp(0.6f, 1, RpmShare()) * load));
    // The bark is set apart from the engine's own level, which its level carries.
    const float barkShare = loadBarkVolume / std::max(dieselVolume, 0.01f) * bark;
    // Multiplying barkShare by first cancels dieselVolume again, so loadBarkVolume alone scales
    // the bark, as long as dieselVolume is at least 0.01.
    const float first = RunningLevel(input) * dieselVolume, second = first * secondSectionVolume;
    // Must precede the second DriveEngine, which reads rpm2.
    TickSecondEngine(input.dt);
    DriveEngine(coreLo, coreHi, barkLo, barkHi, engineLoops, rpm * (1 + 0.003f * Drift(input.time, 0.4f, 7.1f)), first,
                barkShare * first);
    DriveEngine(core2Lo, core2Hi, bark2Lo, bark2Hi, engineLoops, rpm2 * (1 + 0.003f * Drift(input.time, 0.37f, 9.3f)),
                second, barkShare * second);
}

void Te116Sound::TickCooling(const LocoSoundInput& input) {
    cooling = Follow(cooling, input.powered && load > 0.3f ? 1 : 0, coolingOnTime, coolingOffTime, input.dt);
    // The thresholds make the fans lag the load. From cold they set in after about 0.6 s and reach
    // full volume after 11 s; once the load goes, they fade out over some 75 s.
    const float level = RunningLevel(input) * coolingFanVolume * Smooth(0.05f, 0.6f, cooling);
    Drive(fans, cFans, level, 0.45f + 0.6f * RpmShare());
}

}  // namespace Railway::Game
