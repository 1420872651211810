#pragma once

#include "game/audio/voices/DieselSound.h"

namespace Railway::Game {

/// The TEP70: a passenger diesel with one highly boosted engine, brighter and harsher than a freight one, a loud
/// turbocharger, and electric blowers that run for as long as the engine does.
class Tep70Sound final : public DieselSound {
public:
    /// The engine speed on each position, from idle to the last; without any, 350 to 1000 rpm over 15 positions.
    std::vector<float> rpmByPosition{350, 350, 400, 440, 480, 520, 560, 600, 645, 690, 735, 780, 830, 880, 940, 1000};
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
    int Positions() const override;
    float RpmAt(int position) const override;
    float IdleRpm() const override;
    float MaxRpm() const override;

    void TickEngine(const LocoSoundInput& input);
    void TickBlowers(const LocoSoundInput& input);

    float blowerSpin = 1;
    Layer coreLo{"Diesel lo"}, coreHi{"Diesel hi"}, barkLo{"Bark lo"}, barkHi{"Bark hi"};
    Layer blower{"Blowers"};
};

}  // namespace Railway::Game
