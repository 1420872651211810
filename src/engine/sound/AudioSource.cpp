/*
 * Tracks the play position of a clip and its one-shots by adding up the time passed to `Advance`,
 * apart from any sound card. A source enters the scene's `SoundSystem` when enabled and leaves it,
 * stopped, when disabled. Each start or set position takes a new id.
 */
#include "engine/sound/AudioSource.h"

#include "engine/scene/Scene.h"
#include "engine/sound/internal/SoundSystem.h"

namespace Engine {

namespace {

std::uint64_t NewSoundId() {
    static std::uint64_t last = 0;
    return ++last;
}

bool HasSamples(const std::shared_ptr<AudioClip>& clip) {
    return clip && !clip->Samples().empty();
}

}  // namespace

// Rewinding also stops, so `Advance` never finds a playing source whose clip has become null.
void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    if (value == clip) return;
    clip = std::move(value);
    Rewind();
}

void AudioSource::Play() {
    // An empty clip has length 0, by which `Advance` could not wrap a loop.
    if (!IsRunning() || !HasSamples(clip)) return;
    if (state->status == Status::Playing) Rewind();
    state->status = Status::Playing;
    state->id = NewSoundId();
}

void AudioSource::Pause() {
    if (state->status == Status::Playing) state->status = Status::Paused;
}

void AudioSource::UnPause() {
    if (state->status == Status::Paused) Play();
}

void AudioSource::Stop() {
    Rewind();
    state->oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return state->status == Status::Playing || !state->oneShots.empty();
}

void AudioSource::SetPlayPosition(float seconds) {
    // Clamped to the clip: 9 in a clip of 4 seconds gives 4. Without a clip, or below 0, it is 0.
    state->time = clip && seconds > 0 ? std::min(seconds, clip->Length()) : 0;
    state->id = NewSoundId();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float shotVolume) {
    if (IsRunning() && HasSamples(shot))
        state->oneShots.push_back({NewSoundId(), std::move(shot), shotVolume, pitch, pan});
}

void AudioSource::OnEnable() {
    Scene::System<SoundSystem>().Add(*this);
}

void AudioSource::OnDisable() {
    Stop();
    Scene::System<SoundSystem>().Remove(*this);
}

void AudioSource::OnPause(bool inBackground) {
    if (inBackground) Scene::System<SoundSystem>().Hush();
}

// One-shots move on even while the clip is paused or stopped. For a clip of 4 seconds, a position
// that reaches 4.5 wraps to 0.5 in a loop and otherwise stops at 0.
void AudioSource::Advance(float seconds) {
    for (OneShot& shot : state->oneShots) shot.time += seconds * PlayablePitch(shot.pitch);
    std::erase_if(state->oneShots, [](const OneShot& shot) { return shot.time >= shot.clip->Length(); });

    if (state->status != Status::Playing) return;
    state->time += seconds * PlayablePitch(pitch);
    if (loop)
        state->time = std::fmod(state->time, clip->Length());
    else if (state->time >= clip->Length())
        Rewind();
}

void AudioSource::Rewind() {
    state->status = Status::Stopped;
    state->time = 0;
}

}  // namespace Engine
