#include "game/audio/voices/DieselSound.h"

#include <algorithm>

namespace Railway::Game {
namespace {

using namespace SoundSynth;

constexpr int Cylinders = 16;
constexpr float GenBaseRpm = 600;  ///< at which the generator's loop has pitch 1

LazyClip CoreLoop(const DieselLoops::Design& engine, float rpm, int seed) {
    return {engine.name + "_core_" + std::to_string(RoundToInt(rpm)), 0.8f, [&engine, rpm, seed] {
                Samples pulses(LoopLength);
                Samples core =
                    Firing(rpm, Cylinders, engine.coreRes, engine.coreSpread, engine.coreJitter, seed, &pulses);
                const Samples roar = Noise(engine.noiseLowHz, engine.noiseHighHz, seed + 10);
                const float strongest = std::max(std::ranges::max(pulses), 0.0001f);
                for (std::size_t i = 0; i < LoopLength; ++i)
                    core[i] +=
                        roar[i] * (engine.noisePulse * pulses[i] / strongest + engine.noiseFloor) * engine.noiseGain;
                return core;
            }};
}

LazyClip BarkLoop(const DieselLoops::Design& engine, float rpm, int seed) {
    return {engine.name + "_bark_" + std::to_string(RoundToInt(rpm)), 0.75f, [&engine, rpm, seed] {
                return Firing(rpm, Cylinders, engine.barkRes, engine.barkSpread, engine.barkJitter, seed);
            }};
}

}  // namespace

DieselLoops::DieselLoops(Design engine)
    : design(std::move(engine)), coreLo(CoreLoop(design, design.loRpm, design.seed)),
      coreHi(CoreLoop(design, design.hiRpm, design.seed + 1)), barkLo(BarkLoop(design, design.loRpm, design.seed + 2)),
      barkHi(BarkLoop(design, design.hiRpm, design.seed + 3)) {}

DieselSound::DieselSound(std::string name, const RunningGear& gear, const Machinery& machinery,
                         std::vector<float> rpmByPosition)
    : LocoSoundBase(std::move(name), gear), machinery(machinery), rpmByPosition(std::move(rpmByPosition)),
      rpm(this->rpmByPosition.front()), turbo01(machinery.turboIdle) {}

void DieselSound::Reset(float) {
    pos = load = 0;
    rpm = rpmByPosition.front();
    turbo01 = machinery.turboIdle;
}

void DieselSound::TickMachinery(const LocoSoundInput& input) {
    const int positions = static_cast<int>(rpmByPosition.size()) - 1;
    const float handle = input.powered ? std::ceil(input.throttle * static_cast<float>(positions) - 0.001f) : 0;
    pos = MoveTowards(pos, handle, machinery.positionRate * input.dt);

    targetRpm = input.powered ? rpmByPosition[Clamp(RoundToInt(pos), 0, positions)] : 0;
    rpm = MoveTowards(rpm, targetRpm, (targetRpm > rpm ? machinery.rpmRiseRate : machinery.rpmFallRate) * input.dt);
    load = Follow(load, input.powered ? input.traction : 0, machinery.loadAttack, machinery.loadRelease, input.dt);

    const float exhaust = Lerp(machinery.turboLowRpm, 1, RpmShare()) * load;
    const float boost = input.powered ? Lerp(machinery.turboIdle, 1, exhaust) : 0;
    turbo01 = Follow(turbo01, boost, machinery.turboSpoolUp, machinery.turboSpoolDown, input.dt);
}

void DieselSound::DriveEngine(EngineLayers& layers, const DieselLoops& loops, float engineRpm, float core, float bark) {
    const float high = Smooth(loops.design.handOverFrom, loops.design.handOverTo, engineRpm);
    const float loPitch = engineRpm / loops.design.loRpm, hiPitch = engineRpm / loops.design.hiRpm;
    Drive(layers.coreLo, loops.coreLo, (1 - high) * core, loPitch);
    Drive(layers.coreHi, loops.coreHi, high * core, hiPitch);
    Drive(layers.barkLo, loops.barkLo, (1 - high) * bark, loPitch);
    Drive(layers.barkHi, loops.barkHi, high * bark, hiPitch);
}

void DieselSound::DriveGenerator(const LazyClip& clip, float layerVolume) {
    Drive(gen, clip, layerVolume, rpm / GenBaseRpm);
}

float DieselSound::RunningLevel(const LocoSoundInput& input) const {
    return Level(input) * (input.powered ? 1 : Clamp01(rpm / std::max(rpmByPosition.front(), 1.f)));
}

}  // namespace Railway::Game
