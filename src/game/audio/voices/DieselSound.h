#pragma once

#include "game/audio/LazyClip.h"
#include "game/audio/SoundSynth.h"
#include "game/audio/voices/LocoSoundBase.h"

namespace Railway::Game {

/// The sound of one type of 16-cylinder engine: its body, the "core", and its harsh combustion, the "bark".
///
/// A loop stays believable only so far from its own pitch, so each is made at a low and at a high engine speed.
struct DieselLoops {
    struct Design {
        std::string coreName, barkName;  ///< each followed by the engine speed of its loop
        std::vector<SoundSynth::Resonance> coreRes, barkRes;
        float coreSpread, coreJitter, barkSpread, barkJitter;  ///< see `SoundSynth::Firing`
        float noiseLowHz, noiseHighHz;                         ///< the roar in the core
        float noisePulse, noiseFloor, noiseGain;               ///< how much of it follows the firings, and how much not
        float loRpm, hiRpm;                                    ///< at which the loops are made
        float handOverFrom, handOverTo;                        ///< rpm between which the low loops give way to the high
        int seed;                                              ///< the first of four
    };

    explicit DieselLoops(Design engine);

    const Design design;
    const LazyClip cCoreLo, cCoreHi, cBarkLo, cBarkHi;
};

/// What the diesel-electric locomotives share: a controller that sets the engine's speed through a governor, a load
/// that builds up as the generator is excited, and a turbocharger that lags behind both.
class DieselSound : public LocoSoundBase {
public:
    struct Machinery {
        float positionRate;              ///< positions of the controller a second
        float rpmRiseRate, rpmFallRate;  ///< rpm a second
        float loadAttack, loadRelease;
        float turboSpoolUp, turboSpoolDown;
        float turboIdle;    ///< share of its full speed without load
        float turboLowRpm;  ///< share of the rest that a load gives it at idle
    };

    Machinery machinery;

    void Reset(float kmh) override;

protected:
    DieselSound(std::string name, const RunningGear& gear, const Machinery& machinery);

    /// The positions of the controller, and the engine speed that each asks of the governor.
    virtual int Positions() const = 0;
    virtual float RpmAt(int position) const = 0;
    virtual float IdleRpm() const = 0;
    virtual float MaxRpm() const = 0;

    /// Runs `Reset` first while the model has not been reset since it was made.
    void TickMachinery(const LocoSoundInput& input);
    /// Both pairs of loops are pitched so that they fire exactly as often as an engine at that speed.
    void DriveEngine(Layer& coreLo, Layer& coreHi, Layer& barkLo, Layer& barkHi, const DieselLoops& loops,
                     float engineRpm, float core, float bark);
    void DriveGenerator(const LazyClip& clip, float layerVolume);

    /// `Level`, fading as an engine that has stopped runs down.
    float RunningLevel(const LocoSoundInput& input) const;
    /// 0 at idle, 1 at the last position.
    float RpmShare() const { return InverseLerp(IdleRpm(), MaxRpm(), rpm); }
    /// How hard the engine is straining to speed up, 0..1: fully when it is so far behind under full load.
    float Strain(float rpmBehind) const { return Clamp01((targetRpm - rpm) / rpmBehind) * load; }

    float rpm = -1;  ///< -1 until the first `Reset`
    float load = 0;
    float turbo01 = 0;  ///< share of the turbocharger's full speed
    Layer turbo{"Turbo"}, tm{"Traction motors"};

private:
    float pos = 0;  ///< of the controller, between positions while it moves
    float targetRpm = 0;
    Layer gen{"Generator"};
};

}  // namespace Railway::Game
