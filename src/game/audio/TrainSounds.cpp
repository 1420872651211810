/*
 * Gives one locomotive its voice: the one being driven or, failing that, the deployed one. Each
 * frame `OnUpdate` finds it, rebuilds the state in `ChangeLoco` if it is another, and reads its
 * controls once into an input that the later steps share. The engine sound comes from a dedicated
 * model or, if none fits, from a generic loop; rolling, brakes, signals and coupling are handled
 * here for both. Loops are driven by volume, and most are stopped when they become inaudible.
 * `OnWake` has to run first, as it makes the sources that the rest dereferences.
 */
#include "game/audio/TrainSounds.h"

#include "engine/scene/Resources.h"
#include "game/audio/LocoSoundModels.h"
#include "game/audio/PlayerVolume.h"
#include "game/audio/ProceduralSounds.h"
#include "game/audio/SoundSources.h"
#include "game/core/RailwayGame.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainCameraController.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainInputHub.h"
#include "game/trains/TrainInteraction.h"
#include "game/trains/TrainSettings.h"
#include "game/trains/TrainSpawner.h"

namespace Railway::Game {
namespace {

constexpr float EngineVolumeRate = 1.5f, BrakeRate = 2;  ///< volume a second
constexpr float EnginePitchTau = 0.25f;                  ///< seconds
constexpr float RumbleFadeInKmh = 10, HissFadeInKmh = 15, LoudestSquealKmh = 40;

/// How fast a signal speaks and dies away, in its whole volume a real second.
struct Valve {
    float opening, closing;

