/*
 * Checks sound sources by recording the mix and measuring it, with no need for an audio device.
 * Tone makes sine clips of known pitch and level; Peak, Hertz and LargestJump turn a recording
 * back into numbers. The Sources fixture drives the scene at 60 frames a second, and Listen
 * records while those frames run, so playback advances with the simulated frames and not with the
 * wall clock.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/sound/Audio.h"
#include "engine/sound/AudioSource.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// The values double as offsets into a stereo frame, whose samples alternate left and right.
enum Channel { Left, Right };

std::shared_ptr<AudioClip> Tone(float hertz, float seconds = 1) {
    std::vector<float> samples(RoundToInt(seconds * AudioClip::DefaultFrequency));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * std::sin(Tau * hertz * static_cast<float>(i) / AudioClip::DefaultFrequency);
    return AudioClip::Create("tone", std::move(samples));
}

float Peak(const Recording& mix, Channel channel = Left) {
    float peak = 0;
    for (std::size_t i = channel; i < mix.samples.size(); i += 2) peak = std::max(peak, std::abs(mix.samples[i]));
    return peak;
}

// Counts how often the left channel rises through zero, once per cycle, and divides by the length:
// 400 rises in 2 seconds give 200. The first and last cycles may be cut, so longer recordings are
// more exact.
float Hertz(const Recording& mix) {
    int rises = 0;
    for (std::size_t i = 2; i < mix.samples.size(); i += 2) rises += mix.samples[i - 2] < 0 && mix.samples[i] >= 0;
    return static_cast<float>(rises) * Recording::Frequency / static_cast<float>(mix.FrameCount());
}

float LargestJump(const Recording& mix) {
    float jump = 0;
    // A step of 2 compares each sample with the one before it in the same channel.
    for (std::size_t i = 2; i < mix.samples.size(); ++i)
        jump = std::max(jump, std::abs(mix.samples[i] - mix.samples[i - 2]));
    return jump;
}

class Sources : public testing::Test {
protected:
    Sources() {
        source.SetClip(Tone(200));
        source.loop = true;
    }
    void Run(float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) scene.RunFrame(1.f / 60);
    }
    Recording Listen(float seconds = 0.2f) {
        EXPECT_TRUE(Audio::StartRecording());
        Run(seconds);
        return Audio::StopRecording();
    }

    Scene scene;
    AudioSource& source = Object::Create("Source").Add<AudioSource>();
};

TEST_F(Sources, KeepTheirPlaceWithNoDevice) {
    source.loop = false;
    source.pitch = 2;
    source.SetPlayPosition(0.1f);
    source.Play();
    Run(0.2f);
    // Pitch 2 plays twice as fast: 0.1 + 0.2 * 2 = 0.5.
    EXPECT_NEAR(source.PlayPosition(), 0.5f, 1e-3f);

    source.Pause();
    Run(1);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_NEAR(source.PlayPosition(), 0.5f, 1e-3f);

    // Would reach 0.5 + 0.3 * 2 = 1.1, past the end of the one-second clip, so the source stops
    // and rewinds.
    Run(0.3f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlayPosition(), 0);

    source.loop = true;
    source.Play();
    Run(0.6f);
    // The loop wraps: 0.6 * 2 = 1.2, which is 0.2 into the second round.
    EXPECT_NEAR(source.PlayPosition(), 0.2f, 1e-3f);
    EXPECT_FALSE(source.Owner().Clone().Get<AudioSource>()->IsPlaying());
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sources, PitchVolumeAndPanShapeTheMix) {
    source.Play();
    const Recording plain = Listen(2);
    EXPECT_EQ(plain.FrameCount(), 2u * Recording::Frequency);
    EXPECT_NEAR(Hertz(plain), 200, 2);
    EXPECT_GT(Peak(plain), 0.25f);
    EXPECT_NEAR(Peak(plain, Left), Peak(plain, Right), 1e-3f);

    source.pitch = 1.5f;
    source.volume = 0.25f;
    const Recording changed = Listen(2);
    // 200 * 1.5 = 300.
    EXPECT_NEAR(Hertz(changed), 300, 4);
    EXPECT_NEAR(Peak(changed) / Peak(plain), 0.25f, 0.01f);

    source.pan = 1;
    const Recording right = Listen();
    EXPECT_LT(Peak(right, Left), Peak(right, Right) / 20);
}

TEST_F(Sources, SpatialOnesFadeLinearlyAndFollowTheCamera) {
    Object& camera = Object::Create("Camera");
    camera.Add<Camera>();
    // Far from the origin and turned, so that hearing from the wrong place or in the wrong
    // direction would fail.
    camera.SetPose({1000, 0, 0}, Euler(0, 90, 0));
    source.spatial = true;
    source.minDistance = 20;
    source.maxDistance = 120;
    source.Play();
    const auto heardFrom = [&](Vec3 offset) {
        source.Owner().SetPosition(camera.TransformPoint(offset));
        return Listen();
    };

    const float full = Peak(heardFrom({0, 0, 5}));
    EXPECT_GT(full, 0.25f);
    // The level falls in a straight line between the two distances: at 70 it is (120 - 70) / (120
    // - 20) = 0.5. Dividing by full removes the tone's own level.
    for (const auto& [distance, share] : {std::pair(20.f, 1.f), {70.f, 0.5f}, {95.f, 0.25f}, {130.f, 0.f}})
        EXPECT_NEAR(Peak(heardFrom({0, 0, distance})) / full, share, 0.01f) << distance;
    const Recording onTheLeft = heardFrom({-10, 0, 0});
    EXPECT_GT(Peak(onTheLeft, Left), 4 * Peak(onTheLeft, Right));
}

TEST_F(Sources, GlobalPauseHoldsAllButTheExempt) {
    source.Play();
    Run(0.5f);
    Audio::Paused = true;
    Time::Scale = 0;
    EXPECT_EQ(Peak(Listen()), 0);
    // A global pause holds the position but does not count as stopping the source.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlayPosition(), 0.5f, 1e-3f);

    auto& click = source.Owner().Add<AudioSource>();
    click.ignoreListenerPause = true;
    click.PlayOneShot(Tone(600));
    // Heard although the time scale is 0, and at 600 alone, as the held source adds nothing.
    EXPECT_NEAR(Hertz(Listen(1)), 600, 6);

    Audio::Paused = false;
    // The one-second click has run out during the last recording, so the looping tone is alone
    // again.
    EXPECT_NEAR(Hertz(Listen(1)), 200, 5);
}

TEST_F(Sources, OneShotsOverlapAtTheirOwnVolume) {
    const auto shot = Tone(200, 0.1f);
    // Silences the source itself, yet its one-shots are heard, as they go by the volume they are
    // given.
    source.volume = 0;
    source.PlayOneShot(shot, 0.4f);
    const float one = Peak(Listen());
    EXPECT_GT(one, 0.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(shot, 0.4f);
    source.PlayOneShot(shot, 0.4f);
    // Both start in the same frame and so in phase, which makes their peaks add up to double.
    EXPECT_NEAR(Peak(Listen()) / one, 2, 0.02f);
}

TEST_F(Sources, NothingClicks) {
    source.SetClip(Tone(13));  // so slow that every change below falls somewhere on a crest
    source.Play();
    ASSERT_TRUE(Audio::StartRecording());
    const std::function<void()> changes[] = {
        [&] { source.volume = 0.2f; }, [&] { source.volume = 1; },     [&] { source.Pause(); }, [&] { source.Play(); },
        [&] { Audio::Paused = true; }, [&] { Audio::Paused = false; }, [&] { source.Stop(); },  [] {},
    };
    // Each change comes after a quarter of a second. The empty last one lets the recording run on
    // past Stop, whose ending must be smooth too.
    for (const auto& change : changes) {
        Run(0.25f);
        change();
    }
    const Recording mix = Audio::StopRecording();
    // Silence would pass the check for jumps, so first make sure that something was heard.
    EXPECT_GT(Peak(mix), 0.25f);
    EXPECT_LT(LargestJump(mix), 0.01f);
}

TEST(Recordings, AreWrittenAsSixteenBitWav) {
    using namespace std::string_literals;
    // The -3 lies outside the range of a sample and has to be clamped, not wrapped. The s suffix
    // keeps the zero bytes, at which a plain C string would end.
    EXPECT_EQ((Recording{{0.5f, -3}}.ToWav()),
              "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xAC\0\0\x10\xB1\2\0\4\0\x10\0"
              "data\4\0\0\0\0\x40\1\x80"s);
}

}  // namespace
}  // namespace Engine
