#pragma once

#include "game/audio/voices/DieselSound.h"

#include <array>

namespace Railway::Game {

/// The TE116: a freight diesel of two sections. The second engine answers late and runs a shade faster, so that the
/// two beat against each other. The radiator fans come on once the water has warmed up.
class Te116Sound final : public DieselSound {
public:
    float rpmIdle = 350;  ///< at idle and on the first position
    float rpmMax = 1000;  ///< on the last position; those between are evenly spaced
    int positions = 15;

    float dieselVolume = 0.55f;
    float loadBarkVolume = 0.35f;
    float idleBark = 0.12f;  ///< share of the bark without load

    float secondSectionVolume = 0.7f;  ///< share of the first
    float secondRpmOffset = 0.006f;    ///< share by which it runs faster
    float secondLag = 0.5f;            ///< seconds

    float turboVolume = 0.18f;
    float generatorVolume = 0.14f;
    float gearHzPerKmh = 6.3f;
    float tractionMotorVolume = 0.12f;
    float coolingFanVolume = 0.2f;
    float coolingOnTime = 12, coolingOffTime = 25;  ///< time constants, in seconds

    Te116Sound();

    void Reset(float kmh) override;
    void Tick(const LocoSoundInput& input) override;

private:
    static constexpr int LagSlots = 64;

    int Positions() const override { return positions; }
    float RpmAt(int position) const override;
    float IdleRpm() const override { return rpmIdle; }
    float MaxRpm() const override { return rpmMax; }

    /// Notes the first engine's speed, and works out the second's.
    void TickSecondEngine(float dt);
    void TickEngines(const LocoSoundInput& input);
    void TickCooling(const LocoSoundInput& input);

    float rpm2 = 0;  ///< of the second section's engine
    float cooling = 0;
    std::array<float, LagSlots> lagRpm{};  ///< a ring of the first engine's recent speeds
    int lagHead = 0;                       ///< the slot to write next
    float lagAcc = 0;                      ///< seconds not yet noted
    Layer coreLo{"Diesel A lo"}, coreHi{"Diesel A hi"}, barkLo{"Bark A lo"}, barkHi{"Bark A hi"};
    Layer core2Lo{"Diesel B lo"}, core2Hi{"Diesel B hi"}, bark2Lo{"Bark B lo"}, bark2Hi{"Bark B hi"};
    Layer fans{"Cooling fans"};
};

}  // namespace Railway::Game
