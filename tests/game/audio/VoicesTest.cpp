/*
 * Drives a train at set speed, throttle and brake, lets game time pass and measures the sound that
 * comes out. The parameterised tests judge recordings of each voice in a table by pitch, loudness
 * and peak; the rest count switching clicks and watch one engine's source directly.
 */
#include "Hearing.h"

namespace Railway::Game {
namespace {

/// A note that a voice must sing once it has settled at that speed and throttle.
struct Note {
    float kmh, throttle;
    double hz;
};
struct Voice {
    LocoSoundModel model;
    Note low, high;
};

// Pitches are written as products of their parts: ED4M's gear mesh of 6.15 Hz per km/h gives 246
// Hz at 40 km/h, and TE116 at rest gives 350 * 16 / 120, about 46.7 Hz.
const Voice Voices[] = {
    {LocoSoundModel::Generic, {0, 0, 52 * 0.75}, {80, 1, 52 * (0.75 + 0.85 / 2 + 0.15)}},  // the loop's second partial
    {LocoSoundModel::ED4M, {40, 1, 6.15 * 40}, {90, 1, 6.15 * 90}},                        // gear mesh
    {LocoSoundModel::VL60, {40, 0, 6.22 * 40}, {90, 0, 6.22 * 90}},
    {LocoSoundModel::ER2, {40, 1, 0.267 * 23 * 40}, {90, 1, 0.267 * 23 * 90}},
    {LocoSoundModel::TE116, {0, 0, 350 * 16 / 120.0}, {0, 1, 1.2 * 1000}},  // firings, then the generator
    {LocoSoundModel::TEP70, {0, 0.53f, 1.2 * 645}, {0, 1, 1000 * 16 / 120.0}},
    {LocoSoundModel::EP20, {10, 1, 450}, {34, 1, 21 * 0.8 * 34}},  // the carrier, then 21 pulses a period
};

class EveryVoice : public testing::TestWithParam<Voice> {
protected:
    EveryVoice() {
        stage.MuteBackground();
        stage.puppeteer->cameraOffset = {0, 12, -25};
        stage.Depart(GetParam().model);
    }

    // The 14 s of game time come before the recording so that it holds the settled tone, not the
    // change towards it.
    Recording Settled(float kmh, float throttle, float brake = 0) {
        stage.Set(kmh, throttle, brake);
        stage.game.Run(14, 0.1f);
        return stage.Listen(1);
    }

    SoundStage stage;
};

TEST_P(EveryVoice, IdlePowerAndBrakingDifferAndNothingClips) {
    constexpr double SquealHz = 2400 * (0.9 + 0.2 * 60 / 160);
    // Adds up 41 probes around the 2340 Hz that 60 km/h gives, so a squeal slightly off that pitch
    // still counts.
    const auto squeal = [](const Recording& mix) {
        double sum = 0;
        for (int offset = -20; offset <= 20; ++offset) sum += LevelAt(mix, SquealHz + offset);
        return sum;
    };
    // One train passes through these states in the order written, each starting where the last one
    // ended.
    const Recording idle = Settled(0, 0), coasting = Settled(60, 0), power = Settled(60, 1),
                    braking = Settled(60, 0, 1);

    EXPECT_GT(Loudness(power), 1.3 * Loudness(idle));
    EXPECT_GT(Loudness(power), 1.05 * Loudness(coasting));
    EXPECT_GT(squeal(braking), 5 * std::max(squeal(power), squeal(idle)));
    for (const Recording& mix : {idle, power, braking}) EXPECT_LT(Peak(mix.samples), 0.9f);
}

TEST_P(EveryVoice, PitchFollowsTheMachinery) {
    for (const Note& note : {GetParam().low, GetParam().high})
        EXPECT_NEAR(StrongestNear(Settled(note.kmh, note.throttle), note.hz), note.hz, 0.02 * note.hz);
}

TEST_P(EveryVoice, FallsSilentWithItsTrain) {
    Settled(60, 1);
    TrainSpawner::Instance->Despawn();
    stage.game.Run(1);
    EXPECT_EQ(Loudness(stage.Listen(0.2f)), 0);
}

// The model's name becomes the test's name, which must be unique, so a model can have one row in
// Voices.
INSTANTIATE_TEST_SUITE_P(, EveryVoice, testing::ValuesIn(Voices),
                         [](const auto& info) { return std::string(ToString(info.param.model)); });

TEST(Voices, SwitchgearClicksAsTheTrainGathersSpeed) {
    const struct {
        LocoSoundModel model;
        const char* source;
        float throttle;
        int clicks;
    } cases[] = {
        {LocoSoundModel::ED4M, "TrainSound ED4M contactors", 1, 3},
        {LocoSoundModel::ED4M, "TrainSound ED4M contactors", 0, 0},
        {LocoSoundModel::ER2, "TrainSound Er2Sound Contactors", 1, 18},
        {LocoSoundModel::ER2, "TrainSound Er2Sound Contactors", 0.4f, 11},
        {LocoSoundModel::VL60, "TrainSound Vl60Sound EKG", 1, 33 + 3},
    };
    for (const auto& run : cases) {
        SoundStage stage;
        stage.Depart(run.model);
        EXPECT_EQ(CountShots(stage, run.source, 20, [&](float t) { stage.Set(4 * t, run.throttle); }), run.clicks)
            << run.source << " at " << run.throttle;
    }
}

TEST(Voices, TheControllerTakesTheHighestPositionWhoseSpeedIsReached) {
    SoundStage stage;
    stage.Depart(LocoSoundModel::ER2);
    // A search that stopped at the first speed not reached would stay at the first position.
    Scene::Find<TrainSounds>()->er2.notchKmh = {0, 30, 5};  // from 10 km/h the third, though not the second
    EXPECT_EQ(CountShots(stage, "TrainSound Er2Sound Contactors", 3, [&](float) { stage.Set(10, 1); }), 3);
}

TEST(Voices, ADieselOutOfFuelRunsDown) {
    SoundStage stage;
    stage.Depart(LocoSoundModel::TE116);
    stage.game.Run(1);
    const AudioSource& engine = SourceNamed("TrainSound Te116Sound Diesel A lo");
    stage.Loco().fuel = 0;
    stage.game.Run(2);
    // Revolutions fall by 90 a second from 350: after 2 s 170 are left, a pitch of about 0.405,
    // and before 4 s are over none are, so the source stops.
    EXPECT_NEAR(engine.pitch, (350 - 2 * 90) / 420.0, 0.01);
    stage.game.Run(2);
    EXPECT_FALSE(engine.IsPlaying());
}

}  // namespace
}  // namespace Railway::Game
