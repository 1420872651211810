#pragma once

#include "game/audio/RailJoints.h"
#include "game/audio/voices/ElectricMotorSound.h"
#include "game/audio/voices/Ep20Sound.h"
#include "game/audio/voices/Er2Sound.h"
#include "game/audio/voices/Te116Sound.h"
#include "game/audio/voices/Tep70Sound.h"
#include "game/audio/voices/Vl60Sound.h"
#include "game/core/VehicleKinds.h"

namespace Railway {
class LocomotiveController;
class TrainCameraController;
class TrainInputHub;
class TrainInteraction;
}  // namespace Railway

namespace Railway::Game {

/// Voices the player's train. The locomotive speaks through the model of its class, or through one generic loop; the
/// rolling, the rail joints, the brakes, the signals and the couplers are the same for every train.
class TrainSounds final : public Component {
public:
    static constexpr std::string_view TyphonResource = "RailwaySounds/horn_typhon";
    static constexpr std::string_view WhistleResource = "RailwaySounds/horn_whistle";

    SharedClip dieselEngine, electricEngine, brakeSqueal, coupling;  ///< none: the built-in one
    SharedClip horn;                                                 ///< none: the resource, else the built-in one
    SharedClip whistle;                                              ///< none: the resource, else the horn

    float masterVolume = 0.8f;
    float brakeVolume = 0.35f;
    float hornVolume = 0.7f;
    float whistleVolume = 0.5f;
    float couplingVolume = 0.7f;

    // The generic voice
    float engineVolume = 0.45f;
    float idlePitch = 0.75f;
    float maxPitch = 1.6f;        ///< at the top speed
    float throttlePitch = 0.15f;  ///< added at full throttle
    RunningGear running;

    bool useModels = true;  ///< off: every locomotive has the generic voice
    ElectricMotorSound ed4m;
    Vl60Sound vl60;
    Er2Sound er2;
    Te116Sound te116;
    Tep70Sound tep70;
    Ep20Sound ep20;

    RailJoints joints;
    float brakeThreshold = 0.3f;  ///< the brakes squeal above this share of their travel
    float brakeMinKmh = 6;        ///< and above this speed

private:
    void OnWake() override;
    void OnUpdate() override;

    AudioSource& MakeSource(const std::string& name, bool loop);
    /// None for the generic voice.
    LocoSoundBase* ModelFor(LocoSoundModel model);
    LocoSoundModel ResolveModel(const LocomotiveController& loco) const;
    LocomotiveController* FindLoco();
    void ChangeLoco(LocomotiveController* loco);
    void LoadSignals();
    /// The inspector's clip, else the recording, else the built-in one.
    SharedClip TyphonClip() const;
    /// The inspector's clip, else the recording, else the typhon.
    SharedClip WhistleClip() const;
    /// The factor of every train sound: the master volume alone until the game is ready.
    float Sfx() const;

    LocoSoundInput ReadInput() const;
    void TickGenericEngine(const LocoSoundInput& input, float speed01);
    void TickRolling(const LocoSoundInput& input, float speed01);
    void TickBrakes(const LocoSoundInput& input, float speed01);
    void TickSignals(float sfx);
    void TickCoupling(float sfx);

    Ref<TrainInteraction> interaction;
    Ref<TrainInputHub> hub;
    Ref<TrainCameraController> camCtrl;

    Ref<LocomotiveController> current;
    bool voicing = false;  ///< there was a locomotive in the last frame, though it may have been destroyed since
    LocoSoundBase* activeModel = nullptr;
    float hornLevel = 0, whistleLevel = 0, brakeLevel = 0;
    int lastVehicleCount = -1;  ///< -1 until the train is first counted
    bool signalsLoaded = false;
    SharedClip typhonRes, whistleRes;  ///< the recordings, when the game has them
    Ref<AudioSource> engineSrc, brakeSrc, hornSrc, whistleSrc, oneShotSrc, rumbleSrc, hissSrc;
};

}  // namespace Railway::Game
