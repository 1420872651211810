#include "Hearing.h"
#include "game/audio/SoundSources.h"
#include "game/audio/voices/ElectricMotorSound.h"
#include "game/audio/voices/Ep20Sound.h"
#include "game/audio/voices/Te116Sound.h"

namespace Railway::Game {
namespace {

constexpr float Frame = 1 / 60.f;  ///< seconds

/// One model on sources of its own, fed frame by frame. Its sources' names begin with its tag.
template <class Model> class Bench {
public:
    explicit Bench(std::string tag = "TrainSound") : tag(std::move(tag)) {
        model.Init([this](const std::string& name, bool loop) -> AudioSource& {
            return AddSilentSource(root, this->tag + " " + name, loop);
        });
    }

    /// Runs so many seconds at that speed, with the traction following the throttle.
    void Run(float seconds, float kmh, float throttle = 1, bool powered = true) {
        for (float t = 0; t < seconds; t += Frame) {
            model.Tick({.kmh = kmh,
                        .throttle = throttle,
                        .traction = powered ? throttle : 0,
                        .powered = powered,
                        .dt = Frame,
                        .time = time});
            time += Frame;
        }
    }

    const AudioSource& Source(std::string_view part) const {
        return SourceNamed(tag + " " + std::string(Name()) + " " + std::string(part));
    }

    Model model;

private:
    static std::string_view Name();

    std::string tag;
    Object& root = Object::Create("Driver");
    float time = 0;
};

template <> std::string_view Bench<ElectricMotorSound>::Name() {
    return "ED4M";
}
template <> std::string_view Bench<Ep20Sound>::Name() {
    return "Ep20Sound";
}
template <> std::string_view Bench<Te116Sound>::Name() {
    return "Te116Sound";
}

/// Through the first regrouping under full traction: the whine falls to 40 % within 0.8 s and holds there, while the
/// overtones fall only to 76 %, then both come back within 2 s.
TEST(Ed4mSound, ARegroupingDipsTheWhineMoreThanItsOvertones) {
    const Scene scene;
    Bench<ElectricMotorSound> dipping("Dipping"), steady("Steady");
    steady.model.dipDepths = {1, 1, 1};
    const auto share = [&](const char* part) { return dipping.Source(part).volume / steady.Source(part).volume; };
    for (Bench<ElectricMotorSound>* bench : {&dipping, &steady}) {
        bench->model.Reset(20);
        bench->Run(4, 20);
        bench->Run(0.8f, 23);
    }
    EXPECT_NEAR(share("motor 1"), 0.4f, 0.02f);
    EXPECT_NEAR(share("metal 1"), 0.76f, 0.02f);
    for (Bench<ElectricMotorSound>* bench : {&dipping, &steady}) bench->Run(0.7f, 23);
    EXPECT_NEAR(share("motor 1"), 0.4f, 0.02f);
    for (Bench<ElectricMotorSound>* bench : {&dipping, &steady}) bench->Run(2.2f, 23);
    EXPECT_NEAR(share("motor 1"), 1, 0.001f);

    // Leaving the train silences the whine at once, and lets a clack that has begun ring out.
    dipping.Run(Frame, 56);
    ASSERT_TRUE(dipping.Source("contactors").IsPlaying());
    dipping.model.Stop();
    EXPECT_TRUE(dipping.Source("contactors").IsPlaying());
    for (const char* part : {"motor 0", "motor 1", "motor 2", "metal 0", "metal 1", "metal 2"})
        EXPECT_FALSE(dipping.Source(part).IsPlaying()) << part;

    // Without traction the regrouping is not heard.
    for (Bench<ElectricMotorSound>* bench : {&dipping, &steady}) {
        bench->model.Reset(20);
        bench->Run(2, 20, 0);
        bench->Run(0.8f, 23, 0);
    }
    EXPECT_NEAR(share("motor 1"), 1, 0.001f);
}

/// Below 22.5 km/h the whistle is the 450 Hz carrier; past it the other source takes 21 pulses of the stator's 18 Hz
/// over 0.12 s, while the first fades out at its own pitch.
TEST(Ep20Sound, AModeChangeFadesTheOldWhistleOutAtItsOwnPitch) {
    const Scene scene;
    Bench<Ep20Sound> bench;
    bench.model.Reset(0);
    bench.Run(2, 20);
    const AudioSource &a = bench.Source("Inverter A"), &b = bench.Source("Inverter B");
    EXPECT_FLOAT_EQ(a.pitch, 450 / 500.f);
    const float full = a.volume;
    EXPECT_GT(full, 0);
    EXPECT_FALSE(b.IsPlaying());

    bench.Run(0.06f, 22.5f);
    EXPECT_FLOAT_EQ(a.pitch, 450 / 500.f);
    EXPECT_FLOAT_EQ(b.pitch, 21 * 0.8f * 22.5f / 500);
    EXPECT_NEAR(a.volume, b.volume, 0.15f * full);
    bench.Run(0.1f, 22.5f);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_NEAR(b.volume, full, 0.01f * full);
}

/// The settings that the driver's scene gives a model after it was made are the ones it starts from.
TEST(Te116Sound, IdlesAtTheIdleItIsGivenAndTheSecondEngineBeatsAgainstTheFirst) {
    const Scene scene;
    Bench<Te116Sound> bench;
    bench.model.rpmIdle = 400;
    bench.Run(Frame, 0, 0);
    EXPECT_NEAR(bench.Source("Diesel A lo").pitch, 400 / 420.f, 0.003f);  // the engine drifts by 0.3 %
    EXPECT_NEAR(bench.Source("Diesel B lo").pitch, 400 * 1.006f / 420, 0.003f);
    EXPECT_FALSE(bench.Source("Diesel A hi").IsPlaying());

    // Handed over between 520 and 700 rpm: on the top position at 1000 rpm only the high loops sound.
    bench.Run(15, 0, 1);
    EXPECT_NEAR(bench.Source("Diesel A hi").pitch, 1000 / 780.f, 0.004f);
    EXPECT_FALSE(bench.Source("Diesel A lo").IsPlaying());
}

}  // namespace
}  // namespace Railway::Game
