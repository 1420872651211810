#pragma once

#include "engine/base/Curve.h"
#include "game/audio/ProceduralSounds.h"
#include "game/audio/voices/LocoSoundBase.h"

#include <array>

namespace Railway::Game {

/// The ED4M electric train: one whine of motors and gears whose pitch is the speed.
///
/// As it gathers speed its motors are regrouped. Each regrouping is a clack and a dip in the whine, and the first two
/// also change its timbre, which gives three zones: series, series-parallel and high speed.
class ElectricMotorSound final : public LocoSoundBase {
public:
    static constexpr int Zones = ProceduralSounds::Ed4mZones;

    float hzPerKmh = 6.15f;
    float motorVolume = 0.55f;
    Curve motorBySpeed{{0, 0}, {5, 0.12f}, {15, 0.5f}, {25, 0.6f}, {35, 0.8f}, {45, 1}, {160, 1}};  ///< over km/h
    float coastLevel = 0.08f;  ///< share that is left without traction
    std::array<float, Zones> zoneGain{1.6f, 1, 1};
    float metalVolume = 0.1f;         ///< the ringing overtones
    float metalTractionPower = 1.5f;  ///< they follow the traction to this power

    float wobble = 0.003f;    ///< share by which the pitch drifts
    float wobbleRate = 0.7f;  ///< Hz
    float jitter = 0.0015f;   ///< share by which it trembles
    float tractionAttack = 0.35f, tractionRelease = 0.6f;
    float pitchSmoothing = 0.08f;  ///< time constant, in seconds; 0 follows the speed at once

    std::vector<float> regimeKmh{21, 55, 69};          ///< the regroupings
    float blendKmh = 3;                                ///< to either side of one, the zones blend
    std::vector<float> dipDepths{0.4f, 0.45f, 0.45f};  ///< share of the whine that each leaves
    std::vector<float> dipHolds{0.8f, 5, 1.5f};        ///< seconds
    float dipFall = 0.8f, dipRise = 2;                 ///< seconds
    float dipMetal = 0.4f;                             ///< share of a dip that reaches the overtones
    float dipMinTraction = 0.2f;                       ///< with less, a regrouping is not heard
    float contactorVolume = 0.35f;

    float rheostatStepKmh = 3;       ///< between resistor steps, below the second regrouping; 0 for none
    float rheostatStepDepth = 0.1f;  ///< share of the whine that each takes for a moment

    ElectricMotorSound();

    /// Makes all seven sources at once: each zone's motor and metal, then the contactors.
    void Init(SourceFactory makeSource) override;
    void Reset(float kmh) override;
    /// Nothing before `Init`.
    void Tick(const LocoSoundInput& input) override;
    /// Silences the motors and the metal; a clack that has begun rings out.
    void Stop() override;

private:
    int RegimeAt(float kmh) const { return Reached(regimeKmh, kmh); }
    void TickRegrouping(const LocoSoundInput& input);
    /// These two return the share of the whine that they leave.
    float TickDip(float dt);
    float TickRheostat(const LocoSoundInput& input);
    std::array<float, Zones> ZoneWeights() const;

    static constexpr float Long = 99;  ///< seconds

    bool initialised = false;  ///< `Init` has run
    float tr = 0, kmhSmooth = 0;
    int regime = -1;  ///< regroupings passed; -1 until it is known
    int dipIndex = 0;
    int rheoStep = -1;
    /// Seconds since the last dip and the last resistor step began; `Long` for none.
    float dipT = Long, stepT = Long;
    std::array<Layer, Zones> motor{{{"motor 0"}, {"motor 1"}, {"motor 2"}}};
    std::array<Layer, Zones> metal{{{"metal 0"}, {"metal 1"}, {"metal 2"}}};
    Layer clicks{"contactors"};
};

}  // namespace Railway::Game
