/*
 * Sounds a diesel with one engine from its table of speeds per position. The overrides at the top
 * answer questions about that table, and Tick then derives the layers from the inherited rpm, load
 * and turbo01 together with the road speed. The blowers keep a state of their own, blowerSpin,
 * which follows the power and not the engine speed.
 */
#include "game/audio/voices/Tep70Sound.h"

namespace Railway::Game {
namespace {

using namespace SoundSynth;

constexpr float LoRpm = 480, HiRpm = 840;              ///< at which the engine's loops are made
// Matches the lowest tone in cTm, so that dividing by it gives the pitch: at 52 km/h the gear
// makes 260 Hz, which is pitch 1.
constexpr float TmBase = 260;                          ///< Hz at pitch 1
constexpr float BlowerSpinUp = 3, BlowerSpinDown = 8;  ///< time constants, in seconds
/// Without a table of positions.
constexpr float UsualIdleRpm = 350, UsualMaxRpm = 1000;
constexpr int UsualPositions = 15;

const std::vector<Resonance> CoreRes{{92, 24, 1}, {205, 38, 0.75f}, {510, 70, 0.4f}, {1100, 115, 0.16f}};
const std::vector<Resonance> BarkRes{{820, 120, 0.5f}, {1800, 170, 1}, {2900, 240, 0.6f}};

const DieselLoops engineLoops({
    .coreName = "tep70_core_",
    .barkName = "tep70_bark_",
    .coreRes = CoreRes,
    .barkRes = BarkRes,
    .coreSpread = 0.1f,
    .coreJitter = 0.05f,
    .barkSpread = 0.12f,
    .barkJitter = 0.08f,
    .noiseLowHz = 70,
    .noiseHighHz = 450,
    .noisePulse = 0.7f,
    .noiseFloor = 0.35f,
    .noiseGain = 2,
    .loRpm = LoRpm,
    .hiRpm = HiRpm,
    .handOverFrom = 560,
    .handOverTo = 760,
    .seed = 601,
});
const LazyClip cTurbo("tep70_turbo", 0.7f, [] {
    const Samples whine = Tones(612, {{3400, 0.16f, Wobble(1, 0.08, 0.5)}, {6800, 0.03f}}, Noise(1200, 6500, 611));
    return Mix(whine, Noise(3000, 3800, 613), 1.6f);
});
const LazyClip cBlower("tep70_blower", 0.7f, [] {
    return Tones(623, {{100, 0.03f}, {480, 0.025f}}, Mix(Noise(200, 2500, 621), Noise(70, 180, 622), 0.6f));
});
const LazyClip cGen("tep70_gen", 0.7f, [] { return Tones(631, {{120, 0.5f}, {720, 1}, {1440, 0.25f}}); });
const LazyClip cTm("tep70_tm", 0.7f, [] {
    return Mix(Tones(641, {{260, 1}, {520, 0.45f}, {780, 0.15f}}), Noise(234, 572, 642), 0.35f);
});

}  // namespace

Tep70Sound::Tep70Sound()
    : DieselSound("Tep70Sound", {.rumblePitch = 0.92f, .hissVolume = 0.17f, .hissPitch = 1.05f, .fullKmh = 160},
                  {.positionRate = 4,
                   .rpmRiseRate = 100,
                   .rpmFallRate = 120,
                   .loadAttack = 0.8f,
                   .loadRelease = 0.35f,
                   .turboSpoolUp = 1.8f,
                   .turboSpoolDown = 4,
                   .turboIdle = 0.12f,
                   .turboLowRpm = 0.25f}) {}

int Tep70Sound::Positions() const {
    // Entry 0 is idle and not a position, so the 16 entries of the default table make 15
    // positions. A table of one entry still counts as one.
    return rpmByPosition.empty() ? UsualPositions : std::max(static_cast<int>(rpmByPosition.size()) - 1, 1);
}

float Tep70Sound::RpmAt(int position) const {
    if (rpmByPosition.empty()) return UsualIdleRpm;
    const int entry = Clamp(position, 0, std::max(static_cast<int>(rpmByPosition.size()) - 1, 1));
    // Positions beyond the table take its last entry, so 20 gives 1000 rpm with the default one.
    // In a table of one entry the clamp still lets 1 through, which is past the end, hence the
    // fallback to the front.
    return entry < std::ssize(rpmByPosition) ? rpmByPosition[entry] : rpmByPosition.front();
}

float Tep70Sound::IdleRpm() const {
    return rpmByPosition.empty() ? UsualIdleRpm : rpmByPosition.front();
}

float Tep70Sound::MaxRpm() const {
    // Takes the last entry without searching for the largest, so the table has to rise towards its
    // end.
    return rpmByPosition.empty() ? UsualMaxRpm : rpmByPosition.back();
}

void Tep70Sound::Reset(float kmh) {
    DieselSound::Reset(kmh);
    // Starts at full speed, so no run-up of the blowers is heard after a reset.
    blowerSpin = 1;
}

void Tep70Sound::Tick(const LocoSoundInput& input) {
    TickMachinery(input);
    TickEngine(input);
    // The volume is full from a turbo01 of about 0.87, while the pitch goes on rising to 1.25 at
    // 1.
    Drive(turbo, cTurbo, Level(input) * turboVolume * Clamp01(1.15f * turbo01), 0.55f + 0.7f * turbo01);
    TickBlowers(input);
    DriveGenerator(cGen, RunningLevel(input) * generatorVolume * Lerp(0.1f, 1, load));
    const float motors = Level(input) * tractionMotorVolume * Lerp(0.4f, 1, load) * Smooth(5, 60, input.kmh);
    Drive(tm, cTm, motors, gearHzPerKmh * input.kmh / TmBase);
}

void Tep70Sound::TickEngine(const LocoSoundInput& input) {
    // Without load or strain this is idleBark. Full load brings it to 0.55 when RpmShare is 0 and
    // to 1 when it is 1, so the same load sounds harsher at high revs.
    const float harshness = Clamp01(0.4f * Strain(150) + Lerp(idleBark, 1, Lerp(0.5f, 1, RpmShare()) * load));
    const float level = RunningLevel(input);
    const float engineRpm = rpm * (1 + 0.002f * Drift(input.time, 0.45f, 11.7f));
    DriveEngine(coreLo, coreHi, barkLo, barkHi, engineLoops, engineRpm, level * dieselVolume,
                level * loadBarkVolume * harshness);
}

void Tep70Sound::TickBlowers(const LocoSoundInput& input) {
    blowerSpin = Follow(blowerSpin, input.powered ? 1 : 0, BlowerSpinUp, BlowerSpinDown, input.dt);
    // The power acts through blowerSpin alone, so the blowers run down instead of cutting out.
    // Eight seconds after a shutdown the spin is 0.37 and the pitch about 0.68.
    const float level = Level(input) * blowerVolume * blowerSpin * Lerp(blowerIdleShare, 1, load);
    Drive(blower, cBlower, level, Lerp(0.5f, 1, blowerSpin));
}

}  // namespace Railway::Game
