#pragma once

#include "game/audio/voices/DieselSound.h"

namespace Railway::Game {

/// The TEP70: a passenger diesel with one highly boosted engine, brighter and harsher than a freight one, a loud
/// turbocharger, and electric blowers that run for as long as the engine does.
class Tep70Sound final : public DieselSound {
public:
    float dieselVolume = 0.5f;
    float loadBarkVolume = 0.45f;
    float idleBark = 0.1f;  ///< share of the bark without load
    float turboVolume = 0.26f;
    float blowerVolume = 0.18f;
    float blowerIdleShare = 0.6f;  ///< without load
    float generatorVolume = 0.1f;
    float gearHzPerKmh = 5;
    float tractionMotorVolume = 0.16f;

    Tep70Sound();

    void Reset(float kmh) override;
    void Tick(const LocoSoundInput& input) override;

private:
    void TickEngine(const LocoSoundInput& input);
    void TickBlowers(const LocoSoundInput& input);

    float blowerSpin = 1;
    EngineLayers engine;
    Layer blower{"Blowers"};
};

}  // namespace Railway::Game
