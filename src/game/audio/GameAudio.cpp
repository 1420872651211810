/*
 * Fades between the menu's music and the sounds of a trip. Each frame asks InMenu() once and hands
 * the answer to both halves, so that one side falls while the other rises. The sources are created
 * in OnWake() and the clips chosen in OnStart(); OnUpdate() relies on both.
 */
#include "game/audio/GameAudio.h"

#include "engine/base/Random.h"
#include "engine/scene/Resources.h"
#include "game/audio/PlayerVolume.h"
#include "game/audio/ProceduralMusic.h"
#include "game/audio/SoundSources.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainSettings.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/screens/RailwayUI.h"

namespace Railway::Game {
namespace {

constexpr int SourcePriority = 64;
constexpr int MostTracks = 9;
constexpr float TrackTail = 0.1f;      ///< seconds before its end at which a track counts as finished
constexpr float LoopFadeSpan = 0.25f;  ///< the volume that a loop covers in one fade
constexpr float UiSearchInterval = 2;  ///< real seconds between looks for the main screens
constexpr float CalmWindPitch = 0.85f, FullWindPitch = 1.2f;

/// A loop starts at a random point, so that no two trips begin with the same gust.
void Loop(AudioSource& source, const SharedClip& clip, float target, float pitch, float fade) {
    if (!clip) return;
    source.SetClip(clip);
    if (target > Inaudible && !source.IsPlaying()) {
        source.SetPlayPosition(Random::Range(0.f, 0.9f * clip->Length()));
        source.Play();
    }
    // With the default fade of 1.5 s, 0.25 of volume takes that long, so a wind at 0.16 is gone in
    // about 1 s.
    source.volume = MoveTowards(source.volume, target, LoopFadeSpan * fade);
    source.pitch = MoveTowards(source.pitch, pitch, fade);
    if (target <= Inaudible && source.volume <= Inaudible) source.Stop();
}

}  // namespace

void GameAudio::OnWake() {
    Instance = this;
    music = AddSilentSource(Owner(), "Music", false);
    windSrc = AddSilentSource(Owner(), "Wind", true);
    ambSrc = AddSilentSource(Owner(), "Ambience", true);
    music->priority = windSrc->priority = ambSrc->priority = SourcePriority;
}

// The playlist is a copy, so a later change to menuMusic has no effect. Ambience may stay empty,
// and Loop() then does nothing.
void GameAudio::OnStart() {
    playlist = menuMusic;
    if (playlist.empty()) LoadPlaylist();
    if (!wind) wind = Resources::Load<AudioClip>("RailwayAudio/Wind");
    if (!wind) wind = ProceduralMusic::WindLoop();
    if (!ambience) ambience = Resources::Load<AudioClip>("RailwayAudio/Ambience");
}

void GameAudio::LoadPlaylist() {
    // Gaps in the numbering are skipped: with only 1 and 3 present, the list has two tracks.
    for (int number = 1; number <= MostTracks; ++number) {
        const std::string name = "RailwayAudio/MenuMusic" + (number > 1 ? std::to_string(number) : "");
        if (SharedClip clip = Resources::Load<AudioClip>(name)) playlist.push_back(clip);
    }
}

bool GameAudio::InMenu() {
    // uiSearch begins at zero, so the first call looks at once; after a miss the scene is left
    // alone for 2 s.
    if (!ui && Time::RealNow() >= uiSearch) {
        ui = Scene::Find<RailwayUI>();
        uiSearch = Time::RealNow() + UiSearchInterval;
    }
    if (!ui) return !TrainSpawner::DeployedLocomotive();
    const RailwayUI::Screen screen = ui->Current();
    // A transition counts as no menu, so the music already fades during it.
    return screen != RailwayUI::Screen::Transition && screen != RailwayUI::Screen::Driving;
}

void GameAudio::OnUpdate() {
    const bool inMenu = InMenu();
    const float fade = Time::RealDelta() / fadeSeconds;
    TickMusic(inMenu, fade);
    TickTrip(inMenu, fade);
}

void GameAudio::TickMusic(bool inMenu, float fade) {
    const float target = inMenu ? musicVolume * PlayerVolume::Music() : 0;
    if (target > Inaudible && !music->IsPlaying()) NextTrack();
    // The floor of 0.05 keeps the step above zero when musicVolume is 0, so that music still
    // playing can fade out.
    music->volume = MoveTowards(music->volume, target, fade * std::max(0.05f, musicVolume));
    if (target <= Inaudible && music->volume <= Inaudible) music->Pause();
}

void GameAudio::NextTrack() {
    const float position = music->PlayPosition();
    if (playlist.empty()) {
        // The built-in tune loops for ever and goes on from where it was left.
        if (!music->Clip()) music->SetClip(ProceduralMusic::MenuLoop());
        music->loop = true;
        return position > 0 ? music->UnPause() : music->Play();
    }
    // A 120 s track paused at 50 s goes on from there; one that stands at 0 or past 119.9 s gives
    // way to the next.
    if (music->Clip() && position > 0 && position < music->Clip()->Length() - TrackTail) return music->UnPause();

    music->Stop();
    music->SetClip(playlist[track++ % playlist.size()]);
    // A single track repeats by itself; with more, a track's end leaves the source not playing,
    // and TickMusic() then calls for the next.
    music->loop = playlist.size() == 1;
    music->Play();
}

void GameAudio::TickTrip(bool inMenu, float fade) {
    const LocomotiveController* loco = TrainSpawner::Instance ? TrainSpawner::Instance->Locomotive() : nullptr;
    const RailVehicle* vehicle = inMenu || !loco ? nullptr : loco->Vehicle();
    const std::shared_ptr<TrainConsist> train = vehicle ? vehicle->Consist() : nullptr;
    // Without a train the air is calm. At 50 km/h with the default settings and effects at 1,
    // breeze is 0.5: wind 0.105, pitch 1.025, ambience 0.0675.
    const float breeze = train ? Clamp01(ToKmh(std::abs(train->Speed())) / windFullKmh) : 0;
    const float level = inMenu ? 0 : PlayerVolume::Effects();
    Loop(*windSrc, wind, level * Lerp(windVolume.x, windVolume.y, breeze), Lerp(CalmWindPitch, FullWindPitch, breeze),
         fade);
    Loop(*ambSrc, ambience, level * ambienceVolume * Lerp(1, 0.5f, breeze), 1, fade);
}

}  // namespace Railway::Game
