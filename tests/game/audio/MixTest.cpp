/*
 * Listens to the finished mix while a staged game runs, and checks which sounds are there, how
 * loud they are and how often they start. A test builds its own stage or scene, sets a train
 * moving or changes the settings, lets time pass and then records or counts. The order matters,
 * because running, listening and counting all act on the same game.
 */
#include "Hearing.h"
#include "game/audio/ProceduralSounds.h"
#include "game/core/GamePause.h"
#include "game/trains/TrainCameraController.h"

namespace Railway::Game {
namespace {

/// Leaves only one of the stage's three components running, and says whether it is heard with that slider at 0.
bool HeardWithout(float SettingsState::*slider, std::string_view what) {
    SoundStage stage;
    // The slider is a pointer to a member, so one function serves all four volumes.
    stage.Settings().*slider = 0;
    stage.train->SetEnabled(what == "train");
    // Music and wind belong to the background, so it is muted only when neither is the one
    // listened for.
    if (what != "music" && what != "wind") stage.MuteBackground();
    if (what == "places") stage.places->forest = stage.places->city = stage.places->water = {Vec3()};
    // The wind needs a moving train too, even though the train's own sounds are disabled above for
    // that case.
    if (what == "train" || what == "wind") {
        stage.Depart(LocoSoundModel::VL60);
        stage.Set(50, 1, 0.5f);
        Scene::Find<TrainInputHub>()->SetTouchHorn(true);
    }
    stage.game.Run(2, 0.1f);
    // Compared with exact zero, so the faintest leak counts as heard.
    return Loudness(stage.Listen(0.6f)) > 0;
}

TEST(Mix, EachSliderSilencesWhatItGovernsAndNothingElse) {
    const std::pair<float SettingsState::*, std::string> sliders[] = {
        {&SettingsState::musicVolume, "train wind places "},
        {&SettingsState::sfxVolume, "music "},
        {&SettingsState::locoVolume, "music wind places "},
        {&SettingsState::ambientVolume, "music train wind "},
    };
    for (const auto& [slider, expected] : sliders) {
        std::string heard;
        // The names are joined in this order, each with a space after it, so the expected strings
        // must be written the same way.
        for (const std::string what : {"music", "train", "wind", "places"})
            if (HeardWithout(slider, what)) heard += what + " ";
        EXPECT_EQ(heard, expected);
    }
}

TEST(Mix, APauseSilencesTheTripButNotTheInterface) {
    SoundStage stage;
    stage.Depart(LocoSoundModel::TEP70);
    stage.Set(60, 1);
    stage.game.Run(3);
    GamePause::Set(&stage, true);
    EXPECT_EQ(Loudness(stage.Listen(0.5f)), 0);

    AudioSource& ui = Object::Create("Interface").Add<AudioSource>();
    // Set before the sound starts, while the pause still holds. The trip has just been found
    // silent, so the level measured below is the coin's.
    ui.ignoreListenerPause = true;
    ui.PlayOneShot(ProceduralSounds::Coin());
    EXPECT_GT(LevelAt(stage.Listen(0.4f), 1319), 0.01);

    GamePause::Set(&stage, false);
    stage.game.Run(0.2f);
    EXPECT_GT(Loudness(stage.Listen(0.5f)), 0.01);
}

TEST(TrainSounds, HornAndWhistleAreDifferentAndSoundTogether) {
    SoundStage stage;
    stage.Depart(LocoSoundModel::ED4M);
    Scene::Find<TrainInputHub>()->SetTouchHorn(true);
    const Recording horn = stage.Listen(1);
    Scene::Find<TrainInputHub>()->SetTouchWhistle(true);
    const Recording both = stage.Listen(1);
    EXPECT_GT(LevelAt(both, 277), 0.02);
    // The horn is still held in the second recording. Its own share at 740 Hz is measured first,
    // so an overtone of the horn cannot pass for the whistle.
    EXPECT_GT(LevelAt(both, 740), 10 * LevelAt(horn, 740));
}

TEST(TrainSounds, ACouplerBangsOnceAndIsHeard) {
    SoundStage stage;
    stage.MuteBackground();
    stage.Depart(LocoSoundModel::ED4M);
    // A standing train must be silent first, or the peak below might not be the coupler's.
    EXPECT_EQ(Loudness(stage.Listen(0.5f)), 0);
    TrainSpawner::DeployedConsist()->Vehicles()[stage.Loco().ForceSign() > 0 ? 1 : 0]->Owner().SetActive(false);
    EXPECT_GT(Peak(stage.Listen(0.6f).samples), 0.15f);
    EXPECT_EQ(CountShots(stage, "TrainSound OneShots", 1), 0);
}

TEST(RailJoints, EveryAxleInEarshotStrikesEveryJoint) {
    const struct {
        float kmh, cameraDistance;
        bool cab;
        int hitsPerRail;
    } cases[] = {{36, 8, false, 8}, {36, 8, true, 4}, {36, 81, false, 0}, {3.6f, 8, false, 0}};
    // At 36 km/h the train covers 10 m a second, so 200 m in 20 s, which makes the eight rails 25
    // m long. No hits are expected with the camera at 81 or at a speed of 1 m a second.
    for (const auto& run : cases) {
        SoundStage stage;
        // The cab case differs from the first by this disabled controller alone, and halves the
        // hits from 8 to 4.
        if (run.cab) Object::Create("Views").Add<TrainCameraController>().SetEnabled(false);
        stage.puppeteer->cameraOffset.x = run.cameraDistance;
        stage.Depart(LocoSoundModel::Generic);
        stage.Set(run.kmh, 0);
        // Eight rails, so that each of the eight sources takes one rail's worth of hits.
        EXPECT_EQ(CountShots(stage, "TrainSound RailHit 0", 20), run.hitsPerRail) << run.kmh << " " << run.cab;
    }
}

TEST(RailJoints, WithoutHitsAmongTheResourcesAPairSoundsForEachRail) {
    SoundStage stage(false);
    stage.Depart(LocoSoundModel::Generic);
    stage.Set(36, 0);
    // In 11 s the train covers 110 m, which is four full rails of 25 m; a pair for each makes 8.
    EXPECT_EQ(CountShots(stage, "TrainSound OneShots", 11), 8);
}

TEST(GameAudio, TheMusicWaitsOutATripAndTheWindFollowsTheSpeed) {
    SoundStage stage;
    stage.game.Run(3);
    const AudioSource &music = SourceNamed("Music"), &wind = SourceNamed("Wind");
    EXPECT_FLOAT_EQ(music.volume, 0.385f);

    stage.Depart(LocoSoundModel::Generic);
    stage.Set(50, 0);
    stage.game.Run(10);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_NEAR(wind.volume, 0.105, 0.002);

    // Read once the music has stopped. Two seconds after the trip ends it must stand two seconds
    // further on, so it resumes from there and does not start over.
    const float leftAt = music.PlayPosition();
    TrainSpawner::Instance->Despawn();
    stage.game.Run(2);
    EXPECT_NEAR(music.PlayPosition(), leftAt + 2, 0.1);
    EXPECT_FALSE(wind.IsPlaying());
}

TEST(GameAudio, TracksPlayInTurn) {
    Scene scene;
    const std::vector tracks{ProceduralSounds::Horn(), ProceduralSounds::SpeedBeep()};
    Object::Create("Audio").Add<GameAudio>().menuMusic = tracks;
    // Puts the checks at 0.5, 1.5 and 2.5 s, inside each track's turn. The third expects the first
    // track again, so the list has to wrap round.
    RunFor(0.5f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(SourceNamed("Music").Clip(), tracks[i % 2]);
        RunFor(1);
    }
}

TEST(AmbientSounds, FollowDistanceAndNight) {
    SoundStage stage;
    stage.places->forest = {{900, 0, 0}, {150, 500, 0}};
    stage.places->water = {{0, 0, 170}};
    stage.game.Run(2);
    EXPECT_NEAR(SourceNamed("Forest").volume, 0.16, 1e-4);
    EXPECT_FALSE(SourceNamed("Water").IsPlaying());
    EXPECT_EQ(CountShots(stage, "Dog", 14), 0);

    stage.game->State().profile.level = 2;  // The first level is always played by day.
    stage.Settings().timeOfDay = 3;
    stage.places->village = {{100, 0, 0}};
    // Barks come at no fixed count, so one in a minute is enough. This minute also gives the
    // forest time to settle at its night volume, a fifth of the 0.16 it has by day.
    EXPECT_GE(CountShots(stage, "Dog", 60), 1);
    EXPECT_NEAR(SourceNamed("Forest").volume, 0.032, 1e-4);
}

}  // namespace
}  // namespace Railway::Game
