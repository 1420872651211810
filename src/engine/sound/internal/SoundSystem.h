#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneSystem.h"
#include "engine/sound/Recording.h"
#include "engine/sound/internal/Mixer.h"

namespace Engine {

class AudioSource;
class Object;

inline float PlayablePitch(float pitch) {
    constexpr float Slowest = 0.01f, Fastest = 8;
    return pitch > Slowest ? std::min(pitch, Fastest) : Slowest;
}

/// At the end of each frame, tells the mixers what is audible and moves every source's play position on.
class SoundSystem final : public SceneSystem {
public:
    void Add(AudioSource& source) { sources.push_back(&source); }
    void Remove(AudioSource& source) { std::erase(sources, &source); }

    bool OpenSpeakers();
    bool StartRecording();
    Recording StopRecording();
    /// Fades the speakers out until the next frame. None runs in the background, where loops would drone on.
    void Hush();

private:
    void AfterLateUpdate() override;
    void BeforeBackground() override;

    void ListAudibleSounds();
    void ListSoundsOf(const AudioSource& source, const Object* listener);
    void Record(float seconds);

    std::vector<AudioSource*> sources;
    std::vector<Sound> sounds;  ///< of the current frame
    std::unique_ptr<Mixer> speakers, recorder;
    Recording recording;
    double recordedSeconds = 0;
};

}  // namespace Engine
