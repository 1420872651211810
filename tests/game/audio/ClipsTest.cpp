/*
 * Checks the game's clips as plain arrays of samples, along with the synthesis that fills them and
 * the choice of a locomotive's sound model. Clips are made lazily and stay made for the whole
 * process. The probe clip counts its makings, and the loops over LazyClip::All() pass it by,
 * because the last test needs to find it not yet made.
 */
#include "Hearing.h"
#include "engine/base/Workers.h"
#include "engine/scene/Resources.h"
#include "game/audio/LocoSoundModels.h"
#include "game/audio/ProceduralSounds.h"
#include "game/audio/SoundSynth.h"

#include <gmock/gmock.h>

#include <set>
#include <thread>

namespace Railway::Game {
namespace {

/// How sharply the waveform bends at that sample, taking the clip as a loop.
float Kink(std::span<const float> loop, std::size_t i) {
    // The second difference: 0, 0.5, 1 gives 0 for a straight line, and 0, 1, 0 gives 2 for a
    // spike. Adding the size before subtracting 1 keeps the unsigned index from wrapping below
    // zero at the first sample.
    return std::abs(loop[(i + loop.size() - 1) % loop.size()] - 2 * loop[i] + loop[(i + 1) % loop.size()]);
}

/// Counts its makings, and where they ran.
struct Makings {
    int count = 0;
    std::thread::id thread;
} makings;

const LazyClip probe("probe", 0.5f, [] {
    ++makings.count;
    makings.thread = std::this_thread::get_id();
    std::vector<float> ping(400);
    for (std::size_t i = 0; i < ping.size(); ++i) ping[i] = std::sin(0.3f * i) * std::exp(-0.03f * i);
    return ping;
});

TEST(Clips, AllAreFiniteAndNoneClicksAtItsSeam) {
    Scene scene;
    Content::RegisterSounds();
    for (const LazyClip* clip : LazyClip::All())
        if (clip != &probe) clip->Get();
    // Without this the loop below could pass with hardly a clip to look at.
    ASSERT_GT(AudioClip::Loaded().size(), 70u);

    for (const SharedClip& clip : AudioClip::Loaded()) {
        SCOPED_TRACE(clip->Name());
        const std::span<const float> samples = clip->Samples();
        // This also finds NaN and infinity, since neither compares as less than 1.
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 1; }));
        EXPECT_GT(Peak(samples), 0.49f);

        // A length of whole seconds marks a loop; a clip of another length plays once and has to
        // die away by its end.
        const bool loops = samples.size() % Waveforms::Rate == 0;
        if (!loops) {
            EXPECT_LT(Peak(samples.last(20)), 0.07f) << "cut off while it rings";
            continue;
        }
        // The seam must be no rougher than the loop is in other places.
        std::vector<float> kinks;
        for (std::size_t i = 1; i + 1 < samples.size(); ++i) kinks.push_back(Kink(samples, i));
        // The rank a thousandth from the top: of 30,000 kinks, the 30th largest. A few sharp bends
        // inside the loop therefore do not raise the limit for the seam.
        const auto rough = kinks.end() - std::ssize(kinks) / 1000;
        std::ranges::nth_element(kinks, rough);
        EXPECT_LE(std::max(Kink(samples, 0), Kink(samples, samples.size() - 1)), 1.5f * *rough);
    }
    for (const char* name : {"RailwaySounds/door_open", "RailwaySounds/door_close"})
        EXPECT_TRUE(Resources::Load<AudioClip>(name)) << name;
}

