#pragma once

#include "engine/sound/AudioSource.h"
#include "game/Prelude.h"

namespace Railway::Game {

/// A loop at this volume or below is not worth a voice.
inline constexpr float Inaudible = 0.001f;

/// A source at volume 0 on a new child of that name.
inline AudioSource& AddSilentSource(Object& parent, std::string name, bool loop) {
    AudioSource& source = parent.AddChild(std::move(name)).Add<AudioSource>();
    source.volume = 0;
    source.loop = loop;
    return source;
}

/// Keeps the source playing that clip, without restarting it.
inline void KeepPlaying(AudioSource& source, const std::shared_ptr<AudioClip>& clip) {
    source.SetClip(clip);
    if (!source.IsPlaying()) source.Play();
}

inline void Silence(AudioSource& source) {
    source.volume = 0;
    source.Stop();
}

}  // namespace Railway::Game
