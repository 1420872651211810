#pragma once

#include "game/ui/kit/ScreenPart.h"

#include <memory>

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Railway::Game {

/// The sounds of the interface, on a source of their own that plays through a pause.
class UiSounds final : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    std::shared_ptr<AudioClip> coinClip, levelUpClip, clickClip;  ///< none for the built-in one
    float clickVolume = 0.5f;
    float uiSoundVolume = 0.8f;

    /// Silent while an ad is showing.
    void PlayUi(const std::shared_ptr<AudioClip>& clip, float volume);
    /// The coin sound for a prize.
    void PlayReward();
    /// The coin sound for one of many coins landing; it is dropped when the last has only just played.
    void PlayCoin();
    void PlayLevelUp(float volume);
    /// Clicks when the pointer's press has just begun on a button; a second finger's press is silent.
    void UpdateClickSound();

private:
    Ref<AudioSource> uiAudio;
    float lastCoinSound = -1;  ///< real time
};

}  // namespace Railway::Game
