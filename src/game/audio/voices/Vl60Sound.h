#pragma once

#include "engine/base/Curve.h"
#include "game/audio/voices/LocoSoundBase.h"

namespace Railway::Game {

/// The VL60: a transformer, rectifiers and a motor-driven tap changer, the EKG. It growls at 100 Hz under load,
/// clatters at every position of the changer, and its heavy gears whine.
class Vl60Sound final : public LocoSoundBase {
public:
    float humIdleVolume = 0.18f;
    float humLoadVolume = 0.55f;
    float humLowPositionShare = 0.35f;  ///< of the growl, at the first position

    float gearHzPerKmh = 6.22f;  ///< 23 teeth on the pinion, geared 88:23 to wheels of 1,250 mm
    float gearVolume = 0.35f;
    Curve gearBySpeed{{0, 0}, {8, 0.25f}, {30, 0.8f}, {70, 1}, {130, 1}};  ///< over km/h
    float gearCoast = 0.3f;                                                ///< share that is left without current

    int positions = 33;
    float positionRateUp = 3, positionRateDown = 8;  ///< positions a second
    float ekgVolume = 0.22f;
    std::vector<float> fieldWeakKmh{50, 62, 74};  ///< where each stage of field weakening engages, at full throttle
    float fieldWeakBoost = 0.12f;                 ///< share that each stage adds to the whine

    float auxVolume = 0.3f;  ///< motor fans and phase splitter
    float auxSpinUp = 2.5f, auxSpinDown = 6;
    float currentAttack = 0.5f, currentRelease = 0.3f;

    Vl60Sound();

    void Reset(float kmh) override;
    void Tick(const LocoSoundInput& input) override;

private:
    void TickTapChanger(const LocoSoundInput& input);
    void TickFieldWeakening(const LocoSoundInput& input);
    void TickTransformer(const LocoSoundInput& input);
    void TickGears(const LocoSoundInput& input);
    void TickFans(const LocoSoundInput& input);

    float pos = 0;        ///< of the changer, between positions while it moves
    int lastPos = 0;      ///< the position nearest to that
    float lastClick = 0;  ///< game time
    int fwStage = 0;
    float current = 0;
    float auxSpin = 0;
    Layer humIdle{"Hum idle"}, humLoad{"Hum load"}, gearLo{"Gear lo"}, gearHi{"Gear hi"}, aux{"Aux"}, clicks{"EKG"};
};

}  // namespace Railway::Game
