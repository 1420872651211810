/*
 * Turns the volumes and pitches that a model works out into playing sources. Both Drive and
 * PlayOnce go through Src, which makes a layer's source on first use and also lists it, so that
 * Stop can reach it. Follow, Drift and Reached are stateless helpers for the models.
 */
#include "game/audio/voices/LocoSoundBase.h"

#include "engine/base/Noise.h"
#include "game/audio/LazyClip.h"
#include "game/audio/SoundSources.h"

#include <algorithm>

namespace Railway::Game {
namespace {

constexpr float QuietestLayer = 0.0005f;
constexpr float LowestPitch = 0.01f, HighestPitch = 3;
// Keeps Follow from dividing by zero when a model sets a time constant of 0.
constexpr float ShortestTau = 0.001f;  ///< seconds

/// Sets the volume and pitch; stops a layer that is too quiet to be worth its voice.
bool Audible(AudioSource& source, float volume, float pitch) {
    source.pitch = Clamp(pitch, LowestPitch, HighestPitch);
    source.volume = volume;
    if (volume > QuietestLayer) return true;
    source.Stop();
    return false;
}

}  // namespace

void LocoSoundBase::Stop() {
    for (const Ref<AudioSource>& source : sources)
        if (source) Silence(*source);
}

float LocoSoundBase::Follow(float current, float target, float tauUp, float tauDown, float dt) {
    const float tau = std::max(current < target ? tauUp : tauDown, ShortestTau);
    // The exponential makes the result independent of the frame rate while the target holds. A
    // step as long as tau covers 63 % of the gap, and a dt of 0 leaves the value alone.
    return Lerp(current, target, 1 - std::exp(-dt / tau));
}

float LocoSoundBase::Drift(float time, float rate, float seed) {
    return 2 * PerlinNoise(time * rate, seed) - 1;
}

int LocoSoundBase::Reached(std::span<const float> thresholds, float value) {
    return static_cast<int>(std::ranges::count_if(thresholds, [value](float threshold) { return value >= threshold; }));
}

// The clip is fetched after the test for audibility, so a silent layer does not ask for it.
void LocoSoundBase::Drive(Layer& layer, const LazyClip& clip, float layerVolume, float pitch) {
    if (AudioSource* source = Src(layer, true); source && Audible(*source, layerVolume, pitch))
        KeepPlaying(*source, clip.Get());
}

void LocoSoundBase::Drive(Layer& layer, const SharedClip& clip, float layerVolume, float pitch) {
    if (AudioSource* source = Src(layer, true); source && Audible(*source, layerVolume, pitch))
        KeepPlaying(*source, clip);
}

void LocoSoundBase::PlayOnce(Layer& layer, const LazyClip& clip, float shotVolume) {
    if (shotVolume <= 0) return;
    if (AudioSource* source = Src(layer, false)) source->PlayOneShot(clip.Get(), shotVolume);
}

void LocoSoundBase::PlayOnce(Layer& layer, const SharedClip& clip, float shotVolume) {
    if (shotVolume <= 0) return;
    if (AudioSource* source = Src(layer, false)) source->PlayOneShot(clip, shotVolume);
}

AudioSource* LocoSoundBase::Src(Layer& layer, bool loop) {
    if (!layer.source && factory) {
        // The loop flag counts on this first call alone, so a layer should not be shared between
        // Drive and PlayOnce.
        layer.source = factory(name + " " + layer.part, loop);
        sources.push_back(layer.source);
    }
    return layer.source.Get();
}

}  // namespace Railway::Game
