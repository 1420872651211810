#pragma once

#include "engine/base/Curve.h"
#include "game/audio/voices/LocoSoundBase.h"

namespace Railway::Game {

/// The ER2 electric train: self-ventilated motors, whose fans rise with the speed, and a resistor controller that
/// steps by itself. Every step is a click and a surge of current; the change to parallel connection is a longer break.
class Er2Sound final : public LocoSoundBase {
public:
    float motorRpsPerKmh = 0.267f;  ///< geared 73:23 to wheels of 1,050 mm
    int fanBlades = 14;
    float fanVolume = 0.45f;
    Curve fanBySpeed{{0, 0}, {10, 0.12f}, {40, 0.55f}, {100, 1}, {140, 1.05f}};  ///< over km/h
    float motorVolume = 0.28f;
    float motorCoast = 0.15f;  ///< share that is left without current

    /// The speed from which each position of the controller may engage.
    std::vector<float> notchKmh{0, 2, 4, 6, 8, 10, 12, 14, 17, 22, 27, 33, 37, 41, 45, 50, 58, 66};
    std::vector<int> runningNotches{9, 11, 16, 18};  ///< how far each position of the driver's handle lets it go
    int parallelNotch = 12;
    float notchInterval = 0.3f;     ///< least seconds between two steps
    float stepFloor = 0.65f;        ///< share to which the current settles after a step
    float stepDecay = 0.8f;         ///< time constant of that, in seconds
    float transitionDepth = 0.15f;  ///< share of the current during the change to parallel
    float transitionTime = 0.45f;   ///< seconds
    float contactorVolume = 0.1f;

    float mgVolume = 0.16f;  ///< the motor-generator
    float mgSag = 0.015f;    ///< share by which its pitch falls at full current
    float currentAttack = 0.3f, currentRelease = 0.35f;

    Er2Sound();

    void Reset(float kmh) override;
    void Tick(const LocoSoundInput& input) override;

private:
    int MaxNotch(float throttle) const;
    int TargetNotch(const LocoSoundInput& input) const;
    void TickController(const LocoSoundInput& input);
    void TickCurrent(const LocoSoundInput& input);
    void TickMotors(const LocoSoundInput& input);

    int notch = 0;  ///< 0 is off
    float current = 0;
    float stepEnv = 1;  ///< the surge of the last step
    static constexpr float NoTransition = 99;
    float transT = NoTransition;  ///< seconds since the change to parallel
    float lastStep = -99;         ///< game time
    Layer fan{"Fan air"}, fanTone{"Fan tone"}, motor{"Motor"}, mg{"MG"}, clicks{"Contactors"};
};

}  // namespace Railway::Game
