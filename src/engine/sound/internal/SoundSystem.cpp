/*
 * Once a frame, collects what the registered sources are playing into one list, hands the same
 * list to the speakers and the recorder, and then advances the sources. The positions advance with
 * or without a mixer. Sources are held as plain pointers, so each must be removed before it is
 * destroyed.
 */
#include "engine/sound/internal/SoundSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/sound/Audio.h"
#include "engine/sound/AudioSource.h"

namespace Engine {

namespace {

constexpr float WidestPan = 60;  ///< degrees from straight ahead at which the mixer has a sound wholly on one side

bool IsHeld(const AudioSource& source) {
    return Audio::Paused && !source.ignoreListenerPause;
}

// A pan of 0.5 points 30 degrees off straight ahead; anything beyond 1 stays at 60.
Vec3 PanDirection(float pan) {
    return AngleAxis(Clamp(pan, -1, 1) * WidestPan, Axis::Up) * Axis::Forward;
}

// Without a listener, world positions serve as they are, as if it stood unturned at the origin.
Vec3 OffsetFrom(const Object* listener, Vec3 position) {
    return listener ? listener->InverseTransformDirection(position - listener->Position()) : position;
}

}  // namespace

bool SoundSystem::OpenSpeakers() {
    if (!speakers) speakers = Mixer::OpenSpeakers();
    return speakers != nullptr;
}

bool SoundSystem::StartRecording() {
    // Starting again throws away a recording that is still running, even if the new recorder
    // cannot be opened.
    recording = {};
    recordedSeconds = 0;
    recorder = Mixer::OpenLoopback(Recording::Frequency);
    return recorder != nullptr;
}

Recording SoundSystem::StopRecording() {
    recorder.reset();
    return std::exchange(recording, {});
}

void SoundSystem::Hush() {
    // With no time passing, voices fall silent but are not removed yet. Sounds still playing in
    // the next frame get new voices.
    if (speakers) speakers->Follow({}, 0);
}

void SoundSystem::AfterLateUpdate() {
    const float seconds = Time::RealDelta();
    if (speakers || recorder) ListAudibleSounds();
    if (speakers) speakers->Follow(sounds, seconds);
    if (recorder) Record(seconds);
    // The entries share ownership of their clips, and would keep them alive until the next frame.
    sounds.clear();

    // A held source keeps its position, so it resumes where it stopped.
    for (AudioSource* source : sources)
        if (!IsHeld(*source)) source->Advance(seconds);
}

void SoundSystem::BeforeBackground() {
    // Or a looping engine would drone on behind a minimised window.
    if (speakers) speakers->Follow({}, 0);
}

void SoundSystem::ListAudibleSounds() {
    const auto priorityOf = [](const AudioSource* source) { return source->priority; };
    // Low numbers come first, because a mixer short of voices drops the end of the list. The
    // stable sort keeps sources of equal priority in their order, so that the choice between them
    // does not flip.
    if (!std::ranges::is_sorted(sources, {}, priorityOf)) std::ranges::stable_sort(sources, {}, priorityOf);

    const Camera* eyes = Camera::OnScreen();
    const Object* listener = eyes ? &eyes->Owner() : nullptr;
    for (const AudioSource* source : sources)
        if (source->IsPlaying() && !IsHeld(*source)) ListSoundsOf(*source, listener);
}

void SoundSystem::ListSoundsOf(const AudioSource& source, const Object* listener) {
    const Vec3 offset = source.spatial ? OffsetFrom(listener, source.Owner().Position()) : Vec3();
    // The gain is zero from this distance on, so the sound would only take up a voice.
    if (source.spatial && Length(offset) >= source.maxDistance) return;

    const auto list = [&](Sound sound, float pan) {
        // Written this way round, the test also drops a volume that is NaN.
        if (!(sound.volume > 0)) return;
        sound.pitch = PlayablePitch(sound.pitch);
        sound.offset = source.spatial ? offset : PanDirection(pan);
        sound.rollsOff = source.spatial;
        sound.minDistance = source.minDistance;
        sound.maxDistance = source.maxDistance;
        sounds.push_back(std::move(sound));
    };
    const AudioSource::State& state = *source.state;
    if (state.status == AudioSource::Status::Playing)
        list({state.id, source.clip, state.time, source.loop, source.volume, source.pitch}, source.pan);
    for (const AudioSource::OneShot& shot : state.oneShots)
        list({shot.id, shot.clip, shot.time, false, shot.volume, shot.pitch}, shot.pan);
}

void SoundSystem::Record(float seconds) {
    recordedSeconds += seconds;
    const std::size_t filled = recording.samples.size();
    // Rounding the total, not each frame, keeps the recording in step with time: four frames of
    // 1/144 s make 1225 sample frames, where rounding 306.25 each time would make 1224.
    // Multiplying afterwards keeps left and right paired.
    recording.samples.resize(RoundToInt<std::size_t>(recordedSeconds * Recording::Frequency) * Recording::Channels);
    recorder->Follow(sounds, seconds);
    // Only the part added in this frame is rendered, after `Follow` has set the voices.
    recorder->Render(std::span(recording.samples).subspan(filled));
}

}  // namespace Engine
