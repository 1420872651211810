#pragma once

#include "game/Prelude.h"

#include <array>
#include <memory>

namespace Engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace Engine

namespace Railway::Game {

/// The rain as it is seen and heard: a curtain of drops that travels with the camera, and a loop. A roof stops the
/// one and muffles the other.
class RainCurtain {
public:
    std::array<int, 3> rainRate{700, 1400, 2400};  ///< drops a second in full rain, by graphics quality
    std::shared_ptr<AudioClip> rainClip;           ///< none plays the resource "Rain", or else the built-in clip
    float rainVolume = 0.45f;                      ///< in full rain, before the player's settings

    /// Call it every frame, with the amount from 0 to 1. What it needs it makes under `owner`, on first use.
    void Show(Object& owner, float rain);

private:
    void ShowDrops(Object& owner, const Object& eye, float rain);
    void PlayLoop(Object& owner, float rain);

    Ref<ParticleSystem> drops;
    Ref<AudioSource> rainSource;
    float roofTimer = 0;  ///< real seconds to the next look overhead
    bool underRoof = false;
};

}  // namespace Railway::Game
