#pragma once

#include "engine/sound/Recording.h"

namespace Engine {

/// Where the scene's sound goes. With neither speakers nor a recording nothing is mixed, and sources run all the same.
class Audio {
public:
    /// Silences and halts every source that is not exempt. A new scene starts unpaused.
    static inline bool Paused = false;

    /// Plays the current scene through the sound card; false when there is none.
    static bool OpenSpeakers();

    /// From now on every frame adds as much of the mix as it lasted. False when the mix cannot be rendered.
    static bool StartRecording();
    static Recording StopRecording();
};

}  // namespace Engine
