#pragma once

#include "game/Prelude.h"
#include "game/audio/SharedClip.h"

#include <vector>

namespace Engine {
class AudioSource;
}

namespace Railway::Game {
class RailwayUI;

/// What plays behind everything else: music in the menus; on a trip, a wind that rises with the speed and a quiet loop
/// of the surroundings. The fades run on real time, and the music goes on from where it was left.
class GameAudio final : public Component {
public:
    static inline Ref<GameAudio> Instance;

    /// Played in turn. Empty: the resources "RailwayAudio/MenuMusic" and the same with 2 to 9, else the built-in tune.
    std::vector<SharedClip> menuMusic;
    float musicVolume = 0.55f;

    SharedClip wind;                ///< none: the resource "RailwayAudio/Wind", else the built-in one
    SharedClip ambience;            ///< none: the resource "RailwayAudio/Ambience", if there is one
    Vec2 windVolume{0.05f, 0.16f};  ///< at rest and at `windFullKmh`
    float ambienceVolume = 0.09f;   ///< at rest; the full wind halves it
    float windFullKmh = 100;
    float fadeSeconds = 1.5f;

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    /// The main screens show a menu; without them, the player's train is in the depot.
    bool InMenu();
    void LoadPlaylist();
    /// `fade` is the share of a whole fade that this frame covers.
    void TickMusic(bool inMenu, float fade);
    void TickTrip(bool inMenu, float fade);
    void NextTrack();

    std::vector<SharedClip> playlist;  ///< the tracks in use; empty: the built-in tune
    Ref<AudioSource> music, windSrc, ambSrc;
    std::size_t track = 0;  ///< the next to play
    Ref<RailwayUI> ui;      ///< the scene's main screens, once found
    float uiSearch = 0;     ///< real time before which they are not looked for again
};

}  // namespace Railway::Game
