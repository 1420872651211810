#pragma once

#include "game/Prelude.h"
#include "game/audio/SharedClip.h"

#include <functional>
#include <span>
#include <vector>

namespace Engine {
class AudioSource;
}

namespace Railway::Game {

class LazyClip;

/// What a locomotive is doing in this frame, as far as it can be heard.
struct LocoSoundInput {
    float kmh = 0;        ///< never negative
    float throttle = 0;   ///< 0..1
    float traction = 0;   ///< share of the full tractive effort that is being delivered
    float brake = 0;      ///< 0..1
    bool powered = true;  ///< the engine runs and the locomotive is not broken
    float sfx = 1;        ///< factor on every volume
    float dt = 0;         ///< game seconds; 0 in a pause
    float time = 0;       ///< game seconds
};

/// How a class of locomotive rolls: lower pitches sound heavier.
struct RunningGear {
    float rumbleVolume = 0.3f;
    float rumblePitch = 1;
    float hissVolume = 0.13f;
    float hissPitch = 1;
    float hissSpeedPower = 0;  ///< the hiss follows the speed to this power; 0 is linear, from a quarter at rest
    float clackVolume = 1;
    float clackPitch = 1;
    float fullKmh = 120;  ///< the rolling is at its loudest from here on
};

/// Makes a silent source that is heard from nowhere in particular.
using SourceFactory = std::function<AudioSource&(const std::string& name, bool loop)>;

/// The voice of one class of locomotive: a small model of its machinery, which sets the volume and pitch of a few
/// looping layers in every frame. A layer gets its source when it is first driven, and costs no voice while silent.
///
/// An `Attack`, `Release`, `SpinUp` or the like in a model's settings is a time constant in seconds, see `Follow`.
class LocoSoundBase {
public:
    float volume = 0.5f;  ///< of all the layers together
    RunningGear running;

    virtual ~LocoSoundBase() = default;

    /// Until this is called the model is silent.
    virtual void Init(SourceFactory makeSource) { factory = std::move(makeSource); }
    /// Comes to rest, for a locomotive that is already moving at that speed.
    virtual void Reset(float kmh) = 0;
    virtual void Tick(const LocoSoundInput& input) = 0;
    /// Silences every source that the model made.
    virtual void Stop();

    /// Approaches the target exponentially, with one time constant for rising and another for falling.
    static float Follow(float current, float target, float tauUp, float tauDown, float dt);
    /// Eases from 0 to 1 as `x` goes from `a` to `b`.
    static float Smooth(float a, float b, float x) { return SmoothStep(0, 1, InverseLerp(a, b, x)); }
    /// Wanders in -1..1, turning about `rate` times a second.
    static float Drift(float time, float rate, float seed);
    /// How many of the thresholds the value has reached.
    static int Reached(std::span<const float> thresholds, float value);

protected:
    struct Layer {
        std::string part;
        Ref<AudioSource> source = {};
    };

    /// The name begins those of its sources.
    LocoSoundBase(std::string name, const RunningGear& gear) : running(gear), name(std::move(name)) {}

    /// The factor on the volume of every layer.
    float Level(const LocoSoundInput& input) const { return volume * input.sfx; }
    void Drive(Layer& layer, const LazyClip& clip, float layerVolume, float pitch = 1);
    void Drive(Layer& layer, const SharedClip& clip, float layerVolume, float pitch = 1);
    void PlayOnce(Layer& layer, const LazyClip& clip, float shotVolume);
    void PlayOnce(Layer& layer, const SharedClip& clip, float shotVolume);
    /// The layer's source, made when it has none; none until `Init`.
    AudioSource* Src(Layer& layer, bool loop);

private:
    std::string name;
    SourceFactory factory;
    std::vector<Ref<AudioSource>> sources;
};

}  // namespace Railway::Game
