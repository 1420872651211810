#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/sound/AudioClip.h"

namespace Engine {

/// Plays one clip, once or in a loop, and any number of one-shots beside it.
///
/// The source keeps its own play position on the frame loop's real time, so it behaves the same whether or not there
/// is a sound card. It plays only when told to, and falls silent when it stops running.
class AudioSource final : public Component {
public:
    static constexpr bool Cloneable = true;

    float volume = 1;  ///< of the clip, not of the one-shots
    float pitch = 1;   ///< speed of playback
    float pan = 0;     ///< -1 left .. 1 right; unused when spatial
    bool loop = false;
    bool ignoreListenerPause = false;  ///< plays on under `Audio::Paused`
    int priority = 128;                ///< when voices run out, lower numbers are served first

    /// Heard from where the object is, by the camera that shows the screen. It fades linearly and has no Doppler shift.
    bool spatial = false;
    float minDistance = 1;    ///< metres; full volume within
    float maxDistance = 500;  ///< metres; silent beyond

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// A different clip stops the one that was playing.
    void SetClip(std::shared_ptr<AudioClip> value);

    /// Resumes when paused, restarts when playing, and otherwise starts at the play position: 0 unless it was set.
    void Play();
    void Pause();
    void UnPause();
    /// Rewinds, and ends the one-shots too.
    void Stop();
    /// The clip or a one-shot is under way, even if the global pause is holding it.
    bool IsPlaying() const;

    /// Seconds into the clip; back at 0 once it has finished.
    float PlayPosition() const { return static_cast<float>(state->time); }
    void SetPlayPosition(float seconds);

    /// Plays a clip to its end at exactly this volume, with the pitch and pan that the source has now.
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float shotVolume = 1);

private:
    friend class SoundSystem;

    enum class Status { Stopped, Playing, Paused };
    struct OneShot {
        std::uint64_t id;
        std::shared_ptr<AudioClip> clip;
        float volume, pitch, pan;
        double time = 0;
    };
    struct State {
        Status status = Status::Stopped;
        std::uint64_t id = 0;  ///< renewed at every jump of the play position
        double time = 0;
        std::vector<OneShot> oneShots;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool inBackground) override;

    void Advance(float seconds);
    void Rewind();

    std::shared_ptr<AudioClip> clip;
    Transient<State> state;
};

}  // namespace Engine
