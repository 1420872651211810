#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <AL/alc.h>

#include "engine/base/Math.h"

namespace Engine {

class AudioClip;

/// One sound that should be heard in this frame.
struct Sound {
    std::uint64_t id = 0;  ///< the same from frame to frame for as long as the sound runs unbroken
    std::shared_ptr<AudioClip> clip;
    double time = 0;  ///< seconds into the clip; only read when the sound is new to the mixer
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    Vec3 offset{0, 0, 1};  ///< metres from the listener, along the listener's right, up and forward
    bool rollsOff = false;
    float minDistance = 1, maxDistance = 1;  ///< metres: full volume within, silence beyond
};

/// The OpenAL end of the sound system. It is told every frame what should be audible and makes its voices follow:
/// new sounds get a voice, and a sound that is no longer listed is faded out rather than cut, so nothing clicks.
///
/// It holds no state that the game can see, which is why the game behaves the same without one.
class Mixer {
public:
    /// Plays through the default sound card; null when there is none.
    static std::unique_ptr<Mixer> OpenSpeakers();

    /// Mixes stereo floats only when `Render` asks; null when the library cannot.
    static std::unique_ptr<Mixer> OpenLoopback(int frequency);

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// When voices run out, the sounds at the end of the list stay silent.
    void Follow(std::span<const Sound> sounds, float deltaTime);

    void Render(std::span<float> stereo);

private:
    struct Voice {
        unsigned source = 0;
        std::uint64_t soundId = 0;
        std::shared_ptr<AudioClip> clip;  ///< keeps the buffer in use from being released
        float unlistedFor = 0;            ///< seconds since the sound was last listed
        bool listed = false;
        bool fading = false;
    };
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        unsigned name = 0;
    };

    Mixer(ALCdevice* device, ALCcontext* context);
    static std::unique_ptr<Mixer> Open(ALCdevice* device, std::vector<int> attributes);

    void Start(const Sound& sound);
    void FadeOutUnlisted(float deltaTime);
    unsigned BufferOf(const std::shared_ptr<AudioClip>& clip);

    ALCdevice* device;
    ALCcontext* context;
    std::vector<Voice> voices;
    std::vector<Buffer> buffers;
};

}  // namespace Engine
