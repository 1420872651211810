/*
 * Simulates a diesel engine frame by frame and turns its state into loop volumes and pitches.
 * `TickMachinery` moves the controller, then the engine speed, the load and the turbocharger, each
 * step using what the one before has just set. The `Drive` helpers and `RunningLevel` read that
 * state, so a derived model should tick the machinery before it calls them. `DieselLoops` supplies
 * the four engine loops that `DriveEngine` blends.
 */
#include "game/audio/voices/DieselSound.h"

#include <algorithm>

namespace Railway::Game {
namespace {

using namespace SoundSynth;

constexpr int Cylinders = 16;
constexpr float GenBase = 60;  ///< Hz: the generator's loop at pitch 1, a tenth of the engine's rpm

LazyClip CoreLoop(const DieselLoops::Design& engine, float rpm, int seed) {
    // The recipe keeps a reference to the design, which must therefore outlive the clip.
    // `DieselLoops` declares `design` before its clips, so it is built first and destroyed last.
    return {engine.coreName + std::to_string(RoundToInt(rpm)), 0.8f, [&engine, rpm, seed] {
                Samples pulses(LoopLength);
                Samples core =
                    Firing(rpm, Cylinders, engine.coreRes, engine.coreSpread, engine.coreJitter, seed, &pulses);
                const Samples roar = Noise(engine.noiseLowHz, engine.noiseHighHz, seed + 10);
                // The lower bound avoids a division by zero when there are no pulses. With a
                // `noisePulse` of 0.8 and a `noiseFloor` of 0.2, the roar swells from 0.2 between
                // firings to 1 at the strongest, before the gain.
                const float strongest = std::max(std::ranges::max(pulses), 0.0001f);
                for (std::size_t i = 0; i < LoopLength; ++i)
                    core[i] +=
                        roar[i] * (engine.noisePulse * pulses[i] / strongest + engine.noiseFloor) * engine.noiseGain;
                return core;
            }};
}

LazyClip BarkLoop(const DieselLoops::Design& engine, float rpm, int seed) {
    return {engine.barkName + std::to_string(RoundToInt(rpm)), 0.75f, [&engine, rpm, seed] {
                return Firing(rpm, Cylinders, engine.barkRes, engine.barkSpread, engine.barkJitter, seed);
            }};
}

}  // namespace

DieselLoops::DieselLoops(Design engine)
    : design(std::move(engine)), cCoreLo(CoreLoop(design, design.loRpm, design.seed)),
      cCoreHi(CoreLoop(design, design.hiRpm, design.seed + 1)),
      cBarkLo(BarkLoop(design, design.loRpm, design.seed + 2)),
      cBarkHi(BarkLoop(design, design.hiRpm, design.seed + 3)) {}

DieselSound::DieselSound(std::string name, const RunningGear& gear, const Machinery& machinery)
    : LocoSoundBase(std::move(name), gear), machinery(machinery) {}

// The engine starts at idle whatever the road speed; if it is not powered, the following ticks run
// it down from there.
void DieselSound::Reset(float) {
    pos = load = 0;
    rpm = IdleRpm();
    turbo01 = machinery.turboIdle;
}

void DieselSound::TickMachinery(const LocoSoundInput& input) {
    // The idle speed comes from a virtual method of the derived class, which the base constructor
    // cannot call, so the first reset waits until here.
    if (rpm < 0) Reset(input.kmh);
    const int positions = Positions();
    // Any throttle between two positions asks for the upper one: of 15 positions, 0.41 gives 6.15
    // and so 7. The 0.001 keeps a rounding error at 0.4 from turning 6 into 7.
    const float handle = input.powered ? std::ceil(input.throttle * static_cast<float>(positions) - 0.001f) : 0;
    pos = MoveTowards(pos, handle, machinery.positionRate * input.dt);

    // `pos` glides, but the governor sees whole positions, so the engine climbs through each step
    // in turn.
    targetRpm = input.powered ? RpmAt(RoundToInt(pos)) : 0;
    rpm = MoveTowards(rpm, targetRpm, (targetRpm > rpm ? machinery.rpmRiseRate : machinery.rpmFallRate) * input.dt);
    load = Follow(load, input.powered ? input.traction : 0, machinery.loadAttack, machinery.loadRelease, input.dt);

    const float exhaust = Lerp(machinery.turboLowRpm, 1, RpmShare()) * load;
    // With a `turboIdle` of 0.2 and a `turboLowRpm` of 0.3, full load at idle gives an exhaust of
    // 0.3 and a boost of 0.2 + 0.8 * 0.3 = 0.44.
    const float boost = input.powered ? Lerp(machinery.turboIdle, 1, exhaust) : 0;
    turbo01 = Follow(turbo01, boost, machinery.turboSpoolUp, machinery.turboSpoolDown, input.dt);
}

void DieselSound::DriveEngine(Layer& coreLo, Layer& coreHi, Layer& barkLo, Layer& barkHi, const DieselLoops& loops,
                              float engineRpm, float core, float bark) {
    const float high = Smooth(loops.design.handOverFrom, loops.design.handOverTo, engineRpm);
    // Between loops made at 400 and 1000 rpm, an engine at 700 plays them at pitches 1.75 and 0.7.
    // The two volume shares add up to 1 throughout.
    const float loPitch = engineRpm / loops.design.loRpm, hiPitch = engineRpm / loops.design.hiRpm;
    Drive(coreLo, loops.cCoreLo, (1 - high) * core, loPitch);
    Drive(coreHi, loops.cCoreHi, high * core, hiPitch);
    Drive(barkLo, loops.cBarkLo, (1 - high) * bark, loPitch);
    Drive(barkHi, loops.cBarkHi, high * bark, hiPitch);
}

void DieselSound::DriveGenerator(const LazyClip& clip, float layerVolume) {
    Drive(gen, clip, layerVolume, rpm / 10 / GenBase);
}

float DieselSound::RunningLevel(const LocoSoundInput& input) const {
    // After shutdown the level holds until the speed falls below idle: from an idle of 350 rpm,
    // 175 leaves half. The lower bound of 1 guards the division.
    return Level(input) * (input.powered ? 1 : Clamp01(rpm / std::max(IdleRpm(), 1.f)));
}

}  // namespace Railway::Game
