/*
 * Forwards to the current scene's `SoundSystem`, made on first use, and clears the static pause
 * flag whenever a scene begins or ends.
 */
#include "engine/sound/Audio.h"

#include "engine/scene/Scene.h"
#include "engine/sound/internal/SoundSystem.h"

namespace Engine {

namespace {

const StartupHook resetHook(StartupHook::Reset, [] { Audio::Paused = false; });

}  // namespace

bool Audio::OpenSpeakers() {
    return Scene::System<SoundSystem>().OpenSpeakers();
}

bool Audio::StartRecording() {
    return Scene::System<SoundSystem>().StartRecording();
}

Recording Audio::StopRecording() {
    return Scene::System<SoundSystem>().StopRecording();
}

}  // namespace Engine