/// Each clip is made under a name of its own and rises exactly to the peak that it is scaled to.
TEST(Clips, EachIsMadeUnderItsOwnNameAndReachesItsPeak) {
    std::set<std::string> names;
    for (const LazyClip* clip : LazyClip::All()) {
        if (clip == &probe) continue;
        SCOPED_TRACE(clip->Name());
        EXPECT_TRUE(names.insert(clip->Name()).second) << "shared with another";
        EXPECT_EQ(clip->Get()->Name(), clip->Name());
        EXPECT_FLOAT_EQ(Peak(clip->Get()->Samples()), clip->Peak());
    }
    // The floats 0.3f and 2.4f lie slightly above 0.3 and 2.4, so rounding the length up gives one
    // sample more than 6615 and 52,920.
    EXPECT_EQ(Waveforms::Buffer(0.3f).size(), 6616u) << "rounded up in single precision";
    EXPECT_EQ(Waveforms::Buffer(2.4f).size(), 52'921u);
}

TEST(Clips, TheEd4mZonesAreClampedAndTheirLevelsRiseAboveTheNoise) {
    EXPECT_EQ(ProceduralSounds::Ed4mMotor(-1), ProceduralSounds::Ed4mMotor(0));
    EXPECT_EQ(ProceduralSounds::Ed4mMetal(3), ProceduralSounds::Ed4mMetal(2));
    // 19 dB is the loudest of zone 0, and 9 dB is 10^(9/20) - 1 over 10^(19/20) - 1 of it.
    const ProceduralSounds::Ed4mLevels levels = ProceduralSounds::Ed4mAmps(0);
    EXPECT_FLOAT_EQ(levels[2], 1);
    EXPECT_NEAR(levels[0], 0.2298f, 0.0001f);
    EXPECT_NEAR(ProceduralSounds::Ed4mAmps(2)[0], 1, 1e-6f);
}

TEST(Clips, AClipIsTheSameWhoeverMakesIt) {
    static const auto recipe = [] { return SoundSynth::Noise(100, 900, 5); };
    static const LazyClip raced("raced", 0.5f, recipe), alone("alone", 0.5f, recipe);
    std::array<SharedClip, 4> got;
    // Four calls may race to make one clip, and all must get the same one. The clip made alone
    // from the same recipe then shows that the samples do not depend on the thread.
    Workers::ForEach(4, [&](int i) { got[i] = raced.Get(); });
    EXPECT_EQ(std::ranges::count(got, raced.Get()), 4);
    EXPECT_TRUE(std::ranges::equal(raced.Get()->Samples(), alone.Get()->Samples()));
}

TEST(SoundSynth, AToneThatIsTooHighAddsNothingButDrawsItsPhase) {
    using SoundSynth::Tones;
    // The dropped tone still uses up a phase, so the 300 Hz tone gets the second one, just as it
    // does behind a silent tone. The 300.2 Hz tone has to come out as 300 Hz.
    EXPECT_EQ(Tones(1, {{9922.5, 1}, {300, 1}}), Tones(1, {{100, 0}, {300.2, 1}}));
    EXPECT_NE(Tones(1, {{9922.5, 1}, {300, 1}}), Tones(1, {{300, 1}}));
}

TEST(SoundSynth, FiringIsTheSameWithOrWithoutItsEnvelope) {
    const SoundSynth::Resonance body[] = {{68, 16, 1}, {150, 28, 0.7f}};
    Samples pulses(SoundSynth::LoopLength);
    EXPECT_EQ(SoundSynth::Firing(420, 16, body, 0.2f, 0.1f, 9, &pulses),
              SoundSynth::Firing(420, 16, body, 0.2f, 0.1f, 9));

    // Counts peaks at the sample where the fall begins, so a flat top such as 0, 1, 1, 0 counts
    // once.
    int firings = 0;
    for (std::size_t i = 2; i < pulses.size(); ++i)
        firings += pulses[i] < pulses[i - 1] && pulses[i - 1] >= pulses[i - 2];
    EXPECT_EQ(firings, 112);
    EXPECT_EQ(Peak(SoundSynth::Firing(30, 16, body, 0.2f, 0.1f, 9)), 0);
}

TEST(LocoSoundModels, FindTheClassInEitherAlphabet) {
    EXPECT_EQ(LocoSoundModels::Detect("ep-20", ""), LocoSoundModel::EP20);
    EXPECT_EQ(LocoSoundModels::Detect("", "вл 60к"), LocoSoundModel::VL60);
    // Both texts may name something; here the second decides.
    EXPECT_EQ(LocoSoundModels::Detect("er2", "2ТЭ116"), LocoSoundModel::TE116);
    // The two texts are not joined: "er" and "2" do not make "er2".
    EXPECT_EQ(LocoSoundModels::Detect("er", "2"), LocoSoundModel::Generic);
}

TEST(Clips, AClipIsMadeByTheFirstCallThatWantsItAndOnlyThen) {
    Scene scene;
    Content::RegisterSounds();
    // Lets background work finish first, or a clip made there could be counted too late to be
    // noticed.
    Workers::WaitUntilIdle();
    EXPECT_EQ(makings.count, 0) << "made before anybody wanted it";

    const SharedClip first = probe.Get();
    EXPECT_EQ(makings.count, 1);
    EXPECT_EQ(makings.thread, std::this_thread::get_id());
    EXPECT_EQ(probe.Get(), first);
    EXPECT_EQ(makings.count, 1);
    // The recipe itself peaks at about 0.86, at its sixth sample, so this shows the scaling to
    // 0.5.
    EXPECT_FLOAT_EQ(Peak(first->Samples()), 0.5f);
}

}  // namespace
}  // namespace Railway::Game