    // Moves at a constant rate, so the typhon is at full volume after 1/12 s and silent 1/5 s
    // after release. It runs on real time, so a change in the pace of game time does not alter the
    // response.
    float Move(float level, bool held) const {
        return MoveTowards(level, held ? 1 : 0, (held ? opening : closing) * Time::RealDelta());
    }
};
constexpr Valve TyphonValve{12, 5}, WhistleValve{16, 7};

/// The scene's `T`, looked up until it is found.
template <class T> T* Found(Ref<T>& known) {
    if (!known) known = Scene::Find<T>();
    return known.Get();
}

// Volume and pitch are set before playing, so a loop that starts again does not begin with its old
// values.
void SetLoop(AudioSource& source, const SharedClip& clip, float volume, float pitch = 1) {
    source.volume = volume;
    source.pitch = pitch;
    if (volume > Inaudible)
        KeepPlaying(source, clip);
    else
        source.Stop();
}

}  // namespace

void TrainSounds::OnWake() {
    engineSrc = MakeSource("Engine", true);
    brakeSrc = MakeSource("Brake", true);
    hornSrc = MakeSource("Horn", true);
    whistleSrc = MakeSource("Whistle", true);
    oneShotSrc = MakeSource("OneShots", false);
    rumbleSrc = MakeSource("Rumble", true);
    hissSrc = MakeSource("RollHiss", true);

    // The factory is bound to this object, so the models and joints get their sources as children
    // of the same owner.
    const SourceFactory factory = std::bind_front(&TrainSounds::MakeSource, this);
    for (LocoSoundBase* model : std::initializer_list<LocoSoundBase*>{&ed4m, &vl60, &er2, &te116, &tep70, &ep20})
        model->Init(factory);
    // `oneShotSrc` must exist by now. The built-in clacks share it with the coupling sound.
    joints.Init(factory, *oneShotSrc);
}

AudioSource& TrainSounds::MakeSource(const std::string& name, bool loop) {
    return AddSilentSource(Owner(), "TrainSound " + name, loop);
}

void TrainSounds::OnUpdate() {
    LocomotiveController* loco = FindLoco();
    // When a locomotive has gone, `current` may read null as well and equal the null `loco`.
    // `voicing` still tells that its loops have to be silenced.
    if (loco != current.Get() || (voicing && !loco)) ChangeLoco(loco);
    if (!loco) return;

    const LocoSoundInput input = ReadInput();
    // At least 1 m/s is taken as the top speed, which keeps the division from zero.
    const float speed01 = Clamp01(FromKmh(input.kmh) / std::max(1.f, FromKmh(loco->maxSpeedKmh)));
    if (activeModel)
        activeModel->Tick(input);
    else
        TickGenericEngine(input, speed01);
    TickRolling(input, speed01);
    TickBrakes(input, speed01);
    TickSignals(input.sfx);
    TickCoupling(input.sfx);
}

LocomotiveController* TrainSounds::FindLoco() {
    // The lookup comes first because it fills `interaction`, which the rest of the condition uses.
    if (Found(interaction) && interaction->IsDriving()) return interaction->CurrentLocomotive();
    return TrainSpawner::DeployedLocomotive();
}

// A model set on the locomotive goes before one detected from its name, and `useModels` overrides
// both.
LocoSoundModel TrainSounds::ResolveModel(const LocomotiveController& loco) const {
    if (!useModels) return LocoSoundModel::Generic;
    return loco.soundModel != LocoSoundModel::Auto ? loco.soundModel : LocoSoundModels::Detect(loco.Owner().name, {});
}

LocoSoundBase* TrainSounds::ModelFor(LocoSoundModel model) {
    switch (model) {
    case LocoSoundModel::ED4M: return &ed4m;
    case LocoSoundModel::VL60: return &vl60;
    case LocoSoundModel::ER2: return &er2;
    case LocoSoundModel::TE116: return &te116;
    case LocoSoundModel::TEP70: return &tep70;
    case LocoSoundModel::EP20: return &ep20;
    // Null stands for the generic engine, which `OnUpdate` then ticks instead of a model.
    default: return nullptr;
    }
}

void TrainSounds::ChangeLoco(LocomotiveController* loco) {
    current = loco;
    voicing = loco != nullptr;
    // Marks the count as unknown, so `TickCoupling` takes the new train's length without playing a
    // coupling.
    lastVehicleCount = -1;
    brakeLevel = hornLevel = whistleLevel = 0;
    joints.Reset();
    // The old model has to stop before the pointer moves on, or nothing would reach its loops any
    // more.
    if (activeModel) activeModel->Stop();
    activeModel = loco ? ModelFor(ResolveModel(*loco)) : nullptr;

    if (!loco) {
        for (const Ref<AudioSource>& source : {engineSrc, brakeSrc, hornSrc, whistleSrc, rumbleSrc, hissSrc})
            Silence(*source);
        return;
    }
    LoadSignals();
    if (activeModel) {
        activeModel->Reset(ToKmh(std::abs(loco->CabSpeed())));
        Silence(*engineSrc);
    } else if (loco->UsesFuel()) {
        // The generic loop is started here and not in `TickGenericEngine`, which just moves its
        // volume and pitch. It therefore keeps running at volume 0 while the engine is off.
        KeepPlaying(*engineSrc, dieselEngine ? dieselEngine : ProceduralSounds::DieselEngine());
    } else {
        KeepPlaying(*engineSrc, electricEngine ? electricEngine : ProceduralSounds::ElectricEngine());
    }
}

void TrainSounds::LoadSignals() {
    // The flag is set whether or not the clips are found, so a missing resource is looked for
    // once.
    if (std::exchange(signalsLoaded, true)) return;
    typhonRes = Resources::Load<AudioClip>(std::string(TyphonResource));
    whistleRes = Resources::Load<AudioClip>(std::string(WhistleResource));
}

SharedClip TrainSounds::TyphonClip() const {
    // A clip set on this object wins, then the resource, then the synthesised horn. The whistle
    // follows the same order but ends with whatever the typhon uses.
    return horn ? horn : typhonRes ? typhonRes : ProceduralSounds::Horn();
}

SharedClip TrainSounds::WhistleClip() const {
    return whistle ? whistle : whistleRes ? whistleRes : TyphonClip();
}

float TrainSounds::Sfx() const {
    // The player's volume settings are consulted only once the game is ready; until then the
    // master volume stands alone.
    return RailwayGame::IsReady() ? PlayerVolume::Effects() * masterVolume * PlayerVolume::LocoMul() : masterVolume;
}

LocoSoundInput TrainSounds::ReadInput() const {
    const float speed = std::abs(current->CabSpeed()), topSpeed = current->EffectiveMaxSpeed();
    const bool powered = current->EngineRunning() && !current->IsBroken();
    // The pull dies away over the last twentieth of the top speed.
    const float headroom = Clamp01((topSpeed - speed) / std::max(0.05f * topSpeed, 0.5f));
    return {.kmh = ToKmh(speed),
            .throttle = current->Throttle(),
            .traction = powered ? headroom * current->Throttle() * current->TractionEfficiency() : 0,
            .brake = current->Brake(),
            .powered = powered,
            .sfx = Sfx(),
            .dt = Time::Delta(),
            .time = Time::Now()};
}

void TrainSounds::TickGenericEngine(const LocoSoundInput& input, float speed01) {
    float volume = input.powered ? input.sfx * engineVolume * Lerp(0.55f, 1, input.throttle) : 0;
    // An electric engine is quiet at rest: with no throttle and no speed it gets 0.55 * 0.35,
    // about 0.19 of full volume. Either speed or throttle brings it up.
    if (!current->UsesFuel()) volume *= Lerp(0.35f, 1, std::max(speed01, input.throttle));
    // The volume is approached at a fixed rate, so a lost engine fades within about 0.67 s from
    // volume 1 instead of cutting off.
    engineSrc->volume = MoveTowards(engineSrc->volume, volume, EngineVolumeRate * input.dt);

    const float pitch = Lerp(idlePitch, maxPitch, speed01) + throttlePitch * input.throttle;
    engineSrc->pitch = LocoSoundBase::Follow(engineSrc->pitch, pitch, EnginePitchTau, EnginePitchTau, input.dt);
}

void TrainSounds::TickRolling(const LocoSoundInput& input, float speed01) {
    // A model brings its own running gear. `fullKmh` is a divisor below and must not be 0.
    const RunningGear& gear = activeModel ? activeModel->running : running;
    const float pace = Clamp01(input.kmh / gear.fullKmh);

    // The smooth step is 0 at rest, which stops the loop, and reaches 1 at 10 km/h; at 5 km/h it
    // is 0.5.
    const float rumble = gear.rumbleVolume * Lerp(0.35f, 1, pace) * SmoothStep(0, 1, input.kmh / RumbleFadeInKmh);
    SetLoop(*rumbleSrc, ProceduralSounds::RollRumble(), input.sfx * rumble, Lerp(0.8f, 1.3f, pace) * gear.rumblePitch);

    // A power above 0 holds the hiss back at low speed: at half pace a power of 2 gives 0.25,
    // where the straight line gives 0.625.
    const float growth = gear.hissSpeedPower > 0 ? std::pow(pace, gear.hissSpeedPower) : Lerp(0.25f, 1, pace);
    const float hiss = gear.hissVolume * growth * SmoothStep(0, 1, input.kmh / HissFadeInKmh);
    SetLoop(*hissSrc, ProceduralSounds::RollHiss(), input.sfx * hiss, Lerp(0.85f, 1.25f, pace) * gear.hissPitch);

    // Called at a standstill too, so that a second clack still waiting can sound. Until a camera
    // controller is found, the train is heard from outside.
    joints.Tick({.locomotive = current->Vehicle(),
                 .speed = FromKmh(input.kmh),
                 .speed01 = speed01,
                 .volume = input.sfx * gear.clackVolume,
                 .pitch = gear.clackPitch,
                 .fromCab = Found(camCtrl) && camCtrl->Mode() == ViewMode::Cab});
}

void TrainSounds::TickBrakes(const LocoSoundInput& input, float speed01) {
    // Grip counts from the threshold up: with a threshold of 0.2, a brake of 0.6 gives 0.5. At 20
    // km/h the speed factor halves that again, to a quarter of `brakeVolume`.
    const float grip = input.kmh > brakeMinKmh ? InverseLerp(brakeThreshold, 1, input.brake) : 0;
    const float target = brakeVolume * grip * Clamp01(input.kmh / LoudestSquealKmh);
    // The level is smoothed apart from `sfx`, so a change of the player's volume takes effect at
    // once.
    brakeLevel = MoveTowards(brakeLevel, target, BrakeRate * input.dt);
    SetLoop(*brakeSrc, brakeSqueal ? brakeSqueal : ProceduralSounds::BrakeSqueal(), input.sfx * brakeLevel,
            Lerp(0.9f, 1.1f, speed01));
}

void TrainSounds::TickSignals(float sfx) {
    const TrainInputHub* controls = Found(hub);
    // Without an input hub the valves count as released, and a sounding signal dies away.
    hornLevel = TyphonValve.Move(hornLevel, controls && controls->TyphonHeld());
    whistleLevel = WhistleValve.Move(whistleLevel, controls && controls->WhistleHeld());
    SetLoop(*hornSrc, TyphonClip(), sfx * hornLevel * hornVolume);
    SetLoop(*whistleSrc, WhistleClip(), sfx * whistleLevel * whistleVolume);
}

void TrainSounds::TickCoupling(float sfx) {
    const std::shared_ptr<TrainConsist> consist = current->Vehicle() ? current->Vehicle()->Consist() : nullptr;
    const int count = consist ? consist->Count() : 0;
    const int before = std::exchange(lastVehicleCount, count);
    // A negative count is the first look at this train. Any later change sounds, whether vehicles
    // were added or taken off.
    if (before < 0 || count == before) return;
    // `RailJoints::Clack` leaves a random pitch on this shared source.
    oneShotSrc->pitch = 1;
    oneShotSrc->PlayOneShot(coupling ? coupling : ProceduralSounds::Couple(), sfx * couplingVolume);
}

}  // namespace Railway::Game
