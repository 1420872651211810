/*
 * Keeps one OpenAL source for each sound that is heard, and matches the sources to the list it is
 * given by sound id. `Follow` updates or starts voices first and then silences those that the list
 * did not mention; a silenced voice is removed some calls later. Voices of the same clip share one
 * buffer, which goes after the clip itself has gone. OpenAL calls act on the current context, and
 * several mixers can exist at once, so `Follow` and the destructor select their own context first.
 */
#include "engine/sound/internal/Mixer.h"

#include <algorithm>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include "engine/sound/AudioClip.h"

namespace Engine {

namespace {

constexpr std::size_t MaxVoices = 128;
constexpr float MaxGain = 4;
constexpr int CubicResampler = 2;  ///< the default, linear, makes pitched-up whines gritty

/// Seconds that a silenced voice keeps running. The library ramps a change of gain over its next block of samples,
/// and this outlasts the longest block that sound cards ask for.
constexpr float FadeOutTime = 0.1f;

/// Seconds of clip. The sound card lags the game's clock, so a sound this near its end is left to finish by itself.
constexpr float RingOutTail = 0.06f;

void Apply(ALuint source, const Sound& sound) {
    alSourcei(source, AL_LOOPING, sound.loop);
    alSourcef(source, AL_GAIN, sound.volume);
    alSourcef(source, AL_PITCH, sound.pitch);
    alSource3f(source, AL_POSITION, sound.offset.x, sound.offset.y, -sound.offset.z);  // OpenAL is right-handed
    // A factor of 0 takes distance out of the gain, so the offset of such a sound gives only its
    // direction.
    alSourcef(source, AL_ROLLOFF_FACTOR, sound.rollsOff ? 1 : 0);
    alSourcef(source, AL_REFERENCE_DISTANCE, sound.minDistance);
    alSourcef(source, AL_MAX_DISTANCE, sound.maxDistance);
}

bool IsRingingOut(ALuint source, const AudioClip& clip) {
    ALint looping = 0;
    ALfloat time = 0;
    alGetSourcei(source, AL_LOOPING, &looping);
    alGetSourcef(source, AL_SEC_OFFSET, &time);
    return !looping && clip.Length() - time < RingOutTail;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::OpenSpeakers() {
    return Open(alcOpenDevice(nullptr), {});
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(int frequency) {
    // A loopback device has no hardware to take a format from, so the context must name one. It
    // has to match the interleaved floats that `Render` fills.
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                     ALC_FLOAT_SOFT, ALC_FREQUENCY, frequency});
}

// Owns the device from here on, and closes it if no context can be made.
std::unique_ptr<Mixer> Mixer::Open(ALCdevice* device, std::vector<int> attributes) {
    if (!device) return nullptr;
    // The list is pairs of key and value that end at a 0, so this goes after whatever the caller
    // passed.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer(device, context));
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
    alcMakeContextCurrent(context);
    // Gain falls in a straight line: with distances of 1 and 5, a sound 3 away plays at 1 - (3 -
    // 1) / (5 - 1) = 0.5.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    alDopplerFactor(0);
}

// The order matters: a buffer cannot be deleted while a source uses it, a context should not be
// current when it is destroyed, and a device cannot be closed while it has contexts.
Mixer::~Mixer() {
    alcMakeContextCurrent(context);
    for (const Voice& voice : voices) alDeleteSources(1, &voice.source);
    for (const Buffer& buffer : buffers) alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void Mixer::Follow(std::span<const Sound> sounds, float deltaTime) {
    alcMakeContextCurrent(context);
    for (Voice& voice : voices) voice.listed = false;
    for (const Sound& sound : sounds) {
        // A fading voice is never revived. A sound that comes back during its fade gets a second
        // voice, which starts at the sound's present time.
        auto voice = std::ranges::find_if(voices, [&](const Voice& v) { return v.soundId == sound.id && !v.fading; });
        if (voice == voices.end()) {
            Start(sound);
        } else {
            voice->listed = true;
            Apply(voice->source, sound);
        }
    }
    FadeOutUnlisted(deltaTime);
}

void Mixer::Render(std::span<float> stereo) {
    // The library counts frames, not floats: a span of 1470 floats asks for 735.
    alcRenderSamplesSOFT(device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

void Mixer::Start(const Sound& sound) {
    // Fading voices count too. A sound turned away here is tried again in the next call that lists
    // it.
    if (voices.size() >= MaxVoices) return;
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return;

    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(sound.clip)));
    // The offset is already measured from the listener, so OpenAL's own listener stays at the
    // origin.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, CubicResampler);
    // The library's default ceiling is 1, which would flatten louder volumes.
    alSourcef(source, AL_MAX_GAIN, MaxGain);
    Apply(source, sound);
    if (sound.time > 0) {
        // Entering mid-waveform would click: start silent, and the next frame ramps the gain up.
        alSourcef(source, AL_SEC_OFFSET, static_cast<float>(sound.time));
        // This has to follow `Apply`, which has just set the full volume.
        alSourcef(source, AL_GAIN, 0);
    }
    alSourcePlay(source);
    voices.push_back({.source = source, .soundId = sound.id, .clip = sound.clip, .listed = true});
}

// The call that silences a voice does not count its own time, so even a very long frame cannot
// remove the voice at once. With frames of 0.03 s it goes in the fifth call, at 0.12 s.
void Mixer::FadeOutUnlisted(float deltaTime) {
    for (Voice& voice : voices) {
        if (voice.listed) continue;
        if (voice.fading)
            voice.unlistedFor += deltaTime;
        else if (!IsRingingOut(voice.source, *voice.clip))
            alSourcef(voice.source, AL_GAIN, 0);
        voice.fading = true;
    }
    std::erase_if(voices, [](const Voice& voice) {
        const bool done = voice.unlistedFor >= FadeOutTime;
        if (done) alDeleteSources(1, &voice.source);
        return done;
    });
}

ALuint Mixer::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    // Voices share ownership of their clips, so an expired clip has no source left that plays its
    // buffer.
    std::erase_if(buffers, [](const Buffer& buffer) {
        const bool unused = buffer.clip.expired();
        if (unused) alDeleteBuffers(1, &buffer.name);
        return unused;
    });
    for (const Buffer& buffer : buffers)
        if (buffer.clip.lock() == clip) return buffer.name;

    ALuint name = 0;
    alGenBuffers(1, &name);
    // The library copies the samples. They are mono because OpenAL does not place stereo buffers
    // in space.
    alBufferData(name, AL_FORMAT_MONO_FLOAT32, clip->Samples().data(), static_cast<ALsizei>(clip->Bytes()),
                 clip->Frequency());
    buffers.push_back({clip, name});
    return name;
}

}  // namespace Engine
