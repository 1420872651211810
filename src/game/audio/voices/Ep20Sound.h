#pragma once

#include "game/audio/voices/LocoSoundBase.h"

namespace Railway::Game {

/// The EP20: asynchronous motors fed by inverters. Its signature is the inverters' whistle, which holds one note at
/// low speed and then climbs with the motors, dropping back each time that it changes to fewer pulses a period.
class Ep20Sound final : public LocoSoundBase {
public:
    float statorHzPerKmh = 0.8f;

    float inverterVolume = 0.14f;
    float inverterCoast = 0.12f;                           ///< share that is left without torque
    float carrierHz = 450;                                 ///< the whistle below the first synchronous mode
    std::vector<float> modeStatorHz{18, 30, 48, 75, 105};  ///< where each synchronous mode begins
    std::vector<int> modePulses{21, 15, 9, 5, 3};          ///< a period, in each of them; one beyond the table
    float modeCrossfade = 0.12f;                           ///< seconds

    float motorVolume = 0.22f;
    float motorToneRatio = 8;  ///< the magnetic tone over the stator frequency
    float motorCoast = 0.2f;   ///< share that is left without torque

    bool acSystem = true;  ///< the transformer hums only under alternating current
    float transformerVolume = 0.14f;

    float coolingVolume = 0.3f;
    float coolingLowStage = 0.5f;  ///< share at the fans' first stage
    float coolingStageTime = 4;    ///< time constant of the change to the second, in seconds

    float gearHzPerKmh = 4.5f;
    float gearVolume = 0.08f;
    float torqueAttack = 0.25f, torqueRelease = 0.3f;

    Ep20Sound();

    void Reset(float kmh) override;
    void Tick(const LocoSoundInput& input) override;

private:
    void TickInverter(const LocoSoundInput& input, float statorHz);
    void TickAuxiliaries(const LocoSoundInput& input);
    float InverterHz(float statorHz) const;

    float torque = 0;
    float coolStage = 0;
    int mode = -1;   ///< -1 until the first frame
    float fade = 1;  ///< from the last mode to this one

    /// The two take turns, so that the last mode fades out at the pitch that it had.
    Layer invA{"Inverter A"}, invB{"Inverter B"};
    bool aActive = true;  ///< A carries the current mode
    float pitchA = 1, pitchB = 1;
    Layer motor{"Motors"}, trafo{"Transformer"}, cooling{"Cooling"}, gear{"Gear"};
};

}  // namespace Railway::Game
